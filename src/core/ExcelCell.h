#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Turns one table cell into a field value. Each Read returns false, leaving `out` untouched,
// when the text is not a value of that type; array cells hold values separated by '|'.
class ExcelCell {
public:
    static bool Read(std::string_view text, int& out);
    static bool Read(std::string_view text, float& out);
    static bool Read(std::string_view text, bool& out);
    static bool Read(std::string_view text, std::string& out);
    static bool Read(std::string_view text, std::vector<int>& out);
    static bool Read(std::string_view text, std::vector<float>& out);
    static bool Read(std::string_view text, std::vector<std::string>& out);

    // Enums are stored in tables by their number.
    template <class E>
        requires std::is_enum_v<E>
    static bool Read(std::string_view text, E& out) {
        int value = 0;
        if (!Read(text, value)) return false;
        out = static_cast<E>(value);
        return true;
    }

    static const char* TypeName(const int&) { return "int"; }
    static const char* TypeName(const float&) { return "float"; }
    static const char* TypeName(const bool&) { return "bool"; }
    static const char* TypeName(const std::string&) { return "text"; }
    static const char* TypeName(const std::vector<int>&) { return "int array"; }
    static const char* TypeName(const std::vector<float>&) { return "float array"; }
    static const char* TypeName(const std::vector<std::string>&) { return "text array"; }
    template <class E>
        requires std::is_enum_v<E>
    static const char* TypeName(const E&) { return "enum number"; }
};

}  // namespace game
