#pragma once

#include <functional>
#include <string>

#include "core/PoolMgr.h"
#include "core/SoundManager.h"

namespace game {

struct MissionInfoExcelItem;

// What the core's process-wide helpers take from above them, gathered in one object that the
// composition floor builds at start-up. Install hands each to its user; an empty member leaves
// that user's default in place.
struct GameServices {
    std::function<int()> clock;                  // the game clock, Unix seconds (UtilTools::Now)
    PoolMgr::Loader instantiate;                 // how pools make their objects
    SoundManager::SettingSource soundSettings;   // the player's music and sound switches
    std::function<std::string()> platformName;   // the shipped bundles' platform folder
    std::function<const MissionInfoExcelItem*(int missionId)> missionInfo;

    void Install() const;
};

}  // namespace game
