#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// The text form of a value as the game prints it: numbers in decimal, floats as the shortest
// text that reads back to the same value, booleans as True and False.
class ValueText {
public:
    static std::string Of(float value);
    static std::string Of(double value);
    static std::string Of(bool value) { return value ? "True" : "False"; }

    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            return std::to_string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace game
