/*
 * Plays the Peak event on a booted game: each test writes a save, boots, then drives the panels,
 * the top bar or the store and reads back the player's state and the requests sent. The race
 * record in the save picks the situation: a default record leads to the start pop-up, IsStart
 * false means a race under way, and an older mission id means a race that must be paid out first.
 * After the boot the tests read the live player's record through Peak(), not the save they wrote.
 * Frames have to run between an action and a check on anything animated, queued or answered by the
 * server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PeakData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Scenes.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRewardPanel.h"
#include "events/peak/PeakStorePanel.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/InfiniteSlidingView.h"
#include "ui/NodeLookup.h"

namespace {

// The local server's story ends at mission 6031 and its Peak rivals are the 200 rows of its
// "0" team, the best with 6000 points.
constexpr int kLastMission = 6031;
constexpr const char* kJoin = "/tkv1/ActivityTeam/joinWithBeat";

// The shared steps are a save ready for a race and lookups that return null or an empty string
// when a panel, node or text is missing, so a failed lookup ends in a failed check and not in a
// crash.
class PeakScenarioTest : public testing_support::GameTest {
protected:
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        // The race belongs to the end of the story, so the save has to stand at the last mission
        // for it to start.
        save.MissionData->MissionId = kLastMission;
        save.PeakData = std::make_shared<game::PeakData>();
        return save;
    }
    // The record is looked up at every call, so a check made after the game has moved on to a new
    // race does not depend on a reference taken before.
    static game::PeakData& Peak() { return game::RecordOf(game::Player().PeakData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    template <class P>
    static P* Panel(const std::string& name) {
        // A panel that exists but is not active counts as missing here; null can therefore mean
        // closed or of another class.
        return Mgr()->IsPanelActive(name) ? dynamic_cast<P*>(Mgr()->GetPanel(name)) : nullptr;
    }
    static std::string TextOf(engine::Node* root, const char* path) {
        // An empty result can also mean that the path or the text component was not found, so
        // comparing with "" does not prove that a label is there.
        engine::Node* n = root ? root->Find(path) : nullptr;
        const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::string LastJoinBody() const {
        // The newest request is the one of interest, because a join goes out at the start of the
        // race and again when points are added.
        const auto joins = RequestsTo(kJoin);
        return joins.empty() ? std::string() : joins.back().body;
    }
};

TEST_F(PeakScenarioTest, AtTheLastMissionTheRaceStartsShowsTheServersRankingAndOrderCoinsBecomePoints) {
    KeepActivities({});
    PutSave(Save().ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("PeakStartPanel")) << "the start pop-up";
    // The flag is already down while the pop-up is still open, so the race counts as begun before
    // the player closes it.
    EXPECT_FALSE(Peak().IsStart);
    EXPECT_EQ(Peak().MissionId, kLastMission);
    Mgr()->GetPanel("PeakStartPanel")->OnClickedCloseBtn();
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("PeakNoticePanel"); }, 5)) << "the first start explains the race";
    Mgr()->GetPanel("PeakNoticePanel")->OnClickedCloseBtn();
    // The ranking comes after the server's answer to the join, hence the longer wait than for the
    // notice before it.
    ASSERT_TRUE(RunUntil([] { return Panel<game::PeakPanel>("PeakPanel") != nullptr; }, 10)) << "the ranking after a join";
    auto* ranking = Panel<game::PeakPanel>("PeakPanel");
    EXPECT_EQ(TextOf(ranking->One, "name"), engine::RichText::Escape("Ash1")) << "the fixture's best rival";
    EXPECT_EQ(TextOf(ranking->One, "count"), "6000");
    // The first place's merge items (122, 112: the last of three levels each) read their level on
    // a badge; its diamonds have none.
    for (const auto& [slot, level] : std::vector<std::pair<std::string, std::string>>{{"icon1", ""}, {"icon2", "3"}, {"icon3", "3"}}) {
        engine::Node* badge = ranking->One->Find(slot + "/level");
        ASSERT_NE(badge, nullptr) << slot;
        EXPECT_EQ(badge->activeInHierarchy(), !level.empty()) << slot;
        if (!level.empty()) {
            EXPECT_EQ(TextOf(badge, "text"), level) << slot;
        }
    }
    ASSERT_TRUE(game::NodeLookup::IsShown(ranking->View));
    EXPECT_EQ(ranking->Content->mCount, 150u) << "201 places: the podium, then ranks 4 to 153";
    EXPECT_EQ(Peak().Ranking, 201) << "the server's current_user_act_ranking: the new player is last";
    // With 200 rivals the new player is 201st, beyond the list's last row at 153, so the place is
    // read from the panel's separate Item row.
    EXPECT_EQ(TextOf(ranking->Item, "rank"), "201");
    EXPECT_TRUE(Mgr()->GuidePanelStatus()) << "the ranking's first tutorial step";
    Mgr()->CloseGuidePanel();
    ranking->OnClickedCloseBtn();
    RunFor(2);

    game::Interface* hud = game::Interface::getInstance();
    ASSERT_TRUE(game::NodeLookup::IsShown(hud->PeakBtn)) << "the race runs";
    const int gold = game::Player().Gold;
    // Joining the race has already sent a request, so the wait below looks for a higher count than
    // this one and not just for any request.
    const size_t joins = RequestsTo(kJoin).size();
    hud->ChangeGold(35, true, false, true, true);  // an order's coins, as the board hands them in
    EXPECT_EQ(game::Player().Gold, gold) << "order coins are Peak points while the race runs";
    EXPECT_EQ(Peak().Count, 35);
    ASSERT_TRUE(RunUntil([&] { return RequestsTo(kJoin).size() > joins; }, 5)) << "the points go to the server";
    EXPECT_NE(LastJoinBody().find("\"user_current_integral\":35"), std::string::npos) << LastJoinBody();
    // The team is the mission id times 1000, as PeakRules::Team works it out: 6031 gives 6031000.
    EXPECT_NE(LastJoinBody().find("\"team_id\":6031000"), std::string::npos) << LastJoinBody();
    RunFor(1);
    EXPECT_EQ(hud->PeakCountText->text(), "35");

    // The top bar's button opens the ranking again, with the points the server now holds.
    const std::string path = hud->PeakBtn->Path();
    // The script names the button from GameCanvas down, so whatever the path holds above that is
    // cut off. If the name were not in the path, substr would throw.
    Run("close *\ntap " + path.substr(path.find("GameCanvas")) + "\nwait 2");
    // The panel is asked for again and not read through the old pointer, so the check also proves
    // that the tap brought it up.
    ranking = Panel<game::PeakPanel>("PeakPanel");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(TextOf(ranking->Item, "count"), "35");
    EXPECT_LT(Peak().Ranking, 201) << "35 points pass the rivals with none";

    // A script opens the ranking the same way.
    Run("close *\nopen PeakPanel\nwait 2");
    EXPECT_NE(Panel<game::PeakPanel>("PeakPanel"), nullptr);
}

TEST_F(PeakScenarioTest, TheStoreSellsTwentyPointsFirstFreeThenForGoldAndTooLittleGoldBuysNothing) {
    KeepActivities({});
    game::PlayerData save = Save();
    // A race under way with its tutorial seen. The mission id matches the story's last one, so the
    // record is not taken for an older race that has to be paid and replaced.
    save.PeakData->IsStart = false;
    save.PeakData->IsGuide = false;
    save.PeakData->MissionId = kLastMission;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    // Exactly enough for one paid buy: the first costs 0, the second 20, and the third would cost
    // 22.
    game::Player().Gold = 20;
    Mgr()->ShowPeakStorePanel();
    auto* store = Panel<game::PeakStorePanel>("PeakStorePanel");
    ASSERT_NE(store, nullptr);
    Mgr()->CloseGuidePanel();
    store->OnClickedBuyBtn();
    EXPECT_EQ(Peak().BuyCount, 1);
    EXPECT_EQ(Peak().Count, 20);
    EXPECT_EQ(game::Player().Gold, 20) << "the first is free";
    RunFor(1);
    // The count, points and gold change during the click itself; the label is read a second later
    // and then shows the next price, Price(1) = 20.
    EXPECT_EQ(store->BtnText->text(), "<sprite=0> 20");
    store->OnClickedBuyBtn();
    EXPECT_EQ(game::Player().Gold, 0) << "gold at the price buys";
    EXPECT_EQ(Peak().Count, 40);
    RunFor(1);
    // With 0 gold against Price(2) = 22 the click has to leave the buy count, the points and the
    // gold as they are.
    store->OnClickedBuyBtn();
    EXPECT_EQ(Peak().BuyCount, 2) << "one short of 22: nothing";
    EXPECT_EQ(Peak().Count, 40);
    EXPECT_EQ(game::Player().Gold, 0);
}

// A buy flies twenty medals into the medal, input waiting for them; then the goods come back
// and every medal has gone back to its pool.
TEST_F(PeakScenarioTest, ABuyFliesTwentyMedalsAndGivesInputBackAfterTheLast) {
    KeepActivities({});
    game::PlayerData save = Save();
    save.PeakData->IsStart = false;
    save.PeakData->IsGuide = false;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    Mgr()->ShowPeakStorePanel();
    auto* store = Panel<game::PeakStorePanel>("PeakStorePanel");
    ASSERT_TRUE(store && store->MedalParent && store->Gift);
    Mgr()->CloseGuidePanel();
    RunFor(1);
    store->OnClickedBuyBtn();
    // Only active children are counted, so medals that lie inactive under the parent are not taken
    // for flying ones.
    const auto flying = [store] {
        int n = 0;
        for (const auto& child : store->MedalParent->children()) n += child->activeSelf();
        return n;
    };
    int most = 0;
    // The first second is sampled frame by frame and the highest count kept, because a single
    // reading could miss the moment when several medals are in the air. A peak above 1 means that
    // flights overlap.
    for (int frame = 0; frame < 60; ++frame) {
        RunFor(1.0 / 60);
        most = std::max(most, flying());
    }
    EXPECT_GT(most, 1) << "the medals fly one after another";
    EXPECT_TRUE(Mgr()->TopMask->activeSelf()) << "input waits for the medals";
    // After one second input is still blocked; four more leave time for the last medal to land and
    // the mask to lift.
    RunFor(4);
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(Mgr()->TopMask->activeSelf());
    // Whatever scaling the flight does must end at these sizes, or repeated buys would leave the
    // gift or the medal at a wrong size.
    EXPECT_FLOAT_EQ(store->Gift->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(store->Medal->localScale().x, 0.25f);
    EXPECT_EQ(store->CountText->text(), "20");
}

TEST_F(PeakScenarioTest, ARaisedMissionCapPaysTheOldRaceOnceBeforeItsRecordIsReplaced) {
    KeepActivities({});
    game::PlayerData save = Save();
    game::PeakData& old = game::RecordOf(save.PeakData);
    old.MissionId = 6020;  // the race of the story before the server's update
    old.IsStart = false;
    old.IsGuide = false;
    old.Count = 4100;
    old.Ranking = 40;
    PutSave(save.ToString());
    // Counted in the save and not in the booted player, because the reward is already in the chest
    // when the wait for the panel returns.
    const long before = std::count(save.ChestData.begin(), save.ChestData.end(), 170);
    Boot();
    ASSERT_TRUE(WaitForPanel("PeakRewardPanel")) << "the old race's reward";
    const auto ranks = RequestsTo("/tkv1/ActivityTeam/getBeatListData");
    ASSERT_FALSE(ranks.empty());
    EXPECT_NE(ranks.back().body.find("\"team_id\":6020000"), std::string::npos) << "the team the old race joined";
    // This is a reference to the live chest, so the second count, after the panel has closed,
    // would see a payment made twice.
    const auto& chest = game::Player().ChestData;
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 170) - before, 2) << "4100 points: two bonus items";
    // The order matters: the payout is worked out from the old record's 4100 points (4100 / 2000
    // gives two items), which a replacement made first would have wiped.
    EXPECT_EQ(Peak().MissionId, kLastMission) << "the new race's record, once the old one is paid";
    EXPECT_EQ(Peak().Count, 0);
    EXPECT_FALSE(Peak().IsGuide) << "the tutorial flag stays";
    auto* reward = Panel<game::PeakRewardPanel>("PeakRewardPanel");
    ASSERT_TRUE(reward && reward->Scene && reward->TitleText);
    EXPECT_LT(reward->TitleText->color().a, 1.0f) << "the title fades in after the scene";
    RunFor(1.5);
    EXPECT_FLOAT_EQ(reward->TitleText->color().a, 1.0f);
    EXPECT_FLOAT_EQ(reward->Scene->color().a, 1.0f) << "the scene shows once the panel stands";
    EXPECT_FALSE(Mgr()->TopMask->activeSelf()) << "input comes back";
    Mgr()->GetPanel("PeakRewardPanel")->OnClickedCloseBtn();
    RunFor(2);
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 170) - before, 2) << "paid once";
    // An entry left in the queue could bring the reward panel up a second time.
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("PeakRewardPanel"));
}

TEST_F(PeakScenarioTest, WithOneSecondLeftTheButtonShowsAndAtTheEndItHidesAndTheRewardIsQueued) {
    KeepActivities({});
    game::PlayerData save = Save();
    save.PeakData->IsStart = false;
    save.PeakData->IsGuide = false;
    save.PeakData->MissionId = kLastMission;
    save.PeakData->Count = 2500;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    game::Interface* hud = game::Interface::getInstance();
    const int end = game::UtilTools::getInstance().GetNextUpdateTime();
    // The moment is passed in, so the test can step over the end of the race without waiting for
    // the clock: end - 1 leaves one second, end leaves none.
    game::PeakEvent::UpdatePeakTime(*hud, end - 1);
    EXPECT_TRUE(game::NodeLookup::IsShown(hud->PeakBtn));
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("PeakRewardPanel"));
    game::PeakEvent::UpdatePeakTime(*hud, end);
    EXPECT_FALSE(game::NodeLookup::IsShown(hud->PeakBtn));
    EXPECT_TRUE(Mgr()->bulletBoxes().Contains("PeakRewardPanel"));
    EXPECT_TRUE(Peak().IsEnd) << "owed until its panel has paid";
    // Taken after the panel is queued and before it opens. A payment made at queueing would
    // already be in this count, and the difference of 1 expected below would come out as 0.
    const long before = std::count(game::Player().ChestData.begin(), game::Player().ChestData.end(), 170);
    ASSERT_TRUE(WaitForPanel("PeakRewardPanel", 10));
    EXPECT_FALSE(Peak().IsEnd) << "paid and cleared as the panel opens";
    const auto& chest = game::Player().ChestData;
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 170) - before, 1) << "2500 points: one bonus item";
    Mgr()->GetPanel("PeakRewardPanel")->OnClickedCloseBtn();
    // A later tick finds IsEnd cleared by the payout, so it must not queue the panel again.
    game::PeakEvent::UpdatePeakTime(*hud, end + 5);
    RunFor(1);
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("PeakRewardPanel")) << "once per race";
}

}  // namespace
