#pragma once

#include <string>
#include <vector>

namespace game {

// One avatar or frame: free ("0") or given by the event edition it names (an event code, kActivityCode<activity, edition>).
struct HeadFrameItemConfig {
    int Index = 0;
    std::string ActiveityId;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("ActiveityId", ActiveityId);
    }
};

// Every avatar and frame the player can pick, from "configs/HeadFrameConfigs".
struct HeadFrameConfigs {
    static constexpr const char* kAsset = "configs/HeadFrameConfigs";

    std::vector<HeadFrameItemConfig> Head;
    std::vector<HeadFrameItemConfig> Frame;

    template <class V>
    void Fields(V& v) {
        v("Head", Head);
        v("Frame", Frame);
    }

    // Read once; a missing asset gives no entries (a log line).
    static const HeadFrameConfigs& Shipped();
};

}  // namespace game
