#pragma once

namespace game {

// A plot step: a photo over the town.
struct PlotPhotoEdit {
    int ItemId = 0;  // 0 for none
    bool IsCall = false;
};

}  // namespace game
