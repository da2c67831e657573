#pragma once

#include <string>

namespace game {

// A plot step: a build item's skeletal parts play an animation.
struct PlotBuildAnimationEdit {
    int ItemId = 0;
    std::string Animation;
    bool IsLoop = false;
    bool IsCall = false;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Animation", Animation);
        v("IsLoop", IsLoop);
        v("IsCall", IsCall);
    }
};

}  // namespace game
