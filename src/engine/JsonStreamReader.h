#pragma once

// The streaming reader's values: each field read straight from the text by its type.

#include <string_view>

#include "engine/JsonStream.h"

namespace engine {
namespace json_detail {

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

}  // namespace json_detail
}  // namespace engine
