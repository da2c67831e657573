#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/UiProbe.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "roadplayer/StartingSave.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"

namespace {

using game::MonopolyEvent;

constexpr const char* kParam = "1,1013_2,3,1,13,9,3";
constexpr const char* kStrip = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize";

// A player past the tutorials with the first order's item on the board, who played the dice
// board's last edition.
game::PlayerData Returning() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 1;
    player.Gold = 50;
    player.MissionData->MissionId = 6001;
    game::PieceData piece;
    piece.Index = 10;
    piece.ItemId = 1012;
    player.PieceDataList.push_back(piece);
    player.TaskData->List = {0};
    player.TaskData->Complete = {0};
    player.MonopolyData->Code = "1013_1";
    player.MonopolyData->IsGuide = false;
    player.MonopolyData->Grid = 9;
    return player;
}

// The shipped server schedule, with edition 1013_2 of the dice board open from level 1.
class MonopolyScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServeActivityParam(Id(game::Activity::Monopoly), kParam);
    }
    void Start(const game::PlayerData& save) {
        PutSave(save.ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(1.5);  // the top bar has read the schedule
    }
    // Meets the start's pop-ups (other events' first panels) as a player does until the dice
    // board shows; false when it never does.
    bool UntilTheBoard() {
        return MeetPopUpsUntil([] { return Board() != nullptr; }, 30, game::MonopolyEvent::kPanel);
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    static game::MonopolyPanel* Board() {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        return mgr ? MonopolyEvent::ShowingPanel(*mgr) : nullptr;
    }
};

TEST_F(MonopolyScenarioTest, TheNewEditionOpensItselfAndARollsLandingPaysIntoTheSave) {
    Start(Returning());
    ASSERT_TRUE(UntilTheBoard()) << "the pending check opens the board";
    const game::MonopolyData& data = game::RecordOf(game::Player().MonopolyData);
    EXPECT_EQ(data.Code, "1013_2");
    EXPECT_FALSE(data.IsStart);
    EXPECT_EQ(data.Grid, 1) << "a new edition starts a new record";
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->MonopolyData);
    EXPECT_EQ(director->MonopolyData->Level, 1);
    EXPECT_EQ(director->MonopolyData->Pack2PriceId, 13);
    RunFor(1);

    const int snowballs = data.Snowball;
    Board()->Roll(2);  // cell 3 pays 200 snowballs
    RunFor(8);
    Run("wait 0.5");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.MonopolyData->Grid, 3);
    EXPECT_EQ(saved.MonopolyData->Snow, 2);
    EXPECT_EQ(saved.MonopolyData->Sieve, 1);
    EXPECT_EQ(saved.MonopolyData->Snowball, snowballs + 200);
}

// The strip's button opens the board; a handed-in order adds its dice, the card showed them
// and die icons fly to the button.
TEST_F(MonopolyScenarioTest, TheStripShowsTheDiceAndAnOrderAddsItsOwn) {
    game::PlayerData player = Returning();
    player.MonopolyData->Code = "1013_2";
    player.MonopolyData->IsStart = false;
    player.MonopolyData->Sieve = 4;
    Start(player);
    std::string out = Run(std::string("open CheckerboardPanel\nwait 1.5\nprint ") + kStrip + "/MonopolyBtn/MonopolyCountText\nprint " +
                          kStrip + "/Content/TaskItem/MonopolyItem/text");
    EXPECT_NE(out.find("MonopolyCountText active=1 text=4"), std::string::npos) << out;
    EXPECT_NE(out.find("MonopolyItem/text active=1 text=+1"), std::string::npos) << out;
    const game::TaskMgr* strip = game::TaskMgr::Find();
    ASSERT_TRUE(strip && strip->MonopolyText);
    EXPECT_EQ(strip->MonopolyText->text().rfind("<sprite=0>", 0), 0u);

    out = Run(std::string("tap ") + kStrip + "/Content/TaskItem/Btn\nframes 2\nlook GameCanvas/PrefabParent\nwait 3");
    EXPECT_EQ(Count(out, "[icon/sieve_icon]"), 1) << "the order pays one die\n" << out;
    EXPECT_EQ(Saved().MonopolyData->Sieve, 5);
    game::TaskMgr::Find()->ButtonFlight(game::Id(game::Activity::Monopoly), {0, 0, 0}, 12);
    out = Run("frames 2\nlook GameCanvas/PrefabParent\nwait 3");
    EXPECT_EQ(Count(out, "[icon/sieve_icon]"), 7) << "twelve dice fly as seven icons";
    out = Run(std::string("print ") + kStrip + "/MonopolyBtn/MonopolyCountText\ntap " + kStrip + "/MonopolyBtn\nwait 1");
    EXPECT_NE(out.find("MonopolyCountText active=1 text=5"), std::string::npos) << out;
    EXPECT_NE(Board(), nullptr);
}

