#include "engine/Json.h"

#include <cstdlib>

#include "engine/Log.h"

namespace engine {
namespace json_detail {
namespace {

template <class T>
void AppendText(std::string& out, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
void AppendFinite(TextOut& out, T value) {
    // JSON has no NaN or infinity; such a value is saved as 0 rather than as broken text.
    if (!std::isfinite(value)) {
        out.Put('0');
        return;
    }
    AppendNumber(out, value);
}

void AppendEscape(TextOut& out, unsigned char c) {
    switch (c) {
        case '"': out.Put("\\\""); return;
        case '\\': out.Put("\\\\"); return;
        case '\n': out.Put("\\n"); return;
        case '\r': out.Put("\\r"); return;
        case '\t': out.Put("\\t"); return;
        case '\b': out.Put("\\b"); return;
        case '\f': out.Put("\\f"); return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    out.Put(std::string_view(escape, sizeof escape));
}

bool InRange(std::string_view text, size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence that starts at a byte of 0x80 or above, or 0:
// a stray continuation byte, an overlong form, a surrogate or a cut-off sequence.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto tail = [&](size_t n) {
        for (size_t k = 2; k < n; ++k)
            if (!InRange(text, i + k, 0x80, 0xBF)) return size_t{0};
        return n;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return InRange(text, i + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return InRange(text, i + 1, 0xA0, 0xBF) ? tail(3) : 0;
    if (lead == 0xED) return InRange(text, i + 1, 0x80, 0x9F) ? tail(3) : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return InRange(text, i + 1, 0x80, 0xBF) ? tail(3) : 0;
    if (lead == 0xF0) return InRange(text, i + 1, 0x90, 0xBF) ? tail(4) : 0;
    if (lead == 0xF4) return InRange(text, i + 1, 0x80, 0x8F) ? tail(4) : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return InRange(text, i + 1, 0x80, 0xBF) ? tail(4) : 0;
    return 0;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

template <class TreeT>
std::optional<TreeT> ParseAs(std::string_view text) {
    try {
        TreeT tree = TreeT::parse(text.begin(), text.end(), nullptr, false);
        if (!tree.is_discarded()) return tree;
    } catch (const std::exception& e) {
        Log::Debug("Json: parse failed: ", e.what());
        return std::nullopt;
    }
    Log::Debug("Json: text is not JSON (", text.size(), " bytes)");
    return std::nullopt;
}

}  // namespace

void AppendEscapedString(TextOut& out, std::string_view text) {
    out.Put('"');
    size_t start = 0;
    // A text that is not UTF-8 (a name typed on another system, a server text) must not make
    // the whole document unreadable: each bad byte becomes U+FFFD.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!Special(text[i])) continue;
        if (c >= 0x80) {
            if (const size_t length = SequenceLength(text, i)) {
                i += length - 1;
                continue;
            }
            out.Put(text.substr(start, i - start));
            out.Put(kReplacement);
            start = i + 1;
            continue;
        }
        out.Put(text.substr(start, i - start));
        AppendEscape(out, c);
        start = i + 1;
    }
    out.Put(text.substr(start));
    out.Put('"');
}

void AppendSigned(std::string& out, int64_t value) { AppendText(out, value); }
void AppendUnsigned(std::string& out, uint64_t value) { AppendText(out, value); }
void AppendFloat(TextOut& out, float value) { AppendFinite(out, value); }
void AppendDouble(TextOut& out, double value) { AppendFinite(out, value); }

std::optional<Tree> ParseOrdered(std::string_view text) { return ParseAs<Tree>(text); }

namespace {
std::string PathOf(const ReadContext::Frame* at) {
    std::string path;
    for (const ReadContext::Frame* f = at; f; f = f->outer) {
        if (f != at) path.insert(0, 1, '.');
        path.insert(0, f->key);
    }
    return path;
}
constexpr int kLinesPerRead = 20;
}  // namespace

void ReadContext::Wrong() {
    if (logEach && wrong < kLinesPerRead) {
        const std::string path = PathOf(at);
        Log::Warning("Json: a value at ", path.empty() ? std::string("the top level") : path,
                     " cannot be read; it keeps its default");
    }
    if (wrong++ == 0) firstWrong = PathOf(at);
}

void ReadContext::Report() const {
    if (wrong == 0) return;
    const std::string_view where = firstWrong.empty() ? std::string_view("the top level") : std::string_view(firstWrong);
    Log::Debug("Json: ", wrong, " value(s) of the wrong type or range kept their defaults, first at ", where);
}

const Tree* FindOrdered(const Tree::object_t& object, std::string_view key, size_t& cursor) {
    if (cursor < object.size()) {
        const auto& [name, value] = *(object.begin() + static_cast<ptrdiff_t>(cursor));
        if (name == key) {
            ++cursor;
            return &value;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->first != key) continue;
        cursor = static_cast<size_t>(it - object.begin()) + 1;
        return &it->second;
    }
    return nullptr;
}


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

Members::Members(Stream& s, NamesField names, void* record, bool lastWins)
    : s_(s), start_(s.p), names_(names), record_(record), lastWins_(lastWins) {
    ++s_.p;
    if (!lastWins_) return;
    std::string_view key;
    while (Next(key)) {
        pending_.push_back({std::string(key), s_.p});
        SkipMember();
    }
}

bool Members::Fail() {
    s_.broken = true;
    ended_ = true;
    if (Recover(s_, start_)) s_.ctx.Wrong();  // what was read of the object stands
    return false;
}

bool Members::Next(std::string_view& key) {
    if (ended_ || s_.broken) return false;
    s_.Space();
    const char c = s_.Peek();
    if (c == '}') {
        ++s_.p;
        ended_ = true;
        return false;
    }
    if (!first_) {
        if (c != ',') return Fail();
        ++s_.p;
        s_.Space();
    }
    first_ = false;
    if (s_.Peek() != '"') return Fail();
    bool escaped = false;
    const Scan scan = ScanString(s_, key, escaped);
    if (scan == Scan::Broken) return Fail();
    if (scan == Scan::Bad) {
        key = {};  // matches no field; what it named is lost
        s_.ctx.Wrong();
    } else if (escaped) {
        Unescape(key, scratch_);
        key = scratch_;
    }
    s_.Space();
    if (s_.Peek() != ':') return Fail();
    ++s_.p;
    s_.Space();
    return true;
}

bool Members::Search(std::string_view key) {
    if (lastWins_) {
        for (size_t k = pending_.size(); k-- > 0;) {
            if (pending_[k].key != key) continue;
            resume_ = s_.p;
            s_.p = pending_[k].value;
            return true;
        }
        return false;
    }
    for (size_t k = 0; k < pending_.size(); ++k) {
        if (pending_[k].key != key) continue;
        resume_ = s_.p;
        s_.p = pending_[k].value;
        pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(k));
        return true;
    }
    std::string_view next;
    while (Next(next)) {
        if (next == key) return true;
        pending_.push_back({std::string(next), s_.p});
        SkipMember();
    }
    return false;
}

// What is skipped is not read, so a malformed value here is not counted; a field that is
// read from it later counts it then.
void Members::SkipMember() {
    const char* start = s_.p;
    if (!SkipValue(s_)) Recover(s_, start);
}

// Left over at the end: unknown keys, and a second value of a key that was read. Only a
// record's reader names its fields, and then only what is left over is looked up.
void Members::Finish() {
    if (lastWins_) return;
    std::string_view key;
    while (Next(key)) {
        if (names_ && !repeated_ && names_(record_, key)) repeated_ = true;
        SkipMember();
    }
    if (!names_ || repeated_ || s_.broken) return;
    for (const Pending& p : pending_) {
        if (!names_(record_, p.key)) continue;
        repeated_ = true;
        return;
    }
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

std::optional<nlohmann::json> Json::ParseTree(std::string_view text) {
    return json_detail::ParseAs<nlohmann::json>(text);
}

}  // namespace engine
