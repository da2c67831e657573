/*
 * Gives each Play call an id and moves that voice between two maps: waiting_ while its file is
 * being decoded, voices_ once it holds a mixer channel. Play queues a file on the decoder thread,
 * and Pump collects the results into chunks_ and starts the voices that waited for them. The maps
 * are touched on the caller's side alone; the decoder thread runs just Decode, which uses no
 * members. A voice that can't sound is in neither map, so steering its id finds nothing and does
 * nothing.
 */
#include "app/WindowAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace app {
namespace {

// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. NaN becomes 0 first, because rounding it to
// an integer has no defined result.
int MixVolume(float volume) {
    return static_cast<int>(std::lround((std::isnan(volume) ? 0.0f : engine::Clamp01(volume)) * MIX_MAX_VOLUME));
}

}  // namespace

// open_ is set last, so a failure on the way leaves a backend that hands out ids and plays
// nothing.
WindowAudioBackend::WindowAudioBackend() : owners_(kChannels, kNoVoice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning("window audio: no audio device (", SDL_GetError(), "); playing silently");
        return;
    }
    // WAV needs no decoder; without the OGG one every shipped clip would fail to load, so say so once.
    if ((Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3) & MIX_INIT_OGG) == 0)
        engine::Log::Warning("window audio: no OGG decoder (", Mix_GetError(), "); the game's sounds play silently");
    // Mixed at the rate the clips are made at, so loading one is a decode and no resample.
    if (Mix_OpenAudio(kClipRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::Warning("window audio: cannot open the mixer (", Mix_GetError(), "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Made after the mixer is open, because Mix_LoadWAV converts samples to the opened device's
    // format.
    decoder_ = std::make_unique<WindowJobs<std::string, Decoded>>(&Decode, 1);
    open_ = true;
}

WindowAudioBackend::~WindowAudioBackend() {
    if (!open_) return;
    // The order matters: the decoder's thread may be inside a mixer call, so it goes first.
    // Channels halt before their samples are freed, and voices_ goes before chunks_ because its
    // views point into those samples.
    decoder_.reset();
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

WindowAudioBackend::Decoded WindowAudioBackend::Decode(const std::string& file) {
    Decoded decoded{file, SdlPtr<Mix_Chunk>(Mix_LoadWAV(file.c_str())), {}};
    // SDL keeps its error text per thread, so it is read on the thread that decoded.
    if (!decoded.chunk) decoded.error = Mix_GetError();
    return decoded;
}

void WindowAudioBackend::Pump() {
    if (!open_) return;
    for (Decoded& decoded : decoder_->Take()) {
        if (!decoded.chunk) engine::Log::Warning("window audio: cannot read ", decoded.file, ": ", decoded.error, "; it plays silently");
        else engine::Log::Debug("window audio: loaded ", decoded.file);
        // A failed load is stored as null too, so later voices for that file end silently instead
        // of queuing it again.
        chunks_[decoded.file] = std::move(decoded.chunk);
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const auto chunk = chunks_.find(it->second.file);
        if (chunk == chunks_.end()) {
            ++it;
            continue;
        }
        if (chunk->second) Start(it->first, it->second, *chunk->second);
        it = waiting_.erase(it);
    }
}

void WindowAudioBackend::WaitForClips() {
    if (!open_) return;
    decoder_->WaitIdle();
    Pump();
}

// Turns seconds into a byte position on a whole sample frame. With 16-bit stereo at 22050 Hz a
// frame is 4 bytes, so 0.5 s skips 11025 frames, or 44100 bytes. A looping voice wraps: 2.5 s into
// a one-second clip also lands on frame 11025. Without looping, an offset at or past the end gives
// null.
SdlPtr<Mix_Chunk> WindowAudioBackend::FromOffset(const Mix_Chunk& chunk, double offset, bool loop) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
    const Uint32 frame = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
    const double frames = std::floor(offset * frequency);
    if (frame == 0 || chunk.alen < frame || !(frames >= 0)) return nullptr;
    const double total = static_cast<double>(chunk.alen / frame);
    const double start = loop ? std::fmod(frames, total) : frames;
    if (start >= total) return nullptr;
    const auto skip = static_cast<Uint32>(start) * frame;
    // A raw view shares the clip's samples; freeing it leaves them alone.
    return SdlPtr<Mix_Chunk>(Mix_QuickLoad_RAW(chunk.abuf + skip, chunk.alen - skip));
}

engine::AudioBackend::VoiceId WindowAudioBackend::Play(const engine::AudioClip& clip, float volume, bool loop, double offset) {
    const VoiceId id = ++next_;
    if (!open_) return id;
    if (clip.file().empty()) {
        engine::Log::Debug("window audio: clip '", clip.name(), "' has no file; silent");
        return id;
    }
    // Collects finished decodes first, so the lookup below sees a clip that became ready since the
    // last frame.
    Pump();
    Waiting voice{clip.file(), clip.name(), volume, loop, false, offset};
    const auto chunk = chunks_.find(clip.file());
    if (chunk != chunks_.end()) {
        if (chunk->second) Start(id, voice, *chunk->second);
        return id;
    }
    // Voices waiting for the same file share one decode.
    const bool asked = std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.second.file == clip.file(); });
    if (!asked) decoder_->Push(clip.file());
    waiting_.emplace(id, std::move(voice));
    return id;
}

