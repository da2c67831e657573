#pragma once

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

std::optional<Tree> ParseOrdered(std::string_view text);

// The field under `key`, looked for first just after the previous find: texts we wrote hold
// the fields in declaration order.
const Tree* FindOrdered(const Tree::object_t& object, std::string_view key, size_t& cursor);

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

template <AnyTree J, class T> bool ReadValue(const J& j, T& value, ReadContext& ctx);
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

template <AnyTree J>
class FieldReader {
public:
    FieldReader(const typename J::object_t& object, ReadContext& ctx) : object_(object), ctx_(ctx) {}
    template <class T>
    void operator()(std::string_view key, T& field) {
        const J* value = Find(key);
        if (!value) return;
        const ReadContext::Frame frame{key, ctx_.at};
        ctx_.at = &frame;
        if (!ReadValue(*value, field, ctx_)) ctx_.Wrong();
        ctx_.at = frame.outer;
    }

private:
    const J* Find(std::string_view key) {
        if constexpr (std::same_as<J, Tree>) {
            return FindOrdered(object_, key, cursor_);
        } else {
            const auto it = object_.find(key);
            return it == object_.end() ? nullptr : &it->second;
        }
    }
    const typename J::object_t& object_;
    ReadContext& ctx_;
    size_t cursor_ = 0;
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

template <AnyTree J, class T>
bool ReadInteger(const J& j, T& value) {
    if (j.is_number_unsigned()) {
        const auto u = j.template get<uint64_t>();
        if (!std::in_range<T>(u)) return false;
        value = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.template get<int64_t>();
        if (!std::in_range<T>(i)) return false;
        value = static_cast<T>(i);
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.template get<double>();
    const bool fits = d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!fits || d != std::trunc(d)) return false;
    value = static_cast<T>(d);
    return true;
}

template <AnyTree J, class T>
bool ReadFloating(const J& j, T& value) {
    if (!j.is_number()) return false;
    const double d = j.template get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
    value = static_cast<T>(d);
    return true;
}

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

template <AnyTree J, class T>
bool ReadPoint(const J& j, T& value) {
    T fresh{};
    const auto target = Coordinates(fresh);
    if (!j.is_array() || j.size() != target.size()) return false;
    for (size_t i = 0; i < target.size(); ++i)
        if (!ReadFloating(j[i], *target[i])) return false;
    value = fresh;
    return true;
}

template <AnyTree J>
bool ReadTextOrInteger(const J& j, TextOrInteger& value) {
    if (j.is_string()) {
        value.text = j.template get_ref<const std::string&>();
        return true;
    }
    std::string text;
    if (j.is_number_unsigned()) AppendUnsigned(text, j.template get<uint64_t>());
    else if (j.is_number_integer()) AppendSigned(text, j.template get<int64_t>());
    else return false;
    value.text = std::move(text);
    return true;
}

template <AnyTree J, class T>
bool ReadEnum(const J& j, T& value) {
    using Raw = std::underlying_type_t<T>;
    Raw raw{};
    if (!ReadInteger(j, raw)) return false;
    if constexpr (BoundedEnum<T>) {
        if (raw < 0 || raw > static_cast<Raw>(EnumLast(T{}))) return false;
    }
    value = static_cast<T>(raw);
    return true;
}

template <AnyTree J, class T>
bool ReadMap(const J& j, T& value, ReadContext& ctx) {
    if (!j.is_object()) return false;
    T fresh;
    for (const auto& [text, item] : j.items()) {
        typename T::key_type key{};
        typename T::mapped_type entry{};
        if (!ParseKey(text, key) || !ReadValue(item, entry, ctx)) {
            ctx.Wrong();
            continue;
        }
        fresh[std::move(key)] = std::move(entry);
    }
    value = std::move(fresh);
    return true;
}

template <AnyTree J, class T>
bool ReadSequence(const J& j, T& value, ReadContext& ctx) {
    if (!j.is_array()) return false;
    T fresh;
    if constexpr (requires { fresh.reserve(size_t{}); }) fresh.reserve(j.size());
    for (const auto& item : j) {
        typename T::value_type entry{};
        if (!ReadValue(item, entry, ctx)) ctx.Wrong();
        fresh.push_back(std::move(entry));
    }
    value = std::move(fresh);
    return true;
}

// Reads the present keys over the record's fields in place; false (untouched) when not an object.
template <AnyTree J, class T>
bool ReadRecord(const J& j, T& record, ReadContext& ctx) {
    if (!j.is_object()) return false;
    FieldReader<J> reader(j.template get_ref<const typename J::object_t&>(), ctx);
    record.Fields(reader);
    return true;
}

// Reads `j` into `value` by the replace rule; false (value untouched) when the type is wrong.
template <AnyTree J, class T>
bool ReadValue(const J& j, T& value, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        value = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(j, value);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(j, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        value = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, TextOrInteger>) {
        return ReadTextOrInteger(j, value);
    } else if constexpr (Point<T>) {
        return ReadPoint(j, value);
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if constexpr (IsOptional<T>::value) {
            typename IsOptional<T>::Inner fresh{};
            if (!ReadValue(j, fresh, ctx)) return false;
            value = std::move(fresh);
        } else {
            auto fresh = std::make_shared<typename IsShared<T>::Inner>();
            if (!ReadValue(j, *fresh, ctx)) return false;
            value = std::move(fresh);
        }
        return true;
    } else if constexpr (Record<T>) {
        T fresh{};
        if (!ReadRecord(j, fresh, ctx)) return false;
        value = std::move(fresh);
        return true;
    } else if constexpr (MapLike<T>) {
        return ReadMap(j, value, ctx);
    } else if constexpr (Sequence<T>) {
        return ReadSequence(j, value, ctx);
    } else {
        static_assert(kUnsupported<T>, "Json: unsupported field type");
    }
}

// The streaming reader: the text is read straight into the fields, with no tree between, by
// the same rules as the tree reader. A strict read gives up at the first byte that is not
// JSON; a lenient one (for the player's own save) skips what it cannot read, counts it as a
// rejected value and reads on.
struct Stream {
    const char* p;
    const char* end;
    ReadContext& ctx;
    bool lenient = false;
    bool broken = false;  // a syntax error not yet recovered from
    char Peek() const { return p < end ? *p : '\0'; }
    // Texts we wrote hold no space, so the test for one stays inline and the loop does not.
    void Space() {
        if (p < end && static_cast<unsigned char>(*p) <= ' ') SkipSpace();
    }
    void SkipSpace();
};

struct Number {
    enum Kind { Unsigned, Integer, Float } kind = Unsigned;
    uint64_t u = 0;
    int64_t i = 0;
    double d = 0;
};

enum class Scan { Ok, Bad, Broken };  // Bad: a whole string whose bytes are not well-formed UTF-8

// At the opening quote: `raw` is the text between the quotes, `escaped` when it holds escapes.
Scan ScanString(Stream& s, std::string_view& raw, bool& escaped);
void Unescape(std::string_view raw, std::string& out);
// A fraction, an exponent, a sign or more than 18 digits: read apart from the short integers
// that make up most of a save.
bool ScanOtherNumber(Stream& s, Number& n);

inline bool ScanNumber(Stream& s, Number& n) {
    const char* p = s.p;
    uint64_t sum = 0;
    const char* limit = s.end - p > 18 ? p + 18 : s.end;
    if (p < limit && *p >= '0' && *p <= '9') {
        if (*p == '0') ++p;
        else
            for (; p < limit && *p >= '0' && *p <= '9'; ++p) sum = sum * 10 + static_cast<uint64_t>(*p - '0');
        if (p == s.end || (*p != '.' && *p != 'e' && *p != 'E' && (*p < '0' || *p > '9'))) [[likely]] {
            s.p = p;
            n.kind = Number::Unsigned;
            n.u = sum;
            return true;
        }
    }
    return ScanOtherNumber(s, n);
}
bool Literal(Stream& s, std::string_view word);
// Skips one value, checking it is JSON; false (and broken) when it is not.
bool SkipValue(Stream& s);
// The end of the value that starts at `from`, found by brackets and quotes alone.
const char* TolerantEnd(const char* from, const char* end);
// After a syntax error in the value that started at `from`: a lenient read goes on after it.
bool Recover(Stream& s, const char* from);

// After an element of a list: More after a comma, End after the closing bracket, Broken else.
enum class After { More, End, Broken };
inline After AfterElement(Stream& s) {
    s.Space();
    if (s.Peek() == ',') {
        ++s.p;
        s.Space();
        return After::More;
    }
    if (s.Peek() == ']') {
        ++s.p;
        return After::End;
    }
    s.broken = true;
    return After::Broken;
}

// A string into `out`; Bad and Broken leave it alone.
Scan StreamText(Stream& s, std::string& out);

// Walks an object's members in text order and finds fields by name: texts we wrote hold them
// in declaration order, so a field is almost always the next member.
class Members {
public:
    // Whether `key` names a field of the record being read.
    using NamesField = bool (*)(void* record, std::string_view key);
    // At '{'. With `lastWins` every member is indexed first and a key that comes twice gives
    // its last value, as a parsed tree has it.
    explicit Members(Stream& s, NamesField names = nullptr, void* record = nullptr, bool lastWins = false);
    // True with the stream at the member's value; call Done after reading it.
    bool Find(std::string_view key) { return (pending_.empty() && !lastWins_ && Adjacent(key)) || Search(key); }
    void Done() {
        if (resume_) s_.p = std::exchange(resume_, nullptr);
    }
    // Reads the next member's key and colon; false at the end or on an error.
    bool Next(std::string_view& key);
    // Skips the value at the stream; a lenient read counts a malformed one and goes on.
    void SkipMember();
    void Finish();
    // After Finish: a member left over names a field that was read, so its key came twice.
    bool Repeated() const { return repeated_; }

private:
    struct Pending {
        std::string key;
        const char* value;
    };
    // Whether the next member is `key` as we write it (no space between): then the stream is
    // at its value. Anything else is left to Search. Field names are plain (no quote, backslash
    // or control byte), so the key's own bytes are the text of its name.
    bool Adjacent(std::string_view key) {
        if (ended_ || s_.broken) return false;
        const char* p = s_.p;
        if (!first_) {
            if (p == s_.end || *p != ',') return false;
            ++p;
        }
        if (static_cast<size_t>(s_.end - p) < key.size() + 3 || *p != '"') return false;
        ++p;
        if (std::memcmp(p, key.data(), key.size()) != 0) return false;
        p += key.size();
        if (p[0] != '"' || p[1] != ':') return false;
        s_.p = p + 2;
        s_.Space();
        first_ = false;
        return true;
    }
    bool Search(std::string_view key);
    bool Fail();
    Stream& s_;
    const char* start_;
    const char* resume_ = nullptr;
    NamesField names_;
    void* record_;
    bool lastWins_;
    bool first_ = true;
    bool ended_ = false;
    bool repeated_ = false;
    std::string scratch_;
    std::vector<Pending> pending_;
};

template <class T> bool StreamValue(Stream& s, T& value);

// Whether a byte that no JSON token may follow sticks to the value just read ("10\xFF001"):
// the value itself was damaged, not the punctuation after it.
inline bool GluedToValue(const Stream& s) {
    if (s.p >= s.end) return false;
    switch (*s.p) {
        case ' ': case '\n': case '\r': case '\t': case ',': case '}': case ']': case ':': case '"': return false;
        default: return true;
    }
}

class StreamFieldReader {
public:
    StreamFieldReader(Stream& s, Members& members) : s_(s), members_(members) {}
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (s_.broken || !members_.Find(key)) return;
        const ReadContext::Frame frame{key, s_.ctx.at};
        s_.ctx.at = &frame;
        const char* start = s_.p;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            // A stray byte straight after a plain value ("10\xFF001") means the value itself
            // is damaged: a lenient read keeps the field's default rather than half a number.
            // So that read reads the value apart and keeps it only when nothing sticks to it.
            if (!s_.lenient) {
                if (!StreamValue(s_, field) && Recover(s_, start)) s_.ctx.Wrong();
            } else if (T read{}; !StreamValue(s_, read)) {
                if (Recover(s_, start)) s_.ctx.Wrong();
            } else if (GluedToValue(s_)) {
                s_.p = TolerantEnd(start, s_.end);
                s_.ctx.Wrong();
            } else {
                field = std::move(read);
            }
        } else if (!StreamValue(s_, field) && Recover(s_, start)) {
            s_.ctx.Wrong();
        }
        s_.ctx.at = frame.outer;
        if (!s_.broken) members_.Done();
    }

