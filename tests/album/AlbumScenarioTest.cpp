/*
 * Drives the album event end to end through a booted game: a test edits the activity schedule and
 * a player's save, boots, acts by script commands or by calling panel handlers, then checks
 * panels, live records and the stored save. The fixture's Schedule has to run before Start,
 * because Start writes the save and boots at once; StartEnded bundles both for a season that is
 * already over. Album() and Season() read the running game's records, while Saved() reads what was
 * stored, so a test can tell a change in memory from one that outlives a restart. Restart throws
 * the running game away and boots again without writing a save, leaving the stored one to be
 * loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/AssetBundleMgr.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/TaskData.h"
#include "net/NetworkMgr.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/IllustratedCollectPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedItem.h"
#include "events/album/IllustratedLotteryPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedPassPanel.h"
#include "events/album/IllustratedSeekPanel.h"
#include "events/album/IllustratedStartPanel.h"
#include "events/album/IllustratedStorePanel.h"
#include "events/album/IllustratedVideoPanel.h"
#include "events/album/IllustratedWishPanel.h"
#include "events/album/IllustratedGetWishPanel.h"
#include "events/album/IllustratedTaskPanel.h"
#include "store/season/FeierPassItem.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

using game::NodeLookup;

constexpr int kPermanentPack = 183;  // the permanent pack chain's top
constexpr int kSeasonPack = 186;
// The board cells Start puts the two packs on; tests name a pack by its cell when they tap it or
// look for it.
constexpr int kPermanentCell = 10;
constexpr int kSeasonCell = 11;

// These return references into the live player record, so a test can also write through them, as
// the store button check does with ActivityTime.
game::IllustratedData& Album() { return game::RecordOf(game::Player().IllustratedData); }
game::IllustratedSeasonData& Season() { return game::RecordOf(game::Player().IllustratedSeasonData); }
game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }

template <class P>
P* Panel(const std::string& name) {
    // Null when there is no canvas manager yet, when GetPanel gives null, or when the panel is not
    // a P. Look panels up again after Restart, which tears down the engine the old pointers belong
    // to.
    return Mgr() ? dynamic_cast<P*>(Mgr()->GetPanel(name)) : nullptr;
}

// The devserver's schedule runs only the album: season 2, fourteen days, as it ships.
class AlbumScenarioTest : public testing_support::GameTest {
protected:
    // Only the album, its season from level 5 (the shipped schedule asks level 10, so a new
    // player's road meets no card orders).
    void Schedule(const std::string& param = "5,1023_2") {
        // In the param the first number is the level the season asks for and the second the
        // season's code, so "5,1023_4" is season 4 from level 5. The longer form used elsewhere
        // appends four prices.
        KeepActivities({1023});
        ServeActivityParam(1023, param);
    }
    // A new player past the tutorial at `level`, with both packs at the top of their chains.
    void Start(int level, const std::function<void(game::PlayerData&)>& edit = nullptr) {
        // The order matters: the packs go in first, then the test's own edit, which may therefore
        // change anything set here, and only then is the save serialised and stored for Boot to
        // find.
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
        // ASSERT macros return from the enclosing function, which is why this helper has to be
        // void; values a test needs are read from the records afterwards.
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        // With keepNotice_ set, Start stops here: no pop-up is closed and the album button is not
        // waited for, so the test meets the season's notice itself.
        if (keepNotice_) return;
        CloseStartPopUps();
        ASSERT_TRUE(RunUntil([] { return game::AlbumEvent::IsShown(); }, 60)) << "the album button shows after the downloads";
        RunFor(1.5);
        // A running season greets the player once; the scenes that do not look at it close it.
        if (!keepNotice_ && RunUntil([] { return Mgr()->IsPanelActive(kNotice); }, 3))
            Run(std::string("tap GameCanvas/panelParent/") + kNotice + "/bg/CloseBtn\nwait 1\n");
    }
    static constexpr const char* kNotice = "IllustratedStartPanel";
    // Set it before calling Start, which reads it while booting; setting it later has no effect on
    // that start.
    bool keepNotice_ = false;
    // Season 2 ended an hour ago, its start shown and `draws` pass points earned; the end
    // notice is left to the test.
    void StartEnded(int draws, const std::function<void(game::PlayerData&)>& edit = nullptr) {
        Schedule("5,1023_2,3,2,9,4");
        // Applied after Schedule, so the entry keeps its level, season code and prices and only
        // its end moves into the past.
        ServeActivity(1023, [](nlohmann::json& e) { e["end_time"] = "now-3600"; });
        keepNotice_ = true;
        Start(5, [draws, edit](game::PlayerData& save) {
            game::IllustratedSeasonData& season = game::RecordOf(save.IllustratedSeasonData);
            // The code matches the one in the schedule, so the record counts as belonging to
            // season 2 and its points are kept. IsStart false means the start notice has already
            // been shown, which leaves the end notice as the one due.
            season.Code = "1023_2";
            season.IsStart = false;
            season.New = draws;
            // The test's edit runs last, on top of the season record prepared above.
            if (edit) edit(save);
        });
    }
    void TapAlbumButton() {
        // Script taps name a node from GameCanvas down, so whatever precedes it in the full path
        // is cut off. If the path had no GameCanvas, find would give npos and substr would throw.
        const std::string path = game::Interface::getInstance()->IllustratedBtn->Path();
        Run("tap " + path.substr(path.find("GameCanvas")) + "\nwait 1\n");
    }
    void Restart() {
        // The host goes first, then the engine, then the game's state, so nothing is reset under a
        // running game. No save is put again: what is read after Boot comes from what the first
        // run stored, and that is what makes a restart a test of saving.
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
        // The tree is dumped 0.7 after the second tap, ahead of the longer wait, and the whole
        // output is returned; the tests for refused packs search it for the toast's text.
        return Run(tap + tap + "wait 0.2\ntree GameCanvas\nwait 1\nboard\n");
    }
    static bool OnBoard(int cell) {
        game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        // No board panel counts as an empty cell.
        return board && board->Pieces.Find(cell);
    }
};

TEST_F(AlbumScenarioTest, APackAtLevelFiveOpensTheDrawWithTheCardRecordedAndASeasonPackCountsForThePass) {
    Schedule();
    Start(5);
    // Fourteen days are 14 x 86400 = 1209600 seconds, so the bound leaves 9600 seconds for the
    // time that passes while the game starts.
    ASSERT_GT(Season().ActivityTime, 1200000) << "season 2 runs fourteen days for a level 5 player";
    TapPack(kPermanentCell);
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    EXPECT_FALSE(OnBoard(kPermanentCell)) << "the pack is used up";
    const std::string card = Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel")->GetLottery();
    // Checked while the reveal is still on screen: the card belongs to the player from the draw
    // on, not from the confirm button.
    ASSERT_EQ(Album().GetList, std::vector<std::string>{card});
    EXPECT_EQ(Album().NewList, std::vector<std::string>{card});
    const char theme = card.front();
    // Codes read theme, underscore, number. Asking for the underscore at index 1 makes the first
    // character the whole theme; a code such as "10_1" has it at index 2 and fails here instead of
    // passing as theme 1.
    EXPECT_TRUE(card.find('_') == 1 && (theme == '1' || theme == '4')) << card << " is a level 5 permanent card";
    EXPECT_EQ(Season().New, 1) << "any pack drawn in a season is a pass point";
    EXPECT_TRUE(RunUntil([] { return NodeLookup::IsShown(Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel")->Btn); }, 8))
        << "the camera shows the card and the confirm button";
    RunFor(1);  // the card comes in when the camera's second clip ends
    {
        const auto* lottery = Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel");
        ASSERT_TRUE(lottery->Effect && lottery->Item);
        // Sibling indexes can be compared only under one parent, so the shared parent is checked
        // before the order.
        EXPECT_EQ(lottery->Effect->parent(), lottery->Item->parent());
        EXPECT_LT(lottery->Effect->GetSiblingIndex(), lottery->Item->GetSiblingIndex()) << "the burst is drawn under the card";
    }
    Run("tap GameCanvas/panelParent/IllustratedLotteryPanel/bg/Btn\nwait 1\n");
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));

    TapPack(kSeasonCell);
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    // Draws are appended, so the last entry is the card of this second pack.
    const std::string seasonCard = Album().GetList.back();
    // rfind with position 0 is a starts-with test. The underscore belongs to the prefix, so that
    // "3_" cannot match a theme such as 30.
    EXPECT_TRUE(seasonCard.rfind("3_", 0) == 0 || seasonCard.rfind("10_", 0) == 0) << seasonCard << " is of season 2";
    EXPECT_EQ(Season().New, 2);
    EXPECT_EQ(Saved().IllustratedData->GetList.size(), 2u) << "saved with the draw";

    // The album button opens the screen on the season tab while the season runs.
    Run("close IllustratedLotteryPanel\nclose CheckerboardPanel\nwait 1\n");
    Run("tap " + game::Interface::getInstance()->IllustratedBtn->Path().substr(
                     game::Interface::getInstance()->IllustratedBtn->Path().find("GameCanvas")) + "\nwait 1\n");
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen && Mgr()->IsPanelActive("IllustratedPanel"));
    // The screen opens on the season tab; tests that need the permanent themes have to switch to
    // it first.
    EXPECT_FALSE(screen->IsChoosePermanent);
    ASSERT_EQ(screen->List.size(), 2u) << "season 2's two themes";
    EXPECT_TRUE(NodeLookup::IsShown(screen->SeasonTip)) << "the season's new card lights its tab";
    // The store opens for the season's last two days only.
    Season().ActivityTime = 172801;
    // Two days are 2 x 86400 = 172800 seconds. One second more hides the store and exactly two
    // days show it, so the limit is inclusive. UpdateCall is called directly to have the button
    // refreshed at each value without waiting for the clock.
    screen->UpdateCall();
    EXPECT_FALSE(NodeLookup::IsShown(screen->StoreBtn));
    Season().ActivityTime = 172800;
    screen->UpdateCall();
    EXPECT_TRUE(NodeLookup::IsShown(screen->StoreBtn));
    EXPECT_TRUE(NodeLookup::IsShown(screen->PassBtn));
}

// A kill while the camera reveals the card: the next start has the card and not the pack, so
// the pack cannot draw a second time.
TEST_F(AlbumScenarioTest, AKillDuringTheRevealKeepsTheCardAndUsesUpThePack) {
    Schedule();
    Start(5);
    const std::string tap = "tap cell " + std::to_string(kPermanentCell) + "\n";
    // Unlike TapPack, this script ends with the second tap and waits no further, so the restart
    // below falls while the card is still being revealed.
    Run("open CheckerboardPanel\nwait 1.5\n" + tap + "wait 0.5\n" + tap);
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("IllustratedLotteryPanel"); }, 1));
    // A copy, not a reference: the record it comes from is gone once Restart resets the game's
    // state.
    const std::vector<std::string> drawn = Album().GetList;
    ASSERT_EQ(drawn.size(), 1u);
    Restart();
    EXPECT_EQ(Album().GetList, drawn);
    // Looks at the reloaded player's pieces, not at the board panel, so it holds whether or not
    // the board is open after the restart.
    for (const game::PieceData& piece : game::Player().PieceDataList)
        EXPECT_NE(piece.Index, kPermanentCell) << "the used pack came back with the card";
}

// One level under the schedule's 5, a refused pack has to stay on its cell, otherwise the player
// would lose it for nothing.
TEST_F(AlbumScenarioTest, BelowLevelFiveAPackToastsAndStays) {
    Schedule();
    Start(4);
    const std::string shown = TapPack(kPermanentCell);
    EXPECT_NE(shown.find("The album unlocks at level 5."), std::string::npos) << shown;
    EXPECT_TRUE(OnBoard(kPermanentCell));
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    // -1 is the value for no running season; the test with a start still to come expects it too.
    EXPECT_EQ(Season().ActivityTime, -1) << "the season asks for level 5";
}

TEST_F(AlbumScenarioTest, OffSeasonASeasonPackToastsAndStaysWhileAPermanentPackDrawsWithoutAPassPoint) {
    Schedule();
    // The start is one day ahead (86400 seconds), so at level 5 the date alone keeps the season
    // closed.
    ServeActivity(1023, [](nlohmann::json& e) { e["start_time"] = "now+86400"; });
    Start(5);
    EXPECT_EQ(Season().ActivityTime, -1);
    const std::string shown = TapPack(kSeasonCell);
    EXPECT_NE(shown.find("The season album is closed."), std::string::npos) << shown;
    EXPECT_TRUE(OnBoard(kSeasonCell));
    // The permanent pack does not depend on the season, so it draws even now; the pass point
    // checked below is the part that needs a running one.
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
    // A row holds two past seasons, grid1 and grid2. Season 4 has three behind it, so the first
    // row is full, the second uses grid1 only and the rows after it stay hidden.
    EXPECT_TRUE(rows[0]->Find("grid1")->activeSelf() && rows[0]->Find("grid2")->activeSelf());
    EXPECT_TRUE(rows[1]->Find("grid1")->activeSelf());
    EXPECT_FALSE(rows[1]->Find("grid2")->activeSelf());
    // Starts at 2 because the first two rows were checked above; with exactly two rows the loop
    // does nothing.
    for (size_t k = 2; k < rows.size(); ++k) EXPECT_FALSE(rows[k]->activeSelf());

    // Season 4 has no themes: its pack is used up, draws nothing and its panel closes at once.
    Run("close IllustratedCollectPanel\n");
    TapPack(kSeasonCell);
    RunFor(1);
    EXPECT_FALSE(OnBoard(kSeasonCell));
    EXPECT_TRUE(Album().GetList.empty());
    EXPECT_EQ(Season().New, 0);
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    // An inactive panel could still be listed as showing, so the list is checked apart from
    // IsPanelActive.
    const auto& shown = Mgr()->GetShowPanelList();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "IllustratedLotteryPanel"), 0);
}

// Theme 1 has seven cards; the player holds them all, the three-star one new.
TEST_F(AlbumScenarioTest, TheThemePageDealsSevenCardsPaysANewCardOnceAndItsClaimSurvivesARestart) {
    Schedule();
    Start(5, [](game::PlayerData& save) {
        game::IllustratedData& album = game::RecordOf(save.IllustratedData);
        // Gives 1_1 to 1_7, one of each; the extra 1_2 below makes eight entries for seven
        // different cards, so the theme is complete and one card has a spare copy.
        for (int n = 1; n <= 7; ++n) album.GetList.push_back("1_" + std::to_string(n));
        album.GetList.push_back("1_2");
        album.NewList = {"1_7"};
        save.Energy = 50;
    });
    Run("tap " + game::Interface::getInstance()->IllustratedBtn->Path().substr(
                     game::Interface::getInstance()->IllustratedBtn->Path().find("GameCanvas")) + "\nwait 1\n");
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen);
    // The season tab comes first while a season runs, and theme 1 is a permanent one.
    screen->OnClickedSeasonPermanentBtn(true);
    RunFor(1);
    auto* row = screen->Content->children().front()->GetComponent<game::IllustratedItem>();
    // Makes sure the first row is theme 1 before its page is opened; the checks below rely on that
    // theme's seven cards.
    ASSERT_TRUE(row && row->Data && row->Data->Index == 1);
    row->OnClickedItemBtn();
    auto* page = Panel<game::IllustratedInfoPanel>("IllustratedInfoPanel");
    ASSERT_TRUE(page);
    // The cards move into place when the page opens, so their positions mean something only once
    // the deal is over.
    ASSERT_TRUE(RunUntil([page] { return page->Dealt(); }, 10));
    // Three columns 230 apart and rows 316 apart: 209, then 209 - 316 = -107, then -107 - 316 =
    // -423. The seventh card starts the third row at the left.
    const std::pair<float, float> grid[] = {{-230, 209}, {0, 209}, {230, 209}, {-230, -107}, {0, -107}, {230, -107}, {-230, -423}};
    for (int i = 0; i < 7; ++i) {
        const engine::Node* cell = page->Content->children()[static_cast<size_t>(i)].get();
        EXPECT_TRUE(cell->activeSelf()) << i;
        EXPECT_FLOAT_EQ(cell->localPosition().x, grid[i].first) << i;
        EXPECT_FLOAT_EQ(cell->localPosition().y, grid[i].second) << i;
    }
    EXPECT_TRUE(page->Content->children()[1]->Find("card")->activeSelf()) << "two copies of 1_2";
    // Cells count from 0 and card numbers from 1, so cell 6 is card 1_7, the one in NewList, and
    // cell 1 above is 1_2.
    EXPECT_TRUE(page->Content->children()[6]->Find("reward")->activeSelf());
    const int energy = game::Player().Energy;
    // Card 1_7 has three stars, so its first opening pays 3 x 5 = 15 energy. It also takes the
    // card off NewList, which is why opening it again below pays nothing.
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
    // Theme 1 is recorded as 0 in RewardList, unlike the theme number at the front of a card's
    // code.
    EXPECT_EQ(Album().RewardList, std::vector<int>{0});
    // The button is hidden by now, yet the handler is called directly: the claim has to be refused
    // by the record, not just by hiding the button.
    page->OnClickedRewardBtn();
    EXPECT_EQ(Album().RewardList, std::vector<int>{0}) << "claimed once";
    Restart();
    EXPECT_EQ(Album().RewardList, std::vector<int>{0}) << "the claim was saved";
}

// The season's notice greets a new player once; its button opens the album, whose pass pays a
// reached row once and, bought, shows every reached VIP claim at once.
TEST_F(AlbumScenarioTest, TheStartNoticeLeadsToTheAlbumWhosePassPaysAReachedRow) {
    Schedule("5,1023_2,3,2,9,4");
    keepNotice_ = true;
    Start(5);
    ASSERT_TRUE(WaitForPanel(kNotice, 90)) << "the season's start notice";
    auto* notice = Panel<game::IllustratedStartPanel>(kNotice);
    // One panel serves both the start and the end of a season and shows one of its two halves.
    EXPECT_TRUE(NodeLookup::IsShown(notice->Begin));
    EXPECT_FALSE(NodeLookup::IsShown(notice->End));
    // The start counts as shown as soon as the notice is up, not when it is dismissed, so quitting
    // here would not bring it back.
    EXPECT_FALSE(Season().IsStart);
    EXPECT_EQ(game::AlbumEvent::Info().Price4Id, 4) << "the schedule sends all four prices";
    Run(std::string("wait 1\ntap GameCanvas/panelParent/") + kNotice + "/bg/HideBtn\nwait 1\n");
    EXPECT_FALSE(Mgr()->IsPanelActive(kNotice));
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedPanel")) << "the notice hands over to the album";
    auto* first = Panel<game::IllustratedPanel>("IllustratedPanel");
    // At this point no pass point has been earned and there is no row to claim, so the count
    // itself is hidden, not shown as "0".
    EXPECT_FALSE(NodeLookup::IsShown(first->PassBtnCountText->node())) << "nothing to claim: no count without its dot";
    Run("close IllustratedPanel\nwait 1\n");
    // The notice has to leave the pop-up queue once the album it opened is closed, or the pop-ups
    // behind it would wait on it.
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains(kNotice)) << "the album let the queue move on";

    Season().New = 8;  // the shipped pass reaches rows 0 to 4 at 8
    TapAlbumButton();
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen && NodeLookup::IsShown(screen->PassBtn));
    // Rows 0 to 4 are five claims; the VIP side adds none while the pass is not bought.
    EXPECT_EQ(screen->PassBtnCountText->text(), "5");
    EXPECT_TRUE(NodeLookup::IsShown(screen->PassBtnCountText->node()) && NodeLookup::IsShown(screen->PassBtnTip));
    Run("tap GameCanvas/panelParent/IllustratedPanel/bg/PassBtn\nwait 1\n");
    auto* pass = Panel<game::IllustratedPassPanel>("IllustratedPassPanel");
    ASSERT_TRUE(pass && Mgr()->IsPanelActive("IllustratedPassPanel"));
    ASSERT_TRUE(RunUntil([pass] { return !pass->Growing(); }, 30)) << "the track grows row by row";
    // Old has caught up with New once the growth is over, so the track has nothing left to
    // animate.
    EXPECT_EQ(Season().Old, 8);
    EXPECT_EQ(pass->Level, 4);
    EXPECT_NEAR(pass->MiddleTop->sizeDelta().y, pass->Distance.back(), 1) << "grown to the partial progress";
    // Eight points land exactly on row 4, so the count towards row 5 stands at 0 of the 3 still
    // needed.
    EXPECT_EQ(pass->ProgressText->text(), "0/3");
    // Guards the access to List[5] below, the first row that is not reached.
    ASSERT_GE(pass->List.size(), 6u);
    game::FeierPassItem* row = pass->List[0];
    EXPECT_TRUE(NodeLookup::IsShown(row->NormalBtn));
    EXPECT_FALSE(NodeLookup::IsShown(row->VipBtn));
    EXPECT_FALSE(NodeLookup::IsShown(pass->List[5]->NormalBtn)) << "row 5 is not reached";

    const int gold = game::Player().Gold;
    row->OnClickedNormalBtn();
    // The second press stands for a double tap; the gold and the claim list below show that it
    // changes nothing.
    row->OnClickedNormalBtn();
    RunFor(2);
    EXPECT_EQ(game::Player().Gold, gold + 100) << "row 0 pays its 100 gold once";
    EXPECT_EQ(Season().Get, std::vector<int>{0});
    // An empty script still lets the game run on a little, so the stored save read next includes
    // the claim. The other tests do the same before they look at Saved().
    Run("");
    EXPECT_EQ(Saved().IllustratedSeasonData->Get, std::vector<int>{0});

    pass->OnClickedBuyBtn();
    RunFor(1);
    ASSERT_TRUE(Season().IsVip);
    EXPECT_FALSE(NodeLookup::IsShown(pass->VipBtn));
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(NodeLookup::IsShown(pass->List[static_cast<size_t>(i)]->VipBtn)) << i;
    row->OnClickedVipBtn();
    // Normal and VIP claims share one list: row 0 gives 0 and 100, row 4 would give 4 and 104. Row
    // numbers must therefore stay below 100, or a normal claim would read as a VIP one.
    EXPECT_EQ(Season().Get, (std::vector<int>{0, 100})) << "the VIP claim is kept as row + 100";
    Run("tap GameCanvas/panelParent/IllustratedPassPanel/bg/CloseBtn\nwait 1\n");
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedPassPanel"));
    EXPECT_EQ(screen->PassBtnCountText->text(), "8") << "the badge recounts on close: 4 normal and 4 VIP claims left";
}

// A season over with its start shown: the end notice offers what was earned; a quit before the
// tap offers it again; the tap pays it once.
TEST_F(AlbumScenarioTest, TheEndNoticePaysTheSeasonsUnclaimedRewardsOnceAndSurvivesAQuit) {
    StartEnded(2, [](game::PlayerData& save) {  // pass rows 0 and 1: 100 and 150 gold
        game::IllustratedData& album = game::RecordOf(save.IllustratedData);
        // Six cards complete theme 3, while the single card of theme 10 leaves that one open:
        // seven cards and one finished album in the notice's text.
        for (int n = 1; n <= 6; ++n) album.GetList.push_back("3_" + std::to_string(n));
        album.GetList.push_back("10_1");
    });
    ASSERT_TRUE(WaitForPanel(kNotice, 90)) << "the end notice";
    auto* notice = Panel<game::IllustratedStartPanel>(kNotice);
    ASSERT_TRUE(NodeLookup::IsShown(notice->End));
    EXPECT_EQ(notice->EndDesc2Text->text(), "Cards collected: 7");
    EXPECT_EQ(notice->EndDesc3Text->text(), "Albums completed: 1");
    EXPECT_EQ(notice->EndDesc4Text->text(), "Spare copies turned to stars: 18");
    // The rewards are merged by kind, so the two gold rows take one entry; without the merge there
    // would be four.
    ASSERT_EQ(notice->List.size(), 3u) << "the theme's diamonds and energy, then the rows' gold merged";
    EXPECT_EQ(notice->List[2].Type, game::CommodityType::Gold);
    EXPECT_EQ(notice->List[2].Count, 100 + 150);
    Run("");
    // IsEnd stays true as long as the season's end is still to be settled. Clearing it already
    // when the notice opens would lose the rewards of a player who quits before the tap.
    EXPECT_TRUE(Saved().IllustratedSeasonData->IsEnd) << "nothing settled while it shows";

    // A quit with the notice open: it comes back on the next start.
    host_->Shutdown();
    // The same steps as Restart up to Boot, written out because Restart goes on to close the
    // start's pop-ups, and the notice is the one to be met here.
    host_.reset();
    testing_support::ResetEngine();
    game::ResetState();
    puts_.clear();
    Boot();
    ASSERT_TRUE(WaitForPanel(kNotice, 90)) << "offered again after a quit";
    // Read after the second start and before the tap, so the differences below are what the tap
    // alone pays: rows 0 and 1 give 100 + 150 = 250 gold.
    const int gold = game::Player().Gold;
    const int gems = game::Player().Diamond;
    Run(std::string("wait 1\ntap GameCanvas/panelParent/") + kNotice + "/bg/HideBtn\nwait 3\n");
    EXPECT_FALSE(Mgr()->IsPanelActive(kNotice));
    EXPECT_EQ(game::Player().Gold, gold + 250);
    EXPECT_EQ(game::Player().Diamond, gems + 80);
    EXPECT_FALSE(Saved().IllustratedSeasonData->IsEnd) << "paid and settled in one save";
    Restart();
    // Gives a notice that wrongly came back the time to show up before its absence is checked.
    RunFor(5);
    EXPECT_FALSE(Mgr()->IsPanelActive(kNotice)) << "paid once";
    EXPECT_EQ(game::Player().Gold, gold + 250);
    EXPECT_TRUE(game::AlbumSeason::End().List.empty()) << "the theme and the rows it paid are recorded as claimed";
}

// A season that ends with nothing owed settles at once: no notice waits to be dismissed, the
// pop-up queue goes on and the next start offers nothing.
TEST_F(AlbumScenarioTest, AnEndWithNothingOwedIsSettledAndLeavesNoNotice) {
    // No pass points and no cards added by the test, so neither the pass nor a finished theme owes
    // anything.
    StartEnded(0);
    // The start's other pop-ups are closed as a player does; the notice itself never stays up.
    bool noticeShown = false;
    // The condition also keeps watch: it is evaluated again and again, and the flag stays true
    // once the notice has been seen, even if it is gone by the next look. Mgr() is checked because
    // the canvas manager may not exist yet.
    ASSERT_TRUE(MeetPopUpsUntil([&noticeShown] {
        noticeShown = noticeShown || (Mgr() && Mgr()->IsPanelActive(kNotice));
        return !Season().IsEnd;
    }, 90, kNotice)) << "settled";
    RunFor(2);
    EXPECT_FALSE(noticeShown);
    EXPECT_FALSE(Mgr()->IsPanelActive(kNotice));
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains(kNotice)) << "the queue is not held by it";
    Run("");
    EXPECT_FALSE(Saved().IllustratedSeasonData->IsEnd);
    Restart();
    RunFor(3);
    EXPECT_FALSE(Mgr()->IsPanelActive(kNotice));
}

// From the album button: the seek picks the wished card, three spare copies buy the wish, and
// the wish is saved before its animation.
TEST_F(AlbumScenarioTest, AWishFromTheAlbumSpendsThreeCopiesAndIsSavedBeforeItsAnimation) {
    Schedule();
    Start(5, [](game::PlayerData& save) {
        game::IllustratedData& album = game::RecordOf(save.IllustratedData);
        // Four copies of one card: one has to stay in the album, so three are spare, exactly what
        // a wish costs.
        album.GetList = {"1_1", "1_1", "1_1", "1_1"};
        album.WishCount = 100;
    });
    TapAlbumButton();
    Run("tap GameCanvas/panelParent/IllustratedPanel/bg/WishBtn\nwait 1\n");
    auto* wish = Panel<game::IllustratedWishPanel>("IllustratedWishPanel");
    ASSERT_TRUE(wish && Mgr()->IsPanelActive("IllustratedWishPanel"));
    wish->OnClickedChooseBtn(0);
    ASSERT_EQ(wish->List, (std::vector<std::string>{"1_1", "1_1", "1_1"})) << "four copies offer three";
    // The wish button stays grey until three copies are chosen; the loop below picks them and
    // brings up the real button.
    EXPECT_TRUE(NodeLookup::IsShown(wish->Gray));
    for (int p = 0; p < 3; ++p) wish->OnClickedItemBtn(p);
    EXPECT_TRUE(NodeLookup::IsShown(wish->Btn));

    wish->OnClickedLotteryBtn();
    RunFor(1);
    ASSERT_TRUE(Mgr()->IsPanelActive("IllustratedSeekPanel")) << "no wished card yet: the seek opens";
    // Being sent to the seek costs nothing: the copies are spent only by the second press, once a
    // card is wished for.
    EXPECT_EQ(Album().GetList.size(), 4u);
    auto* seek = Panel<game::IllustratedSeekPanel>("IllustratedSeekPanel");
    EXPECT_FALSE(seek->IsChoosePermanent) << "the season tab first while it has cards";
    // The cells are added one after another, so the loop below must wait until there is one for
    // every card in SeasonList.
    ASSERT_TRUE(RunUntil([seek] { return seek->Content->children().size() >= seek->SeasonList.size(); }, 5))
        << "a cell a beat";
    for (size_t i = 0; i < seek->SeasonList.size(); ++i) {
        std::string code = seek->SeasonList[i];
        std::replace(code.begin(), code.end(), '_', '-');
        EXPECT_EQ(seek->Content->children()[i]->Find("code")->GetComponent<engine::Text>()->text(), code)
            << "a card's number reads as on every other panel";
    }
    // Marks card 1 on the season tab, goes to the permanent tab (0), marks card 0 there and comes
    // back (1). The marks are kept per tab, so the one made elsewhere must not replace the
    // season's.
    seek->OnClickedItemBtn(1);
    seek->OnClickedChangeBtn(0);
    seek->OnClickedItemBtn(0);
    seek->OnClickedChangeBtn(1);
    EXPECT_EQ(seek->ChooseIndex[1], 1) << "the season tab's mark is kept";
    seek->OnClickedSeekBtn();
    RunFor(0.5);
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedSeekPanel"));
    const std::string wished = seek->SeasonList[1];
    EXPECT_EQ(wish->SeekItem, wished) << "the open tab's marked card only";

    wish->OnClickedLotteryBtn();
    Run("");  // the stored save, one frame into the animation
    // Four copies less the three spent leave one, and the wished card is appended: 4 - 3 + 1 = 2
    // entries.
    EXPECT_EQ(Saved().IllustratedData->GetList, (std::vector<std::string>{"1_1", wished})) << "saved before the animation";
    EXPECT_EQ(Saved().IllustratedData->WishCount, 4);
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("IllustratedGetWishPanel"); }, 10));
    auto* result = Panel<game::IllustratedGetWishPanel>("IllustratedGetWishPanel");
    EXPECT_EQ(result->TitleText->text(), "Your wish came true!");
    // The confirm button appears some time after the panel, so a tap sent straight away would find
    // nothing to press.
    ASSERT_TRUE(RunUntil([result] { return NodeLookup::IsShown(result->Btn); }, 5));
    Run("tap GameCanvas/panelParent/IllustratedGetWishPanel/bg/Btn\nwait 1\n");
    // The wished card is used up with the wish, so the next one has to start from the seek again.
    EXPECT_TRUE(wish->SeekItem.empty()) << "the wish came true";
    EXPECT_TRUE(NodeLookup::IsShown(wish->Gray));
}

// The season's last two days: the store sells the chosen missing cards once per answer and
// closes with the reward panel; the daily offers and the card order's ten minutes take diamonds.
TEST_F(AlbumScenarioTest, TheStoreSellsChosenCardsAndTheOffersSpendDiamondsOnce) {
    Schedule("5,1023_2,3,2,9,4");
    // 100000 seconds are left, less than the 172800 of two days, so the store is open from the
    // start.
    ServeActivity(1023, [](nlohmann::json& e) { e["end_time"] = "now+100000"; });
    Start(5, [](game::PlayerData& save) {
        game::RecordOf(save.IllustratedSeasonData).Code = "1023_2";  // season 2 met already: its card stays
        game::RecordOf(save.IllustratedData).GetList = {"3_1"};
        // One diamond short of the 120 the daily offer costs, to meet the refusal first.
        save.Diamond = 119;
    });
    TapAlbumButton();
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    ASSERT_TRUE(screen && NodeLookup::IsShown(screen->StoreBtn)) << "inside the last two days";
    Run("tap GameCanvas/panelParent/IllustratedPanel/bg/StoreBtn\nwait 1\n");
    auto* store = Panel<game::IllustratedStorePanel>("IllustratedStorePanel");
    ASSERT_TRUE(store && Mgr()->IsPanelActive("IllustratedStorePanel"));
    ASSERT_GE(store->Items.size(), 4u);
    EXPECT_EQ(store->Items.front(), "3_2") << "owned cards are not on offer";
    ASSERT_TRUE(RunUntil([store] { return store->Content->children().size() >= store->Items.size(); }, 5));
    // Three cards are the most that can be chosen. The fourth tap is not refused: it pushes out
    // the earliest choice, so taps on 0, 1, 2, 3 leave 1, 2, 3.
    for (int i = 0; i < 4; ++i) store->OnClickedItemBtn(i);
    EXPECT_EQ(store->Choice.ChooseList, (std::vector<int>{1, 2, 3}));
    // The price follows how many cards are chosen: three give 4 and, after card 2 is tapped off
    // again, two give 9. These are the last two numbers of the schedule's param.
    EXPECT_EQ(store->GetPrice(), 4);
    store->OnClickedItemBtn(2);
    EXPECT_EQ(store->GetPrice(), 9);
    // Copied before the purchase, while the indexes still refer to the list the cards were chosen
    // from; 1 and 3 are what is left of the choice.
    const std::vector<std::string> chosen = {store->Items[1], store->Items[3]};
    store->OnClickedBuyBtn();
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("IllustratedRewardPanel"); }, 5));
    EXPECT_EQ(Album().GetList, (std::vector<std::string>{"3_1", chosen[0], chosen[1]}));
    Run("");
    EXPECT_EQ(Saved().IllustratedData->NewList, chosen);
    RunFor(1);
    // The panel listings from before and after the tap are kept only to be printed if the check
    // below fails.
    const std::string closing = Run("panels\ntap GameCanvas/panelParent/IllustratedRewardPanel/bg/CloseBtn\nwait 1\npanels\n");
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedStorePanel")) << "the store closes with the reward panel\n" << closing;

    Run("tap GameCanvas/panelParent/IllustratedPanel/bg/VideoBtn\nwait 1\n");
    auto* offer = Panel<game::IllustratedVideoPanel>("IllustratedVideoPanel");
    ASSERT_TRUE(offer && Mgr()->IsPanelActive("IllustratedVideoPanel"));
    const auto* price = offer->node()->Find("bg/DiamondBtn/Text");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<engine::Text>()->text(), "120") << "the diamond offer shows its price";
    // The refusal must leave the diamonds as they are and lead to the store, where more can be
    // bought.
    offer->OnClickedDiamondBtn();
    RunFor(1);
    EXPECT_TRUE(Mgr()->IsPanelActive("StorePanel")) << "119 diamonds open the store";
    EXPECT_EQ(game::Player().Diamond, 119);
    Run("close StorePanel\nwait 1\n");
    // Exactly the price, so the first press empties the purse. The count in Album().Diamond shows
    // that the second press is not taken as another purchase.
    game::Player().Diamond = 120;
    offer->OnClickedDiamondBtn();
    offer->OnClickedDiamondBtn();
    EXPECT_EQ(game::Player().Diamond, 0) << "spent once";
    EXPECT_EQ(Album().Diamond, 1);
    EXPECT_TRUE(NodeLookup::IsShown(offer->GrayDiamond));
    // The diamond and video offers are counted apart, so using up one leaves the other open.
    EXPECT_TRUE(NodeLookup::IsShown(offer->VideoBtn)) << "the video offer stays";
    offer->OnClickedVideoBtn();
    RunFor(1);
    EXPECT_EQ(Album().Video, 1);
    EXPECT_TRUE(NodeLookup::IsShown(offer->GrayVideo));
    Run("close IllustratedVideoPanel\nwait 1\nopen IllustratedTaskPanel\nwait 1\n");
    auto* order = Panel<game::IllustratedTaskPanel>("IllustratedTaskPanel");
    ASSERT_TRUE(order && Mgr()->IsPanelActive("IllustratedTaskPanel"));
    EXPECT_EQ(order->Btn1Text->text(), "Give up");
    EXPECT_EQ(order->Btn2Text->text(), "More time <sprite name=\"icon/diamond\">11") << "the price is in diamonds";
    // Twenty minutes are left on the order. Buying time sets it to ten minutes from now, so 1200
    // becomes 600 and not 1800; the tolerance of 1 allows for the clock moving between the two
    // readings.
    Season().Time = game::NetworkMgr::GetTime() + 1200;
    game::Player().Diamond = 11;
    order->OnClickedAddBtn();
    EXPECT_EQ(game::Player().Diamond, 0);
    EXPECT_NEAR(Season().Time, game::NetworkMgr::GetTime() + 600, 1) << "replaced, not added to";
    EXPECT_FALSE(Mgr()->IsPanelActive("IllustratedTaskPanel"));
}

// The card pictures come in the downloaded atlas: once the bundle is held, a drawn card's
// picture is a sprite wherever sprites are drawn (the window finds it too), not a placeholder.
TEST_F(AlbumScenarioTest, ADrawnCardsPictureIsASpriteOfTheDownloadedAtlas) {
    const std::filesystem::path shelf = dir_ / "shelf" / "atlas";
    // Puts the atlas bundles on the shelf before the game boots. copy_file without options throws
    // if the target already exists, so this needs a shelf that does not hold them yet.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(MG_ASSET_DIR) / "bundles" / "atlas"))
        std::filesystem::copy_file(file.path(), shelf / file.path().filename());
    game::AssetBundleMgr::getInstance().Clear();  // bundles an earlier test of this process held
    Schedule();
    Start(5);
    // Without this check the one after the draw would prove little, since the picture might have
    // been there all along.
    EXPECT_FALSE(engine::Resources::SpriteExists("1_1")) << "no card picture before the atlas is opened";
    TapPack(kPermanentCell);
    auto* draw = Panel<game::IllustratedLotteryPanel>("IllustratedLotteryPanel");
    ASSERT_TRUE(draw && Mgr()->IsPanelActive("IllustratedLotteryPanel"));
    const std::string card = Album().GetList.front();
    EXPECT_EQ(draw->ItemIcon->sprite(), card);
    EXPECT_TRUE(engine::Resources::SpriteExists(card));
    EXPECT_EQ(engine::Resources::SpriteSize(card), engine::Vec2(214, 214)) << "the card's own picture, read from the bundle";
}

}  // namespace

// The first visit after the tutorial draw: every step of the album's guide says something and
// shows what to press, and pressing it leads on, from the opening to the new card on the page.
TEST_F(AlbumScenarioTest, TheFirstVisitsGuideShowsEachStepAndLeadsToTheNewCard) {
    Schedule();
    Start(5, [](game::PlayerData& save) {
        game::UserOperateData& flags = game::RecordOf(save.OperateData);
        // A flag that is true marks a guide step still to be run, so the visit starts at the
        // album's own steps and skips the tutorial draw.
        flags.card1 = false;  // the tutorial draw is done, the album's own steps are not
        flags.card2 = flags.card3 = flags.card4 = true;
        game::IllustratedData& album = game::RecordOf(save.IllustratedData);
        // One card, owned and new, so the first cell of theme 1 is the card the last step has to
        // point at.
        album.GetList = {"1_1"};
        album.NewList = {"1_1"};
    });
    // Gives -1 when no guide is up, which matches none of the steps. The three helpers fetch the
    // guide panel on each call, so they follow it as it moves from step to step.
    auto step = [] {
        const game::GuidePanel* guide = Mgr()->GuidePanelStatus() ? Mgr()->GetGuidePanel() : nullptr;
        return guide ? guide->Index : -1;
    };
    auto says = [] {
        const game::GuidePanel* guide = Mgr()->GetGuidePanel();
        // A hidden speech bubble gives an empty string even if its text is set, so the checks ask
        // for words the player can see.
        return guide && NodeLookup::IsShown(guide->Talk) ? guide->TalkText->text() : std::string();
    };
    auto points = [] {
        const game::GuidePanel* guide = Mgr()->GetGuidePanel();
        return guide && NodeLookup::IsShown(guide->Finger);
    };
    TapAlbumButton();
    ASSERT_TRUE(RunUntil([&] { return step() == 101; }, 3));
    EXPECT_FALSE(says().empty()) << "the opening step is not an invisible sheet";
    // The opening step is passed with the guide's own button; the later ones are passed by
    // pressing the album's real tab and row while the guide is up.
    Run("tap " + ScriptPath(Mgr()->GetGuidePanel()->Button->node()) + "\nwait 0.5\n");
    ASSERT_EQ(step(), 102) << "the opening step leads to the tab's";
    EXPECT_FALSE(says().empty());
    EXPECT_TRUE(points());
    auto* screen = Panel<game::IllustratedPanel>("IllustratedPanel");
    Run("tap " + ScriptPath(screen->Permanent) + "\nwait 1\n");
    ASSERT_EQ(step(), 103) << "the lifted tab takes the press";
    EXPECT_FALSE(says().empty());
    EXPECT_TRUE(points());
    engine::Node* row = screen->Content->children().front().get();
    Run("tap " + ScriptPath(row->Find("ItemBtn")) + "\nwait 1\n");
    auto* page = Panel<game::IllustratedInfoPanel>("IllustratedInfoPanel");
    ASSERT_TRUE(page && Mgr()->IsPanelActive("IllustratedInfoPanel")) << "the lifted row's cover opens its theme";
    // The last step comes a while after the page opens, so it is waited for and not checked at
    // once like the earlier ones.
    ASSERT_TRUE(RunUntil([&] { return step() == 104; }, 10));
    EXPECT_FALSE(says().empty());
    EXPECT_TRUE(points());
    const game::GuidePanel* guide = Mgr()->GetGuidePanel();
    const engine::Node* cell = page->Content->children().front().get();
    // The card and the finger sit under different parents, so the card's world position is turned
    // into the guide's local space before the two are compared.
    const engine::Vec3 card = guide->node()->InverseTransformPoint(cell->position());
    // The finger is placed at its target plus a fixed offset; taking the offset away gives the
    // point it aims at.
    const engine::Vec3 finger = guide->Finger->localPosition() - game::GuidePanel::kFingerOffset;
    EXPECT_NEAR(finger.x, card.x, 1) << "the finger points at the new card from under it";
    // The target is the middle of the card's lower edge: half the cell's height below its
    // position, with the same x.
    EXPECT_NEAR(finger.y, card.y - cell->rect().height / 2, 1);
    const game::UserOperateData& flags = game::RecordOf(game::Player().OperateData);
    // Read from the live player after the last step: the three flags set to true at the start have
    // been cleared along the way, so the guide would not run again.
    EXPECT_FALSE(flags.card2 || flags.card3 || flags.card4) << "each step ran once";
}
