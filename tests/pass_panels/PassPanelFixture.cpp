/*
 * Builds the ground the panel tests stand on: SetUp installs an item lookup and a director with
 * numbered price fields, OpenPass then shows a panel over them, and Pay answers a purchase that a
 * test has clicked. Record hands out pointers into the player's save, so a value written through
 * it before OpenPass is what the panel shows.
 */
#include "PassPanelFixture.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace pass_panels_test {
namespace {

// Needs no common base type, just the six field names, so the Cake-like, Fishing and Maze
// schedules share it. The map's schedule gets its two fields by hand in SetUp.
template <class Info>
void Number(Info& info) {
    int k = 0;
    for (int* id : {&info.Price1Id, &info.Price2Id, &info.Price3Id, &info.Price4Id, &info.Price5Id, &info.Price6Id}) *id = ++k;
}

}  // namespace

void PassPanelFixture::SetUp() {
    PanelCanvasTest::SetUp();
    game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
    director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
    for (game::CakeInfo* info : {director_->CakeData.get(), director_->DinosaurData.get(), director_->JigsawData.get(),
                                 director_->FarmData.get()}) {
        Number(*info);
        info->Price7Id = 7;
        info->Price8Id = 8;
    }
    Number(*director_->FishingData);
    Number(*director_->MazeData);
    director_->TreasuremapData->Price1Id = 1;
    director_->TreasuremapData->Price2Id = 2;
}

void PassPanelFixture::TearDown() {
    // The lookup captured this fixture and UtilTools is a singleton that outlives it; left in
    // place, a later call would read the tables_ of a destroyed test.
    game::UtilTools::getInstance().MergeItemInfo = nullptr;
    PanelCanvasTest::TearDown();
}

const game::PassEvent& PassPanelFixture::Event(int activity) { return *game::PassEvents::Find(activity); }

game::PassRecord PassPanelFixture::Record(int activity) { return game::PassEvents::RecordOf(Event(activity)); }

game::PassPanel& PassPanelFixture::OpenPass(int activity) {
    const game::PassEvent& event = Event(activity);
    game::EventOpeners::Open(*mgr_, "Show" + game::PassPanel::NameOf(event), {}, nullptr);
    RunFor(0.5);
    auto* panel = dynamic_cast<game::PassPanel*>(mgr_->GetPanel(game::PassPanel::NameOf(event)));
    EXPECT_NE(panel, nullptr) << event.Name;
    return *panel;
}

game::PassItem& PassPanelFixture::Row(const game::PassPanel& panel, int index) const {
    game::PassItem* row = panel.Row(index);
    EXPECT_NE(row, nullptr) << "row " << index;
    return *row;
}

// A mask that does not exist counts as not shown.
bool PassPanelFixture::MaskShown() const { return mgr_->TopMask && mgr_->TopMask->activeSelf(); }

void PassPanelFixture::Pay() { EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true")); }

}  // namespace pass_panels_test
