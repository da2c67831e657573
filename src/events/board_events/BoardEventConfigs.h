#pragma once

#include <map>
#include <string>

#include "core/ConfigAsset.h"
#include "events/board_events/BoardEventRow.h"

namespace game {

// A configuration asset of one board event, read at its first use and kept for the game.
template <class T>
const T& BoardEventConfig(const BoardEventRow& spec, const std::string& path) {
    static std::map<int, T> loaded;
    auto it = loaded.find(spec.activity);
    if (it == loaded.end()) it = loaded.emplace(spec.activity, LoadConfigAsset<T>(path)).first;
    return it->second;
}

}  // namespace game
