#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/WindowJobs.h"
#include "app/WindowSdl.h"
#include "engine/AudioBackend.h"

namespace app {

// Plays clips through SDL_mixer: each clip file is decoded once as a chunk, on a thread of its
// own so a frame never waits for it, and each voice takes a mixer channel. A voice asked for
// before its clip is decoded waits for it (steering it meanwhile is kept) and starts at the
// first pump after. A start offset skips into the samples; a looping voice loops from that
// offset, as the mixer cannot loop a chunk from elsewhere. Without a device, a file or a free
// channel a voice is silent, and steering it does nothing.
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

    // Starts the voices whose clips have been decoded since; the window calls it every frame.
    void Pump();
    // Waits until every clip asked for is decoded, then pumps (tests).
    void WaitForClips();
    // The voices that still hold a channel or wait for their clip (tests).
    int playingCount();

private:
    struct Voice {
        int channel = -1;
        SdlPtr<Mix_Chunk> fromOffset;  // a view into the clip's chunk; null when playing from the start
    };
    // A voice whose clip is still being decoded.
    struct Waiting {
        std::string file, name;
        float volume = 1;
        bool loop = false, paused = false;
        double offset = 0;
    };
    struct Decoded {
        std::string file;
        SdlPtr<Mix_Chunk> chunk;  // null: unreadable
        std::string error;
    };
    static Decoded Decode(const std::string& file);

    void Start(VoiceId id, const Waiting& voice, Mix_Chunk& chunk);
    SdlPtr<Mix_Chunk> FromOffset(const Mix_Chunk& chunk, double offset, bool loop) const;
    int Live(VoiceId voice) const;  // the voice's channel, or -1
    void Release();

    bool open_ = false;
    std::unordered_map<std::string, SdlPtr<Mix_Chunk>> chunks_;  // by file; null: unreadable
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<VoiceId, Waiting> waiting_;  // in the order they were asked for
    std::vector<VoiceId> owners_;  // per channel, the voice that last took it
    VoiceId next_ = kNoVoice;
    // Last, so its thread stops before the mixer closes.
    std::unique_ptr<WindowJobs<std::string, Decoded>> decoder_;
};

}  // namespace app
