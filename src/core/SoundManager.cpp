/*
 * Plays effects by name on a pool of audio sources and music on one separate looping source, all
 * child nodes of the manager. An effect goes from LoadClip to TakeFreeSource, then sits in
 * onPlaySourceArray until a timer or a close call passes it to GiveBack, which puts it in
 * freeAudioSourceArray. Sources are found again by the clip they hold, not by a handle. The flags
 * sound and bgm are copies taken in SetSoundData and changed by the Switch methods, while resuming
 * music reads Settings() afresh.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "engine/AudioClips.h"
#include "engine/Log.h"

namespace game {

namespace {
SoundManager::SettingSource& settingSource() {
    static SoundManager::SettingSource source;
    return source;
}

bool HoldsClip(const engine::AudioSource& source, const std::string& name) {
    return source.clip() && source.clip()->name() == name;
}
}  // namespace

void SoundManager::SetSettingSource(SettingSource source) { settingSource() = std::move(source); }

// Asks the source on each call, so a changed setting is seen at once; SettingData's defaults serve
// until a source is set.
const SettingData& SoundManager::Settings() {
    static const SettingData defaults;
    return settingSource() ? settingSource()() : defaults;
}

void SoundManager::Awake() {
    GameSingleton::Awake();
    engine::Node* player = node()->AddChild("soundplayer");
    soundPlayer = player->AddComponent<engine::AudioSource>();
    soundPlayer->SetLoop(false);
    bgmPlayer = engine::Node::Instantiate(*player, node())->GetComponent<engine::AudioSource>();
    bgmPlayer->node()->SetName("bgmplayer");
    bgmPlayer->SetLoop(true);
    SetSoundData();
}

void SoundManager::SetSoundData() {
    sound = Settings().Sound;
    bgm = Settings().Music;
    if (!bgm) bgmPlayer->SetMute(true);
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadClip(const std::string& name) {
    if (const auto it = soundDic.find(name); it != soundDic.end()) return soundArray[it->second];
    auto clip = engine::AudioClips::Load("sounds/" + name);
    // A failed load is not stored, so each later request tries again and warns again.
    if (!clip) {
        engine::Log::Warning("SoundManager: no clip 'sounds/", name, "'");
        return nullptr;
    }
    // The index is taken before the push, so it points at the clip added next; the shared pointers
    // in soundArray keep loaded clips alive.
    soundDic[name] = soundArray.size();
    soundArray.push_back(clip);
    return clip;
}

void SoundManager::Play(const std::string& clipName) {
    if (SoundManager* sound = getInstance()) sound->PlaySound(clipName);
}

void SoundManager::PlaySound(const std::string& name, float volume, int playTimes, float time) {
    // Checked before loading, so a muted effect costs no load and an endless loop is not started
    // while its clip is already listed.
    if (!sound || (playTimes == -1 && HasPlayLoopSound(name))) return;
    if (auto clip = LoadClip(name)) PlaySound(clip, volume, playTimes, time);
}

void SoundManager::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, int playTimes,
                             float time) {
    if (!clip || !sound || (playTimes == -1 && HasPlayLoopSound(clip->name()))) return;
    engine::AudioSource* source = TakeFreeSource();
    source->SetVolume(volume);
    source->SetClip(clip);
    // A clip repeated n times also loops, and the timer below ends it.
    source->SetLoop(playTimes != 1);
    source->SetTime(clip->length() * time);
    source->node()->SetName(clip->name());
    source->Play();
    onPlaySourceArray.push_back(source);
    if (playTimes == -1) return;
    const std::string name = clip->name();
    // With a 2 s clip, playTimes 3 closes the source after 6 s; the time argument moves only the
    // starting point, so 0.5 starts at 1 s but leaves the delay at 6 s.
    ExtendTools::SetTimeOut(this, [this, name] { CloseLoopSound(name); }, clip->length() * static_cast<float>(playTimes),
                            "CloseLoopSound");
}

engine::AudioSource* SoundManager::TakeFreeSource() {
    if (!freeAudioSourceArray.empty()) {
        engine::AudioSource* source = freeAudioSourceArray.back();
        freeAudioSourceArray.pop_back();
        return source;
    }
    // The template itself never plays; the pool grows by one copy when no source is free.
    engine::Node* copy = engine::Node::Instantiate(*soundPlayer->node(), node());
    copy->SetName(kFreeName);
    return copy->GetComponent<engine::AudioSource>();
}

void SoundManager::GiveBack(engine::AudioSource* source) {
    source->Stop();
    source->node()->SetName(kFreeName);
    // A source listed twice could be handed to two effects at once.
    if (std::find(freeAudioSourceArray.begin(), freeAudioSourceArray.end(), source) == freeAudioSourceArray.end())
        freeAudioSourceArray.push_back(source);
}

engine::AudioSource* SoundManager::FindPlaying(const std::function<bool(const engine::AudioSource&)>& match) const {
    const auto it = std::find_if(onPlaySourceArray.begin(), onPlaySourceArray.end(),
                                 [&match](const engine::AudioSource* s) { return match(*s); });
    return it == onPlaySourceArray.end() ? nullptr : *it;
}

// Closes the earliest started source with this clip, one per call. When none is listed, nothing
// happens.
void SoundManager::CloseLoopSound(const std::string& audioClipName) {
    engine::AudioSource* source = FindPlaying([&](const engine::AudioSource& s) { return HoldsClip(s, audioClipName); });
    if (!source) return;
    std::erase(onPlaySourceArray, source);
    GiveBack(source);
}

void SoundManager::StopAllSound() {
    for (engine::AudioSource* source : onPlaySourceArray) source->Stop();
}

void SoundManager::CloseAllSound() {
    for (engine::AudioSource* source : onPlaySourceArray) GiveBack(source);
    onPlaySourceArray.clear();
}

void SoundManager::SwitchSoundMute(bool on) {
    sound = on;
    if (!on) StopAllSound();
}

void SoundManager::SwitchBGMMute(bool on) {
    bgm = on;
    bgmPlayer->SetMute(!on);
}

void SoundManager::SetBGM(const std::string& audioClipName, float volume) {
    clipName = audioClipName;
    bgmPlayer->SetClip(LoadClip(audioClipName));
    bgmPlayer->SetVolume(volume);
    bgmPlayer->Play();
}

void SoundManager::StopBGM() { bgmPlayer->Stop(); }

void SoundManager::setBGMPause() { bgmPlayer->SetMute(true); }

void SoundManager::setBGMResume() {
    if (Settings().Music) bgmPlayer->SetMute(false);
}

void SoundManager::SetFounTainVolume(float volume) {
    // PlaySound names the node after its clip, so this finds a listed effect whose clip is called
    // Fountain.
    engine::AudioSource* source = FindPlaying([](const engine::AudioSource& s) { return s.node()->name() == "Fountain"; });
    if (source) source->SetVolume(volume);  // SetVolume clamps to 0..1 and turns NaN into 0
}

bool SoundManager::HasPlayLoopSound(const std::string& soundName) const {
    return FindPlaying([&](const engine::AudioSource& s) { return HoldsClip(s, soundName); }) != nullptr;
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Debug("进入后台");
        bgmPlayer->SetMute(true);
        return;
    }
    engine::Log::Debug("进入前台");
    bgmPlayer->SetMute(!Settings().Music);
    if (bgmPlayer->clip()) bgmPlayer->Play();
}

}  // namespace game