void WindowAudioBackend::Start(VoiceId id, const Waiting& wanted, Mix_Chunk& chunk) {
    Release();
    Voice voice;
    if (wanted.offset > 0) {
        voice.fromOffset = FromOffset(chunk, wanted.offset, wanted.loop);
        if (!voice.fromOffset) return;  // started past its end
    }
    // Channel -1 asks for the first free one; the loop count is -1 for endless and 0 for a single
    // play.
    const int channel = Mix_PlayChannel(-1, voice.fromOffset ? voice.fromOffset.get() : &chunk, wanted.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        engine::Log::Debug("window audio: no free channel for '", wanted.name, "'; silent");
        return;
    }
    // A channel keeps the volume of its previous voice, so it is set on every start.
    Mix_Volume(channel, MixVolume(wanted.volume));
    if (wanted.paused) Mix_Pause(channel);
    engine::Log::Debug("window audio: plays '", wanted.name, "' on channel ", channel, wanted.loop ? " (looped)" : "");
    voice.channel = channel;
    owners_[static_cast<size_t>(channel)] = id;
    // The view moves into voices_ because it has to outlive this call for as long as the channel
    // plays it.
    voices_.emplace(id, std::move(voice));
}

// A playing channel is not proof enough: if voice 5 ended on channel 3 and voice 9 took it,
// owners_[3] is 9 and voice 5 gets -1. A paused channel still counts as playing, so a paused voice
// stays live.
int WindowAudioBackend::Live(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second.channel;
    return owners_[static_cast<size_t>(channel)] == voice && Mix_Playing(channel) ? channel : -1;
}

void WindowAudioBackend::Release() {
    std::erase_if(voices_, [this](const auto& kv) { return Live(kv.first) < 0; });
}

void WindowAudioBackend::Stop(VoiceId voice) {
    if (waiting_.erase(voice)) return;
    const int channel = Live(voice);
    if (channel < 0) return;
    // Halted before the erase, which frees the view the channel may be reading.
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = kNoVoice;
    voices_.erase(voice);
}

void WindowAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const auto it = waiting_.find(voice); it != waiting_.end()) it->second.volume = volume;
    else if (const int channel = Live(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void WindowAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (const auto it = waiting_.find(voice); it != waiting_.end()) {
        it->second.paused = paused;
        return;
    }
    const int channel = Live(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

int WindowAudioBackend::playingCount() {
    Pump();
    Release();
    return static_cast<int>(voices_.size() + waiting_.size());
}

}  // namespace app
