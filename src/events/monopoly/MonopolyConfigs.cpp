/*
 * Loads the board's configuration once, on first use, and shares it read-only.
 */
#include "events/monopoly/MonopolyConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const MonopolyConfigs& MonopolyConfigs::Shipped() {
    static const MonopolyConfigs configs = LoadConfigAsset<MonopolyConfigs>(kPath);
    return configs;
}

}  // namespace game
