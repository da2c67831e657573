#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/WindowSdl.h"
#include "engine/AudioBackend.h"

namespace app {

// Plays clips through SDL_mixer: each clip file is loaded once as a chunk and each voice
// takes a mixer channel. A start offset skips into the samples; a looping voice loops from
// that offset, as the mixer cannot loop a chunk from elsewhere. Without a device, a file or
// a free channel a voice is silent, and steering it does nothing.
class WindowAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kClipRate = 22050;  // tools/sounds/make_sounds.py writes every clip at it

    WindowAudioBackend();
    ~WindowAudioBackend() override;
    WindowAudioBackend(const WindowAudioBackend&) = delete;
    WindowAudioBackend& operator=(const WindowAudioBackend&) = delete;

    bool open() const { return open_; }

    VoiceId Play(const engine::AudioClip& clip, float volume, bool loop, double offset) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;

    // The voices that still hold a channel (tests).
    int playingCount();

private:
    struct Voice {
        int channel = -1;
        SdlPtr<Mix_Chunk> fromOffset;  // a view into the clip's chunk; null when playing from the start
    };

    Mix_Chunk* Chunk(const std::string& file);
    SdlPtr<Mix_Chunk> FromOffset(const Mix_Chunk& chunk, double offset, bool loop) const;
    int Live(VoiceId voice) const;  // the voice's channel, or -1
    void Release();

    bool open_ = false;
    std::unordered_map<std::string, SdlPtr<Mix_Chunk>> chunks_;  // by file; null: unreadable
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> owners_;  // per channel, the voice that last took it
    VoiceId next_ = kNoVoice;
};

}  // namespace app
