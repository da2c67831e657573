/*
 * Formats float and double through one shared template; NaN and infinities get fixed names before
 * std::to_chars writes the digits.
 */
#include "core/ValueText.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars adds no terminator, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ValueText::Of(float value) { return Shortest(value); }

std::string ValueText::Of(double value) { return Shortest(value); }

}  // namespace game
