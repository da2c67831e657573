/*
 * Checks the Cake event's rules against the shipped tables, from seeding and filling records to
 * producing, merging, the progress strip, the guides and the pass button. Most tests lay a record,
 * open the panel, act through drops and taps, and then compare the live pieces, the player's
 * record and sometimes the stored save. Timed effects such as flights are awaited with RunFor, so
 * the order of actions and waits is part of what is tested. Changes to the record that the board
 * should show have to come before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "CakeFixture.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/engine/PassProgress.h"
#include "hud/Interface.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace pass_boards_test {
namespace {

class CakeRulesTest : public CakeFixture {
protected:
    // The pieces on the board of an item, in the board map's order.
    int CountOf(int itemId) const {
        // The comparison adds 1 for a match and 0 otherwise.
        int n = 0;
        for (const int cell : panel_->Board().Pieces().Keys()) n += ItemAt(cell) == itemId;
        return n;
    }
    // Finds what each tap made by comparing the occupied cells before and after it. Results come
    // in tap order, and by board key within one tap. A producer that leaves the board adds nothing
    // to the list, and neither does a tap that only selects.
    std::vector<int> Produced(int cell, int taps) {
        std::vector<int> made;
        for (int i = 0; i < taps; ++i) {
            const std::vector<int> before = panel_->Board().Pieces().Keys();
            Tap(cell);
            for (const int c : panel_->Board().Pieces().Keys())
                if (std::find(before.begin(), before.end(), c) == before.end()) made.push_back(ItemAt(c));
        }
        return made;
    }
    // Converts the picture's world position into the space of PrefabParent, where the flying
    // copies live, so it can be compared with their localPosition.
    engine::Vec3 PicturePosition(int n) const {
        return panel_->PrefabParent->InverseTransformPoint(panel_->Items->GetChild(n)->position());
    }
};

TEST_F(CakeRulesTest, TheFirstBoardIsTheConfiguredOneCountedFromOneAndSaved) {
    const game::CakeConfigs& configs = game::CakeConfigs::Shipped();
    ASSERT_GE(configs.Pass.size(), 3u);
    game::CakeRules::UpdateCakeData(Cake(), configs, tables_);
    ASSERT_EQ(Cake().List.size(), configs.Checkerboard.size());
    for (size_t i = 0; i < configs.Checkerboard.size(); ++i) {
        // The configuration counts cells from 1 and the record from 0, so a configured Index of 1
        // must be stored as 0.
        EXPECT_EQ(Cake().List[i].Index, configs.Checkerboard[i].Index - 1);
        EXPECT_EQ(Cake().List[i].Status, configs.Checkerboard[i].Status);
    }
    const auto oven = std::find_if(Cake().List.begin(), Cake().List.end(), [](const auto& p) { return p.ItemId == 1711; });
    ASSERT_NE(oven, Cake().List.end());
    EXPECT_EQ(oven->DTool, (std::vector<int>{1723, 1723, 1725}));
    // Reading the stored text, not the live record, shows that seeding also wrote the save.
    const auto saved = nlohmann::json::parse(Stored("save_player_data"), nullptr, false);
    EXPECT_EQ(saved["CakeData"]["List"].size(), configs.Checkerboard.size());
}

TEST_F(CakeRulesTest, ANewPieceIsFilledByItsRow) {
    struct Case {
        int itemId;
        int count;
        std::vector<int> demand;
    };
    const Case cases[] = {
        {1711, 3, {1723, 1723, 1725}},  // an oven: one charge per output, its inputs with the repeat
        {1715, 2, {1722}},
        {1733, 1, {}},  // a cake with SpawnNum
        {1730, 0, {}},  // a cake without
        {1721, 0, {}},
    };
    for (const Case& c : cases) {
        game::PieceData record;
        record.ItemId = c.itemId;
        record.OutputIndex = 4;
        game::CakeRules::GetCakePieceData(record, tables_);
        EXPECT_EQ(record.Count, c.count) << c.itemId;
        EXPECT_EQ(record.DTool, c.demand) << c.itemId;
    }
}

TEST_F(CakeRulesTest, CompletedOrdersFillTheChestOnlyWhileTheButtonShows) {
    game::TaskItemInfoExcelItem order;
    const auto complete = [&order](int match) {
        order.Match = match;
        game::UtilTools::getInstance().eventFeeds.OrderCompleted(order, game::Player(), {});
    };
    engine::Node* button = hud_->eventButtons().Button(Id(game::Activity::Cake));
    ASSERT_NE(button, nullptr);
    button->SetActive(false);
    // The chest starts with five items. Hidden, an order with Match 3 adds nothing; shown, the
    // same order makes it 5 + 3 = 8, and Match 0 leaves it there.
    complete(3);
    EXPECT_EQ(Cake().Chest.size(), 5u);
    button->SetActive(true);
    complete(3);
    complete(0);
    EXPECT_EQ(Cake().Chest.size(), 8u);
    EXPECT_EQ(Cake().Chest.back(), 1721);
    EXPECT_EQ(Cake().New, 3);
}

TEST_F(CakeRulesTest, AnOvenTakesEachWantedItemOnceThenProducesInTurnAndLeaves) {
    // The oven wants 1723, 1723 and 1725, and the board holds exactly those three. They are
    // dropped out of order to show that any wanted item is accepted.
    Lay({{15, 1711}, {0, 1725}, {1, 1723}, {2, 1723}});
    Open();
    ASSERT_EQ(At(15)->Data.Count, 3);
    // A first tap on an oven still wanting items shows the first of them.
    Tap(15);
    EXPECT_TRUE(panel_->Pop->activeSelf());
    EXPECT_EQ(panel_->PopIcon->sprite(), tables_.MergeItemInfoExcelData.GetExcelItem(1723)->Icon);
    Drop(0, Centre(15));
    EXPECT_EQ(At(15)->Data.DTool, (std::vector<int>{1723, 1723}));
    EXPECT_FALSE(panel_->Pop->activeSelf());  // touching a piece hid it
    Drop(1, Centre(15));
    // One dropped 1723 removes a single entry, although the demand lists that id twice.
    EXPECT_EQ(At(15)->Data.DTool, (std::vector<int>{1723}));
    EXPECT_EQ(Produced(15, 1), std::vector<int>{});  // still wanting: a tap produces nothing
    Drop(2, Centre(15));
    EXPECT_TRUE(At(15)->Data.DTool.empty());
    // Four taps give three items: one tap selects, then each of the three charges yields one. With
    // the last charge spent the oven leaves its cell, unlike the maker in the next test.
    EXPECT_EQ(Produced(15, 4), (std::vector<int>{1730, 1730, 1731}));  // the first tap selects
    EXPECT_EQ(ItemAt(15), 0);
    ExpectListFollowsBoard();
}

TEST_F(CakeRulesTest, AMacaroonMakerAsksAgainWhenSpent) {
    Lay({{15, 1715}, {0, 1722}});
    Open();
    Drop(0, Centre(15));
    Tap(15);  // selects
    EXPECT_EQ(Produced(15, 2), (std::vector<int>{1730, 1731}));
    ASSERT_EQ(ItemAt(15), 1715);
    // After its two charges the maker stays on the board with its demand, count and output
    // position back at their starting values, so it needs another 1722 before it can produce
    // again.
    EXPECT_EQ(At(15)->Data.DTool, (std::vector<int>{1722}));
    EXPECT_EQ(At(15)->Data.Count, 2);
    EXPECT_EQ(At(15)->Data.OutputIndex, 0);
}

TEST_F(CakeRulesTest, AFullBoardKeepsAProducersCharges) {
    LayFull({{15, 1715}});
    // The record is edited through a reference into the list, before Open builds the board from
    // it. With the demand cleared, the full board is the one thing left to stop production.
    game::PieceData& maker = *std::find_if(Cake().List.begin(), Cake().List.end(), [](auto& p) { return p.Index == 15; });
    maker.DTool.clear();
    Open();
    Tap(15);
    // The first tap selects and the second tries to produce. The attempt costs no charge, and
    // exactly one message appears.
    Tap(15);
    EXPECT_EQ(At(15)->Data.Count, 2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{tables_.BackLanuageText(36)}));
}

TEST_F(CakeRulesTest, TheStripFollowsTheHighestCakeAndFliesOnlyForANewOne) {
    Lay({{14, 1732}, {15, 1732}, {20, 1732}, {21, 1732}});
    Open();
    EXPECT_EQ(Cake().Level, 2);
    // The strip grows by level: 140 at level 2 here and 700 at level 10 in the completion test,
    // which is 70 a level.
    EXPECT_EQ(panel_->ContentProgress->size().x, 140);
    EXPECT_EQ(panel_->Items->childCount(), 10);
    RunFor(1.5);
    EXPECT_EQ(panel_->PrefabParent->childCount(), 0);  // opening flies nothing
    // Two 1732 pieces merge into a level 3 cake, above the recorded 2, so a picture flies to the
    // strip.
    Drop(14, Centre(15));
    EXPECT_EQ(Cake().Level, 3);
    RunFor(1.5);
    ASSERT_EQ(panel_->PrefabParent->childCount(), 1);
    const engine::Vec3 at = panel_->PrefabParent->GetChild(0)->localPosition();
    EXPECT_NEAR(at.x, PicturePosition(3).x, 0.01);
    EXPECT_NEAR(at.y, PicturePosition(3).y, 0.01);
    // Gives the first picture time to disappear. Otherwise it could still be a child of
    // PrefabParent and be mistaken for a flight caused by the second merge.
    RunFor(1);
    Drop(20, Centre(21));  // the same level again
    RunFor(1.5);
    EXPECT_EQ(Cake().Level, 3);
    EXPECT_EQ(panel_->PrefabParent->childCount(), 0);
}

TEST_F(CakeRulesTest, TheFirstCakeAboveLevel10CompletesTheEventOnce) {
    testing_support::LogCapture log;
    // Two pairs of level 9 cakes are laid and one pair is merged, which takes the record from 9 to
    // 10.
    Lay({{14, 1739}, {15, 1739}, {20, 1739}, {21, 1739}});
    Open();
    EXPECT_EQ(Cake().Level, 9);
    EXPECT_FALSE(log.Saw("CakeStartPanel"));
    Drop(14, Centre(15));
    EXPECT_EQ(Cake().Level, 10);
    EXPECT_EQ(panel_->ContentProgress->size().x, 700);
    EXPECT_TRUE(Cake().IsPopComplete);  // the flight ends first
    RunFor(1.5);
    EXPECT_FALSE(Cake().IsPopComplete);
    EXPECT_TRUE(mgr_->IsPanelActive("CakeStartPanel")) << "the start panel in its complete mode";
    const auto saved = nlohmann::json::parse(Stored("save_player_data"), nullptr, false);
    // The cleared flag must reach the save as well; left true there, the completion would still be
    // pending after a reload.
    EXPECT_EQ(saved["CakeData"]["IsPopComplete"], false);
    // The strip has ten pictures: the eleventh level flies to the last one.
    ASSERT_GE(panel_->PrefabParent->childCount(), 1);
    // Levels count from 0, so level 10 is the eleventh while the pictures end at index 9.
    EXPECT_NEAR(panel_->PrefabParent->GetChild(0)->localPosition().x, PicturePosition(9).x, 0.01);
}

TEST_F(CakeRulesTest, TheGuidesPointAtTheFirstOpeningAndTheCreamForTheOven) {
    mgr_->GuideData = game::GuideConfigs::Load();
    Cake().IsGuide = true;
    Lay({{14, 1711}, {26, 1725}});
    Open();
    // The pair guide runs as the board is built: from the cream's cell to the oven's.
    const game::GuideItemConfigs& pair = mgr_->GuideData.List[148];
    // Centre gives points in the space of PieceParent, while the guide's positions are one level
    // further out, so the parent's own offset is added.
    const engine::Vec3 offset = panel_->PieceParent->localPosition();
    const engine::Vec3 a = Centre(26) + offset;
    const engine::Vec3 b = Centre(14) + offset;
    // The highlight is centred halfway between the two cells, and the finger runs from the cream
    // at 26 to the oven at 14.
    EXPECT_FLOAT_EQ(pair.Position.x, (a.x + b.x) / 2);
    EXPECT_FLOAT_EQ(pair.Position.y, (a.y + b.y) / 2);
    EXPECT_FLOAT_EQ(pair.Size.y, 300);
    EXPECT_FLOAT_EQ(pair.StartFingerPosition.y, a.y);
    EXPECT_FLOAT_EQ(pair.FinishFingerPosition.y, b.y);
    EXPECT_FALSE(game::Player().OperateData->cake1);
    RunFor(1);  // the first opening's step follows the show animation
    EXPECT_FALSE(Cake().IsGuide);
    ASSERT_NE(mgr_->GetGuidePanel(), nullptr);
    EXPECT_EQ(mgr_->GetGuidePanel()->Index, 147);
}

// A row's Count is the cost of that row alone, not a running total. With 25 points the first row
// takes 10 and leaves 15 of the next 20, a fill of 0.75. At 60 all three rows are paid, and the
// last stays shown as 30/30.
TEST(PassProgressTest, ThePassButtonCountsReachedRowsAndShowsTheNextOne) {
    std::vector<game::TreasuremapItemConfigs> rows(3);
    rows[0].Count = 10;
    rows[1].Count = 20;
    rows[2].Count = 30;
    struct Case {
        int points;
        bool vip;
        std::vector<int> got;
        int claimable, have, need;
        float fill;
    };
    const Case cases[] = {
        {25, true, {0}, 1, 15, 20, 0.75f},
        {25, false, {}, 1, 15, 20, 0.75f},
        {5, true, {}, 0, 5, 10, 0.5f},
        {60, false, {0, 1, 2}, 0, 30, 30, 1.0f},
        {75, true, {0, 1, 2, 100}, 2, 30, 30, 1.0f},
    };
    // Claimable rewards are the reached rows on each open track, less those already taken. With 75
    // points and vip that is 3 rows on 2 tracks, 6 in all, minus the 4 in got, leaving 2. Entries
    // from 100 up stand for the vip track.
    for (const Case& c : cases) {
        const auto p = game::PassProgress::Of(rows, c.points, c.vip, false, c.got);
        EXPECT_EQ(p.claimable, c.claimable) << c.points;
        EXPECT_EQ(p.have, c.have) << c.points;
        EXPECT_EQ(p.need, c.need) << c.points;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << c.points;
    }
}

TEST_F(CakeRulesTest, OpeningShowsThePassProgressAndTheEventTimer) {
    // The first three rows use 0 + 10 + 15 = 25 of the 40 points, leaving 15 towards 20. Three
    // reached rows on two tracks make 6 rewards, and five are taken, so the badge shows 1.
    Cake().New = 40;  // the shipped rows need 0, 10, 15, then 20
    Cake().IsVip = true;
    Cake().Get = {0, 1, 2, 100, 101};
    Lay({});
    Open();
    EXPECT_EQ(panel_->PassProgressText->text(), "15/20");
    EXPECT_FLOAT_EQ(panel_->PassProgressIcon->fillAmount(), 0.75f);
    EXPECT_TRUE(panel_->PassRed->activeSelf());
    EXPECT_EQ(panel_->PassProgressCount->text(), "1");
    // One hour ahead of the fixed clock, which makes the text exact. UpdateCall has to run after
    // each change, since it refreshes the label.
    Cake().WelfareTime = now_ + 3600;
    panel_->UpdateCall();
    EXPECT_EQ(panel_->PickTimeText->text(), "<sprite=0> 1h0m");
    game::Player().IsPaidPlayers = true;
    panel_->UpdateCall();
    // For a paying player the label shows the event's own timer and no longer the welfare
    // countdown, even though WelfareTime is still set.
    EXPECT_EQ(panel_->PickTimeText->text(), panel_->TimeText->text());
}

}  // namespace
}  // namespace pass_boards_test
