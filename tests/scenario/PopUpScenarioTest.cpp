#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/UiProbe.h"
#include "core/Activity.h"
#include "core/ActivityInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/ChallengeData.h"
#include "core/data/HalloweenData.h"
#include "core/data/PlayerData.h"
#include "devserver/DevServer.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "game/Game.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "hud/Interface.h"
#include "roadplayer/StartingSave.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

constexpr int kDay = 86400;

class PopUpScenarioTest : public testing_support::GameTest {
protected:
    // The local server runs only `activity`, started `days` days and a minute ago.
    void RunOnly(int activity, const std::string& param, int days) {
        KeepActivities({activity});
        ServeActivity(activity, [&](nlohmann::json& entry) {
            entry["activity_param"] = param;
            entry["start_time"] = "now-" + std::to_string(days * kDay + 60);
            entry["end_time"] = "now+" + std::to_string(10 * kDay);
        });
    }
    static game::PlayerData Player(int level) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        save.Level = level;
        save.RefreshTime = static_cast<int>(std::time(nullptr) / kDay * kDay);
        return save;
    }
    // A player at level 30 past mission 6009, every tutorial seen, back on a new day.
    static game::PlayerData Returning() {
        game::PlayerData save = testing_support::PlayerAtLevelThirty();
        roadplayer::SeeEveryEventTutorial(save);
        return save;
    }
    // Signed in today and the limited pack already offered: nothing of the day pops up.
    static game::PlayerData Quiet(game::PlayerData save) {
        game::RecordOf(save.SignData).IsPop = false;
        game::RecordOf(save.LimitedPickData).Time = static_cast<int>(std::time(nullptr)) + kDay;
        game::RecordOf(save.LimitedPickData).IsAutoPop = true;
        return save;
    }
    // The server keeps its schedule across restarts: a case sets its own.
    void Serve(bool live) {
        server_.Stop();
        server_.SetSchedule(live ? devserver::DevServer::LiveSchedule() : std::filesystem::path());
        ASSERT_TRUE(server_.Start(0, dir_ / "server-case.db", dir_ / "fixtures"));
    }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static bool Shows(const std::string& panel) { return Mgr() && Mgr()->IsPanelActive(panel); }
    template <class List>
    static std::string Listed(const List& names) {
        std::string text;
        for (const std::string& name : names) text += " " + name;
        return text;
    }
    static std::string HudPath(const std::string& child) {
        return ScriptPath(game::Interface::getInstance()->node()->Find(child));
    }
    // Closes the panel as a player does: its close button, else the close cross of a start
    // panel with two modes, else the panel's own close.
    static void CloseAsAPlayer(const std::string& panel) {
        game::BasePanel* open = Mgr()->GetPanel(panel);
        if (!open) return;
        for (const char* path : {"bg/CloseBtn", "bg/HideBtn"}) {
            engine::Node* button = open->node()->Find(path);
            auto* control = button && button->activeInHierarchy() ? button->GetComponent<engine::Button>() : nullptr;
            if (!control) continue;
            control->onClick().Invoke();
            return;
        }
        open->OnClickedCloseBtn();
    }
    // A quiet level-7 player with `exp` buys mission 6002 from the mission panel; while its
    // story plays the day's sign-in comes due and waits in the queue.
    void BuyMission6002WithTheSignInDueDuringItsStory(int exp) {
        KeepActivities({});
        game::PlayerData save = Quiet(Player(7));
        save.Gold = 500;
        save.Exp = exp;
        game::RecordOf(save.MissionData).MissionId = 6002;
        game::RecordOf(save.MissionData).CompleteList = {6001};
        ASSERT_TRUE(StartInTown(save));
        ASSERT_TRUE(ShownPanels().empty()) << Listed(ShownPanels());
        Run("open MissionPanel\nwait 1\ntap GameCanvas/panelParent/MissionPanel/Bg/Item/btn\nwait 0.5");
        ASSERT_TRUE(Mgr()->IsPlot);
        game::RecordOf(game::Player().SignData).IsPop = true;
        RunFor(1.5);
        ASSERT_TRUE(Mgr()->bulletBoxes().Contains("SignPanel"));
    }
    // Meets the pop-ups that come while the player waits in the town, the newest first, each
    // closed as a player does; their names in the order met.
    std::vector<std::string> MeetPopUps() {
        std::vector<std::string> met;
        for (int i = 0; i < 40; ++i) {
            RunFor(1.5);
            if (ShownPanels().empty()) break;
            const auto& newest = Mgr()->GetShowPanelList();
            const std::string panel = newest.empty() ? *ShownPanels().begin() : newest.back();
            // A pop-up's own reward display over it is part of that pop-up, and one that stays
            // open through its first close (the sign-in claims the day) is still one.
            if (panel != "GetPiecePanel" && (met.empty() || met.back() != panel)) met.push_back(panel);
            CloseAsAPlayer(panel);
        }
        return met;
    }
};

