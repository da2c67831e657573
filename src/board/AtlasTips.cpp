/*
 * Finds the atlas groups that have a reward left to claim and passes them to the panel, if it has
 * been made, and to the top bar, so both show the same state.
 */
#include "board/AtlasTips.h"

#include "board/AtlasPanel.h"
#include "core/PieceTypeConfigs.h"
#include "core/UtilTools.h"
#include "hud/Interface.h"

namespace game {

std::vector<int> AtlasTips::Groups(const PieceTypeConfigs& data) {
    std::vector<int> groups;
    for (size_t i = 0; i < data.list.size(); ++i) {
        // The values are total, claimed and found: {12, 2, 3} lights the dot, {12, 3, 3} does not.
        const auto reward = UtilTools::PieceReward(data.list[i]);
        if (reward[1] < reward[2]) groups.push_back(static_cast<int>(i));
    }
    return groups;
}

void AtlasTips::Refresh() {
    const std::vector<int> groups = Groups(AtlasPanel::Shipped());
    if (AtlasPanel* atlas = AtlasPanel::Find()) atlas->TipsInit(groups);
    if (Interface* hud = Interface::getInstance()) hud->AtlasTipStatus(!groups.empty());
}

}  // namespace game
