#pragma once

#include <vector>

#include "events/common/BaileyActivityConfigs.h"

namespace game {

class CanvasMgr;
struct FindData;
struct FindInfo;

// The Find event's ties to the running game: its schedule and record, the level table, the
// objects found in the run's scene and the start pop-up.
class FindEvent {
public:
    static constexpr const char* kTablePath = "configs/FindData";

    static const BaileyActivityConfigs& Table();
    static std::vector<int> Counts();
    static FindInfo& Schedule();
    static FindData& Record();
    // The number of objects found in the run's scene (its entry is made when missing).
    static int Found();
    static bool Running();
    // The start pop-up: once per run, while the top bar's button shows.
    static void CheckFind(CanvasMgr& mgr);
};

}  // namespace game
