#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/AudioClip.h"

namespace engine {

// Loads clips by asset path ("sounds/bgm"), trying the path as given, then with ".wav" and
// ".ogg". When no readable file is there, the manifest "sounds/clips.json" ({"bgm": 62.5})
// gives the length, so headless runs need no sound files. Otherwise the clip is empty.
class AudioClips {
public:
    // Null (with a Debug line) when neither a file nor the manifest knows the clip.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& assetRoot();

private:
    static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& file, const std::string& name);
    static std::shared_ptr<const AudioClip> FromManifest(const std::string& path, const std::string& name);
};

}  // namespace engine
