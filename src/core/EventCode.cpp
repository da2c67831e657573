/*
 * Reads a whole text as an int, or gives nothing.
 */
#include "core/EventCode.h"

#include <charconv>

namespace game {

std::optional<int> EventCode::WholeNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // from_chars takes '-' but not '+'; without this test "+-5" would read as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops early and is refused, as is a number too large for int.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game
