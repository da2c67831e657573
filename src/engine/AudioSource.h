#pragma once

#include <memory>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// Plays one clip through the current backend. Playback runs on real time, goes on while the
// game's time scale is 0 and stands still while the app is paused; a clip that does not
// loop stops by itself at its end.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, not the playback: a copied template starts silent.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // a playing clip stops
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);  // keeps playing, silently
    // Seconds into the clip: where playback is, or where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    // Starts from the start, or from the time set since the last play.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    bool running() const { return playing_ && !userPaused_ && !appPaused_; }
    double Played() const;  // seconds into the clip, counting every loop
    bool Ended() const;
    double ClampOffset(float seconds) const;
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void Seek(double offset);
    void SetPauseFlag(bool& flag, bool paused);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;

    AudioBackend::VoiceId voice_ = AudioBackend::kNoVoice;
    bool playing_ = false;
    bool userPaused_ = false;
    bool appPaused_ = false;
    double played_ = 0;  // seconds into the clip when it last started running
    double anchor_ = 0;  // clock time of that moment
    double startOffset_ = 0;
};

}  // namespace engine