private:
    Stream& s_;
    Members& members_;
};

// False (the value untouched) when the value has another shape; it is skipped.
inline bool Reject(Stream& s) {
    SkipValue(s);
    return false;
}

inline bool StreamNumber(Stream& s, Number& n) {
    const char c = s.Peek();
    if (c != '-' && (c < '0' || c > '9')) return Reject(s);
    return ScanNumber(s, n);
}

template <class T>
bool IntegerOf(const Number& n, T& value) {
    if (n.kind == Number::Unsigned) {
        if (!std::in_range<T>(n.u)) return false;
        value = static_cast<T>(n.u);
        return true;
    }
    if (n.kind == Number::Integer) {
        if (!std::in_range<T>(n.i)) return false;
        value = static_cast<T>(n.i);
        return true;
    }
    const bool fits = n.d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      n.d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!fits || n.d != std::trunc(n.d)) return false;
    value = static_cast<T>(n.d);
    return true;
}

template <class T>
bool FloatingOf(const Number& n, T& value) {
    const double d = n.kind == Number::Unsigned  ? static_cast<double>(n.u)
                     : n.kind == Number::Integer ? static_cast<double>(n.i)
                                                 : n.d;
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
    value = static_cast<T>(d);
    return true;
}

template <class T>
bool StreamPoint(Stream& s, T& value) {
    if (s.Peek() != '[') return Reject(s);
    T fresh{};
    const auto target = Coordinates(fresh);
    size_t count = 0;
    bool good = true;
    ++s.p;
    s.Space();
    if (s.Peek() == ']') {
        ++s.p;
        return false;
    }
    for (;;) {
        Number n;
        if (count < target.size() && (s.Peek() == '-' || (s.Peek() >= '0' && s.Peek() <= '9'))) {
            if (!ScanNumber(s, n)) return false;
            good = FloatingOf(n, *target[count]) && good;
        } else {
            good = false;
            if (!SkipValue(s)) return false;
        }
        ++count;
        const After after = AfterElement(s);
        if (after == After::Broken) return false;
        if (after == After::End) break;
    }
    if (!good || count != target.size()) return false;
    value = fresh;
    return true;
}

