/*
 * Plays the racing event in the running game, from a prepared save through the board's task card
 * to the ranking, reward and round panels. SetUp narrows the served schedule to this one activity,
 * Save builds a race one hand-in short of its end, and Start stores it, boots and opens the board.
 * The tests then tap real nodes by path and check both the live record, through Race, and the
 * stored one, through Saved. Saves must be put in place before Boot, and panels are awaited
 * because the game has to run for them to appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/CheckerboardTasks.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceData.h"
#include "core/data/PlayerData.h"
#include "core/data/RacingData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/racing/RacingConfigs.h"
#include "events/racing/RacingTaskItem.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

constexpr int kLastItem = 1125;  // hat5, TaskCoin 25
constexpr int kCell = 24;

// The shipped schedule with only the race running; a level-7 player one hand-in short of the
// finish of the first race, well ahead of the rival.
class RacingScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto file = dir_ / "fixtures" / "activities.json";
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        // Other events are removed so that their buttons and pop-ups cannot get in the way of the
        // taps.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const nlohmann::json& e) { return e.at("activity_number").get<int>() != 1025; }),
                   list.end());
        std::ofstream(file) << schedule.dump();
        // Comes after the file is written, since the restarted server has to serve the shortened
        // list.
        ServeActivityParam(1025, "5,1025_1,101_2");  // restarts the server with the schedule kept
    }
    static game::PlayerData Save(game::PieceState state) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::RacingData& race = game::RecordOf(save.RacingData);
        const int now = static_cast<int>(std::time(nullptr));
        race.IsStart = false;
        race.IsGuide = false;
        race.Items = {1016, 1017, 1124, kLastItem};
        // Each of the rival's checkpoints is still ahead, the nearest 1000 seconds away, so a
        // hand-in made right after the start wins.
        race.Times = {now + 1000, now + 2000, now + 3000, now + 5400};
        // Three of the four items are handed in, which leaves kLastItem, the only piece this adds
        // to the board, as the target.
        race.Index = 3;
        game::PieceData piece;
        piece.Index = kCell;
        piece.ItemId = kLastItem;
        piece.Status = state;
        save.PieceDataList.push_back(piece);
        return save;
    }
    // The live record, as a reference: read it again after a step to see the change. Saved gives
    // the stored state instead.
    static game::RacingData& Race() { return game::RecordOf(game::Player().RacingData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static std::string PathOf(const engine::Node* n) {
        const std::string path = n ? n->Path() : std::string();
        // Tap commands name nodes from GameCanvas down, so whatever stands before it is cut off. A
        // null node gives an empty path, which Tap turns into false.
        return path.empty() ? path : path.substr(path.find("GameCanvas"));
    }
    void Start(const game::PlayerData& save) {
        PutSave(save.ToString());
        Boot();
        // Scene 1 is the game scene; the pop-ups can be closed and the board opened only once it
        // is active.
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        CloseStartPopUps();
        Run("open CheckerboardPanel\nwait 1.5");
    }
    // The result panel's figure: its skin and the picture the window draws for it.
    static void ExpectResultFigure(const char* skin) {
        const game::BasePanel* panel = Mgr()->GetPanel("RacingRewardPanel");
        const engine::Node* figure = panel ? panel->node()->Find("bg/Figure") : nullptr;
        ASSERT_NE(figure, nullptr);
        const auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->skinName(), skin);
        const std::string picture = figure->GetComponent<engine::Image>()->sprite();
        // The picture's name follows from the skin: x1 gives icon/racing_result_x1. The file is
        // looked for on disk as well, because a sprite name can be set without a picture behind
        // it.
        EXPECT_EQ(picture, std::string("icon/racing_result_") + skin);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MG_ASSET_DIR) / (picture + ".svg"))) << picture;
    }
    bool Tap(const engine::Node* n, double wait) {
        const std::string path = PathOf(n);
        // Returns false for a missing or hidden node instead of sending the tap, so the
        // ASSERT_TRUE around a call fails at the step that went wrong.
        if (path.empty() || !n->activeInHierarchy()) return false;
        Run("tap " + path + "\nwait " + std::to_string(wait));
        return true;
    }
};

// The first race's pop-up says what starts, not a button's "Sure!", and its step speaks under the
// panel, leaving the title and the close in view.
TEST_F(RacingScenarioTest, TheFirstRacesPopUpReadsAsOneAndItsStepSpeaksUnderIt) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::RecordOf(save.RacingData).IsGuide = true;
    // Boots by hand rather than through Start, which would open the board; here the round panel is
    // opened straight from the town.
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    Run("wait 2\ntry close *\nopen RacingRoundPanel true\nwait 1.5");
    const game::BasePanel* round = Mgr()->GetPanel("RacingRoundPanel");
    ASSERT_TRUE(round && round->node()->activeInHierarchy());
    const engine::Text* line = round->node()->Find("bg/Desc2Text")->GetComponent<engine::Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->text().empty());
    EXPECT_NE(line->text(), Mgr()->LanguageText(232));
    const game::GuidePanel* guide = Mgr()->GetGuidePanel();
    ASSERT_TRUE(guide && guide->node()->activeInHierarchy() && guide->Talk && guide->TalkBg);
    const engine::Node* bg = round->node()->Find("bg");
    // An edge is the centre plus or minus half the height times the world scale. With y rising
    // upwards, a bubble top below the panel's bottom edge means that the two do not overlap.
    const float bubbleTop = guide->Talk->position().y + guide->TalkBg->node()->sizeDelta().y / 2 * guide->TalkBg->node()->lossyScale().y;
    const float panelBottom = bg->position().y - bg->sizeDelta().y / 2 * bg->lossyScale().y;
    EXPECT_LT(bubbleTop, panelBottom);
}

TEST_F(RacingScenarioTest, TheLastHandInWinsTheRaceThroughItsPanelsAndMakesTheNext) {
    Start(Save(game::PieceState::Normal));
    // Read after the start and before the hand-in, so that the sum at the end counts only what
    // this race pays.
    const int gold = game::Player().Gold;
    game::RacingTaskItem* card = game::RacingTaskItem::Find();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(game::NodeLookup::IsShown(card->Btn)) << "a Normal piece of the target lights the card";
    ASSERT_TRUE(Tap(card->Btn, 0.2));
    EXPECT_EQ(Race().Index, 4);
    EXPECT_GT(Race().FinishTime, 0) << "the last hand-in clocks the race at once";
    // The finish is settled when the drive ends, not at the tap, so the test runs the game for up
    // to 10 seconds until the ranking shows.
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("RacingRankingPanel"); }, 10)) << "the car drives and the race finishes";
    RunFor(1);
    ASSERT_TRUE(Tap(Mgr()->GetPanel("RacingRankingPanel")->node()->Find("bg/Btn"), 1));
    ASSERT_TRUE(Mgr()->IsPanelActive("RacingRewardPanel"));
    ExpectResultFigure("x1");
    RunFor(3);
    const auto* line = Mgr()->GetPanel("RacingRewardPanel")->node()->Find("bg/DescText")->GetComponent<engine::Text>();
    EXPECT_EQ(line->text(), Mgr()->LanguageText(game::GetPiecePanel::kAddedRow)) << "coins and energy are added at once";
    ASSERT_TRUE(Tap(Mgr()->GetPanel("RacingRewardPanel")->node()->Find("bg/Btn"), 1));
    ASSERT_TRUE(Mgr()->IsPanelActive("RacingRoundPanel"));
    ASSERT_TRUE(Tap(Mgr()->GetPanel("RacingRoundPanel")->node()->Find("bg/Btn"), 1));
    EXPECT_TRUE(Mgr()->IsPanelActive("RacingPanel"));

    const game::PlayerData saved = Saved();
    const game::RacingData& race = *saved.RacingData;
    EXPECT_EQ(race.Level, 1);
    EXPECT_EQ(race.Ranking, std::vector<int>{1});
    EXPECT_EQ(race.Difficulty, 5);
    EXPECT_EQ(race.Index, 0);
    EXPECT_EQ(race.FinishTime, -1);
    // The finished race raised Level from 0 to 1, and level 1 has five rounds, so both lists grow
    // from four entries to five.
    EXPECT_EQ(race.Items.size(), 5u) << "the next race has five rounds";
    EXPECT_EQ(race.Times.size(), 5u);
    EXPECT_FALSE(race.IsPop) << "the round panel was shown";
    const auto& rows = game::RacingConfigs::Shipped().List;
    ASSERT_FALSE(rows.empty());
    // The first place's gold is summed from the shipped row, so a change of the configured amount
    // does not break this test.
    int vipGold = 0;
    for (const auto& item : rows[0].Vip)
        if (item.Type == game::CommodityType::Gold) vipGold += item.Count;
    // 25 is the TaskCoin of kLastItem, paid at the hand-in; the Vip gold comes on top of it from
    // the reward panel.
    EXPECT_EQ(saved.Gold, gold + 25 + vipGold) << "the item's coins and the first place's gold";
    for (const auto& piece : saved.PieceDataList) EXPECT_NE(piece.ItemId, kLastItem) << "the piece was handed in";
}

TEST_F(RacingScenarioTest, ATargetOnlyInABubbleLightsNothingAndStays) {
    Start(Save(game::PieceState::Bubble));
    game::RacingTaskItem* card = game::RacingTaskItem::Find();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->node()->activeInHierarchy());
    EXPECT_FALSE(game::NodeLookup::IsShown(card->Btn));
    // The hidden button cannot be tapped, so its handler is called directly: it has to refuse by
    // itself a target that is still in a bubble.
    card->OnClickedCollectBtn();
    EXPECT_EQ(Race().Index, 3) << "nothing is handed in";
    const game::PlayerData saved = Saved();
    EXPECT_TRUE(std::any_of(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                            [](const game::PieceData& p) { return p.ItemId == kLastItem; }));
}

// An older save: the race complete, never clocked, the rival home since. The card shows no
// target; its body opens the road, which clocks the race now, drives the last step and loses.
TEST_F(RacingScenarioTest, ACompleteRaceClockedOnlyWhenTheRoadOpensIsLostToARivalAlreadyHome) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::RacingData& race = game::RecordOf(save.RacingData);
    const int now = static_cast<int>(std::time(nullptr));
    race.Index = 4;
    // The rival's last checkpoint is 100 seconds past, so whenever the road clocks the race, the
    // player's time is the later one.
    race.Times = {now - 400, now - 300, now - 200, now - 100};
    Start(save);
    game::RacingTaskItem* card = game::RacingTaskItem::Find();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(game::NodeLookup::IsShown(card->Btn)) << "a complete race asks for nothing";
    // The tap goes to the card's own node because its button is hidden once the race is complete.
    ASSERT_TRUE(Tap(card->node(), 0.2));
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("RacingRankingPanel"); }, 10));
    EXPECT_EQ(Race().Ranking, std::vector<int>{2});
    // The loss takes the difficulty from 4 to 3, while Level still rises: a lost race also leads
    // on to the next.
    EXPECT_EQ(Race().Difficulty, 3);
    EXPECT_EQ(Race().Level, 1);
    RunFor(1);
    ASSERT_TRUE(Tap(Mgr()->GetPanel("RacingRankingPanel")->node()->Find("bg/Btn"), 1));
    ASSERT_TRUE(Mgr()->IsPanelActive("RacingRewardPanel"));
    ExpectResultFigure("x2");
}

}  // namespace
