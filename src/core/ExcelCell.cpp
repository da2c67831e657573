/*
 * Parses the text of a table cell into typed values. Numbers share ReadNumber, while arrays are
 * split at '|' and each piece goes back through the public Read, so elements obey the same rules
 * as single cells. Numbers and arrays are built in locals and assigned only on success, which
 * keeps a half-read value out of the field.
 */
#include "core/ExcelCell.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// from_chars rejects a leading '+', which spreadsheets sometimes write.
std::string_view WithoutPlus(std::string_view s) {
    // "+-5" keeps its plus, so from_chars refuses it instead of reading -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const auto s = WithoutPlus(Trim(text));
    if (s.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12px" fails, and so does a number out of range.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

template <class T>
bool ReadArray(std::string_view text, std::vector<T>& out) {
    std::vector<T> values;
    // A blank cell is a valid empty array, though it is no valid number.
    if (!Trim(text).empty()) {
        size_t start = 0;
        while (true) {
            const auto bar = text.find('|', start);
            T value{};
            // After the last bar the count is huge and substr stops at the end. "1||2" fails for
            // numbers but gives texts an empty middle element.
            if (!ExcelCell::Read(text.substr(start, bar - start), value)) return false;
            values.push_back(std::move(value));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
    }
    out = std::move(values);
    return true;
}

// Only a is lowered, so b must already be in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (lower != b[i]) return false;
    }
    return true;
}

}  // namespace

bool ExcelCell::Read(std::string_view text, int& out) { return ReadNumber(text, out); }

bool ExcelCell::Read(std::string_view text, float& out) {
    float value = 0;
    // A table has no use for NaN or infinity; they would poison every sum they reach.
    if (!ReadNumber(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ExcelCell::Read(std::string_view text, bool& out) {
    const auto s = Trim(text);
    if (s == "1" || EqualsNoCase(s, "true")) out = true;
    else if (s == "0" || EqualsNoCase(s, "false")) out = false;
    else return false;
    return true;
}

bool ExcelCell::Read(std::string_view text, std::string& out) {
    // Text is not trimmed; spaces around it are part of the value.
    out = std::string(text);
    return true;
}

bool ExcelCell::Read(std::string_view text, std::vector<int>& out) { return ReadArray(text, out); }
bool ExcelCell::Read(std::string_view text, std::vector<float>& out) { return ReadArray(text, out); }
bool ExcelCell::Read(std::string_view text, std::vector<std::string>& out) { return ReadArray(text, out); }

}  // namespace game
