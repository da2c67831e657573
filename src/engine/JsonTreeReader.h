/*
 * Turns a parsed tree into typed values, with the reading rule picked at compile time from the
 * type of the target. ReadTree starts the read, and ReadRecord passes a FieldReader to the
 * record's own Fields, which calls it back with a key and a field. From there ReadValue recurses
 * through records, maps and lists. A value of the wrong shape comes back as false to the nearest
 * field, map entry or list element, which counts it in the shared ReadContext and lets the rest of
 * the read go on.
 */
#pragma once

// The tree reader: a parsed tree into a value by the replace rule.

#include <optional>
#include <string_view>

#include "engine/JsonValues.h"

namespace engine {
namespace json_detail {

std::optional<Tree> ParseOrdered(std::string_view text);

// The field under `key`, looked for first just after the previous find: texts we wrote hold
// the fields in declaration order.
const Tree* FindOrdered(const Tree::object_t& object, std::string_view key, size_t& cursor);

// Declared ahead because FieldReader and the container readers call it while it calls them in
// turn.
template <AnyTree J, class T> bool ReadValue(const J& j, T& value, ReadContext& ctx);

template <AnyTree J>
class FieldReader {
public:
    FieldReader(const typename J::object_t& object, ReadContext& ctx) : object_(object), ctx_(ctx) {}
    template <class T>
    void operator()(std::string_view key, T& field) {
        const J* value = Find(key);
        // An absent key is no error: the field keeps what it held and nothing is counted.
        if (!value) return;
        const ReadContext::Frame frame{key, ctx_.at};
        // The frame lives on this call's stack and links to the enclosing one, so ctx_.at must go
        // back to the outer frame before returning or it would dangle.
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
    // Carried from one Find to the next, so a reader serves a single object and a single pass over
    // its fields.
    size_t cursor_ = 0;
};

template <AnyTree J, class T>
bool ReadInteger(const J& j, T& value) {
    // Unsigned comes first because is_number_integer also holds for unsigned numbers, and one
    // above the int64_t maximum would not survive the signed branch.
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
    // The upper bound is exclusive because the int64_t maximum rounds up to 2^63 as a double,
    // which must be refused. For uint8_t the test is d < 256, so 255.5 gets past it and is stopped
    // by the trunc test below, while 255.0 is read as 255.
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
    // Written as a negated test so that NaN fails too. For a float, 1e39 is refused rather than
    // turned into infinity.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
    value = static_cast<T>(d);
    return true;
}

template <AnyTree J, class T>
bool ReadPoint(const J& j, T& value) {
    T fresh{};
    // The targets point into fresh, so a bad coordinate halfway through leaves value as it was.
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
        // With a last enumerator of 4, both 5 and -1 are refused. An enum without a declared last
        // takes any number its underlying type can hold.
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
        // A bad key or value drops the whole entry, and a bad key means its value is not read at
        // all.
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
        // A bad element still takes its place with its default, so later ones keep their index:
        // [1, "x", 3] read as ints gives 1, 0, 3 and one wrong value.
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
    // True even when some fields were wrong, since the reader has already counted those.
    return true;
}

// Reads `j` into `value` by the replace rule; false (value untouched) when the type is wrong.
template <AnyTree J, class T>
bool ReadValue(const J& j, T& value, ReadContext& ctx) {
    // bool is an integral type too, so it needs its branch before the integer one, whose
    // std::in_range does not accept bool.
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
            // A new object is built instead of writing through the old pointer, so other holders
            // of the old one see no change.
            auto fresh = std::make_shared<typename IsShared<T>::Inner>();
            if (!ReadValue(j, *fresh, ctx)) return false;
            value = std::move(fresh);
        }
        return true;
    } else if constexpr (Record<T>) {
        // A nested record starts from its defaults, so keys absent from the text do not keep the
        // old values.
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
    // Only the top record is read in place, where absent keys leave the caller's values standing.
    if constexpr (Record<T>) shaped = ReadRecord(tree, value, ctx);
    else shaped = ReadValue(tree, value, ctx);
    if (!shaped) ctx.Wrong();
    ctx.Report();
    return {shaped, ctx.wrong, std::move(ctx.firstWrong)};
}

}  // namespace json_detail
}  // namespace engine
