/*
 * Taps the props and checks what each gives: currency, a longer running effect, shorter
 * cool-downs, or a choice of item. Most tests select and tap a prop, then look at the player data,
 * the other pieces and whether the prop is used up. The pick box differs, since it stays on the
 * board until an item is chosen. Its last test uses another fixture, because the choice is asked
 * for in a panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BoardFixture.h"
#include "GuideBoardFixture.h"
#include "board/PickBoxPanel.h"
#include "board/CheckerboardInfoBar.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "support/LogCapture.h"

namespace board_test {
namespace {

using game::PieceState;

game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }

class PropTest : public BoardFixture {
protected:
    game::PieceTapAction& Action() { return game::CheckerboardInfoBar::Of(*board_)->tapAction(); }
    void Tap(int cell) {
        board_->SetChooseIndex(cell);
        Action().Tap(*At(cell));
    }
    // The tapped piece is gone and nothing is selected any more.
    void ExpectUsedUp(int cell) const {
        EXPECT_EQ(At(cell), nullptr);
        EXPECT_EQ(board_->ChooseIndex, -1);
        for (const auto& saved : Player().PieceDataList) EXPECT_NE(saved.Index, cell) << "the board was stored";
    }
};

TEST_F(PropTest, CollectablesPayTheirCurrencyAndGoAway) {
    struct Case {
        int item;
        // A function and not a reference, so the field is looked up after Lay has set up the board
        // for the case.
        std::function<int&()> held;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        {101, []() -> int& { return Player().Gold; }, 10, 13},
        {112, []() -> int& { return Player().Diamond; }, 0, 8},
        {122, []() -> int& { return Player().Energy; }, 95, 125},  // beyond the cap of 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Lay({{8, c.item}});
        c.held() = c.before;
        Tap(8);
        EXPECT_EQ(c.held(), c.after);
        ExpectUsedUp(8);
    }
}

TEST_F(PropTest, InfiniteEnergyAndUnlimitedProductionExtendFromARunningEnd) {
    struct Case {
        int prop;
        int before;  // offset from now; 0 means not running
        int after;
    };
    // An effect that is not running starts from now, and a running one is extended from its end:
    // prop 155 adds 60 seconds, so 30 left become 90. Prop 174 adds 1800 and also sets
    // IsUnlimited, which is cleared before each case.
    for (const Case& c : std::vector<Case>{{155, 0, 60}, {155, 30, 90}, {174, 0, 1800}, {174, 100, 1900}}) {
        SCOPED_TRACE(testing::Message() << c.prop << " from " << c.before);
        Lay({{4, c.prop}});
        int& end = c.prop == 155 ? Player().InfiniteEnergyTime : Player().UnlimitedTime;
        Player().IsUnlimited = false;
        end = c.before ? now_ + c.before : 0;
        Tap(4);
        EXPECT_EQ(end, now_ + c.after);
        EXPECT_EQ(Player().IsUnlimited, c.prop == 174);
        ExpectUsedUp(4);
    }
}

TEST_F(PropTest, UnlimitedProductionEndsEveryRunningCoolDown) {
    Lay({{0, 174}, {1, 1003, PieceState::Burial}, {2, 1101, PieceState::Burial}});
    At(1)->SetPieceDataTime(600);
    At(2)->SetPieceDataTime(900);
    Tap(0);
    // The clock has not moved, so the two timers end because of the prop and not by running out.
    RunFrames(1);
    EXPECT_EQ(At(1)->Data.Status, PieceState::Normal);
    EXPECT_EQ(At(2)->Data.Status, PieceState::Normal);
}

TEST_F(PropTest, AccelerationReachesNearPiecesFirstAndSkipsBoxedAndLockedOnes) {
    // Prop at 0; cells 1 (one step), 5 (five steps), 14 (two steps, boxed), 7 (one step, locked).
    Lay({{0, 153}, {1, 1003, PieceState::Burial}, {5, 1101, PieceState::Burial}, {14, 1003, PieceState::Boxed},
         {7, 1102, PieceState::Disable}});
    // All four get the same end time, so a changed value shows which pieces were reached. Each one
    // reached loses 3600 of its 7200 seconds.
    for (int cell : {1, 5, 14, 7}) At(cell)->SetPieceDataTime(7200);
    Tap(0);
    ExpectUsedUp(0);
    RunFor(0.2);
    EXPECT_EQ(At(1)->Data.Time, now_ + 3600);
    EXPECT_EQ(At(5)->Data.Time, now_ + 7200) << "0.4 s away";
    // Makes 0.6 seconds in all, past the 0.4 that cell 5 needs. RunFor plays frames without moving
    // now_, so the end times can still be compared with it.
    RunFor(0.4);
    EXPECT_EQ(At(5)->Data.Time, now_ + 3600);
    EXPECT_EQ(At(14)->Data.Time, now_ + 7200);
    // As near as cell 1, but locked, so it is passed over.
    EXPECT_EQ(At(7)->Data.Time, now_ + 7200);
}

TEST_F(PropTest, APickBoxBecomesTheChosenItem) {
    Lay({{9, 180}});
    Tap(9);
    // The tap alone does not use up the pick box.
    ASSERT_NE(At(9), nullptr);

    Player().PieceTypeData.clear();
    // Makes the choice directly, without the panel. The list was emptied just before, so the
    // single entry checked below comes from this call.
    Action().PickBoxChangeOtherPiece(*At(9), 1101);
    EXPECT_EQ(ItemAt(9), 1101);
    EXPECT_EQ(At(9)->Data.OutputTime, now_) << "a producer starts regaining charges";
    ASSERT_EQ(Player().PieceTypeData.size(), 1u);
    EXPECT_EQ(Player().PieceTypeData[0].Level, 1);
    bool stored = false;
    for (const auto& saved : Player().PieceDataList) stored = stored || (saved.Index == 9 && saved.ItemId == 1101);
    EXPECT_TRUE(stored);

    Lay({{9, 180}});
    // Must exist before the call whose message it is to catch.
    testing_support::LogCapture log;
    Action().PickBoxChangeOtherPiece(*At(9), 99999);
    EXPECT_EQ(ItemAt(9), 180) << "an offer without a row leaves the pick box";
    EXPECT_TRUE(log.Contains("99999"));
}

// The tap asks the player through the pick box panel, which the game's canvas shows.
class PickBoxTapTest : public GuideBoardFixture {};

TEST_F(PickBoxTapTest, APickBoxAsksForTheChoice) {
    Open({{9, 180}});
    board_->SetChooseIndex(9);
    game::CheckerboardInfoBar::Of(*board_)->tapAction().Tap(*board_->Pieces.Find(9));
    RunFrames(1);
    // The cast gives null both for no panel and for a panel of another type, and the check below
    // stops the test in either case.
    const auto* panel = dynamic_cast<const game::PickBoxPanel*>(mgr().GetPanel("PickBoxPanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Info, nullptr);
    EXPECT_EQ((std::vector<int>{panel->Index, panel->Info->Id}), (std::vector<int>{9, 180}));
}

}  // namespace
}  // namespace board_test
