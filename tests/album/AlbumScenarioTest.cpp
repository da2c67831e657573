#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/album/AlbumEvent.h"
#include "events/album/IllustratedCollectPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedItem.h"
#include "events/album/IllustratedLotteryPanel.h"
#include "events/album/IllustratedPanel.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

using game::NodeLookup;

constexpr int kPermanentPack = 183;  // the permanent pack chain's top
constexpr int kSeasonPack = 186;
constexpr int kPermanentCell = 10;
constexpr int kSeasonCell = 11;

game::IllustratedData& Album() { return game::RecordOf(game::Player().IllustratedData); }
game::IllustratedSeasonData& Season() { return game::RecordOf(game::Player().IllustratedSeasonData); }
game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }

template <class P>
P* Panel(const std::string& name) {
    return Mgr() ? dynamic_cast<P*>(Mgr()->GetPanel(name)) : nullptr;
}

// The devserver's schedule runs only the album: season 2, fourteen days, as it ships.
class AlbumScenarioTest : public testing_support::GameTest {
protected:
    // Only the album, its season from level 5 (the shipped schedule asks level 10, so a new
    // player's road meets no card orders).
    void Schedule(const std::string& param = "5,1023_2") {
        KeepActivities({1023});
        ServeActivityParam(1023, param);
    }
    // A new player past the tutorial at `level`, with both packs at the top of their chains.
    void Start(int level, const std::function<void(game::PlayerData&)>& edit = nullptr) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        save.Level = level;
        for (const auto& [cell, item] : {std::pair{kPermanentCell, kPermanentPack}, std::pair{kSeasonCell, kSeasonPack}}) {
            game::PieceData piece;
            piece.Index = cell;
            piece.ItemId = item;
            save.PieceDataList.push_back(piece);
        }
        if (edit) edit(save);
        PutSave(save.ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        CloseStartPopUps();
        ASSERT_TRUE(RunUntil([] { return game::AlbumEvent::IsShown(); }, 60)) << "the album button shows after the downloads";
        RunFor(1.5);
    }
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        CloseStartPopUps();
    }
    // Selects the pack, then taps it again: the second tap is the pack's action.
    std::string TapPack(int cell) {
        Run("open CheckerboardPanel\nwait 1.5\n");
        const std::string tap = "tap cell " + std::to_string(cell) + "\nwait 0.5\n";
        return Run(tap + tap + "wait 0.2\ntree GameCanvas\nwait 1\nboard\n");
    }
    static bool OnBoard(int cell) {
        game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        return board && board->Pieces.Find(cell);
    }
};

TEST_F(AlbumScenarioTest, APackAtLevelFiveOpensTheDrawWithTheCardRecordedAndASeasonPackCountsForThePass) {
    Schedule();
    Start(5);
    ASSERT_GT(Season().ActivityTime, 1200000) << "season 2 runs fourteen days for a level 5 player";
    TapPack(kPermanentCell);
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    EXPECT_FALSE(OnBoard(kPermanentCell)) << "the pack is used up";
    const std::string card = Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel")->GetLottery();
    ASSERT_EQ(Album().GetList, std::vector<std::string>{card});
    EXPECT_EQ(Album().NewList, std::vector<std::string>{card});
    const char theme = card.front();
    EXPECT_TRUE(card.find('_') == 1 && (theme == '1' || theme == '4')) << card << " is a level 5 permanent card";
    EXPECT_EQ(Season().New, 1) << "any pack drawn in a season is a pass point";
    EXPECT_TRUE(RunUntil([] { return NodeLookup::IsShown(Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel")->Btn); }, 8))
        << "the camera shows the card and the confirm button";
    Run("tap GameCanvas/panelParent/IllustratedLotteryPanel/bg/Btn\nwait 1\n");
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));

    TapPack(kSeasonCell);
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    const std::string seasonCard = Album().GetList.back();
    EXPECT_TRUE(seasonCard.rfind("3_", 0) == 0 || seasonCard.rfind("10_", 0) == 0) << seasonCard << " is of season 2";
    EXPECT_EQ(Season().New, 2);
    EXPECT_EQ(Saved().IllustratedData->GetList.size(), 2u) << "saved with the draw";

    // The album button opens the screen on the season tab while the season runs.
    Run("close IllustratedLotteryPanel\nclose CheckerboardPanel\nwait 1\n");
    Run("tap " + game::Interface::getInstance()->IllustratedBtn->Path().substr(
                     game::Interface::getInstance()->IllustratedBtn->Path().find("GameCanvas")) + "\nwait 1\n");
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen && Mgr()->IsPanelActive("IllustratedPanel"));
    EXPECT_FALSE(screen->IsChoosePermanent);
    ASSERT_EQ(screen->List.size(), 2u) << "season 2's two themes";
    EXPECT_TRUE(NodeLookup::IsShown(screen->SeasonTip)) << "the season's new card lights its tab";
    // The store opens for the season's last two days only.
    Season().ActivityTime = 172801;
    screen->UpdateCall();
    EXPECT_FALSE(NodeLookup::IsShown(screen->StoreBtn));
    Season().ActivityTime = 172800;
    screen->UpdateCall();
    EXPECT_TRUE(NodeLookup::IsShown(screen->StoreBtn));
    EXPECT_TRUE(NodeLookup::IsShown(screen->PassBtn));
}

TEST_F(AlbumScenarioTest, BelowLevelFiveAPackToastsAndStays) {
    Schedule();
    Start(4);
    const std::string shown = TapPack(kPermanentCell);
    EXPECT_NE(shown.find("The album unlocks at level 5."), std::string::npos) << shown;
    EXPECT_TRUE(OnBoard(kPermanentCell));
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    EXPECT_EQ(Season().ActivityTime, -1) << "the season asks for level 5";
}

TEST_F(AlbumScenarioTest, OffSeasonASeasonPackToastsAndStaysWhileAPermanentPackDrawsWithoutAPassPoint) {
    Schedule();
    ServeActivity(1023, [](nlohmann::json& e) { e["start_time"] = "now+86400"; });
    Start(5);
    EXPECT_EQ(Season().ActivityTime, -1);
    const std::string shown = TapPack(kSeasonCell);
    EXPECT_NE(shown.find("The season album is closed."), std::string::npos) << shown;
    EXPECT_TRUE(OnBoard(kSeasonCell));
    TapPack(kPermanentCell);
    EXPECT_TRUE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    EXPECT_EQ(Season().New, 0);
}

TEST_F(AlbumScenarioTest, SeasonFoursCollectionListsSeasonsOneAndTwoThenThreeAndItsPackDrawsNothing) {
    Schedule("5,1023_4");
    Start(5);
    ASSERT_EQ(game::AlbumEvent::SeasonId(), 4);
    Run("open IllustratedCollectPanel\nwait 1\n");
    auto* past = Panel<game::IllustratedCollectPanel>("IllustratedCollectPanel");
    ASSERT_NE(past, nullptr);
    const auto& rows = past->Content->children();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->activeSelf() && rows[1]->activeSelf());
    EXPECT_TRUE(rows[0]->Find("grid1")->activeSelf() && rows[0]->Find("grid2")->activeSelf());
    EXPECT_TRUE(rows[1]->Find("grid1")->activeSelf());
    EXPECT_FALSE(rows[1]->Find("grid2")->activeSelf());
    for (size_t k = 2; k < rows.size(); ++k) EXPECT_FALSE(rows[k]->activeSelf());

    // Season 4 has no themes: its pack is used up, draws nothing and its panel closes at once.
    Run("close IllustratedCollectPanel\n");
    TapPack(kSeasonCell);
    RunFor(1);
    EXPECT_FALSE(OnBoard(kSeasonCell));
    EXPECT_TRUE(Album().GetList.empty());
    EXPECT_EQ(Season().New, 0);
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    const auto& shown = Mgr()->GetShowPanelList();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "IllustratedLotteryPanel"), 0);
}

