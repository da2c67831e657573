/*
 * Hands each callable that is set to process-wide state, so a second Install replaces only what it
 * carries and leaves the rest in force.
 */
#include "core/GameServices.h"

#include "core/AssetBundleMgr.h"
#include "core/UtilTools.h"

namespace game {

void GameServices::Install() const {
    UtilTools& util = UtilTools::getInstance();
    if (clock) util.Now = clock;
    if (missionInfo) util.MissionInfo = missionInfo;
    if (instantiate) PoolMgr::SetLoader(instantiate);
    if (soundSettings) SoundManager::SetSettingSource(soundSettings);
    if (platformName) AssetBundleMgr::PlatformName = platformName;
}

}  // namespace game
