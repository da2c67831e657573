/*
 * Loads the draw configs at the first call and keeps them.
 */
#include "events/draw/DrawConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const DrawConfigs& DrawConfigs::Shipped() {
    static const DrawConfigs configs = LoadConfigAsset<DrawConfigs>(kPath);
    return configs;
}

}  // namespace game
