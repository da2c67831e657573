#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct AudioFormat {
    int channels = 0;
    int frequency = 0;
    double length = 0;  // seconds
};

// Reads how long a sound file plays from its headers, without decoding it.
class AudioHeaders {
public:
    // RIFF/WAVE with PCM, float or extensible format: data bytes over the frame size.
    static std::optional<AudioFormat> ReadWav(const std::vector<uint8_t>& bytes);
    // Ogg Vorbis: the last page's granule position over the identification header's rate.
    static std::optional<AudioFormat> ReadOgg(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
