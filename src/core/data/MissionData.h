#pragma once

#include <vector>

namespace game {

// Story missions.
struct MissionData {
    int MissionId = 0;  // next mission to buy, also the build item it builds
    std::vector<int> CompleteList;

    template <class V>
    void Fields(V& v) {
        v("MissionId", MissionId);
        v("CompleteList", CompleteList);
    }
};

}  // namespace game
