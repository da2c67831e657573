/*
 * The function-local static loads on the first call, and later calls share that object.
 */
#include "events/pinball/PinballConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const PinballConfigs& PinballConfigs::Shipped() {
    static const PinballConfigs configs = LoadConfigAsset<PinballConfigs>(kPath);
    return configs;
}

}  // namespace game
