/*
 * Loads the album's two shipped tables, each on first use, and keeps one read-only copy of each
 * until the program ends.
 */
#include "events/album/IllustratedConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const IllustratedConfigs& IllustratedConfigs::Shipped() {
    static const IllustratedConfigs configs = LoadConfigAsset<IllustratedConfigs>(kAsset);
    return configs;
}

const IllustratedPanelConfig& IllustratedPanelConfig::Shipped() {
    static const IllustratedPanelConfig configs = LoadConfigAsset<IllustratedPanelConfig>(kAsset);
    return configs;
}

}  // namespace game
