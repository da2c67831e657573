/*
 * Loads the three tables on the first call to Shipped and hands out the same read-only set from
 * then on.
 */
#include "events/puzzles/spot/DifferentConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const DifferentConfigs& DifferentConfigs::Shipped() {
    static const DifferentConfigs configs{LoadConfigAsset<DifferentConfig>(DifferentConfig::kAsset),
                                          LoadConfigAsset<DifferentEventConfig>(DifferentEventConfig::kAsset),
                                          LoadConfigAsset<BaileyActivityConfigs>(kSeekGoodsAsset)};
    return configs;
}

}  // namespace game
