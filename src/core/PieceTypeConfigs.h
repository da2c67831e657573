#pragma once

#include <string>
#include <vector>

#include "core/data/PieceType.h"

namespace game {

// One chain of an atlas group and how many of its levels the atlas shows.
struct PieceTypeDescConfigs {
    PieceType Type = PieceType::Toolbox;
    int Name = 0;  // language row
    int Length = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Name", Name);
        v("Length", Length);
    }
};

// One atlas group: its chains and the per-level reward.
struct PieceTypeItemsConfigs {
    PieceType Type = PieceType::Toolbox;
    std::string Icon;
    int Desc = 0;
    int Name = 0;
    PieceType RewardType = PieceType::Gem;
    int RewardCount = 0;
    std::vector<PieceTypeDescConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Icon", Icon);
        v("Desc", Desc);
        v("Name", Name);
        v("RewardType", RewardType);
        v("RewardCount", RewardCount);
        v("List", List);
    }
};

// The atlas configuration asset "configs/PieceTypeConfigs".
struct PieceTypeConfigs {
    std::vector<PieceTypeItemsConfigs> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

}  // namespace game
