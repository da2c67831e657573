/*
 * Loads the prize configuration on the first call and shares that one object.
 */
#include "events/blindbox/BlindboxConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const BlindboxConfigs& BlindboxConfigs::Shipped() {
    static const BlindboxConfigs configs = LoadConfigAsset<BlindboxConfigs>(kPath);
    return configs;
}

}  // namespace game
