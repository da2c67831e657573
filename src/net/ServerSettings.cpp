/*
 * Serves the server settings from one JSON asset, read on first use and then kept. The state holds
 * the loaded values and two address overrides apart, so Reload drops the first and leaves the
 * overrides standing. The getters return references into that state, good only until the matching
 * setter or Reload changes it.
 */
#include "net/ServerSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/Json.h"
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

// The unsigned char matters: isalnum is undefined for the negative values a plain char can hold.
bool IsAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The asset's fields; one that is missing or not a text stays empty.
struct File {
    // The optional tells an absent key from one that holds an empty text; Checked reports an error
    // only for the absent one.
    std::optional<std::string> Url, AppKey, SigningSecret;
    template <class V>
    void Fields(V& v) {
        v("Url", Url);
        v("AppKey", AppKey);
        v("SigningSecret", SigningSecret);
    }
};

// Reports only the key and what is wrong with it: the values are secrets.
std::string Checked(std::optional<std::string>& value, const char* key, size_t length) {
    if (!value) {
        engine::Log::Error("ServerSettings: '", key, "' is missing or not a text");
        return {};
    }
    // A length of 0 turns this test off, as for the address. A value of the wrong form is only
    // warned about and still used.
    if (length != 0 && (value->size() != length || !IsAlphanumeric(*value)))
        engine::Log::Warning("ServerSettings: '", key, "' should be ", length, " letters and digits");
    return std::move(*value);
}

Values Load() {
    const auto text = engine::Resources::LoadText(ServerSettings::kAsset);
    if (!text) return {};
    const auto root = engine::Json::ParseTree(*text);
    File file;
    if (!root || !engine::Json::ReadTree(*root, file).shaped) {
        engine::Log::Error("ServerSettings: ", ServerSettings::kAsset, " is not a JSON object");
        return {};
    }
    return {Checked(file.Url, "Url", 0), Checked(file.AppKey, "AppKey", 41),
            Checked(file.SigningSecret, "SigningSecret", 82)};
}

const Values& values() {
    auto& loaded = state().loaded;
    // A failed load is kept as well, as empty values, so the asset is not tried again before
    // Reload.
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
    // The bundle override comes first, then the server override, then the asset's address, so
    // setting only the server address moves the bundles with it.
    return override.empty() ? Url() : override;
}

void ServerSettings::SetBundleUrl(std::string url) { state().bundleUrlOverride = std::move(url); }

void ServerSettings::Reload() { state().loaded.reset(); }

}  // namespace game
