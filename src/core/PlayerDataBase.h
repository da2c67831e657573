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
    // What can be read of a damaged text, over `record`'s values (see Json::Salvage).
    static engine::TreeRead Salvage(std::string_view jsonStr, T& record) { return engine::Json::Salvage(jsonStr, record); }
    std::string ToString() const { return engine::Json::Write(static_cast<const T&>(*this)); }
};

}  // namespace game
