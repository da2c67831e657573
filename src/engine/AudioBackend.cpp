/*
 * Keeps the shared backend in a function-local static that starts as a NullAudioBackend, so Get
 * has an object to return before the first Set.
 */
#include "engine/AudioBackend.h"

#include "engine/NullAudioBackend.h"

namespace engine {

namespace {
std::shared_ptr<AudioBackend>& current() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::Get() { return *current(); }

void AudioBackend::Set(std::shared_ptr<AudioBackend> backend) {
    current() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

}  // namespace engine
