#pragma once

// What every part of Json shares: the results of a read, the shapes a field may have, the
// record's list of its fields, and the context a read counts its rejected values in.

#include <array>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <concepts>
#include <cstring>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What a tree read did. A rejected value is a present one of the wrong type or range: it kept
// its default, and one log line per read names the first.
struct TreeRead {
    bool shaped = false;             // the tree had the value's shape; when not, the value is untouched
    int rejected = 0;                // present values that kept their default
    std::string firstRejected;       // the path of the first ("Rows.Id"); empty at the top
    bool Clean() const { return shaped && rejected == 0; }
};

// A single value that a server sends either as a text or as an integer number; either way it
// is kept as its text (an integer in decimal). It is written as a text.
struct TextOrInteger {
    std::string text;
};

namespace json_detail {

using Tree = nlohmann::ordered_json;

// The two trees nlohmann gives: ordered for texts we wrote, sorted for answers and assets.
template <class J>
concept AnyTree = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

// A saved record lists its fields once: `template <class V> void Fields(V& v) { v("Gold", Gold); }`.
template <class T>
concept Record = requires(T& t, FieldProbe& p) { t.Fields(p); };

template <class T>
concept MapLike = requires(T& m, const typename T::key_type& k) {
    typename T::mapped_type;
    m[k];
    m.clear();
};

template <class T>
concept Sequence = requires(T& s, typename T::value_type v) {
    s.push_back(std::move(v));
    s.begin();
    s.end();
};

// Points are arrays of their coordinates: [x, y] and [x, y, z].
template <class T>
concept Point = std::same_as<std::remove_const_t<T>, Vec2> || std::same_as<std::remove_const_t<T>, Vec3>;

template <Point T>
auto Coordinates(T& p) {
    if constexpr (std::same_as<std::remove_const_t<T>, Vec2>) return std::array{&p.x, &p.y};
    else return std::array{&p.x, &p.y, &p.z};
}

// An enum is range-checked on reading when a function found beside it names its last value,
// `constexpr E EnumLast(E)`; its values then run from 0 to that one.
template <class E>
concept BoundedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumLast(e) } -> std::same_as<E>;
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using Inner = T; };
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type { using Inner = T; };
template <class T> inline constexpr bool kUnsupported = false;

void AppendSigned(std::string& out, int64_t value);
void AppendUnsigned(std::string& out, uint64_t value);

// The bytes a string's scan must stop at: its end, an escape, a control or a non-ASCII byte.
inline constexpr auto kStringSpecial = [] {
    std::array<bool, 256> special{};
    for (int c = 0; c < 256; ++c) special[static_cast<size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return special;
}();

inline bool Special(char c) { return kStringSpecial[static_cast<unsigned char>(c)]; }

// The length of the well-formed UTF-8 sequence that starts at a byte of 0x80 or above, or 0.
size_t SequenceLength(std::string_view text, size_t i);

// Counts values of the wrong type or range while a tree is read, so one read logs one line.
struct ReadContext {
    // The keys that lead to the field being read, innermost first; they live on the stack.
    struct Frame {
        std::string_view key;
        const Frame* outer;
    };
    const Frame* at = nullptr;
    bool logEach = false;  // a line for every rejected value, not one for the read
    int wrong = 0;
    std::string firstWrong;
    void Wrong();
    void Report() const;
};

template <class T>
bool ParseKey(std::string_view text, T& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ParseKey(text, raw)) return false;
        key = static_cast<T>(raw);
        return true;
    } else {
        static_assert(std::is_integral_v<T>, "Json: dictionary keys are strings, integers or enums");
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, key);
        return ec == std::errc{} && ptr == end;
    }
}

}  // namespace json_detail
}  // namespace engine
