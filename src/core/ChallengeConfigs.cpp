/*
 * Loads the level table on the first call and keeps that result, even an empty one.
 */
#include "core/ChallengeConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const ChallengeConfigs& ChallengeConfigs::Shipped() {
    static const ChallengeConfigs configs = LoadConfigAsset<ChallengeConfigs>(kAsset);
    return configs;
}

}  // namespace game
