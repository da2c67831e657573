/*
 * Replaces unusable constructor values: a non-finite or negative length becomes 0, and channels or
 * frequency below 1 become 1 and 44100.
 */
#include "engine/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : name_(std::move(name)),
      length_(std::isfinite(length) && length > 0 ? length : 0),
      channels_(channels > 0 ? channels : 1),
      frequency_(frequency > 0 ? frequency : 44100) {}

}  // namespace engine
