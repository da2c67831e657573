#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text that counts characters, not bytes. Malformed bytes decode as
// U+FFFD one byte at a time, so a corrupt text never stalls a loop.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    // Decodes the character at byte `i` and moves `i` past it; `i` must be inside the text.
    static char32_t Next(std::string_view text, size_t& i);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t cp);
    static size_t Length(std::string_view text);
    // The first `count` characters.
    static std::string Truncate(std::string_view text, size_t count);
};

}  // namespace engine