// The same schedule with the dice board's edition ended a minute ago, after a week.
class MonopolyEndedTest : public MonopolyScenarioTest {
protected:
    void SetUp() override {
        MonopolyScenarioTest::SetUp();
        ServeEndedActivity(Id(game::Activity::Monopoly));
    }
    // The player state as the game last stored it.
    static game::PlayerData Stored() {
        auto stored = game::PlayerData::Parse(app::UiProbe::StoredText("save_player_data"));
        EXPECT_TRUE(stored);
        return stored ? *stored : game::PlayerData{};
    }
    static bool Showing(const char* panel) {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        return mgr && mgr->IsPanelActive(panel);
    }
};

// Seven dice left and rows 0 to 2 reached, none claimed: the end pays the dice as gold and the
// rows at once and stores it before anything is tapped; the panels after it pay nothing more,
// and neither does a second run.
TEST_F(MonopolyEndedTest, TheEndPaysDiceAndReachedRowsBeforeAnyTapAndOnlyOnce) {
    game::PlayerData player = Returning();
    player.MonopolyData->Code = "1013_2";
    player.MonopolyData->IsStart = false;
    player.MonopolyData->Sieve = 7;
    const auto& rows = game::MonopolyConfigs::Shipped().Vip;
    player.MonopolyData->Snow = rows[0].Count + rows[1].Count + rows[2].Count;
    Start(player);
    ASSERT_TRUE(WaitForPanel("MonopolySupplementPanel", 30)) << "the end pop-up shows the dice as gold";
    const engine::Node* popUp = game::CanvasMgr::getInstance()->GetPanel("MonopolySupplementPanel")->node();
    const auto* closeLine = popUp->Find("bg/CloseText")->GetComponent<engine::Text>();
    EXPECT_EQ(closeLine->text(), game::CanvasMgr::getInstance()->LanguageText(game::GetPiecePanel::kAddedRow))
        << "gold goes to the purse, not the gift box";
    int rowGold = 0;
    for (int i = 0; i <= 2; ++i)
        for (const auto& r : rows[static_cast<size_t>(i)].Normal) rowGold += r.Type == game::CommodityType::Gold ? r.Count : 0;
    const game::PlayerData stored = Stored();
    EXPECT_EQ(stored.Gold, player.Gold + 7 + rowGold);
    EXPECT_EQ(stored.MonopolyData->PassReward, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(stored.MonopolyData->IsEnd);

    game::CanvasMgr::getInstance()->GetPanel("MonopolySupplementPanel")->OnClickedCloseBtn();
    RunFor(1.5);
    ASSERT_TRUE(Showing("MonopolyRewardPanel")) << "its close opens the reward panel";
    Run("tap GameCanvas/panelParent/MonopolyRewardPanel/bg/CloseBtn\nwait 1\ntap GameCanvas/panelParent/MonopolyRewardPanel/bg/CollectBtn\nwait 2");
    EXPECT_FALSE(Showing("MonopolyRewardPanel"));
    EXPECT_EQ(Saved().Gold, stored.Gold) << "collecting pays nothing more";

    host_->Shutdown();
    host_.reset();
    testing_support::ResetEngine();
    game::ResetState();
    puts_.clear();
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(6);
    EXPECT_FALSE(Showing("MonopolySupplementPanel"));
    EXPECT_FALSE(Showing("MonopolyRewardPanel"));
    EXPECT_EQ(Stored().Gold, stored.Gold) << "a second run pays nothing";
}

}  // namespace
