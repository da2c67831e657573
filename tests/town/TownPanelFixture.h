#pragma once

#include <vector>

#include "TownFixture.h"
#include "core/GameDataMgr.h"
#include "core/MissionInfoExcelItem.h"

namespace game {
class BuildItemMgr;
class CanvasMgr;
}  // namespace game

namespace town_test {

// The town with the game canvas and its panel manager beside it, for the town's panels; the
// mission row of a town item and the player's record of it are the test's.
class TownPanelFixture : public TownFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    game::CanvasMgr& mgr() const { return *mgr_; }
    // The item standing in the town in that skin, made from its bundle template.
    game::BuildItemMgr* Stand(int itemId, int skin);
    // The player owns `owned` of the item and wears `worn`; its row lists `listed`.
    void Own(int itemId, std::vector<int> owned, int worn, std::vector<int> listed);

    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    game::MissionInfoExcelItem row_;
    int rowId_ = 0;
};

}  // namespace town_test
