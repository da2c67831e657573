#include "engine/JsonStream.h"

#include <cstdlib>

#include "engine/Log.h"

namespace engine {
namespace json_detail {

// ---- the streaming reader ----

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits after "\\u" at `p`; -1 when they are not there.
int Hex4(const char* p, const char* end) {
    if (end - p < 4) return -1;
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = HexDigit(p[k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the escape "\\uXXXX" (with its low half when it is a high surrogate) at
// `p`, which points at the 'u'; advances past it. -1 for a bad escape or a lone surrogate.
int32_t UnicodeEscape(const char*& p, const char* end) {
    const int high = Hex4(p + 1, end);
    if (high < 0) return -1;
    p += 5;
    if (high >= 0xDC00 && high <= 0xDFFF) return -1;
    if (high < 0xD800 || high > 0xDBFF) return high;
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u') return -1;
    const int low = Hex4(p + 2, end);
    if (low < 0xDC00 || low > 0xDFFF) return -1;
    p += 6;
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

Scan ScanString(Stream& s, std::string_view& raw, bool& escaped) {
    const char* p = s.p + 1;
    const char* begin = p;
    escaped = false;
    bool wellFormed = true;
    const std::string_view whole(s.p, static_cast<size_t>(s.end - s.p));
    while (p < s.end) {
        while (p < s.end && !kStringSpecial[static_cast<unsigned char>(*p)]) ++p;
        if (p >= s.end) break;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            raw = std::string_view(begin, static_cast<size_t>(p - begin));
            s.p = p + 1;
            if (wellFormed) return Scan::Ok;
            if (s.lenient) return Scan::Bad;
            s.broken = true;
            return Scan::Broken;
        }
        if (c == '\\') {
            escaped = true;
            if (p + 1 >= s.end) break;
            const char e = p[1];
            if (e == 'u') {
                ++p;
                if (Hex4(p + 1, s.end) < 0) break;
                const char* q = p;
                if (UnicodeEscape(q, s.end) < 0) {
                    wellFormed = false;
                    p += 5;
                } else {
                    p = q;
                }
                continue;
            }
            if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') break;
            p += 2;
            continue;
        }
        if (c < 0x20) break;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const size_t length = SequenceLength(whole, static_cast<size_t>(p - s.p));
        if (length == 0) {
            wellFormed = false;
            ++p;
        } else {
            p += length;
        }
    }
    s.broken = true;
    return Scan::Broken;
}

void Unescape(std::string_view raw, std::string& out) {
    out.clear();
    const char* p = raw.data();
    const char* end = p + raw.size();
    while (p < end) {
        const char* plain = p;
        while (p < end && *p != '\\') ++p;
        out.append(plain, static_cast<size_t>(p - plain));
        if (p >= end) break;
        const char e = p[1];
        if (e == 'u') {
            ++p;
            AppendUtf8(out, static_cast<uint32_t>(UnicodeEscape(p, end)));
            continue;
        }
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += e; break;
        }
        p += 2;
    }
}

Scan StreamText(Stream& s, std::string& out) {
    std::string_view raw;
    bool escaped = false;
    const Scan scan = ScanString(s, raw, escaped);
    if (scan != Scan::Ok) return scan;
    if (escaped) Unescape(raw, out);
    else out.assign(raw);
    return Scan::Ok;
}

// The grammar of a JSON number; an integer that does not fit 64 bits is read as a double, and a
// double that does not fit is not JSON, as the tree parser has it.
// A fraction, an exponent or more than 19 digits: rare in what we read, so kept out of the way.
[[gnu::noinline]] bool LongNumber(Stream& s, const char* start, bool unsignedInteger, Number& n) {
    if (unsignedInteger && std::from_chars(start, s.p, n.u).ec == std::errc{}) {
        n.kind = Number::Unsigned;
        return true;
    }
    n.kind = Number::Float;
    if (std::from_chars(start, s.p, n.d).ec == std::errc{}) return true;
    const std::string copy(start, s.p);
    n.d = std::strtod(copy.c_str(), nullptr);  // out of range: an underflow reads as 0 or a subnormal
    if (std::isfinite(n.d)) return true;
    s.broken = true;
    return false;
}

bool ScanOtherNumber(Stream& s, Number& n) {
    const char* p = s.p;
    const char* start = p;
    const bool negative = p < s.end && *p == '-';
    if (negative) ++p;
    if (p >= s.end || !IsDigit(*p)) {
        s.broken = true;
        return false;
    }
    // Up to 19 digits are summed as they are read: most numbers in a save are small integers.
    const char* digits = p;
    uint64_t sum = 0;
    if (*p == '0') ++p;
    else
        for (; p < s.end && IsDigit(*p); ++p) sum = sum * 10 + static_cast<uint64_t>(*p - '0');
    const auto count = p - digits;
    bool integer = true;
    if (p < s.end && *p == '.') {
        integer = false;
        ++p;
        if (p >= s.end || !IsDigit(*p)) {
            s.broken = true;
            return false;
        }
        while (p < s.end && IsDigit(*p)) ++p;
    }
    if (p < s.end && (*p == 'e' || *p == 'E')) {
        integer = false;
        ++p;
        if (p < s.end && (*p == '+' || *p == '-')) ++p;
        if (p >= s.end || !IsDigit(*p)) {
            s.broken = true;
            return false;
        }
        while (p < s.end && IsDigit(*p)) ++p;
    }
    s.p = p;
    if (integer && count <= 19) [[likely]] {
        constexpr uint64_t kMostNegative = uint64_t{1} << 63;
        if (!negative) {
            n.kind = Number::Unsigned;
            n.u = sum;
            return true;
        }
        if (sum <= kMostNegative) {
            n.kind = Number::Integer;
            n.i = sum == kMostNegative ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(sum);
            return true;
        }
    }
    return LongNumber(s, start, integer && !negative, n);
}

void Stream::SkipSpace() {
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
}

bool Literal(Stream& s, std::string_view word) {
    if (static_cast<size_t>(s.end - s.p) < word.size() || std::string_view(s.p, word.size()) != word) return false;
    s.p += word.size();
    return true;
}

bool SkipValue(Stream& s) {
    std::string open;  // the brackets we are inside; short enough to stay in place
    bool wantKey = false;
    for (;;) {
        s.Space();
        if (wantKey) {
            std::string_view raw;
            bool escaped = false;
            if (s.Peek() != '"' || ScanString(s, raw, escaped) == Scan::Broken) break;
            s.Space();
            if (s.Peek() != ':') break;
            ++s.p;
            s.Space();
            wantKey = false;
        }
        const char c = s.Peek();
        if (c == '{' || c == '[') {
            ++s.p;
            s.Space();
            if (s.Peek() == (c == '{' ? '}' : ']')) {
                ++s.p;
            } else {
                open += c;
                wantKey = c == '{';
                continue;
            }
        } else if (c == '"') {
            std::string_view raw;
            bool escaped = false;
            if (ScanString(s, raw, escaped) == Scan::Broken) break;
        } else if (c == '-' || IsDigit(c)) {
            Number n;
            if (!ScanNumber(s, n)) break;
        } else if (!Literal(s, "true") && !Literal(s, "false") && !Literal(s, "null")) {
            break;
        }
        // After a value: close what ends here, then a comma or the end of the outermost.
        for (;;) {
            if (open.empty()) return true;
            s.Space();
            const char close = open.back() == '{' ? '}' : ']';
            if (s.Peek() == close) {
                ++s.p;
                open.pop_back();
                continue;
            }
            if (s.Peek() != ',') {
                s.broken = true;
                return false;
            }
            ++s.p;
            wantKey = open.back() == '{';
            break;
        }
    }
    s.broken = true;
    return false;
}

const char* TolerantEnd(const char* p, const char* end) {
    int depth = 0;
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            for (++p; p < end && *p != '"'; ++p)
                if (*p == '\\') ++p;
            if (p < end) ++p;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') {
            if (depth == 0) return p;
            --depth;
        } else if (c == ',' && depth == 0) {
            return p;
        }
        ++p;
    }
    return end;
}

bool Recover(Stream& s, const char* from) {
    if (!s.broken) return true;
    if (!s.lenient) return false;
    s.p = TolerantEnd(from, s.end);
    s.broken = false;
    return true;
}

bool StreamStart(Stream& s) {
    Literal(s, "\xEF\xBB\xBF");  // a byte-order mark, as the tree parser allows
    s.Space();
    if (s.p < s.end) return true;
    s.broken = true;
    return false;
}

bool StreamEnd(Stream& s) {
    if (s.broken) return false;
    s.Space();
    if (s.p == s.end || *s.p == '\0') return true;  // the tree parser ends its input at a null byte
    if (!s.lenient) {
        s.broken = true;
        return false;
    }
    s.ctx.Wrong();
    return true;
}

void ReportBroken(const Stream& s, size_t size) {
    Log::Debug("Json: text is not JSON (", size, " bytes, first error at byte ", s.p - (s.end - size), ")");
}

}  // namespace json_detail
}  // namespace engine