// Theme 1 has seven cards; the player holds them all, the three-star one new.
TEST_F(AlbumScenarioTest, TheThemePageDealsSevenCardsPaysANewCardOnceAndItsClaimSurvivesARestart) {
    Schedule();
    Start(5, [](game::PlayerData& save) {
        game::IllustratedData& album = game::RecordOf(save.IllustratedData);
        for (int n = 1; n <= 7; ++n) album.GetList.push_back("1_" + std::to_string(n));
        album.GetList.push_back("1_2");
        album.NewList = {"1_7"};
        save.Energy = 50;
    });
    Run("tap " + game::Interface::getInstance()->IllustratedBtn->Path().substr(
                     game::Interface::getInstance()->IllustratedBtn->Path().find("GameCanvas")) + "\nwait 1\n");
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen);
    screen->OnClickedSeasonPermanentBtn(true);
    RunFor(1);
    auto* row = screen->Content->children().front()->GetComponent<game::IllustratedItem>();
    ASSERT_TRUE(row && row->Data && row->Data->Index == 1);
    row->OnClickedItemBtn();
    auto* page = Panel<game::IllustratedInfoPanel>("IllustratedInfoPanel");
    ASSERT_TRUE(page);
    ASSERT_TRUE(RunUntil([page] { return page->Dealt(); }, 10));
    const std::pair<float, float> grid[] = {{-230, 209}, {0, 209}, {230, 209}, {-230, -107}, {0, -107}, {230, -107}, {-230, -423}};
    for (int i = 0; i < 7; ++i) {
        const engine::Node* cell = page->Content->children()[static_cast<size_t>(i)].get();
        EXPECT_TRUE(cell->activeSelf()) << i;
        EXPECT_FLOAT_EQ(cell->localPosition().x, grid[i].first) << i;
        EXPECT_FLOAT_EQ(cell->localPosition().y, grid[i].second) << i;
    }
    EXPECT_TRUE(page->Content->children()[1]->Find("card")->activeSelf()) << "two copies of 1_2";
    EXPECT_TRUE(page->Content->children()[6]->Find("reward")->activeSelf());
    const int energy = game::Player().Energy;
    page->OnClickedItemBtn(6);
    EXPECT_EQ(game::Player().Energy, energy + 15) << "five energy a star, once";
    EXPECT_TRUE(Album().NewList.empty());
    page->OnClickedCloseInfoPanelBtn();
    page->OnClickedItemBtn(6);
    EXPECT_EQ(game::Player().Energy, energy + 15);
    page->OnClickedCloseInfoPanelBtn();

    ASSERT_TRUE(NodeLookup::IsShown(page->RewardBtn));
    page->OnClickedRewardBtn();
    EXPECT_FALSE(NodeLookup::IsShown(page->RewardBtn));
    EXPECT_EQ(Album().RewardList, std::vector<int>{0});
    page->OnClickedRewardBtn();
    EXPECT_EQ(Album().RewardList, std::vector<int>{0}) << "claimed once";
    Restart();
    EXPECT_EQ(Album().RewardList, std::vector<int>{0}) << "the claim was saved";
}

}  // namespace
