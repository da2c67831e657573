#pragma once

#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

// A shipped configuration asset read over T's defaults. A missing or malformed asset logs and
// gives T's defaults (no rows), so a feature never reads past what shipped.
template <class T>
T LoadConfigAsset(const std::string& path) {
    T configs;
    const auto text = engine::Resources::LoadText(path);
    const auto tree = text ? engine::Json::ParseTree(*text) : std::nullopt;
    if (!tree) {
        engine::Log::Error("Configs: ", path, " is missing or not JSON; it has no rows");
        return configs;
    }
    const engine::TreeRead read = engine::Json::ReadTree(*tree, configs);
    if (!read.shaped) engine::Log::Error("Configs: ", path, " is not an object; it has no rows");
    else if (read.rejected > 0)
        engine::Log::Warning("Configs: ", path, " has ", read.rejected, " value(s) of the wrong shape, first ",
                             read.firstRejected, "; their defaults stay");
    return configs;
}

}  // namespace game
