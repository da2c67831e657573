#pragma once

#include <optional>
#include <string_view>

namespace game {

// The texts the server sends about events: whole numbers in parameter lists, and event codes
// made of an activity number, "_" and an edition (as core/Activity.h builds them).
class EventCode {
public:
    // An optional sign and digits that fit an int; nothing is trimmed.
    static std::optional<int> WholeNumber(std::string_view text);
    // The activity number a code begins with; empty when it does not begin with one.
    static std::optional<int> ActivityOf(std::string_view code) { return WholeNumber(code.substr(0, code.find('_'))); }
};

}  // namespace game