template <class T>
bool NamesFieldOf(void* record, std::string_view key) {
    bool named = false;
    auto probe = [&](std::string_view name, const auto&) { named = named || name == key; };
    static_cast<T*>(record)->Fields(probe);
    return named;
}

template <class T>
bool StreamRecordOnce(Stream& s, T& record, bool lastWins) {
    Members members(s, &NamesFieldOf<T>, &record, lastWins);
    StreamFieldReader reader(s, members);
    record.Fields(reader);
    if (!s.broken) members.Finish();
    return !s.broken && members.Repeated();
}

// A key that comes twice is rare (our own texts never hold one), so the record is then read
// again from its defaults with the last value of each key, as the parsed tree gave it.
template <class T>
bool StreamRecord(Stream& s, T& record) {
    const char* open = s.p;
    const int wrong = s.ctx.wrong;
    if (!StreamRecordOnce(s, record, false)) return !s.broken;
    s.p = open;
    s.ctx.wrong = wrong;
    if (wrong == 0) s.ctx.firstWrong.clear();
    record = T{};
    StreamRecordOnce(s, record, true);
    return !s.broken;
}

template <class T>
bool StreamMap(Stream& s, T& value) {
    if (s.Peek() != '{') return Reject(s);
    T fresh;
    Members members(s);
    std::string_view text;
    while (members.Next(text)) {
        typename T::key_type key{};
        typename T::mapped_type entry{};
        const char* start = s.p;
        if (!ParseKey(text, key)) {
            s.ctx.Wrong();
            members.SkipMember();
        } else if (StreamValue(s, entry)) {
            fresh[std::move(key)] = std::move(entry);
        } else if (Recover(s, start)) {
            s.ctx.Wrong();
        }
        if (s.broken) return false;
    }
    if (s.broken) return false;
    value = std::move(fresh);
    return true;
}

