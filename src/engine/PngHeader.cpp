/*
 * Reads a PNG's width and height from its first 24 bytes; the file variant loads just those bytes
 * and leaves every check to the in-memory one.
 */
#include "engine/PngHeader.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::uint32_t kMaxSide = 1u << 24;  // larger is a corrupt header, not a picture

std::uint32_t BigEndian32(std::string_view b, size_t at) {
    std::uint32_t v = 0;
    // Without the unsigned cast a byte such as 0x80 could sign-extend and set the higher bits; 00
    // 00 02 80 gives 640.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
}  // namespace

std::optional<Vec2> PngHeader::Size(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> PngHeader::SizeOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A shorter file is cut to what was read, so Size refuses it by length.
    head.resize(static_cast<size_t>(in.gcount()));
    return Size(head);
}

}  // namespace engine
