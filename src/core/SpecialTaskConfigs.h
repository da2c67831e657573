#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/CharacterType.h"
#include "core/data/PieceType.h"

namespace game {

// One link of the special order chain.
struct SpecityTaskItemsConfigs {
    int TaskId = 0;
    std::string Icon;
    int CompleteSpecityId = 0;  // must be in the completed-order list before this row is offered
    int StartDesc = 0;
    int IngDesc = 0;
    int EndDesc = 0;
    CharacterType RoleType = CharacterType::Queen;
    int TriggerId = 0;
    std::vector<PieceType> DestroyList;  // chains that leave the game when the order ends
    std::vector<int> TargetId;
    std::vector<CommodityItem> RewardList;

    template <class V>
    void Fields(V& v) {
        v("TaskId", TaskId);
        v("Icon", Icon);
        v("CompleteSpecityId", CompleteSpecityId);
        v("StartDesc", StartDesc);
        v("IngDesc", IngDesc);
        v("EndDesc", EndDesc);
        v("RoleType", RoleType);
        v("TriggerId", TriggerId);
        v("DestroyList", DestroyList);
        v("TargetId", TargetId);
        v("RewardList", RewardList);
    }
};

// The configuration asset "configs/SpecialTaskConfigs": the chain in order.
struct SpecialTaskConfigs {
    std::vector<SpecityTaskItemsConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game
