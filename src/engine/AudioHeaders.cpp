/*
 * Finds a sound's length by walking its container in memory: ReadWav steps from chunk to chunk and
 * ReadOgg from page to page, jumping over the sample data. Tag checks its own bounds, but Le and
 * Le64 do not, so the readers test the buffer size before they call them.
 */
#include "engine/AudioHeaders.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr uint16_t kWavePcm = 1;
constexpr uint16_t kWaveFloat = 3;
constexpr uint16_t kWaveExtensible = 0xFFFE;
constexpr size_t kOggPageHeader = 27;

// Little-endian, so the loop starts at the last byte: 44 AC 00 00 gives 0xAC44, which is 44100.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Copying the bits keeps the sign, so eight 0xFF bytes come out as -1, which ReadOgg relies on.
int64_t Le64(const std::vector<uint8_t>& b, size_t at) {
    const uint64_t v = Le(b, at, 4) | (static_cast<uint64_t>(Le(b, at + 4, 4)) << 32);
    int64_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

struct WaveFmt {
    uint16_t format = 0;
    int channels = 0;
    int frequency = 0;
    uint32_t blockAlign = 0;
};

// `size` must already be cut to the bytes present. The plain fields need 16 bytes and the
// sub-format 26; a shorter extensible chunk gets format 0 and is refused.
std::optional<WaveFmt> ReadFmt(const std::vector<uint8_t>& b, size_t at, uint64_t size) {
    if (size < 16) return std::nullopt;
    WaveFmt f{static_cast<uint16_t>(Le(b, at, 2)), static_cast<int>(Le(b, at + 2, 2)),
              static_cast<int>(Le(b, at + 4, 4)), Le(b, at + 12, 2)};
    // Extensible files name the real format in the first two bytes of the sub-format GUID.
    if (f.format == kWaveExtensible) f.format = size >= 26 ? static_cast<uint16_t>(Le(b, at + 24, 2)) : 0;
    if (f.format != kWavePcm && f.format != kWaveFloat) return std::nullopt;
    // A rate too large for int turns negative and is refused here; a zero blockAlign would make
    // ReadWav divide by zero.
    if (f.channels <= 0 || f.frequency <= 0 || f.blockAlign == 0) return std::nullopt;
    return f;
}
}  // namespace

std::optional<AudioFormat> AudioHeaders::ReadWav(const std::vector<uint8_t>& b) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    std::optional<WaveFmt> fmt;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const size_t body = at + 8;
        // A streamed or cut file claims more than it has; count what is there.
        const uint64_t size = std::min<uint64_t>(Le(b, at + 4, 4), b.size() - body);
        if (Tag(b, at, "fmt ")) {
            fmt = ReadFmt(b, body, size);
            if (!fmt) return std::nullopt;
        } else if (Tag(b, at, "data")) {
            // The frame size comes from "fmt ", so that chunk has to precede the data.
            if (!fmt) return std::nullopt;
            // Integer division drops a cut last frame. With 176400 bytes, 4 per frame, at 44100
            // Hz, this gives 44100 frames, or 1 second.
            const uint64_t frames = size / fmt->blockAlign;
            return AudioFormat{fmt->channels, fmt->frequency, static_cast<double>(frames) / fmt->frequency};
        }
        // Chunks are padded to an even size: a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<AudioFormat> AudioHeaders::ReadOgg(const std::vector<uint8_t>& b) {
    std::optional<AudioFormat> format;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    size_t at = 0;
    while (Tag(b, at, "OggS") && at + kOggPageHeader <= b.size()) {
        const size_t segments = b[at + 26];
        const size_t body = at + kOggPageHeader + segments;
        if (body > b.size()) break;
        size_t bodySize = 0;
        // The body size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
        for (size_t i = 0; i < segments; ++i) bodySize += b[at + kOggPageHeader + i];
        if (body + bodySize > b.size()) break;  // a cut file: the pages before it count
        const uint32_t pageSerial = Le(b, at + 14, 4);
        // The first Vorbis identification header picks the stream; pages with another serial are
        // then passed over.
        if (!format && bodySize >= 16 && b[body] == 1 && Tag(b, body + 1, "vorbis")) {
            format = AudioFormat{b[body + 11], static_cast<int>(Le(b, body + 12, 4)), 0};
            serial = pageSerial;
        } else if (format && pageSerial == serial) {
            const int64_t granule = Le64(b, at + 6);
            // A page on which no packet ends carries -1, so the last real position is kept.
            if (granule >= 0) lastGranule = granule;
        }
        at = body + bodySize;
    }
    if (!format || format->channels <= 0 || format->frequency <= 0 || lastGranule < 0) return std::nullopt;
    format->length = static_cast<double>(lastGranule) / format->frequency;
    return format;
}

}  // namespace engine
