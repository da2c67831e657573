/*
 * Turns an asset path into an AudioClip that knows its length but holds no samples. Load looks for
 * files under the asset root first and falls back to the manifest. The root and the parsed
 * manifest live in one shared State; the manifest is read on the first fallback and kept until
 * SetAssetRoot drops it.
 */
#include "engine/AudioClips.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AudioHeaders.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kManifest = "sounds/clips.json";
constexpr int kManifestChannels = 2;
constexpr int kManifestFrequency = 44100;
constexpr double kLongestClip = 24 * 3600;

struct State {
    std::filesystem::path root = MG_ASSET_DIR;
    std::optional<std::map<std::string, float>> manifest;  // read on first need
};

State& state() {
    static State s;
    return s;
}

// A missing file gives an empty map without a warning, while one that is not a JSON object is
// reported. A bad entry is skipped alone and the rest still count.
std::map<std::string, float> ReadManifest(const std::filesystem::path& file) {
    std::map<std::string, float> lengths;
    std::ifstream in(file);
    if (!in) return lengths;
    // With exceptions turned off, bad syntax yields a discarded value, which the is_object() test
    // turns away.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Audio: ", file.string(), " is not a JSON object; no clip lengths from it");
        return lengths;
    }
    for (const auto& [name, value] : json.items()) {
        // A value that is not a number becomes -1, so the range check below drops it along with
        // negative lengths and those above 86400 seconds.
        const double length = value.is_number() ? value.get<double>() : -1;
        if (length >= 0 && length <= kLongestClip) lengths[name] = static_cast<float>(length);
        else Log::Warning("Audio: ", file.string(), ": length of '", name, "' is not a number; skipped");
    }
    return lengths;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The manifest key: the path below "sounds/" without its extension.
std::string ManifestKey(const std::string& path) {
    // "sounds/ui/click.wav" becomes "ui/click"; a path that does not start with "sounds/" keeps
    // its folders.
    std::filesystem::path p(path);
    p.replace_extension();
    std::string key = p.generic_string();
    const std::string prefix = "sounds/";
    if (key.rfind(prefix, 0) == 0) key.erase(0, prefix.size());
    return key;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem().string();
    const std::filesystem::path base = state().root / path;
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::filesystem::path file = base;
        // Appends to the name instead of replacing an extension: "sounds/bgm" becomes
        // "sounds/bgm.wav".
        file += extension;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A file with an unreadable header does not end the search; the next extension and then
        // the manifest still get their turn.
        if (auto clip = FromFile(file, name)) return clip;
    }
    if (auto clip = FromManifest(path, name)) return clip;
    Log::Debug("Audio: no clip '", path, "'; it plays as silence");
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClips::FromFile(const std::filesystem::path& file, const std::string& name) {
    const auto bytes = ReadBytes(file);
    // The content picks the reader, not the extension, so an Ogg file named ".wav" is still
    // measured.
    const bool ogg = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
    const auto format = ogg ? AudioHeaders::ReadOgg(bytes) : AudioHeaders::ReadWav(bytes);
    if (!format) {
        Log::Warning("Audio: cannot read the length of ", file.string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, static_cast<float>(format->length), format->channels, format->frequency);
    clip->SetFile(file.string());
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::FromManifest(const std::string& path, const std::string& name) {
    auto& manifest = state().manifest;
    // An empty result is kept too, so a missing manifest is not looked for again on every load.
    if (!manifest) manifest = ReadManifest(state().root / kManifest);
    const auto it = manifest->find(ManifestKey(path));
    if (it == manifest->end()) return nullptr;
    return std::make_shared<AudioClip>(name, it->second, kManifestChannels, kManifestFrequency);
}

void AudioClips::SetAssetRoot(std::filesystem::path root) {
    state().root = std::move(root);
    // The kept lengths belong to the old root and would otherwise answer for the new one.
    state().manifest.reset();
}

const std::filesystem::path& AudioClips::assetRoot() { return state().root; }

}  // namespace engine
