/*
 * Plays the pinball event inside the booted game, from a stored player to the record saved
 * afterwards. Each test prepares the schedule and the save first and boots after that, then waits
 * for the scene with index 1 before it looks for panels. Taps go through node paths as a player's
 * would, while the live record and the saved one are checked separately. The end tests replace the
 * schedule that the base fixture serves with one holding a single event and a chosen end time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PinballData.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "events/pinball/PinballStartPanel.h"
#include "ui/NodeLookup.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The edition code 1039_2 in this string is what the tests compare with the record's Code, so the
// two have to change together.
constexpr const char* kParam = "1,1039_2,1,13,9,3";
constexpr const char* kStart = "GameCanvas/panelParent/PinballStartPanel/bg/Btn";
constexpr const char* kKnob = "GameCanvas/panelParent/PinballPanel/bg/Btn";

// A player past the tutorials, from an earlier edition of the table whose record the new one
// replaces (keeping the tutorial seen).
game::PlayerData Player() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 1;
    player.MissionData->MissionId = 6001;
    game::PinballData& pinball = *player.PinballData;
    // This code differs from the served one, so the boot starts a new record: the 40 balls and 300
    // points set here must not survive it.
    pinball.Code = "1039_1";
    pinball.IsGuide = false;
    pinball.Count = 40;
    pinball.New = 300;
    return player;
}

class PinballScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServeActivityParam(Id(game::Activity::Pinball), kParam);
    }
    // Looks the record up at each call, so a check made after the boot sees the record in use
    // then.
    static game::PinballData& Data() { return game::RecordOf(game::PlayerDataManager::playerData().PinballData); }
};

// Only the table runs, this edition, the player well into its track with five balls left.
class PinballEndScenarioTest : public PinballScenarioTest {
protected:
    void Serve(const char* end) {
        const auto file = dir_ / "fixtures" / "activities.json";
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        // Drops every other event, so none of them can add its own pop-ups or buttons to the run.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const nlohmann::json& e) { return e.at("activity_number") != Id(game::Activity::Pinball); }),
                   list.end());
        // The stream is a temporary: the file is written and closed at the end of this statement,
        // before ServeActivity runs.
        std::ofstream(file) << schedule.dump();
        ServeActivity(Id(game::Activity::Pinball), [end](nlohmann::json& entry) {
            entry["activity_param"] = kParam;
            entry["end_time"] = end;
        });
    }
    static game::PlayerData Save(int points, std::vector<int> paid) {
        game::PlayerData player = Player();
        game::PinballData& pinball = *player.PinballData;
        // The code equals the served edition, so points, balls and paid levels are kept through
        // the boot instead of being replaced.
        pinball.Code = "1039_2";
        pinball.IsStart = false;
        // Five balls at ten energy each make the 50 energy that both end tests expect.
        pinball.Count = 5;
        pinball.New = points;
        pinball.Get = std::move(paid);
        return player;
    }
    // Runs until the end pop-up shows, meeting whatever else the start brings as a player does.
    game::PinballStartPanel* WaitForTheEnd() {
        if (!WaitForPanel(game::PinballEvent::kStartPanel)) return nullptr;
        // The cast gives null for a panel of another type, so callers assert the result before
        // using it.
        return dynamic_cast<game::PinballStartPanel*>(game::CanvasMgr::getInstance()->GetPanel(game::PinballEvent::kStartPanel));
    }
};

// The end pop-up of a run out of time turns the balls left into energy, once, in the save.
TEST_F(PinballEndScenarioTest, TheTopBarsEndStepOpensTheEndPopUpThatPaysTheBallsLeft) {
    // An end time one minute in the past makes the event already over at the boot.
    Serve("now-60");
    PutSave(Save(300, {0, 1, 2, 3, 4}).ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::PinballStartPanel* end = WaitForTheEnd();
    ASSERT_NE(end, nullptr) << "the end step queues the end pop-up";
    // The start and the end of the event share one panel, so its name alone proves nothing; the
    // shown EndObj tells that this is the end.
    EXPECT_TRUE(game::NodeLookup::IsShown(end->EndObj));
    EXPECT_TRUE(Data().IsEnd) << "the end stays until the pop-up pays";
    // Read after the boot and just before the tap, so the difference holds only what the pop-up
    // pays.
    const int energy = game::Player().Energy;
    Run(std::string("tap ") + kStart + "\nwait 2");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.Energy, energy + 50) << "ten energy per ball";
    // The flag has to fall in the same saved record as the energy, otherwise the end would still
    // be pending after it was paid.
    EXPECT_FALSE(saved.PinballData->IsEnd);
    EXPECT_FALSE(game::CanvasMgr::getInstance()->IsPanelActive(game::PinballEvent::kStartPanel));
}

// The payout that completes the track shows the last level's rewards; the event ends, and its
// pop-up opens, only once that panel has closed and paid.
TEST_F(PinballEndScenarioTest, TheEarlyEndWaitsForTheLastLevelsPanelAndThenPays) {
    // The end lies a week ahead, so only the completed track can end the event here.
    Serve("now+604800");
    const auto& rows = game::PinballEvent::Configs().List;
    const int all = game::PinballRules::AllCount(rows);
    const int last = static_cast<int>(rows.size()) - 1;
    std::vector<int> paid;
    // Marks every level but the last as paid. With the total one point short of the whole track,
    // the next payout makes exactly one level due.
    for (int level = 0; level < last; ++level) paid.push_back(level);
    PutSave(Save(all - 1, paid).ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    const std::string button = EventButtonPath(Id(game::Activity::Pinball));
    ASSERT_FALSE(button.empty()) << "one level is left";
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    game::PinballPanel* table = game::PinballEvent::ShowingPanel(*mgr);
    ASSERT_NE(table, nullptr);
    const int gold = game::Player().Gold;
    // Calling this directly stands in for a played ball. One point is enough to reach the end of
    // the track.
    table->GetReward(1);
    ASSERT_TRUE(RunUntil([mgr] { return mgr->IsPanelActive("GetPiecePanel"); }, 10)) << "the last level's rewards show";
    // Leaves the rewards open for a while, so an end pop-up that did not wait for them would show
    // up. The end is already marked, yet the last level is still missing from the paid list.
    RunFor(3);
    EXPECT_FALSE(mgr->IsPanelActive(game::PinballEvent::kStartPanel)) << "no end pop-up over the rewards";
    EXPECT_TRUE(Data().IsEnd);
    EXPECT_EQ(Data().Get.size(), rows.size() - 1);
    // This close records and pays the last level, which in turn lets the end pop-up open.
    mgr->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    game::PinballStartPanel* end = WaitForTheEnd();
    ASSERT_NE(end, nullptr) << "the track done, the event ends";
    EXPECT_EQ(Data().Get.size(), rows.size());
    EXPECT_EQ(game::Player().Gold, gold + 1500) << "the last level paid once, as its panel closed";
    const int energy = game::Player().Energy;
    Run(std::string("tap ") + kStart + "\nwait 2");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.Energy, energy + 50);
    EXPECT_FALSE(saved.PinballData->IsEnd);
    EXPECT_EQ(saved.PinballData->Get.size(), rows.size());
}

TEST_F(PinballScenarioTest, TheStartPopUpLeadsToTheTableWhereATapLaunchesABall) {
    PutSave(Player().ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(WaitForPanel(game::PinballEvent::kStartPanel)) << "the new edition queues its start pop-up";
    EXPECT_EQ(Data().Code, "1039_2");
    EXPECT_EQ(Data().Count, 3) << "a new record";
    EXPECT_FALSE(Data().IsStart);

    // The first tap leaves the pop-up for the table, and the second one, on the knob, launches
    // without a pull.
    Run(std::string("wait 1\ntap ") + kStart + "\nwait 1.5\ntap " + kKnob + "\nwait 0.5");
    game::PinballPanel* table = game::PinballEvent::ShowingPanel(*mgr);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(RunUntil([table] { return !table->IsRunning; }, 40)) << "the run ends";
    // The new record starts at zero points, so zero after the run means that no pocket was
    // reached. The launch strength is partly random, and the checks below accept both outcomes.
    const bool failed = Data().New == 0;
    Run("wait 4");
    const game::PlayerData saved = Saved();
    // Three balls less the bet of one leave 2; a failed launch gives one back and makes it 3.
    EXPECT_EQ(saved.PinballData->Count, 3 - 1 + (failed ? 1 : 0));
    if (!failed) {
        EXPECT_GT(saved.PinballData->New, 0);
    }
    EXPECT_EQ(saved.PinballData->Mul, 1);
}

}  // namespace
