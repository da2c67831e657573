/*
 * Runs the pass panels of seven events through shared checks: progress, layout, the walk over
 * newly reached rows, claims, purchases and badges. A test writes points and passes into the
 * record first and opens the panel second, because the opening compares Old with New and starts
 * the walk. The opening also raises Old to New, so a loop that wants another walk sets both again.
 * Loops close the panel before the next opening, mostly with half a second for the close to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PassPanelFixture.h"
#include "core/PassTrack.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelRows.h"
#include "game/GameMgr.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/TextPalette.h"

namespace pass_panels_test {
namespace {

using game::PassPanel;

// As the tests below show, 1032 is Cake, 1038 Jigsaw, 1045 Farm, 1029 Fishing, 1031 Maze and 1020
// Treasuremap. A test that loops over this list covers all seven copies of the panel.
constexpr int kActivities[] = {1032, 1046, 1038, 1045, 1029, 1031, 1020};

// Every shipped track needs 0, 10, 15, 20, 25, 30, ... points per row: rows 0 to 3 are reached
// at 0, 10, 25 and 45 points.
class PassPanelTest : public PassPanelFixture {
protected:
    // Counts the rows that took a step of the walk, told by the clip their player holds. The clip
    // has the same name in every event, and it stays current after the step, so the count can be
    // read once the walk is over. A row without a player counts as not walked.
    int Walked(const PassPanel& panel) const {
        int n = 0;
        for (int i = 0; i < panel.Rows(); ++i) n += Row(panel, i).Ani && Row(panel, i).Ani->currentClip() == "TreasuremapPassItem";
        return n;
    }
};

TEST_F(PassPanelTest, TheProgressFollowsTheTrackRuleInEveryCopy) {
    for (const int activity : kActivities) {
        const auto& rows = Event(activity).PassRows();
        const int n = static_cast<int>(rows.size());
        // The bar's full width differs between events, so the expected widths are taken from the
        // event's own panel row.
        const float full = game::PassPanelRow::Find(activity)->BarWidth;
        // The level is the one being worked towards, counted from 1. 25 points are 0 + 10 + 15,
        // which reaches row 2 with nothing left over: 0 of row 3's 20, level 4. 35 points leave 10
        // of 20, half the bar. With the whole track paid, and with 500 points beyond it, the last
        // row's own count stays full and the level stops at n.
        const struct {
            int points;
            std::string progress;
            int level;
            float width;
        } cases[] = {{25, "0/20", 4, 0},
                     {35, "10/20", 4, full / 2},
                     {game::PassTrack::Total(rows), std::to_string(rows.back().Count) + "/" + std::to_string(rows.back().Count), n, full},
                     {game::PassTrack::Total(rows) + 500, std::to_string(rows.back().Count) + "/" + std::to_string(rows.back().Count), n,
                      full}};
        for (const auto& c : cases) {
            *Record(activity).New = c.points;
            PassPanel& panel = OpenPass(activity);
            EXPECT_EQ(panel.ProgressText->text(), c.progress) << activity << " at " << c.points;
            EXPECT_EQ(panel.LevelText->text(), std::to_string(c.level)) << activity << " at " << c.points;
            EXPECT_FLOAT_EQ(panel.ProgressTop->sizeDelta().x, c.width) << activity << " at " << c.points;
            EXPECT_FLOAT_EQ(panel.ProgressTop->sizeDelta().y, 30);
            panel.OnClickedCloseBtn();
            RunFor(0.5);
        }
    }
}

TEST_F(PassPanelTest, EveryCopysAssetHoldsEveryPartOfItsPanelAndRows) {
    for (const int activity : kActivities) {
        // The capture has to exist before OpenPass, since a missing part is reported while the
        // panel opens.
        testing_support::LogCapture log;
        PassPanel& panel = OpenPass(activity);
        EXPECT_FALSE(log.Contains("the asset has no")) << activity;
        // Fishing and Treasuremap have a timer text; in the other copies its absence is right and
        // must not be logged as a missing part.
        EXPECT_EQ(panel.TimeText != nullptr, activity == 1029 || activity == 1020) << activity;
        panel.OnClickedCloseBtn();
        RunFor(0.5);
    }
}

TEST_F(PassPanelTest, TheListIsLaidOutOncePerTrack) {
    PassPanel& panel = OpenPass(1029);
    const int n = panel.Rows();
    ASSERT_EQ(panel.Items->childCount(), n);
    // Rows are 194 high and placed by their middle: row 0 at -97, row 1 at -291, row 2 at -485.
    for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(panel.Items->GetChild(i)->localPosition().y, -97 - 194.0f * i) << i;
    EXPECT_FLOAT_EQ(panel.Content->sizeDelta().y, 194.0f * n + 10);
    EXPECT_FLOAT_EQ(panel.Content->sizeDelta().x, mgr_->GetCanvasSize().x) << "Fishing takes the canvas width";
    // This picture closes the track, so it stands at the lower edge of the last row, n whole rows
    // down.
    EXPECT_FLOAT_EQ(panel.Content->Find("progress/img4")->localPosition().y, -194.0f * n);
    // The last row gets its own size for the bottom piece; row 0 must keep a different one, or the
    // special case has leaked to every row.
    EXPECT_EQ(Row(panel, n - 1).node()->Find("bottom")->sizeDelta(), (engine::Vec2{34, 88}));
    EXPECT_NE(Row(panel, 0).node()->Find("bottom")->sizeDelta(), (engine::Vec2{34, 88}));
    panel.OnClickedCloseBtn();
    OpenPass(1029);
    // Counted through the first reference: the panel object outlives its close and is shown again,
    // so rows made twice would add up here.
    EXPECT_EQ(panel.Items->childCount(), n) << "a second opening makes no rows";
}

TEST_F(PassPanelTest, ThreeLevelsGainedWalkThreeStepsUnderTheMask) {
    // The record points into the save, so these writes reach the panel without being stored back.
    game::PassRecord record = Record(1032);
    *record.Old = 10;  // row 1
    *record.New = 70;  // row 4
    PassPanel& panel = OpenPass(1032);
    // OpenPass has already run half a second, less than one step of 0.7 s, so the mask is up and
    // Last still names the old row.
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(panel.Last, 1);
    // Old takes the new points at the start, while the walk is still on its first step, and does
    // not wait for the last one.
    EXPECT_EQ(*record.Old, 70);
    // One step each for rows 2, 3 and 4, with 0.2 s to spare.
    RunFor(3 * 0.7 + 0.2);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Walked(panel), 3);
    EXPECT_EQ(panel.Last, panel.Now);
    EXPECT_EQ(panel.Now, 4);
    EXPECT_EQ(Row(panel, 4).Level, 4);
    // A row that was passed has its stretch of the track filled to the full 194; the row now
    // reached is filled to its middle, 97.
    EXPECT_FLOAT_EQ(Row(panel, 3).ProgressTop->sizeDelta().y, 194);
    EXPECT_FLOAT_EQ(Row(panel, 4).ProgressTop->sizeDelta().y, 97);
}

TEST_F(PassPanelTest, NothingNewOrAnOldCompleteTrackWalksNothing) {
    // 45 points reach row 3. In the second case Old lies far beyond the points, as left by a track
    // completed earlier, and the panel must show row 3 at once and not walk backwards.
    const struct {
        int old;
        int points;
    } cases[] = {{45, 45}, {100000, 45}};
    for (const auto& c : cases) {
        *Record(1031).Old = c.old;
        *Record(1031).New = c.points;
        PassPanel& panel = OpenPass(1031);
        EXPECT_FALSE(MaskShown()) << c.old;
        EXPECT_EQ(panel.Last, 3) << c.old;
        RunFor(1);
        EXPECT_EQ(Walked(panel), 0) << c.old;
        panel.OnClickedCloseBtn();
        RunFor(0.5);
    }
}

TEST_F(PassPanelTest, AStepShowsTwoStarsWithoutAPassAndFourWithBoth) {
    // The second round sets Old back to 25, because the first opening raised it to 45. From 25 to
    // 45 is a single step, from row 2 to row 3, so all the stars belong to row 3.
    for (const bool passes : {false, true}) {
        game::PassRecord record = Record(1046);
        *record.IsVip = *record.IsSuperVip = passes;
        *record.Old = 25;
        *record.New = 45;
        PassPanel& panel = OpenPass(1046);
        // With the half second inside OpenPass this is 0.95 s after the opening: the step has run
        // and its stars are still out.
        RunFor(0.45);
        EXPECT_EQ(Row(panel, 3).EffectParent->childCount(), passes ? 4 : 2);
        RunFor(2.1);
        EXPECT_EQ(Row(panel, 3).EffectParent->childCount(), 0) << "the stars go back after 2 s";
        panel.OnClickedCloseBtn();
        RunFor(0.5);
    }
}

TEST_F(PassPanelTest, ClaimsAppendTheirCodesOnceAndOnlyWhenOwned) {
    for (const int activity : {1032, 1031}) {
        game::PassRecord record = Record(activity);
        *record.New = *record.Old = 45;
        PassPanel& panel = OpenPass(activity);
        game::PassItem& row = Row(panel, 3);
        // Row 3 is reached, yet both paid cells are closed; calling the handlers directly shows
        // that they check the pass themselves and do not rely on a hidden button.
        row.OnClickedGet2Btn();
        row.OnClickedGet3Btn();
        EXPECT_TRUE(record.Get->empty()) << "no paid claim without its pass";
        EXPECT_FALSE(row.Btn2->activeSelf());
        EXPECT_TRUE(row.Lock2->activeSelf());
        *record.IsVip = *record.IsSuperVip = true;
        // The passes were written straight into the record, with no purchase to refresh the row,
        // so it has to be set up again before its paid cells open.
        row.Init(3, panel.Last, false);
        row.OnClickedGet1Btn();
        // The repeated click must leave a single 3 in Get.
        row.OnClickedGet1Btn();
        row.OnClickedGet2Btn();
        row.OnClickedGet3Btn();
        // A claim's code is the row plus an offset for its cell: 3 for free, 103 for VIP, 1003 for
        // super. Maze adds 10000 for super, which gives 10003.
        const int super = activity == 1031 ? 10003 : 1003;
        EXPECT_EQ(*record.Get, (std::vector<int>{3, 103, super})) << activity;
        EXPECT_TRUE(row.Complete1->activeSelf());
        EXPECT_FALSE(row.Btn1->activeSelf());
        // Claimed rewards fade and lose their counts; two rewards stand at -36 and 36.
        ASSERT_EQ(Event(activity).PassRows()[3].Vip1.size(), 2u);
        EXPECT_FLOAT_EQ(row.Icon2[0]->color().a, 0.6f);
        EXPECT_FALSE(row.Text2[1]->node()->activeSelf());
        EXPECT_FLOAT_EQ(row.Icon2[0]->node()->localPosition().x, -36);
        EXPECT_FLOAT_EQ(row.Icon2[1]->node()->localPosition().x, 36);
        // The cell has a third icon that two rewards leave unused, so it must be hidden.
        EXPECT_FALSE(row.Icon2[2]->node()->activeSelf());
        // Row 4 needs 70 points and the save has 45.
        Row(panel, 4).OnClickedGet1Btn();
        EXPECT_EQ(record.Get->size(), 3u) << "a row ahead pays nothing";
        panel.OnClickedCloseBtn();
    }
}

// One, two or three rewards: each stands inside its cell, the row's middle between them.
TEST_F(PassPanelTest, EveryRewardStandsInsideItsCell) {
    for (const int activity : {1032, 1046, 1045}) {
        PassPanel& panel = OpenPass(activity);
        bool three = false;
        for (int i = 0; i < panel.Rows(); ++i) {
            game::PassItem& row = Row(panel, i);
            const std::pair<engine::Image*, std::vector<engine::Image*>*> cells[] = {
                {row.Bg1, &row.Icon1}, {row.Bg2, &row.Icon2}, {row.Bg3, &row.Icon3}};
            for (const auto& [bg, icons] : cells) {
                // The bounds start inverted so that the first shown icon sets both.
                float lo = 1e9f, hi = -1e9f;
                int shown = 0;
                for (const engine::Image* icon : *icons) {
                    if (!icon->node()->activeSelf()) continue;
                    ++shown;
                    const float x = icon->node()->localPosition().x;
                    // The width as drawn: an icon of size 100 at scale 0.8 reaches 40 to each side
                    // of its middle.
                    const float half = icon->node()->sizeDelta().x * icon->node()->localScale().x / 2;
                    // Positions count from the cell's middle, so the icon's outer edge must lie
                    // within half the background's width.
                    EXPECT_LE(std::abs(x) + half, bg->node()->sizeDelta().x / 2) << activity << " row " << i;
                    lo = std::min(lo, x - half);
                    hi = std::max(hi, x + half);
                }
                // A cell without a shown icon has no span to measure.
                if (shown > 0) {
                    // lo + hi is twice the middle of the group, so a value near 0 means it is
                    // centred; one unit is allowed for rounding.
                    EXPECT_NEAR(lo + hi, 0, 1) << activity << " row " << i;
                }
                three = three || shown == 3;
            }
        }
        // Guards the test itself: without a cell of three, the tightest layout would go unchecked.
        EXPECT_TRUE(three) << activity << " has a cell of three rewards";
        panel.OnClickedCloseBtn();
        RunFor(0.5);
    }
}

TEST_F(PassPanelTest, BuyingTheVipPassOpensTheVipCellsOfReachedRows) {
    game::PassRecord record = Record(1038);
    *record.New = *record.Old = 45;
    PassPanel& panel = OpenPass(1038);
    EXPECT_FALSE(Row(panel, 2).Btn2->activeSelf());
    // The Jigsaw's stretch of the track is 22 wide: full below the reached row, half on it.
    EXPECT_EQ(Row(panel, 2).ProgressTop->sizeDelta(), (engine::Vec2{22, 194}));
    EXPECT_EQ(Row(panel, 3).ProgressTop->sizeDelta(), (engine::Vec2{22, 97}));
    EXPECT_EQ(Row(panel, 4).ProgressTop->sizeDelta(), (engine::Vec2{22, 0}));
    // The click just sends the purchase; the pass is granted when Pay delivers the answer.
    panel.OnClickedBuy1Btn();
    Pay();
    EXPECT_TRUE(*record.IsVip);
    EXPECT_FALSE(*record.IsSuperVip);
    EXPECT_FALSE(panel.Buy1Btn->activeSelf());
    EXPECT_TRUE(panel.Buy2Btn->activeSelf());
    // The open panel refreshes in place: rows 0 to 3 are reached at 45 points and open their VIP
    // cells, row 4 stays shut, and the super cells still wait for their own pass.
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Row(panel, i).Btn2->activeSelf()) << i;
    EXPECT_FALSE(Row(panel, 4).Btn2->activeSelf());
    EXPECT_FALSE(Row(panel, 2).Btn3->activeSelf());
}

// Price field k of every schedule holds id k: Fishing's passes are its fields 5 and 6.
TEST_F(PassPanelTest, PurchasesUseEachCopysTagAndOnlyTreasuremapSendsNoAnalytics) {
    // The last number of a tag is the price field that was read, which tells the VIP field from
    // the super one.
    const struct {
        int activity;
        const char* vip;
        const char* super;
    } cases[] = {{1032, "1032_2_1", "1032_2_2"}, {1046, "1046_2_1", "1046_2_2"}, {1038, "1038_1_1", "1038_1_2"},
                 {1045, "1045_1_1", "1045_1_2"}, {1029, "1029_2_5", "1029_2_6"}, {1031, "1031_2_1", "1031_2_2"},
                 {1020, "1020_1_1", "1020_1_2"}};
    for (const auto& c : cases) {
        PassPanel& panel = OpenPass(c.activity);
        panel.OnClickedBuy1Btn();
        EXPECT_EQ(host_->Last("GooglePay").at(1), c.vip);
        Pay();
        RunFor(1.1);  // the bridge refuses a second purchase within a second
        panel.OnClickedBuy2Btn();
        EXPECT_EQ(host_->Last("GooglePay").at(1), c.super);
        Pay();
        // The analytics event carries the same name as the purchase tag.
        EXPECT_EQ(host_->Sent(c.vip), c.activity != 1020) << c.activity;
        EXPECT_EQ(host_->Sent(c.super), c.activity != 1020) << c.activity;
        EXPECT_TRUE(*Record(c.activity).IsVip && *Record(c.activity).IsSuperVip) << c.activity;
        // Fishing's VIP price comes from id 5 and the others' from id 1, so a panel reading the
        // wrong field would show the wrong amount.
        EXPECT_EQ(panel.VipText->text(), c.activity == 1029 ? "$9.99" : "$1.99") << c.activity;
        panel.OnClickedCloseBtn();
        // Also keeps the next event's first purchase clear of the one-second limit.
        RunFor(1.1);
    }
}

TEST_F(PassPanelTest, AMissingPriceShowsNoPriceAndLogs) {
    // Set before the opening, which is when the price text is filled. No price has this id, so the
    // text stays empty and the log names the id.
    director_->JigsawData->Price2Id = 4242;
    testing_support::LogCapture log;
    PassPanel& panel = OpenPass(1038);
    EXPECT_EQ(panel.SuperText->text(), "");
    EXPECT_TRUE(log.Contains("4242"));
}

TEST_F(PassPanelTest, FishingAndTreasuremapMirrorTheHudTimer) {
    for (const int activity : {1029, 1020}) {
        PassPanel& panel = OpenPass(activity);
        ASSERT_NE(panel.TimeText, nullptr);
        // rfind with position 0 matches at the start alone, so this asks whether the text begins
        // with the sprite tag.
        EXPECT_EQ(panel.TimeText->text().rfind("<sprite=0>", 0), 0u) << activity;
        panel.OnClickedCloseBtn();
    }
}

// A save whose points fall below the first row's: no row is reached.
TEST_F(PassPanelTest, ATrackWithNoReachedRowShowsRowZeroAndWalksNothing) {
    *Record(1045).Old = -10;
    *Record(1045).New = -5;
    testing_support::LogCapture log;
    PassPanel& panel = OpenPass(1045);
    EXPECT_TRUE(log.Contains("no row is reached"));
    // -1 stands for no reached row. The level text still reads 1, the first row being the next to
    // reach, and row 0 offers no claim.
    EXPECT_EQ(panel.Now, -1);
    EXPECT_EQ(panel.LevelText->text(), "1");
    RunFor(1);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Walked(panel), 0);
    EXPECT_FALSE(Row(panel, 0).Btn1->activeSelf());
}

// A row's number reads on its badge, gold when reached and blue ahead, in the one text outline:
// a coloured outline of the badge's own hue did not stand out from it.
TEST_F(PassPanelTest, RowNumbersReadInTheTextOutlineOnReachedAndAheadBadges) {
    for (const int activity : kActivities) {
        *Record(activity).Old = 25;  // rows 0 to 2 reached, shown without a walk
        *Record(activity).New = 25;
        PassPanel& panel = OpenPass(activity);
        // Five rows cover both badges: 0 to 2 are reached at 25 points, 3 and 4 lie ahead.
        for (int i = 0; i < 5; ++i) {
            const game::PassItem& row = Row(panel, i);
            ASSERT_NE(row.LevelText, nullptr);
            ASSERT_NE(row.Icon, nullptr);
            EXPECT_EQ(row.Icon->sprite(), i <= 2 ? "icon/castle_update_1" : "icon/castle_update_2") << activity << " row " << i;
            EXPECT_TRUE(row.LevelText->outlineColor() == game::kTextOutline) << activity << " row " << i;
        }
        panel.OnClickedCloseBtn();
        RunFor(0.5);
    }
}

// The Maze pass opens from the HUD before the Maze board was ever made.
TEST_F(PassPanelTest, WithoutItsBoardTheCloseRefreshesNoBoard) {
    PassPanel& panel = OpenPass(1031);
    panel.OnClickedCloseBtn();
    RunFor(0.5);
    EXPECT_FALSE(Active("MazePassPanel"));
    // The close must cope with a board that does not exist, and must not make one just to refresh
    // it.
    EXPECT_EQ(mgr_->GetPanel("MazePanel"), nullptr);
}

}  // namespace
}  // namespace pass_panels_test
