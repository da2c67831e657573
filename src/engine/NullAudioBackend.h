#pragma once

#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// Plays nothing and remembers every voice, so tests can check what played, how loud and when.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        VoiceId id = kNoVoice;
        std::string clip;
        float volume = 0;     // the latest volume set
        bool loop = false;
        double offset = 0;    // seconds into the clip at the start
        double startedAt = 0; // monotonic clock seconds
        double stoppedAt = -1;
        bool paused = false;
        bool playing() const { return stoppedAt < 0; }
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offset) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;

    // Every voice started, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    int playingCount() const;
    void Clear() { voices_.clear(); }

private:
    Voice* Live(VoiceId voice);

    std::vector<Voice> voices_;
    VoiceId next_ = kNoVoice;
};

}  // namespace engine
