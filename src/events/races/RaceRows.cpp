/*
 * Builds the constant row of each race series on first call and hands out a reference, so callers
 * may keep a row's address, as the strip's card table does.
 */
#include "events/races/RaceRow.h"

#include "core/Activity.h"
#include "hud/Interface.h"

namespace game {

const RaceRow& RaceRows::Sailboat() {
    // By `lanes`, the leader runs in lane 2 and the last place in lane 0.
    static const RaceRow row{.activity = Id(Activity::Sailboat), .name = "Sailboat", .panel = "SailboatPanel",
                             .configs = "configs/SailboatConfigs", .lanes = {2, 3, 1, 4, 0}, .finishDelay = 1,
                             .stage = &Interface::SailboatStage};
    return row;
}

const RaceRow& RaceRows::Sand() {
    static const RaceRow row{.activity = Id(Activity::Sand), .name = "Sand", .panel = "SandPanel",
                             .configs = "configs/SandConfigs", .spreadFinishers = true, .slowFrom = 2,
                             .payByLevel = false, .lanes = {2, 1, 3, 0, 4}, .finishDelay = 0.6f,
                             .stage = &Interface::SandStage};
    return row;
}

}  // namespace game