// A list's entry, new and holding its defaults: a record is read into it in place.
template <class T>
bool StreamEntry(Stream& s, T& entry) {
    if constexpr (Record<T>) {
        if (s.Peek() != '{') return Reject(s);
        if (StreamRecord(s, entry)) return true;
        entry = T{};
        return false;
    } else {
        return StreamValue(s, entry);
    }
}

template <class T>
bool StreamSequence(Stream& s, T& value) {
    if (s.Peek() != '[') return Reject(s);
    const char* open = s.p;
    T fresh;
    ++s.p;
    s.Space();
    if (s.Peek() == ']') {
        ++s.p;
        value = std::move(fresh);
        return true;
    }
    // Most lists that are not empty hold a few entries: one allocation, not three.
    if constexpr (requires { fresh.reserve(size_t{}); }) fresh.reserve(4);
    for (;;) {
        typename T::value_type entry{};
        const char* start = s.p;
        if (!StreamEntry(s, entry)) {
            if (!Recover(s, start)) return false;
            s.ctx.Wrong();
        }
        fresh.push_back(std::move(entry));
        const After after = AfterElement(s);
        if (after == After::More) continue;
        if (after == After::Broken) {
            if (!Recover(s, open)) return false;
            s.ctx.Wrong();  // what was read of the list stands
        }
        break;
    }
    value = std::move(fresh);
    return true;
}

