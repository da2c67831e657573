#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace game {

// A saved record's JSON form: keys in declaration order, read by the replace rule.
template <class T>
struct PlayerDataBase {
    static std::optional<T> Parse(std::string_view jsonStr) { return engine::Json::Parse<T>(jsonStr); }
    std::string ToString() const { return engine::Json::Write(static_cast<const T&>(*this)); }
};

}  // namespace game
