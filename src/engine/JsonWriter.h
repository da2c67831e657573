#pragma once

// The writer: values and records as compact text, keys in declaration order.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/JsonValues.h"

namespace engine {
namespace json_detail {

// The text being written: a cursor into a string grown ahead of it, so that most pieces are a
// plain store and a save of a megabyte costs no more than its bytes.
class TextOut {
public:
    explicit TextOut(std::string& s, size_t expected = 0) : s_(s), used_(s.size()) {
        s_.resize(used_ + std::max<size_t>(expected, 64));
        Reset(used_);
    }
    ~TextOut() { s_.resize(Used()); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Room for `n` more bytes at Cursor().
    char* Room(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) [[unlikely]] Grow(n);
        return p_;
    }
    void Advance(char* to) { p_ = to; }
    void Put(char c) { *Room(1) = c, ++p_; }
    void Put(std::string_view text) {
        char* at = Room(text.size());
        std::memcpy(at, text.data(), text.size());
        p_ = at + text.size();
    }
    size_t Used() const { return static_cast<size_t>(p_ - s_.data()); }

private:
    void Reset(size_t used) {
        p_ = s_.data() + used;
        end_ = s_.data() + s_.size();
    }
    void Grow(size_t n) {
        const size_t used = Used();
        s_.resize(std::max(used + n, s_.size() * 2));
        Reset(used);
    }
    std::string& s_;
    size_t used_;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

// Quoted, with every byte that is not part of well-formed UTF-8 written as U+FFFD.
void AppendEscapedString(TextOut& out, std::string_view text);

inline void AppendString(TextOut& out, std::string_view text) {
    // Most texts are plain ASCII with nothing to escape: one copy.
    char* at = out.Room(text.size() + 2);
    char* p = at;
    *p++ = '"';
    for (const char c : text) {
        if (Special(c)) [[unlikely]] {
            AppendEscapedString(out, text);
            return;
        }
        *p++ = c;
    }
    *p++ = '"';
    out.Advance(p);
}

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// An integer of 32 bits or fewer in decimal at `at`, as std::to_chars writes it but without its
// generality; returns the end. A save is mostly small integers.
template <class T>
char* WriteDecimal(char* at, T value) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    auto v = static_cast<uint32_t>(value);
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            *at++ = '-';
            v = 0u - v;
        }
    }
    const int digits = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : v < 100000 ? 5
                     : v < 1000000 ? 6 : v < 10000000 ? 7 : v < 100000000 ? 8 : v < 1000000000 ? 9 : 10;
    char* const end = at + digits;
    char* p = end;
    while (v >= 100) {
        const uint32_t pair = (v % 100) * 2;
        v /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + pair, 2);
    }
    if (v >= 10) std::memcpy(p - 2, kDigitPairs + v * 2, 2);
    else p[-1] = static_cast<char>('0' + v);
    return end;
}

// An integer at `at` with room for its widest text; returns the end.
template <class T>
char* WriteInteger(char* at, T value, size_t room) {
    if constexpr (sizeof(T) <= 4) return WriteDecimal(at, value);
    else return std::to_chars(at, at + room, value).ptr;
}

template <class T>
void AppendNumber(TextOut& out, T value) {
    char* at = out.Room(24);
    if constexpr (std::is_integral_v<T>) out.Advance(WriteInteger(at, value, 24));
    else out.Advance(std::to_chars(at, at + 24, value).ptr);
}
void AppendFloat(TextOut& out, float value);
void AppendDouble(TextOut& out, double value);

template <class T> void WriteValue(TextOut& out, const T& value);

// A list of integers, the most common list in a save: room is asked for a run of them at a
// time instead of for each number and comma.
template <class List>
void AppendIntegers(TextOut& out, const List& list) {
    using Integer = typename List::value_type;
    constexpr size_t kWidest = std::numeric_limits<Integer>::digits10 + 3;  // sign, digit, comma
    constexpr size_t kRun = 64;
    out.Put('[');
    auto item = list.begin();
    const auto end = list.end();
    bool first = true;
    while (item != end) {
        char* at = out.Room(kRun * kWidest);
        for (size_t n = 0; n < kRun && item != end; ++n, ++item) {
            *at = ',';
            at += first ? 0 : 1;
            first = false;
            at = WriteInteger(at, *item, kWidest);
        }
        out.Advance(at);
    }
    out.Put(']');
}

class FieldWriter {
public:
    explicit FieldWriter(TextOut& out) : out_(out) {}
    // A record's keys are literals: their length is known here, so the separator, the quoted key
    // and the colon go in as one copy of a fixed size (most of a save's text is keys).
    template <size_t N, class T>
    void operator()(const char (&key)[N], const T& field) {
        constexpr size_t length = N - 1;
        bool plain = true;
        for (size_t i = 0; i < length; ++i) plain &= !Special(key[i]);
        if (!plain) [[unlikely]] {
            operator()(std::string_view(key, length), field);
            return;
        }
        char* at = out_.Room(length + 4);
        *at = ',';
        at += first_ ? 0 : 1;
        first_ = false;
        *at++ = '"';
        std::memcpy(at, key, length);
        at += length;
        *at++ = '"';
        *at++ = ':';
        out_.Advance(at);
        WriteValue(out_, field);
    }
    template <class T>
    void operator()(std::string_view key, const T& field) {
        if (!first_) out_.Put(',');
        first_ = false;
        AppendString(out_, key);
        out_.Put(':');
        WriteValue(out_, field);
    }

private:
    TextOut& out_;
    bool first_ = true;
};

template <class T>
void WriteKey(TextOut& out, const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, key);
    } else if constexpr (std::is_enum_v<T>) {
        WriteKey(out, static_cast<std::underlying_type_t<T>>(key));
    } else if constexpr (std::is_integral_v<T>) {
        out.Put('"');
        WriteValue(out, key);
        out.Put('"');
    } else {
        static_assert(kUnsupported<T>, "Json: dictionary keys are strings, integers or enums");
    }
}

template <class T>
void WriteValue(TextOut& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, value);
    } else if constexpr (std::is_same_v<T, TextOrInteger>) {
        AppendString(out, value.text);
    } else if constexpr (Point<T>) {
        char separator = '[';
        for (const float* c : Coordinates(value)) {
            out.Put(std::exchange(separator, ','));
            AppendFloat(out, *c);
        }
        out.Put(']');
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (value) WriteValue(out, *value);
        else out.Put("null");
    } else if constexpr (Record<T>) {
        out.Put('{');
        FieldWriter writer(out);
        const_cast<T&>(value).Fields(writer);  // the writer only reads the fields
        out.Put('}');
    } else if constexpr (MapLike<T>) {
        out.Put('{');
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out.Put(',');
            first = false;
            WriteKey(out, key);
            out.Put(':');
            WriteValue(out, item);
        }
        out.Put('}');
    } else if constexpr (Sequence<T> && std::is_integral_v<typename T::value_type> &&
                         !std::is_same_v<typename T::value_type, bool>) {
        AppendIntegers(out, value);
    } else if constexpr (Sequence<T>) {
        out.Put('[');
        bool first = true;
        for (const typename T::value_type& item : value) {
            if (!first) out.Put(',');
            first = false;
            WriteValue(out, item);
        }
        out.Put(']');
    } else {
        static_assert(kUnsupported<T>, "Json: unsupported field type");
    }
}

}  // namespace json_detail
}  // namespace engine