// Reads the value at the stream into `value` by the replace rule; false (value untouched) when
// it has another shape or, with the stream broken, is not JSON.
template <class T>
bool StreamValue(Stream& s, T& value) {
    const char c = s.Peek();
    if constexpr (std::is_same_v<T, bool>) {
        if (c == 't' && Literal(s, "true")) value = true;
        else if (c == 'f' && Literal(s, "false")) value = false;
        else return Reject(s);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using Raw = std::underlying_type_t<T>;
        Number n;
        Raw raw{};
        if (!StreamNumber(s, n) || !IntegerOf(n, raw)) return false;
        if constexpr (BoundedEnum<T>) {
            if (raw < 0 || raw > static_cast<Raw>(EnumLast(T{}))) return false;
        }
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        Number n;
        return StreamNumber(s, n) && IntegerOf(n, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        Number n;
        return StreamNumber(s, n) && FloatingOf(n, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (c != '"') return Reject(s);
        return StreamText(s, value) == Scan::Ok;
    } else if constexpr (std::is_same_v<T, TextOrInteger>) {
        if (c == '"') return StreamText(s, value.text) == Scan::Ok;
        Number n;
        if (!StreamNumber(s, n) || n.kind == Number::Float) return false;
        value.text.clear();
        if (n.kind == Number::Unsigned) AppendUnsigned(value.text, n.u);
        else AppendSigned(value.text, n.i);
        return true;
    } else if constexpr (Point<T>) {
        return StreamPoint(s, value);
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (c == 'n' && Literal(s, "null")) {
            value.reset();
            return true;
        }
        if constexpr (IsOptional<T>::value) {
            typename IsOptional<T>::Inner fresh{};
            if (!StreamValue(s, fresh)) return false;
            value = std::move(fresh);
        } else {
            auto fresh = std::make_shared<typename IsShared<T>::Inner>();
            if (!StreamValue(s, *fresh)) return false;
            value = std::move(fresh);
        }
        return true;
    } else if constexpr (Record<T>) {
        if (c != '{') return Reject(s);
        T fresh{};
        if (!StreamRecord(s, fresh)) return false;
        value = std::move(fresh);
        return true;
    } else if constexpr (MapLike<T>) {
        return StreamMap(s, value);
    } else if constexpr (Sequence<T>) {
        return StreamSequence(s, value);
    } else {
        static_assert(kUnsupported<T>, "Json: unsupported field type");
    }
}

// Skips a byte-order mark and leading space; false when nothing is left.
bool StreamStart(Stream& s);
// After the top value: only space may follow (a lenient read counts anything else).
bool StreamEnd(Stream& s);
void ReportBroken(const Stream& s, size_t size);

// Reads a whole text: a record in place over what it holds, any other value replaced.
template <class T>
TreeRead StreamDocument(std::string_view text, T& value, bool lenient) {
    ReadContext ctx;
    ctx.logEach = lenient;
    Stream s{text.data(), text.data() + text.size(), ctx, lenient};
    bool shaped = false;
    if (StreamStart(s)) {
        if constexpr (Record<T>) {
            if (s.Peek() == '{') shaped = StreamRecord(s, value);
            else SkipValue(s);
        } else {
            shaped = StreamValue(s, value);
        }
        shaped = StreamEnd(s) && shaped;
    }
    if (s.broken) {
        ReportBroken(s, text.size());
        return {};
    }
    if (!shaped) ctx.Wrong();
    ctx.Report();
    return {shaped, ctx.wrong, std::move(ctx.firstWrong)};
}

template <AnyTree J, class T>
TreeRead ReadTree(const J& tree, T& value) {
    ReadContext ctx;
    bool shaped = false;
    if constexpr (Record<T>) shaped = ReadRecord(tree, value, ctx);
    else shaped = ReadValue(tree, value, ctx);
    if (!shaped) ctx.Wrong();
    ctx.Report();
    return {shaped, ctx.wrong, std::move(ctx.firstWrong)};
}

}  // namespace json_detail

// JSON for saved records, server answers, configurations and assets: one reading rule for all.
// Records are written compactly with their keys in declaration order and read by the replace
// rule: the record keeps its defaults, each present key replaces its field (a list, dictionary
// or nested record wholesale, from that one's own defaults), null clears a nullable field,
// unknown keys are ignored and a value of the wrong type or out of the field's range keeps the
// default. Written text is always valid JSON: a byte that is not part of well-formed UTF-8 is
// written as U+FFFD. Nothing here throws.
class Json {
public:
    template <class T>
    static std::string Write(const T& value) {
        // Room for what the last text of this type took, so a large one is written without
        // growing its buffer on the way.
        thread_local size_t last = 0;
        std::string out;
        {
            json_detail::TextOut text(out, last + last / 16);
            json_detail::WriteValue(text, value);
        }
        last = out.size();
        return out;
    }

    // Reads a parsed tree into `value` without a text round trip. A record's present keys
    // replace its fields in place, so pass one that holds its defaults (as a new one does);
    // any other value is replaced whole.
    template <class T>
    static TreeRead ReadTree(const nlohmann::json& tree, T& value) {
        return json_detail::ReadTree(tree, value);
    }
    template <class T>
    static TreeRead ReadTree(const nlohmann::ordered_json& tree, T& value) {
        return json_detail::ReadTree(tree, value);
    }

    // Replaces `value` with what the text holds over T's constructor defaults; false (value
    // untouched) when the text is not JSON of the value's shape.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        T fresh{};
        if constexpr (!json_detail::Record<T>) fresh = value;
        if (!json_detail::StreamDocument(text, fresh, false).shaped) return false;
        value = std::move(fresh);
        return true;
    }

    // A new T from its constructor, then the text read over it; empty when the text is not
    // JSON of T's shape.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T value{};
        if (!json_detail::StreamDocument(text, value, false).shaped) return std::nullopt;
        return value;
    }

    // As Parse, but empty unless every value present has its field's type and range: for
    // records that must arrive whole or not at all.
    template <class T>
    static std::optional<T> ParseExact(std::string_view text) {
        T value{};
        if (!json_detail::StreamDocument(text, value, false).Clean()) return std::nullopt;
        return value;
    }

    // Reads what can be read of a damaged record over `record` (which holds its defaults): a
    // value that is not JSON, or has the wrong type, keeps its default with a log line and the
    // rest is read on. Not shaped when the text holds no record at all.
    template <class T>
    static TreeRead Salvage(std::string_view text, T& record) {
        static_assert(json_detail::Record<T>, "Json::Salvage reads records");
        return json_detail::StreamDocument(text, record, true);
    }

    // The tree of a server answer or an asset; empty when the text is not JSON.
    static std::optional<nlohmann::json> ParseTree(std::string_view text);

};

}  // namespace engine
