#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSingleton.h"
#include "core/data/SettingData.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

namespace game {

// Background music on one looping source, sound effects by name on a recycled set of
// sources. Effects and music follow the player's sound and music settings.
class SoundManager : public GameSingleton<SoundManager> {
public:
    static constexpr const char* kClassName = "SoundManager";
    static constexpr const char* kFreeName = "---FREE---";

    // Where the player's settings come from; until set, a fresh SettingData.
    using SettingSource = std::function<const SettingData&()>;
    static void SetSettingSource(SettingSource source);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // An effect by name, when there is a sound manager (tests and tools run without one).
    static void Play(const std::string& clipName);

    void SetSoundData();
    // playTimes: 1 once, n > 1 n times in a row, -1 loops until closed by name.
    // time: where to start, as a fraction of the clip's length.
    void PlaySound(const std::string& clipName, float volume = 1, int playTimes = 1, float time = 0);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume = 1, int playTimes = 1,
                   float time = 0);
    void CloseLoopSound(const std::string& audioClipName);
    void StopAllSound();
    void CloseAllSound();
    void SwitchSoundMute(bool on);
    void SwitchBGMMute(bool on);
    void SetBGM(const std::string& audioClipName, float volume = 1);
    void StopBGM();
    void setBGMPause();
    void setBGMResume();
    void SetFounTainVolume(float volume);
    bool HasPlayLoopSound(const std::string& soundName) const;

    const std::vector<engine::AudioSource*>& freeSources() const { return freeAudioSourceArray; }
    const std::vector<engine::AudioSource*>& playingSources() const { return onPlaySourceArray; }
    engine::AudioSource* musicSource() const { return bgmPlayer; }
    bool soundOn() const { return sound; }
    bool musicOn() const { return bgm; }
    const std::string& currentMusic() const { return clipName; }

private:
    static const SettingData& Settings();
    std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& name);
    engine::AudioSource* TakeFreeSource();
    void GiveBack(engine::AudioSource* source);
    engine::AudioSource* FindPlaying(const std::function<bool(const engine::AudioSource&)>& match) const;

    // Sources are children of the manager and never destroyed, so plain pointers stay valid
    // for as long as the manager lives.
    std::vector<engine::AudioSource*> freeAudioSourceArray;
    std::vector<engine::AudioSource*> onPlaySourceArray;
    engine::AudioSource* soundPlayer = nullptr;
    engine::AudioSource* bgmPlayer = nullptr;
    std::vector<std::shared_ptr<const engine::AudioClip>> soundArray;
    std::map<std::string, size_t> soundDic;
    bool sound = true;
    bool bgm = true;
    std::string clipName;
};

}  // namespace game
