/*
 * Loads the reward track on first use and returns that same copy afterwards.
 */
#include "events/puzzles/common/TripleConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const TripleConfigs& TripleConfigs::Shipped() {
    static const TripleConfigs configs = LoadConfigAsset<TripleConfigs>(kAsset);
    return configs;
}

}  // namespace game
