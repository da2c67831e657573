#pragma once

#include <vector>

#include "town/MissionRepairData.h"

namespace game {

// A plot step: the repair markers to place, or to take away.
struct MissionRepairListData {
    std::vector<MissionRepairData> List;
    bool IsDelete = false;
    bool IsCall = false;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("IsDelete", IsDelete);
        v("IsCall", IsCall);
    }
};

}  // namespace game
