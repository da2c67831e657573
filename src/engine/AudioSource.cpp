/*
 * Tracks playback by the clock and never asks the backend for a position: played_ is the position
 * at the last start, anchor_ the clock time of that moment, and Played adds what has passed since.
 * Seek is where voices are started, for Play as well as for jumps and loop changes. Both kinds of
 * pause go through SetPauseFlag, and Update stops a clip that has run out.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

namespace {
double Now() { return Time::clock().Monotonic(); }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), mute_(other.mute_) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stop also clears startOffset_, so a time set for the old clip does not carry over to the new
    // one.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioBackend::Get().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Read before loop_ changes, because time() wraps only while looping: 25 seconds into a 10
    // second loop is 5, but would read as 10, the end, afterwards.
    const double at = time();
    loop_ = loop;
    if (playing_) Seek(at);  // the backend learns of the change with a new voice
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) AudioBackend::Get().SetVolume(voice_, EffectiveVolume());
}

float AudioSource::time() const {
    if (!playing_) return static_cast<float>(startOffset_);
    const double length = clip_->length();
    const double played = Played();
    return static_cast<float>(loop_ ? std::fmod(played, length) : std::min(played, length));
}

void AudioSource::SetTime(float seconds) {
    const double offset = ClampOffset(seconds);
    if (playing_) Seek(offset);
    else startOffset_ = offset;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", node() ? node()->name() : "", "' cannot play while inactive or disabled");
        return;
    }
    // Saved first because Stop resets startOffset_ to 0.
    const double offset = startOffset_;
    Stop();
    if (!clip_ || clip_->length() <= 0) {
        Log::Debug("AudioSource on '", node()->name(), "': no clip to play");
        return;
    }
    // Must be set before Seek, which pauses the new voice when running() is false.
    playing_ = true;
    Seek(offset);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Get().Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
    playing_ = false;
    // appPaused_ is left alone, so a Play while the app is paused starts a paused voice.
    userPaused_ = false;
    played_ = 0;
    startOffset_ = 0;
}

void AudioSource::Pause() { SetPauseFlag(userPaused_, true); }

void AudioSource::UnPause() { SetPauseFlag(userPaused_, false); }

bool AudioSource::isPlaying() const { return running() && !Ended(); }

void AudioSource::Update() {
    if (playing_ && Ended()) Stop();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) { SetPauseFlag(appPaused_, paused); }

double AudioSource::Played() const { return played_ + (running() ? Now() - anchor_ : 0.0); }

bool AudioSource::Ended() const { return !loop_ && Played() >= clip_->length(); }

// Negative and non-finite times become 0; without a clip there is no upper limit.
double AudioSource::ClampOffset(float seconds) const {
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    return clip_ ? std::min<double>(seconds, clip_->length()) : seconds;
}

void AudioSource::Seek(double offset) {
    auto& backend = AudioBackend::Get();
    if (voice_) backend.Stop(voice_);
    played_ = offset;
    anchor_ = Now();
    voice_ = backend.Play(*clip_, EffectiveVolume(), loop_, offset);
    if (!running()) backend.SetPaused(voice_, true);
}

// `flag` is userPaused_ or appPaused_, and time runs only while both are clear. Played() has to be
// stored before the flag flips, since it stops counting the clock afterwards. With played_ 2 and
// anchor_ 100, a pause at 103 stores 5; after resuming at 110, the position at 111 is 6.
void AudioSource::SetPauseFlag(bool& flag, bool paused) {
    if (flag == paused) return;
    const bool wasRunning = running();
    if (wasRunning) played_ = Played();
    flag = paused;
    if (!wasRunning && running()) anchor_ = Now();
    if (voice_) AudioBackend::Get().SetPaused(voice_, userPaused_ || appPaused_);
}

}  // namespace engine
