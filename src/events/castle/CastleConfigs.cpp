/*
 * Loads the task pool and the reward track from their config assets on first use and keeps both
 * for the run.
 */
#include "events/castle/CastleConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const CastleConfigs& CastleConfigs::Shipped() {
    static const CastleConfigs configs = LoadConfigAsset<CastleConfigs>(kPath);
    return configs;
}

const CastleTrack& CastleTrack::Shipped() {
    static const CastleTrack track = LoadConfigAsset<CastleTrack>(kPath);
    return track;
}

}  // namespace game
