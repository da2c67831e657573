/*
 * Looks up level rows in the event's config, which is loaded on first use and then shared by
 * reference.
 */
#include "events/binggo/BinggoConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const BinggoItemConfigs* BinggoConfigs::Level(int level) const {
    return level >= 0 && level < Rows() ? &Items[static_cast<size_t>(level)] : nullptr;
}

const BinggoConfigs& BinggoConfigs::Shipped() {
    static const BinggoConfigs configs = LoadConfigAsset<BinggoConfigs>(kPath);
    return configs;
}

}  // namespace game
