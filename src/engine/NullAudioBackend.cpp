/*
 * Keeps a record per voice instead of making sound: Play appends one, and Stop, SetVolume and
 * SetPaused change it through Live, which finds only voices not yet stopped, so calls on an
 * unknown or stopped voice do nothing.
 */
#include "engine/NullAudioBackend.h"

#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/Time.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop, double offset) {
    Voice v;
    // Counting up before use keeps the first id off kNoVoice, and Clear leaves the counter alone,
    // so ids go on from where they were.
    v.id = ++next_;
    v.clip = clip.name();
    v.volume = volume;
    v.loop = loop;
    v.offset = offset;
    v.startedAt = Time::clock().Monotonic();
    voices_.push_back(v);
    return v.id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Live(voice)) v->stoppedAt = Time::clock().Monotonic();
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Live(voice)) v->volume = volume;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Live(voice)) v->paused = paused;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    // Points into the vector, so the next Play or Clear may invalidate it.
    return it == voices_.end() ? nullptr : &*it;
}

// Paused voices count too, as only Stop ends one.
int NullAudioBackend::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing(); }));
}

NullAudioBackend::Voice* NullAudioBackend::Live(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice && v.playing(); });
    return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
