/*
 * Builds the canvas state that the dig board tests start from and gives them short calls for
 * opening a board, finding a shown panel and tapping a tile. SetUp wires both events to the
 * manager and the HUD, then switches off every tutorial so that none gets in the way of a tap.
 */
#include "DigFixture.h"

#include <gtest/gtest.h>

#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/UserOperateData.h"
#include "engine/Node.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigModule.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "hud/EventButtons.h"
#include "ui/GuideConfigs.h"
#include "ui/RewardFlights.h"

namespace dig_test {

void DigFixture::SetUp() {
    PanelCanvasTest::SetUp();
    // The lambda reads this fixture's tables through a singleton that outlives it, so TearDown has
    // to clear it again.
    game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
    StageEventPanels();
    game::DigModule::Connect(*mgr_);
    game::DigModule::ConnectInterface(*hud_);
    RunFrames(1);
    // All() is an array of row pointers closed by a null pointer. The guide flags are pointers to
    // members, so each row picks its own field of the operate record.
    for (const game::DigRow* const* r = game::DigRow::All(); *r; ++r) {
        SetShown((*r)->activity, true);
        Data(**r).IsGuide = false;
        game::RecordOf(Player().OperateData).*(*r)->firstGuide = false;
        game::RecordOf(Player().OperateData).*(*r)->secondGuide = false;
    }
}

void DigFixture::TearDown() {
    game::UtilTools::getInstance().MergeItemInfo = nullptr;
    PanelCanvasTest::TearDown();
}

game::GardenData& DigFixture::Data(const game::DigRow& row) { return game::DigEvent::Data(row); }

void DigFixture::SetShown(int activity, bool shown) { hud_->eventButtons().Button(activity)->SetActive(shown); }

// Gives null when another panel, such as the end panel, came up instead of the board.
game::DigPanel* DigFixture::Open(const game::DigRow& row) {
    if (row.search) mgr_->ShowSearchPanel();
    else mgr_->ShowGardenPanel();
    RunFrames(30);
    return dynamic_cast<game::DigPanel*>(Panel(row.Panel()));
}

game::BasePanel* DigFixture::Panel(const std::string& name) const {
    return mgr_->IsPanelActive(name) ? mgr_->GetPanel(name) : nullptr;
}

void DigFixture::LevelZero(game::GardenData& data) {
    data.Level = 0;
    data.Animal = {1, 2, 4};
    data.AnimalCode = {2, 5, 10};
    data.GetList.clear();
    data.GetAnimal.clear();
}

void DigFixture::Dig(game::DigPanel& board, int index) {
    // Tiles are named after their index. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    engine::Node* tile = board.Content ? board.Content->Find(std::to_string(index)) : nullptr;
    ASSERT_NE(tile, nullptr) << "tile " << index << " stands";
    auto* item = tile->GetComponent<game::DigItem>();
    ASSERT_NE(item, nullptr);
    item->OnClickedEventBtn();
}

}  // namespace dig_test
