#pragma once

#include <memory>
#include "core/data/PlayerVector3.h"

namespace game {

// A good floating unplaced in the Dress house.
struct DressAdriftItemData {
    int Index = 1;  // slot number, from 1
    std::shared_ptr<PlayerVector3> Position = std::make_shared<PlayerVector3>();

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Position", Position);
    }
};

}  // namespace game
