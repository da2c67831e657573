#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

// A configuration asset's text (none: missing) read over T's defaults. A missing or malformed
// asset, or one with a value of the wrong type (a list given as a text), logs an error and
// gives T's defaults (no rows): half a table would play as a broken feature.
template <class T>
T ReadConfigAsset(const std::optional<std::string>& text, const std::string& path) {
    T configs;
    const auto tree = text ? engine::Json::ParseTree(*text) : std::nullopt;
    if (!tree) {
        engine::Log::Error("Configs: ", path, " is missing or not JSON; it has no rows");
        return configs;
    }
    const engine::TreeRead read = engine::Json::ReadTree(*tree, configs);
    if (read.Clean()) return configs;
    if (!read.shaped) engine::Log::Error("Configs: ", path, " is not an object; it has no rows");
    else
        engine::Log::Error("Configs: ", path, " has ", read.rejected, " value(s) of the wrong type, first ",
                           read.firstRejected, "; it is refused and has no rows");
    return T{};
}

// The shipped asset at `path`, read as above.
template <class T>
T LoadConfigAsset(const std::string& path) {
    return ReadConfigAsset<T>(engine::Resources::LoadText(path), path);
}

}  // namespace game