// A pop-up queued while the main board is open shows once the player leaves the board, and
// the queue goes on behind it.
TEST_F(PopUpScenarioTest, APopUpQueuedOnTheBoardShowsWhenTheBoardCloses) {
    struct Case {
        const char* what;
        int activity;
        std::string param;
        int days;
        std::function<void(game::PlayerData&)> save;
        std::function<void()> onBoard;
        const char* leave;  // the runner's step that takes the player off the board
        const char* panel;
    };
    const Case cases[] = {
        {"the progress track's end, its last points from a merge", Id(game::Activity::Halloween), "5,1007_2,2", 3,
         [](game::PlayerData& save) {
             game::HalloweenData& data = game::RecordOf(save.HalloweenData);
             data.Code = "1007_2";
             data.IsStart = false;
             data.IsGuide = false;
             for (const int cell : {30, 31}) {
                 game::PieceData piece;
                 piece.ItemId = 1014;
                 piece.Index = cell;
                 save.PieceDataList.push_back(piece);
             }
         },
         [this] {
             const auto& rows = game::HalloweenSideConfigs::Of(game::HalloweenRow::Halloween()).Progress.List;
             int total = 0;
             for (const auto& row : rows) total += row.Count;
             game::RecordOf(game::Player().HalloweenData).ProgressCount = total - 2;
             Run("drag cell 30 cell 31\nwait 2");  // 1015 is two levels past the free ones
         },
         "close CheckerboardPanel", "HalloweenProgressEndPanel"},
        {"the goal track's complete pop-up", Id(game::Activity::Challenge), "8,1034_1", 0,
         [](game::PlayerData& save) {
             game::ChallengeData& data = game::RecordOf(save.ChallengeData);
             data.Code = "1034_1";
             data.IsStart = false;
         },
         [this] {
             game::RecordOf(game::Player().ChallengeData).Count = 3990;  // the shipped level's last target is 4000
             game::Interface::getInstance()->ChangeGold(50, true, false, false, true);
             RunFor(1);
             EXPECT_TRUE(game::Player().ChallengeData->IsPop) << "it has not shown yet";
         },
         "tap GameCanvas/BottomPanelParent/CheckerboardPanel/bg/home", "ChallengePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOnly(c.activity, c.param, c.days);
        game::PlayerData save = Player(8);
        c.save(save);
        ASSERT_TRUE(StartInTown(save));
        Run("open CheckerboardPanel\nwait 1.5");
        c.onBoard();
        EXPECT_FALSE(Shows(c.panel)) << "nothing opens over the board";
        EXPECT_TRUE(Mgr()->bulletBoxes().Contains(c.panel));
        Run(std::string(c.leave) + "\nwait 3");
        EXPECT_FALSE(Shows(game::CanvasMgr::kCheckerboardPanel));
        EXPECT_TRUE(Shows(c.panel)) << "the board's leave runs the queue";
        Run("close " + std::string(c.panel) + "\nwait 1");
        EXPECT_FALSE(Mgr()->bulletBoxes().Contains(c.panel));
        // Arrival's leftovers may still wait their turn: the player's next step brings the next.
        if (!Mgr()->bulletBoxes().Empty()) {
            const std::string next = Mgr()->bulletBoxes().Names().front();
            Run("open MissionPanel\nwait 1\nclose MissionPanel\nwait 2");
            EXPECT_FALSE(Mgr()->bulletBoxes().Contains(next) && ShownPanels().empty())
                << next << " waits for good behind the board's pop-up";
        }
        if (c.activity == Id(game::Activity::Challenge)) {
            EXPECT_FALSE(game::Player().ChallengeData->IsPop) << "it has shown";
        }
        TearDown();
        SetUp();
    }
}

// A returning player with the shipped schedule, or with every event running at once, meets a
// few pop-ups on arrival, each closed as a player does; a tap on the HUD then opens what was
// tapped alone, and what still waits comes one at a time once the player's own panel closes.
TEST_F(PopUpScenarioTest, AReturningPlayerMeetsAFewPopUpsOnArrivalAndTheRestBetweenTheirOwnSteps) {
    struct Case {
        const char* what;
        bool live;  // the schedule a live game runs, else the fixture that runs every event
    };
    std::vector<size_t> running;
    for (const Case& c : {Case{"the shipped schedule", true}, Case{"every event at once", false}}) {
        SCOPED_TRACE(c.what);
        Serve(c.live);
        PutSave(Returning().ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        const int64_t now = std::time(nullptr);
        running.push_back(0);
        for (const game::ActivityInfo& info : game::UtilTools::getInstance().GetActivityInfos())
            if (info.start_time <= now && now < info.end_time) ++running.back();
        const std::vector<std::string> met = MeetPopUps();
        std::cout << c.what << ": " << running.back() << " events running, " << met.size()
                  << " pop-ups on arrival:" << Listed(met) << ", waiting:" << Listed(Mgr()->bulletBoxes().Names()) << "\n";
        EXPECT_LE(met.size(), 3u) << Listed(met);
        const size_t waiting = Mgr()->bulletBoxes().Count();
        Run("tap " + HudPath("Bottom/MissionBtn") + "\nwait 3");
        EXPECT_EQ(ShownPanels(), (std::set<std::string>{"MissionPanel"}));
        Run("close MissionPanel");
        const std::vector<std::string> next = MeetPopUps();
        EXPECT_LE(next.size(), 1u) << Listed(next);
        if (waiting > 0) {
            EXPECT_EQ(next.size(), 1u) << "a waiting pop-up comes once the player's panel has closed";
        }
        TearDown();
        SetUp();
    }
    EXPECT_LT(running[0], running[1]) << "the shipped schedule runs a few events at a time";
}

// A pop-up that comes due while a mission's story plays waits through the story, though the
// story's own panels open and close meanwhile, and shows once the town is handed back.
TEST_F(PopUpScenarioTest, APopUpQueuedDuringAStoryShowsOnceTheStoryEnds) {
    ASSERT_NO_FATAL_FAILURE(BuyMission6002WithTheSignInDueDuringItsStory(0));
    const auto storyOver = [] {
        const game::BasePanel* overlay = Mgr()->GetPanel("MissionEditPanel");
        return !Mgr()->IsPlot && !(overlay && overlay->node()->activeInHierarchy());
    };
    std::set<std::string> storyPanels;
    bool shownDuringStory = false;
    for (int frame = 0; frame < 60 * 90 && !storyOver(); ++frame) {
        for (const std::string& panel : ShownPanels()) storyPanels.insert(panel);
        shownDuringStory = shownDuringStory || Shows("SignPanel");
        if (const game::BasePanel* dialogue = Mgr()->GetPanel("DialoguePanel");
            dialogue && dialogue->node()->activeInHierarchy() && frame % 30 == 0)
            Run("tap " + ScriptPath(dialogue->node()) + "/Btn");
        RunFor(1.0 / 60);
    }
    ASSERT_TRUE(storyOver()) << "the story still holds the screen after 90 s";
    EXPECT_FALSE(shownDuringStory) << "the sign-in opened over the story";
    EXPECT_TRUE(storyPanels.count("PhotoPanel")) << "the story's own panel came and went:" << Listed(storyPanels);
    EXPECT_TRUE(RunUntil([] { return Shows("SignPanel"); }, 5)) << "it waits for good:" << Listed(ShownPanels());
}

// A mission's reward is the end of its story: a pop-up that waited through the story stays
// queued while the reward's stars fly to the level bar, and comes after the level-up they earn.
TEST_F(PopUpScenarioTest, AMissionsLevelUpComesBeforeAPopUpThatWaitedThroughItsStory) {
    ASSERT_NO_FATAL_FAILURE(BuyMission6002WithTheSignInDueDuringItsStory(60));  // its experience passes level 7's 70
    const std::set<std::string> storyPanels = {"MissionEditPanel", "DialoguePanel", "PhotoPanel"};
    std::vector<std::string> met;
    for (int frame = 0; frame < 60 * 120 && !Shows("SignPanel"); ++frame) {
        for (const std::string& panel : ShownPanels())
            if (std::find(met.begin(), met.end(), panel) == met.end()) met.push_back(panel);
        if (const game::BasePanel* dialogue = Mgr()->GetPanel("DialoguePanel");
            dialogue && dialogue->node()->activeInHierarchy() && frame % 30 == 0)
            Run("tap " + ScriptPath(dialogue->node()) + "/Btn");
        // What the level-up brings (its panel, the rating prompt) is closed as a player does.
        for (const std::string& panel : ShownPanels())
            if (frame % 30 == 0 && !storyPanels.count(panel)) CloseAsAPlayer(panel);
        RunFor(1.0 / 60);
    }
    ASSERT_TRUE(Shows("SignPanel")) << "it waits for good:" << Listed(met);
    EXPECT_EQ(game::Player().Level, 8);
    EXPECT_NE(std::find(met.begin(), met.end(), "UpgradePanel"), met.end()) << "the level-up came first:" << Listed(met);
}

// A running event the player has not met greets them by itself once the town is free, with no
// pop-up closed and no button tapped first.
TEST_F(PopUpScenarioTest, ARunningEventIsMetByItselfAfterAQuietStart) {
    struct Case {
        const char* what;
        int activity;
        std::string param;
        std::shared_ptr<game::HalloweenData> game::PlayerData::*record;
        const char* startPanel;
    };
    const Case cases[] = {
        {"Halloween", Id(game::Activity::Halloween), "5,1007_2,2", &game::PlayerData::HalloweenData, "HalloweenStartPanel"},
        {"ThanksGiving", Id(game::Activity::ThanksGiving), "5,1011_1,3", &game::PlayerData::ThanksGivingData,
         "ThanksGivingStartPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOnly(c.activity, c.param, 0);
        game::PlayerData save = Quiet(Player(8));
        game::HalloweenData& data = game::RecordOf(save.*c.record);
        data.Code = c.param.substr(2, 6);
        data.IsStart = true;
        data.IsGuide = true;  // not met yet: its start panel leads the way in
        PutSave(save.ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        EXPECT_TRUE(RunUntil([&] { return Shows(c.startPanel); }, 10)) << "the first meeting comes by itself" << Listed(ShownPanels());
        EXPECT_FALSE(RecordOf(game::Player().*c.record).IsStart);
        EXPECT_NE(ReadDataFile("analytics.log").find(std::to_string(c.activity)), std::string::npos);
        TearDown();
        SetUp();
    }
}

// A new game on the shipped schedule: the opening story runs on into the first mission's scene
// with the screen to itself: the mail the server has for the new player waits.
TEST_F(PopUpScenarioTest, ANewGamesOpeningRunsIntoTheFirstScenesWithNoPopUpBetween) {
    std::filesystem::copy_file(devserver::DevServer::DefaultFixtures() / "mail.json", dir_ / "fixtures" / "mail.json",
                               std::filesystem::copy_options::overwrite_existing);
    Serve(true);
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    const std::set<std::string> story = {"MissionEditPanel", "DialoguePanel", "SeekPanel", "GuidePanel"};
    std::set<std::string> others;
    for (int frame = 0; frame < 60 * 90 && !Shows("SeekPanel"); ++frame) {
        for (const std::string& panel : ShownPanels())
            if (!story.count(panel)) others.insert(panel);
        if (const game::BasePanel* dialogue = Mgr()->GetPanel("DialoguePanel");
            dialogue && dialogue->node()->activeInHierarchy() && frame % 30 == 0)
            Run("tap " + ScriptPath(dialogue->node()) + "/Btn");
        RunFor(1.0 / 60);
    }
    ASSERT_TRUE(Shows("SeekPanel")) << "the opening did not reach the first scene:" << Listed(ShownPanels());
    RunFor(3);
    for (const std::string& panel : ShownPanels())
        if (!story.count(panel)) others.insert(panel);
    EXPECT_TRUE(others.empty()) << "opened during the story:" << Listed(others);
    EXPECT_TRUE(Mgr()->bulletBoxes().Contains("MailPanel")) << "the mail waits its turn:" << Listed(Mgr()->bulletBoxes().Names());
}

// A player back at level 30 from a record that stopped in the first mission's scene, on the
// shipped schedule: the start replays the scene, which has the screen to itself: nothing pops
// up under it or over it, and its first guide is its own. The day's pop-ups wait for the story.
TEST_F(PopUpScenarioTest, TheFirstMissionsSceneReplayedOnArrivalHasTheScreenToItself) {
    Serve(true);
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(1);
    std::optional<game::PlayerData> save = game::PlayerData::Parse(app::UiProbe::StoredText("save_player_data"));
    ASSERT_TRUE(save) << "a new player's first record";
    ASSERT_TRUE(save->OperateData->firstSeekPanel);
    host_->Shutdown();
    host_.reset();
    testing_support::ResetEngine();
    game::ResetState();
    puts_.clear();
    save->Level = 30;
    game::RecordOf(save->OperateData).firstGame = false;
    PutSave(save->ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && Shows("SeekPanel"); }, 30));
    std::set<std::string> others;
    std::set<std::string> guideOwners;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        for (const std::string& panel : ShownPanels())
            if (panel != "SeekPanel" && panel != "GuidePanel") others.insert(panel);
        if (const game::GuidePanel* guide = Mgr()->GetGuidePanel();
            guide && guide->node()->activeInHierarchy() && !guide->StandsAside())
            guideOwners.insert(guide->Owner ? guide->Owner->node()->name() : "the town");
        RunFor(1.0 / 60);
    }
    EXPECT_TRUE(Shows("SeekPanel"));
    EXPECT_TRUE(others.empty()) << "opened with the scene:" << Listed(others);
    EXPECT_EQ(guideOwners, (std::set<std::string>{"SeekPanel"})) << "the scene's first guide";
    EXPECT_FALSE(Mgr()->bulletBoxes().Empty()) << "the day's pop-ups wait their turn";
}

}  // namespace
