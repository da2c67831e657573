#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

void AppendString(std::string& out, std::string_view text);
void AppendSigned(std::string& out, int64_t value);
void AppendUnsigned(std::string& out, uint64_t value);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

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
    int wrong = 0;
    std::string firstWrong;
    void Wrong();
    void Report() const;
};

template <AnyTree J, class T> bool ReadValue(const J& j, T& value, ReadContext& ctx);
template <class T> void WriteValue(std::string& out, const T& value);

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out) {}
    template <class T>
    void operator()(std::string_view key, const T& field) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendString(out_, key);
        out_ += ':';
        WriteValue(out_, field);
    }

private:
    std::string& out_;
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
void WriteKey(std::string& out, const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, key);
    } else if constexpr (std::is_enum_v<T>) {
        WriteKey(out, static_cast<std::underlying_type_t<T>>(key));
    } else if constexpr (std::is_integral_v<T>) {
        out += '"';
        WriteValue(out, key);
        out += '"';
    } else {
        static_assert(kUnsupported<T>, "Json: dictionary keys are strings, integers or enums");
    }
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendSigned(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, value);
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
            out += std::exchange(separator, ',');
            AppendFloat(out, *c);
        }
        out += ']';
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (value) WriteValue(out, *value);
        else out += "null";
    } else if constexpr (Record<T>) {
        out += '{';
        FieldWriter writer(out);
        const_cast<T&>(value).Fields(writer);  // the writer only reads the fields
        out += '}';
    } else if constexpr (MapLike<T>) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            WriteKey(out, key);
            out += ':';
            WriteValue(out, item);
        }
        out += '}';
    } else if constexpr (Sequence<T>) {
        out += '[';
        bool first = true;
        for (const typename T::value_type& item : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, item);
        }
        out += ']';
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
bool ParseKey(const std::string& text, T& key) {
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
        std::string out;
        json_detail::WriteValue(out, value);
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
        const auto tree = json_detail::ParseOrdered(text);
        if (!tree) return false;
        if constexpr (json_detail::Record<T>) {
            T fresh{};
            if (!ReadTree(*tree, fresh).shaped) return false;
            value = std::move(fresh);
            return true;
        } else {
            return ReadTree(*tree, value).shaped;
        }
    }

    // A new T from its constructor, then the text read over it; empty when the text is not
    // JSON of T's shape.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        const auto tree = json_detail::ParseOrdered(text);
        if (!tree) return std::nullopt;
        T value{};
        if (!ReadTree(*tree, value).shaped) return std::nullopt;
        return value;
    }

    // As Parse, but empty unless every value present has its field's type and range: for
    // records that must arrive whole or not at all.
    template <class T>
    static std::optional<T> ParseExact(std::string_view text) {
        const auto tree = json_detail::ParseOrdered(text);
        if (!tree) return std::nullopt;
        T value{};
        if (!ReadTree(*tree, value).Clean()) return std::nullopt;
        return value;
    }

    // The tree of a server answer or an asset; empty when the text is not JSON.
    static std::optional<nlohmann::json> ParseTree(std::string_view text);

};

}  // namespace engine
