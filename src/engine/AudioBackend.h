#pragma once

#include <memory>

namespace engine {

class AudioClip;

// What plays the sound: SDL2 audio in the window, a recorder in tests and headless runs.
// Sources keep the timing themselves; a backend only starts and steers voices. A voice
// that has ended or is unknown is ignored by every call.
class AudioBackend {
public:
    using VoiceId = int;
    static constexpr VoiceId kNoVoice = 0;

    virtual ~AudioBackend() = default;
    // Starts `clip` `offset` seconds in; returns the new voice.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, double offset) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;

    static AudioBackend& Get();
    // Null installs a fresh recording null backend.
    static void Set(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
