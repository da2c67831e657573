/*
 * Loads the tree configuration on first use and keeps it, so returned references stay valid.
 */
#include "events/christmastree/ChristmasTreeConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const ChristmasTreeConfigs& ChristmasTreeConfigs::Shipped() {
    static const ChristmasTreeConfigs configs = LoadConfigAsset<ChristmasTreeConfigs>(kPath);
    return configs;
}

}  // namespace game
