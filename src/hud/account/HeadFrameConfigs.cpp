/*
 * Loads the avatar and frame lists on first use and shares that one copy.
 */
#include "hud/account/HeadFrameConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const HeadFrameConfigs& HeadFrameConfigs::Shipped() {
    static const HeadFrameConfigs configs = LoadConfigAsset<HeadFrameConfigs>(kAsset);
    return configs;
}

}  // namespace game
