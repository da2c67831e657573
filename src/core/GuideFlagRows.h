#pragma once

#include <functional>

#include "core/RecordOf.h"
#include "core/data/PlayerData.h"

namespace game {

// What the director copies at every start from an event's record into the one-time flags: the
// record's IsGuide into the event's flag, so the board's guide step on its widget shows once.
// Each event's module hands its row at install.
using GuideFlagRow = std::function<void(PlayerData& player)>;

// The row of an event whose record keeps IsGuide.
template <auto Record>
GuideFlagRow GuideFlagOf(bool UserOperateData::*flag) {
    return [flag](PlayerData& player) { RecordOf(player.OperateData).*flag = RecordOf(player.*Record).IsGuide; };
}

class GuideFlagRows {
public:
    // Keyed by activity, so a second install changes nothing; a number outside the activity list
    // is refused with a log line.
    static void Add(int activity, GuideFlagRow row);
    // Runs every added row; each writes its own flag, so their order does not matter.
    static void CopyAll(PlayerData& player);
};

}  // namespace game
