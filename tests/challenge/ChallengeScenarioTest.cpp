/*
 * Plays the challenge track through the booted game: a prepared save goes in, then HUD gold
 * changes, taps and panel handlers drive it. Results are read from the live player record, the
 * panels and, where persistence matters, the stored save. The activity schedule and the save have
 * to be in place before Boot. The base fixture serves a running track, while the derived one
 * serves an ended activity and can restart the game on what was stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ChallengeData.h"
#include "core/data/PlayerData.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "game/Game.h"
#include "events/challenge/ChallengeItem.h"
#include "events/challenge/ChallengePanel.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/NodeLookup.h"

namespace {

constexpr int kChallenge = 1034;

// The shipped level 0: targets 300, 800, 1500, 2500, 4000; tiers 0 and 2 pay item 120.
class ChallengeScenarioTest : public testing_support::GameTest {
protected:
    // RecordOf yields a reference into the save, so the assignments below change the object that
    // is returned. The code ties the record to edition 1034_1, and got keeps the order in which
    // tiers were received.
    static game::PlayerData Save(bool paid, int points, std::vector<int> got = {}) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        save.Level = 8;  // the schedule's level gate
        game::ChallengeData& challenge = game::RecordOf(save.ChallengeData);
        challenge.Code = "1034_1";
        challenge.IsStart = false;
        challenge.IsPay = paid;
        challenge.Count = points;
        challenge.Get = std::move(got);
        return save;
    }
    // A reference to the running player's record, looked up on each call, so tests can write
    // points into it and still reach the current record after a restart.
    static game::ChallengeData& Challenge() { return game::RecordOf(game::Player().ChallengeData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static game::ChallengePanel* Panel() { return dynamic_cast<game::ChallengePanel*>(Mgr()->GetPanel("ChallengePanel")); }
    // Rows come in child order, which is the display order, so rows[0] is the top row and not
    // necessarily tier 0. Inactive children are skipped. The panel must exist, since the pointer
    // is used unchecked.
    static std::vector<game::ChallengeItem*> Rows() {
        std::vector<game::ChallengeItem*> rows;
        for (const auto& child : Panel()->Content->children())
            if (auto* row = child->GetComponent<game::ChallengeItem>(); row && child->activeSelf()) rows.push_back(row);
        return rows;
    }
    // The save has to be stored before Boot reads it, and the start pop-ups are closed once scene
    // 1 is active, so they do not stand in the way of later taps. False means the scene did not
    // come within the limit.
    bool Start(const game::PlayerData& save) {
        PutSave(save.ToString());
        Boot();
        if (!RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30)) return false;
        CloseStartPopUps();
        return true;
    }
    // ChestData holds one id per piece, so the number of matching entries is the number of pieces
    // owned.
    static long Item120() {
        const auto& chest = game::Player().ChestData;
        return std::count(chest.begin(), chest.end(), 120);
    }
    // True needs a mask that exists and is hidden; a missing one does not count as down.
    bool MaskDown() const { return Mgr()->TopMask && !game::NodeLookup::IsShown(Mgr()->TopMask); }
};

TEST_F(ChallengeScenarioTest, GoldGainsCountLocksFallOnTheUnlockAndAReceivedTierPaysOnceAndMovesLast) {
    KeepActivities({kChallenge});
    ASSERT_TRUE(Start(Save(false, 0)));
    const std::string button = EventButtonPath(kChallenge);
    ASSERT_FALSE(button.empty()) << "the track runs for a level 8 player";
    game::Interface* hud = game::Interface::getInstance();
    Challenge().Count = 0;  // what the start itself paid in gold
    hud->ChangeGold(250, true, false, false, true);
    hud->ChangeGold(-100, true, false, false, true);
    // Only the third argument sets this apart from a counted gain. Were it counted the total would
    // be 750, and were the spend above subtracted it would be 150.
    hud->ChangeGold(500, true, true, false, true);
    EXPECT_EQ(Challenge().Count, 250) << "a spend and an undo's gold are no points";
    EXPECT_FALSE(game::NodeLookup::IsShown(hud->ChallengeTip));
    // 250 + 60 = 310 passes the first target of 300 but not the second of 800, hence a tip of 1.
    hud->ChangeGold(60, true, false, false, true);
    ASSERT_TRUE(game::NodeLookup::IsShown(hud->ChallengeTip)) << "tier 0 (300) is reached";
    EXPECT_EQ(hud->ChallengeCountText->text(), "1");

    Run("tap " + button + "\nwait 1");
    ASSERT_TRUE(Mgr()->IsPanelActive("ChallengePanel"));
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (game::ChallengeItem* row : rows) EXPECT_TRUE(game::NodeLookup::IsShown(row->Lock)) << "unpaid: every row is locked";
    EXPECT_EQ(rows[0]->Index, 0);
    ASSERT_TRUE(game::NodeLookup::IsShown(rows[0]->Btn)) << "the reached tier comes first, with its button";
    // Both are taken before the unlock, so the later checks cover the unlock and the tier payment
    // together.
    const int gold = game::Player().Gold;
    const long chests = Item120();
    rows[0]->OnClickedReceiveBtn();
    ASSERT_TRUE(RunUntil([] { return Challenge().IsPay; }, 5)) << "without the unlock the button buys it";
    EXPECT_TRUE(Challenge().Get.empty()) << "the unlock pays no tier by itself";
    EXPECT_FALSE(game::NodeLookup::IsShown(Panel()->Btn));
    ASSERT_TRUE(RunUntil([this] { return MaskDown(); }, 5)) << "the locks fall and the mask comes down";
    for (game::ChallengeItem* row : Rows()) EXPECT_FALSE(game::NodeLookup::IsShown(row->Lock));

    rows = Rows();
    // The two calls run with no frame between them, so the first must record the tier at once.
    // Otherwise Get would hold tier 0 twice and item 120 would rise by 2.
    rows[0]->OnClickedReceiveBtn();
    rows[0]->OnClickedReceiveBtn();
    EXPECT_EQ(Challenge().Get, std::vector<int>{0}) << "a second tap pays nothing more";
    EXPECT_EQ(game::Player().Gold, gold);
    EXPECT_EQ(Item120(), chests + 1) << "tier 0 pays one item 120";
    EXPECT_EQ(rows[0]->node()->GetSiblingIndex(), 4) << "the received row goes last";
    EXPECT_FALSE(game::NodeLookup::IsShown(hud->ChallengeTip));
    Run("wait 1");
    EXPECT_EQ(Saved().ChallengeData->Get, std::vector<int>{0}) << "recorded with its payment";
}

TEST_F(ChallengeScenarioTest, TheLastTargetQueuesThePanelOnceNotAfterEveryLaterGain) {
    KeepActivities({kChallenge});
    ASSERT_TRUE(Start(Save(true, 0)));
    game::Interface* hud = game::Interface::getInstance();
    // Ten points short of the last target, so the gain of 20 crosses 4000 in one step.
    Challenge().Count = 3990;
    // The gain commits nothing itself: an order's gold and the rest it pays go in one save.
    int commits = 0;
    // The hook counts commits and returns true each time. It holds a reference to a local, so it
    // is removed right after the gain.
    engine::Prefs::SetBeforeCommitForTests([&commits] { return ++commits > 0; });
    hud->ChangeGold(20, true, false, false, true);
    engine::Prefs::SetBeforeCommitForTests(nullptr);
    EXPECT_EQ(commits, 0);
    ASSERT_TRUE(WaitForPanel("ChallengePanel", 5)) << "the complete pop-up, at the player's next step";
    EXPECT_FALSE(Challenge().IsPop);
    game::PlayerDataManager::Save();
    const auto stored = engine::Json::Parse<game::PlayerData>(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(stored && stored->ChallengeData);
    EXPECT_FALSE(stored->ChallengeData->IsPop) << "the pop-up's flag goes with the next save";
    Panel()->OnClickedCloseBtn();
    RunFor(1);
    // The count goes from 4010 to 4030 and the track is still complete, so completeness alone must
    // not queue the panel again. The queue is checked as well, because a waiting panel would not
    // be active yet.
    hud->ChangeGold(20, true, false, false, true);
    RunFor(2);
    EXPECT_FALSE(Mgr()->IsPanelActive("ChallengePanel"));
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("ChallengePanel"));
}

class ChallengeEndScenarioTest : public ChallengeScenarioTest {
protected:
    void SetUp() override {
        ChallengeScenarioTest::SetUp();
        KeepActivities({kChallenge});
        ServeEndedActivity(kChallenge);
    }
    // PutSave is not called again, so the second run starts from what the first one stored;
    // callers wait a moment beforehand to let the save go out. The host is shut down before it is
    // released, and engine and game state are cleared before the new Boot.
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
};

TEST_F(ChallengeEndScenarioTest, APaidEndPaysTheReachedTiersOfOneItemAsOneEntryOnceAndDoesNotComeBack) {
    // 1600 points reach targets 300, 800 and 1500 but not 2500. With tier 1 already received,
    // tiers 0 and 2 are owed, one item 120 apiece.
    PutSave(Save(true, 1600, {1}).ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("ChallengePanel")) << "the end pop-up";
    const auto chests = Item120();
    Panel()->OnClickedHideBtn();
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5));
    auto* shown = dynamic_cast<game::GetPiecePanel*>(Mgr()->GetPanel("GetPiecePanel"));
    ASSERT_NE(shown, nullptr);
    int entries = 0;
    for (const auto& row : shown->Content->children()) entries += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(entries, 1) << "tiers 0 and 2 both pay item 120: one entry";
    EXPECT_EQ(Item120(), chests + 2);
    EXPECT_FALSE(Challenge().IsEnd);
    // Newly paid tiers are appended behind the earlier one, so the list follows receipt and is not
    // sorted.
    EXPECT_EQ(Challenge().Get, (std::vector<int>{1, 0, 2}));
    shown->OnClickedCloseBtn();
    EXPECT_TRUE(RunUntil([] { return !Mgr()->IsPanelActive("ChallengePanel"); }, 5)) << "the reward's close closes the track";
    Run("wait 1");
    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(5);
    EXPECT_FALSE(Mgr()->IsPanelActive("ChallengePanel")) << "paid once: the end does not open again";
    EXPECT_EQ(Challenge().Get.size(), 3u);
    EXPECT_EQ(Item120(), chests + 2);
}

TEST_F(ChallengeEndScenarioTest, AnUnpaidEndPaysNothingAndTheNextEditionKeepsTheLevel) {
    PutSave(Save(false, 1600).ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("ChallengePanel"));
    const int gold = game::Player().Gold;
    Panel()->OnClickedHideBtn();
    RunFor(1);
    EXPECT_FALSE(Mgr()->IsPanelActive("GetPiecePanel"));
    EXPECT_FALSE(Mgr()->IsPanelActive("ChallengePanel"));
    EXPECT_TRUE(Challenge().Get.empty());
    EXPECT_FALSE(Challenge().IsEnd);
    EXPECT_EQ(game::Player().Gold, gold);
    Run("wait 1");
    // Replaces the ended schedule before the restart. The code 1034_2 differs from the stored
    // 1034_1, so the record starts over and its 1600 points become 0; the new window runs from a
    // minute ago to a week ahead.
    ServeActivity(kChallenge, [](nlohmann::json& entry) {
        entry["activity_param"] = "8,1034_2";
        entry["start_time"] = "now-60";
        entry["end_time"] = "now+604800";
    });
    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    EXPECT_EQ(Challenge().Code, "1034_2");
    EXPECT_EQ(Challenge().Level, 0) << "an unpaid edition keeps the level";
    EXPECT_EQ(Challenge().Count, 0);
}

}  // namespace
