#pragma once

// The writer: values and records as compact text, keys in declaration order.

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

template <class T>
void AppendNumber(TextOut& out, T value) {
    char* at = out.Room(24);
    out.Advance(std::to_chars(at, at + 24, value).ptr);
}
void AppendFloat(TextOut& out, float value);
void AppendDouble(TextOut& out, double value);

template <class T> void WriteValue(TextOut& out, const T& value);

class FieldWriter {
public:
    explicit FieldWriter(TextOut& out) : out_(out) {}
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
