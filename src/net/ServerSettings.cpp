#include "net/ServerSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {

struct Values {
    std::string url, appKey, signingSecret;
};

struct State {
    std::optional<Values> loaded;
    std::string urlOverride;
    std::string bundleUrlOverride;
};

State& state() {
    static State s;
    return s;
}

bool IsAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Reports only the key and what is wrong with it: the values are secrets.
std::string ReadField(const nlohmann::json& root, const char* key, size_t length) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_string()) {
        engine::Log::Error("ServerSettings: '", key, "' is missing or not a text");
        return {};
    }
    std::string value = it->get<std::string>();
    if (length != 0 && (value.size() != length || !IsAlphanumeric(value)))
        engine::Log::Warning("ServerSettings: '", key, "' should be ", length, " letters and digits");
    return value;
}

Values Load() {
    const auto text = engine::Resources::LoadText(ServerSettings::kAsset);
    if (!text) return {};
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Error("ServerSettings: ", ServerSettings::kAsset, " is not a JSON object");
        return {};
    }
    return {ReadField(root, "Url", 0), ReadField(root, "AppKey", 41), ReadField(root, "SigningSecret", 82)};
}

const Values& values() {
    auto& loaded = state().loaded;
    if (!loaded) loaded = Load();
    return *loaded;
}

}  // namespace

const std::string& ServerSettings::Url() {
    const auto& override = state().urlOverride;
    return override.empty() ? values().url : override;
}

const std::string& ServerSettings::AppKey() { return values().appKey; }

const std::string& ServerSettings::SigningSecret() { return values().signingSecret; }

void ServerSettings::SetUrl(std::string url) { state().urlOverride = std::move(url); }

const std::string& ServerSettings::BundleUrl() {
    const auto& override = state().bundleUrlOverride;
    return override.empty() ? Url() : override;
}

void ServerSettings::SetBundleUrl(std::string url) { state().bundleUrlOverride = std::move(url); }

void ServerSettings::Reload() { state().loaded.reset(); }

}  // namespace game
