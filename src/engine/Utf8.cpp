/*
 * Converts between UTF-8 bytes and code points. Decode, Length and Truncate all step through the
 * text with Next, so they agree on where each character starts and on how malformed bytes count;
 * Encode builds its result with Append.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// The lead byte gives the sequence length and the top bits, and each following byte adds six more.
// E2 82 AC starts with 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
char32_t Utf8::Next(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
    else return kReplacement;
    // On this and the next failure `i` stands just past the lead byte, so the bytes after it are
    // read afresh: E2 41 gives U+FFFD and then "A".
    if (i + static_cast<size_t>(extra) > s.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra);
    return cp;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Enough for any text, as each character uses at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

// The reverse of Next: 0x20AC is below 0x10000 and becomes E2 82 AC. Values past U+10FFFF are
// written as U+FFFD.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

// Cuts where Next stops, so a well-formed character is never split; a count beyond the text's
// length returns all of it.
std::string Utf8::Truncate(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
    return std::string(text.substr(0, i));
}

}  // namespace engine
