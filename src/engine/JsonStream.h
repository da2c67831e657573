#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonValues.h"

namespace engine {
namespace json_detail {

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

// Skips a byte-order mark and leading space; false when nothing is left.
bool StreamStart(Stream& s);
// After the top value: only space may follow (a lenient read counts anything else).
bool StreamEnd(Stream& s);
void ReportBroken(const Stream& s, size_t size);

}  // namespace json_detail
}  // namespace engine
