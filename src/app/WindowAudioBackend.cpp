#include "app/WindowAudioBackend.h"

#include <cmath>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace app {
namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround((std::isnan(volume) ? 0.0f : engine::Clamp01(volume)) * MIX_MAX_VOLUME));
}

}  // namespace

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
    open_ = true;
}

WindowAudioBackend::~WindowAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* WindowAudioBackend::Chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second.get();
    SdlPtr<Mix_Chunk> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) engine::Log::Warning("window audio: cannot read ", file, ": ", Mix_GetError(), "; it plays silently");
    else engine::Log::Debug("window audio: loaded ", file);
    return chunks_.emplace(file, std::move(chunk)).first->second.get();
}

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
    Mix_Chunk* chunk = Chunk(clip.file());
    if (!chunk) return id;
    Release();
    Voice voice;
    if (offset > 0) {
        voice.fromOffset = FromOffset(*chunk, offset, loop);
        if (!voice.fromOffset) return id;  // started past its end
    }
    const int channel = Mix_PlayChannel(-1, voice.fromOffset ? voice.fromOffset.get() : chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        engine::Log::Debug("window audio: no free channel for '", clip.name(), "'; silent");
        return id;
    }
    Mix_Volume(channel, MixVolume(volume));
    engine::Log::Debug("window audio: plays '", clip.name(), "' on channel ", channel, loop ? " (looped)" : "");
    voice.channel = channel;
    owners_[static_cast<size_t>(channel)] = id;
    voices_.emplace(id, std::move(voice));
    return id;
}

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
    const int channel = Live(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = kNoVoice;
    voices_.erase(voice);
}

void WindowAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = Live(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void WindowAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = Live(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

int WindowAudioBackend::playingCount() {
    Release();
    return static_cast<int>(voices_.size());
}

}  // namespace app
