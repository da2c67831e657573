#include <gtest/gtest.h>

#include <algorithm>

#include "PanelsFixture.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/props/LoongProps.h"

namespace loong_panels_test {
namespace {

using game::LoongProps;

class PropsTest : public PanelsFixture {
protected:
    // A colour-4 arrow of size 2 held in by a piece across its way out, and two free arrows.
    std::vector<game::LoongPieceData> Blocked() const {
        return {P(205, 4, 2, 1), P(145, 1, 1, 3), P(210, 2, 1, 1), P(215, 3, 1, 2)};
    }

    std::string Shown(const engine::Text* text) const {
        return text && text->node()->activeSelf() ? text->text() : std::string("hidden");
    }

    std::string Timer(int row, int seconds) const { return Row(row) + std::to_string(seconds) + "s"; }

    void Tap(LoongProps::Prop prop) { PanelsFixture::Tap(Board()->node()->Find(LoongProps::kButtons[prop])->Path()); }

    int Reach() const { return Dragon() ? Dragon()->GetAttackedDistance() : -1; }

    bool Toasted(const std::string& text) const {
        const std::vector<std::string> shown = Toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};

TEST(LoongFullReach, EverySegmentOnTheVisibleStretch) {
    struct Case {
        int points, range, reach;
    };
    for (const Case c : {Case{300, 40, 261}, Case{300, 1, 299}, Case{300, 0, 299}, Case{50, 49, 2}})
        EXPECT_EQ(LoongProps::FullReach(c.points, c.range), c.reach) << c.points << " " << c.range;
}

// Full: 12 at once, one a tick down to 1, over on the tick after; a tap while it runs only says
// how long is left; the turrets' reach comes back to its rest.
TEST_F(PropsTest, FullRunsTwelveSecondsAndASecondTapOnlyToasts) {
    Data().Prop = {0, 0, 0, 2};
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(Dragon(), nullptr);
    Tap(LoongProps::Full);
    EXPECT_EQ(Shown(board->FullTimeText), Timer(LoongProps::kFullRow, 12));
    EXPECT_EQ(Data().Prop[3], 1);
    const int reach = LoongProps::FullReach(static_cast<int>(board->SampledData.List.size()), board->RangeIndex);
    EXPECT_EQ(Reach(), reach);
    EXPECT_FALSE(board->IsPause);
    RunFor(11.05);
    EXPECT_EQ(Shown(board->FullTimeText), Timer(LoongProps::kFullRow, 1));
    Tap(LoongProps::Full);
    EXPECT_EQ(Data().Prop[3], 1) << "nothing is spent while Full runs";
    EXPECT_TRUE(Toasted(Timer(LoongProps::kFullRow, 1)));
    RunFor(1);
    EXPECT_EQ(Shown(board->FullTimeText), "hidden");
    EXPECT_EQ(board->FullTime, -1);
    EXPECT_EQ(Reach(), game::ConfigMgr::AttackedDistance);
}

// A buff of a timer that runs overwrites it: buff 3 with 9 s of Full left leaves 5; buff 2 twice
// halves the normal speed, never a quarter, and the slow-down counts from the second.
TEST_F(PropsTest, ABuffOverwritesItsTimer) {
    Data().Prop = {0, 0, 0, 1};
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    game::Monster* dragon = Dragon();
    ASSERT_NE(dragon, nullptr);
    Tap(LoongProps::Full);
    RunFor(3.05);
    EXPECT_EQ(Shown(board->FullTimeText), Timer(LoongProps::kFullRow, 9));
    Props().Buff(3);
    EXPECT_EQ(Shown(board->FullTimeText), Timer(LoongProps::kFullRow, 5));
    RunFor(4);
    EXPECT_EQ(Shown(board->FullTimeText), Timer(LoongProps::kFullRow, 1));
    RunFor(1);
    EXPECT_EQ(Shown(board->FullTimeText), "hidden");

    Props().Buff(2);
    const float half = dragon->GetTimeDistance() * 0.5f;
    EXPECT_EQ(dragon->TimeDistance, half);
    RunFor(2);
    Props().Buff(2);
    EXPECT_EQ(dragon->TimeDistance, half);
    EXPECT_EQ(Shown(board->MonsterTimeText), Timer(LoongProps::kModerateRow, 5));
    RunFor(4);
    EXPECT_EQ(dragon->TimeDistance, half);
    RunFor(1);
    EXPECT_EQ(Shown(board->MonsterTimeText), "hidden");
    EXPECT_TRUE(dragon->IsUpdateTimeDistance) << "the normal speed rule is back";

    Props().Buff(5);
    EXPECT_TRUE(board->IsSpeedup);
    EXPECT_EQ(Shown(board->SpeedupTimeText), Timer(LoongProps::kSpeedupRow, 5));
    RunFor(5);
    EXPECT_FALSE(board->IsSpeedup);
}

// Behind an open panel a buff keeps the pause: the dragon stays and the turrets hold fire; its
// timer starts at once, and a retreat waits for the resume.
TEST_F(PropsTest, ABuffWhilePausedKeepsThePause) {
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    game::Monster* dragon = Dragon();
    ASSERT_NE(dragon, nullptr);
    RunFor(3);
    board->GamePause();
    dragon->Index = dragon->PathLength() - 10;  // near the role, where a retreat has a way back
    const int at = dragon->Index;
    for (const int buff : {2, 3, 5, 4}) Props().Buff(buff);
    RunFor(2);
    EXPECT_TRUE(board->IsPause);
    EXPECT_FALSE(board->IsCanAttacked);
    EXPECT_EQ(dragon->Index, at);
    EXPECT_EQ(Shown(board->SpeedupTimeText), Timer(LoongProps::kSpeedupRow, 3)) << "the timers run while paused";
    board->GameResume();
    EXPECT_TRUE(dragon->IsRetreating());
    EXPECT_FALSE(board->IsCanAttacked) << "turrets hold fire until the retreat stops";
    EXPECT_EQ(dragon->TargetRetreat, dragon->PathLength() - LoongProps::kRetreatBack);
}

// Insert opens the next locked slot; with all seven open it refuses and keeps the prop; with
// none left it opens the pick panel with play paused.
TEST_F(PropsTest, InsertOpensTheNextSlotOrRefuses) {
    Data().Prop = {2, 0, 0, 0};
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    board->UnlockTurret(0);
    board->UnlockTurret(1);
    Tap(LoongProps::Insert);
    EXPECT_EQ(board->UnlockList, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Data().Prop[0], 1);
    EXPECT_FALSE(board->IsPause);
    Tap(LoongProps::Insert);
    EXPECT_EQ(Data().Prop[0], 1);
    EXPECT_TRUE(Toasted(Row(LoongProps::kAllOpenRow)));

    Data().Prop = {0, 0, 0, 0};
    for (const auto prop : {LoongProps::Reduce, LoongProps::Change, LoongProps::Full}) {
        Tap(prop);
        EXPECT_TRUE(Active("LoongPickPanel")) << prop;
        EXPECT_TRUE(board->IsPause);
        mgr_->GetPanel("LoongPickPanel")->OnClickedCloseBtn();
        RunFor(0.5);
        EXPECT_FALSE(board->IsPause) << "closing the pick panel resumes play";
    }
}

// Reduce lifts the pieces over the overlay; the next tapped arrow, held in or not, becomes a
// missile that takes its shots' worth of its colour off the dragon.
TEST_F(PropsTest, ReduceSendsATappedPieceAsAMissile) {
    Data().Prop = {0, 1, 0, 0};
    game::LoongPanel* board = Open(Blocked());
    ASSERT_NE(board, nullptr);
    const int before = Segments(4);
    ASSERT_GE(before, 6);
    Tap(LoongProps::Reduce);
    EXPECT_TRUE(board->IsReduce);
    EXPECT_TRUE(board->Top->activeSelf());
    EXPECT_TRUE(board->IsPause);
    ASSERT_NE(board->PrefabParent->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(board->PrefabParent->GetComponent<engine::Canvas>()->sortingOrder(), LoongProps::kReduceSorting);
    engine::Node* piece = board->PrefabParent->Find("u205");
    ASSERT_NE(piece, nullptr);
    PanelsFixture::Tap(piece->GetComponent<game::PieceNormal>()->Icon->Path());
    EXPECT_FALSE(board->IsReduce);
    EXPECT_FALSE(board->Top->activeSelf());
    EXPECT_EQ(board->PrefabParent->GetComponent<engine::Canvas>(), nullptr);
    RunFor(4);
    EXPECT_EQ(Segments(4), before - 6);
    EXPECT_FALSE(board->IsPause) << "the elimination's end resumes play";
    EXPECT_EQ(Data().Prop[1], 0);
}

// With only parks and the belt left (no arrow stands on the board), every prop only toasts.
TEST_F(PropsTest, NoArrowLeftOnlyToasts) {
    Data().Prop = {1, 1, 1, 1};
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    for (game::PieceNormal* piece : board->Pieces()) engine::Node::DestroyImmediate(piece->node());
    for (const auto prop : {LoongProps::Insert, LoongProps::Reduce, LoongProps::Change, LoongProps::Full}) Tap(prop);
    EXPECT_EQ(Data().Prop, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(board->IsPause);
    EXPECT_TRUE(Toasted(Row(LoongProps::kNoPieceRow)));
}

// Goods from the pick panel: the count arrives whole, at most two icons fly; none for zero.
TEST_F(PropsTest, APickFlightAddsTheCountAndFliesTwo) {
    game::LoongPanel* board = Open();
    ASSERT_NE(board, nullptr);
    struct Case {
        int count, flying;
    };
    for (const Case c : {Case{5, 2}, Case{1, 1}, Case{0, 0}}) {
        const int before = Data().Prop[2];
        const int children = board->PrefabParent->childCount();
        Props().LoongPickAnimation(board->node()->position(), LoongProps::Change, c.count);
        EXPECT_EQ(Data().Prop[2], before + c.count);
        EXPECT_EQ(board->PrefabParent->childCount() - children, c.flying) << c.count;
        RunFor(1.5);
        EXPECT_EQ(board->PrefabParent->childCount(), children) << "the icons go back to the pool";
    }
    engine::Node* badge = board->node()->Find("Bottom/change/count");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<engine::Text>()->text(), "6");
}

}  // namespace
}  // namespace loong_panels_test
