#pragma once

#include <span>
#include <string>

#include "engine/Log.h"

namespace game {

// The row of a copy table named `name` (a panel's asset name); null, with a line naming the
// table, when there is none.
template <class Copy>
const Copy* FindCopy(std::span<const Copy> copies, const std::string& name, const char* table) {
    for (const Copy& copy : copies)
        if (name == copy.name) return &copy;
    engine::Log::Error(table, ": no copy is named ", name);
    return nullptr;
}

}  // namespace game
