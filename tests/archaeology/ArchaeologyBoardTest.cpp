/*
 * Plays the dig-down board through its real panel and checks pieces, saved record, reward track
 * and animations together. The fixture loads the game's tables and prefabs and lays out its own
 * rows and milestones. A test fills the player's record with Seed, Put, Blocker or FillBut, then
 * calls Open to show the panel on it, and acts through Tap, Act, Dig and Drop. It then lets time
 * run and compares the pieces on the board, the record in memory and the copy in the store. Cells
 * are numbered row by row from 0, six to a row and 48 in all, so a cell moves down one row by
 * adding 6.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "core/data/SettingData.h"
#include "engine/AudioBackend.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/NullAudioBackend.h"
#include "engine/PointerEvent.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

using game::ArchaeologyConfigs;
using game::ArchaeologyItemChildConfigs;
using game::ArchaeologyPanel;
using game::ArchaeologyRules;
using game::PieceData;
using game::PieceState;

constexpr int kCoin = 100;
constexpr int kBrief = 1716;
constexpr int kChest = 2238;
constexpr int kKey = 231;
constexpr int kRuby = 2235;    // 35 points
constexpr int kFiller = 1719;  // a top-level broken gem: merges with nothing
constexpr int kEmerald = 2232;  // 12 points

// The shipped dig-down panel and pieces under the shipped canvas, with rows the test lays out.
class ArchaeologyBoardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        engine::Resources::SetRoot(MG_ASSET_DIR);
        // The null backend stands in for sound output, so the board's sound calls need no device.
        engine::AudioBackend::Set(audio_);
        // This hook and the clock hook below capture the fixture, so TearDown has to clear both
        // before it is destroyed. The pool's loader captures nothing and can stay.
        game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
        game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
            return engine::Resources::Instantiate(path, parent);
        });
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
        game::UtilTools::getInstance().Now = [this] { return now_; };
        game::InstallSubsystems();
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        mgr_->SetGameDataMgr(&tables_);
        mgr_->IsPlot = true;
        auto& flags = game::RecordOf(game::Player().OperateData);
        flags.archaeology1 = flags.archaeology2 = flags.archaeology3 = flags.archaeology4 = false;
        Record().IsGuide = false;
        // Row 3: a three-tier brick in column 2 with a locked coin beside it in column 3.
        ArchaeologyItemChildConfigs brick;
        // Count holds the column, from 1: row 3, column 2 is cell (3 - 1) * 6 + (2 - 1) = 13, and
        // the locked coin in column 3 is cell 14. The tests use these numbers directly.
        brick.Count = 2;
        brick.Brick.Type = 1;
        brick.Brick.Reward = {{{{game::CommodityType::Piece, kCoin, 1}}},
                              {{{game::CommodityType::Piece, kCoin, 3}}},
                              {{{game::CommodityType::Piece, kCoin, 1}}}};
        ArchaeologyItemChildConfigs locked;
        locked.Count = 3;
        locked.IsLock = true;
        locked.IsGoods = true;
        locked.Goods.ItemId = kCoin;
        configs_.Items.push_back({1, {}});
        configs_.Items.push_back({2, {}});
        configs_.Items.push_back({3, {brick, locked}});
        // The board shows eight rows at first, so twelve leave four below it for steps of two
        // rows.
        for (int r = 4; r <= 12; ++r) configs_.Items.push_back({r, {}});
        // The points are the length of each stretch, not running totals: the milestones are passed
        // at 10, 30 and 60 points. The three gold amounts differ, so a sum tells which of them
        // were paid: 7 + 11 = 18 can only be the first two.
        configs_.List = {{10, 0, {{game::CommodityType::Gold, 0, 7}}},
                         {20, 0, {{game::CommodityType::Gold, 0, 11}}},
                         {30, 0, {{game::CommodityType::Gold, 0, 13}}}};
    }
    void TearDown() override {
        // The engine goes first, while the setting source, the clock and the player data that its
        // nodes may still use are in place.
        testing_support::ResetEngine();
        game::SoundManager::SetSettingSource(nullptr);
        game::UtilTools::getInstance().Now = nullptr;
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    static game::ArchaeologyData& Record() { return game::RecordOf(game::Player().ArchaeologyData); }

    // Builds the record from the test's rows. Tests that need an empty board skip it and place
    // their pieces with Put.
    void Seed() { ArchaeologyRules::UpdateArchaeologyData(Record(), configs_, tables_); }
    // Adds a piece to the record, not to the panel, so pieces meant to be on the board from the
    // start are put before Open.
    void Put(int cell, int item, PieceState status = PieceState::Normal, std::vector<int> pending = {}) {
        PieceData p;
        p.Index = cell;
        p.ItemId = item;
        p.Status = status;
        ArchaeologyRules::GetArchaeologyPieceData(p, tables_);
        // Set after the table lookup, so that the lookup cannot replace the waiting goods a test
        // asks for.
        p.DTool = std::move(pending);
        Record().List.push_back(p);
    }
    // A brick in the top rows far from the others keeps the board at its depth.
    void Blocker() {
        Put(35, ArchaeologyRules::kBrick);
        // Put appends to the list, so back() is the brick just added; nothing may be put between
        // the two lines.
        Record().List.back().SavaTool = {3, 2, 3, 0};
    }
    // Fills every free cell but those listed with fillers.
    void FillBut(std::vector<int> free) {
        for (int c = 0; c < 48; ++c) {
            const auto& l = Record().List;
            const bool taken = std::any_of(l.begin(), l.end(), [c](const PieceData& p) { return p.Index == c; });
            if (!taken && std::find(free.begin(), free.end(), c) == free.end()) Put(c, kFiller);
        }
    }
    ArchaeologyPanel& Open() {
        mgr_->ShowArchaeologyPanel();
        panel_ = dynamic_cast<ArchaeologyPanel*>(mgr_->GetPanel(ArchaeologyPanel::kPanel));
        EXPECT_NE(panel_, nullptr);
        // The panel is shown first and then given the test's rows and milestones in place of its
        // own.
        panel_->SetConfigs(&configs_);
        // Lets the opening play out before a test touches a piece.
        RunFor(1);
        return *panel_;
    }
    game::PassPiece* At(int cell) const { return panel_->Board().Pieces().Find(cell); }
    // An empty cell reads as 0, which the tables of expected items below use for "nothing here".
    int ItemAt(int cell) const { return At(cell) ? At(cell)->Data.ItemId : 0; }
    // Calls the piece's handlers directly, without going through hit testing, so a mask over the
    // screen does not stop it. The cell must hold a piece; the assert leaves this helper only, and
    // the test goes on.
    void Tap(int cell) {
        game::PassPiece* piece = At(cell);
        ASSERT_NE(piece, nullptr) << cell;
        engine::PointerEvent e;
        piece->OnPointerDown(e);
        piece->OnPointerUp(e);
    }
    // A tap that acts (the first one on an unselected piece only selects it), then the shovel
    // strikes and the goods land.
    void Act(int cell) {
        // Skips the selecting tap when the cell is already chosen, since a tap too many could act
        // twice.
        if (panel_->Board().ChooseIndex != cell) Tap(cell);
        Tap(cell);
    }
    void Dig(int cell) {
        Act(cell);
        RunFor(1.5);
    }
    // Presses the piece and hands the board its landing point straight away, without drag moves
    // between. dx shifts that point sideways from the centre of the target cell, which decides
    // between a drop on the cell and one between two cells.
    void Drop(int from, int to, float dx = 0) {
        game::PassPiece* piece = At(from);
        ASSERT_NE(piece, nullptr) << from;
        engine::PointerEvent e;
        piece->OnPointerDown(e);
        panel_->Board().PositionCheckPiece(*piece, panel_->Board().IndexChangePosition(to) + engine::Vec3{dx, 0, 0}, false);
        RunFor(0.5);
    }
    // The reward panel on screen: its title and the counts of its rows, or nothing.
    struct Shown {
        std::string title;
        std::vector<std::string> counts;
    };
    std::optional<Shown> RewardPanel() const {
        if (!mgr_->IsPanelActive("GetPiecePanel")) return std::nullopt;
        const engine::Node* panel = mgr_->GetPanel("GetPiecePanel")->node();
        Shown shown;
        if (const auto* title = panel->GetComponentInChildren<engine::Text>(true)) shown.title = title->text();
        // The search takes in inactive nodes, so rows that are switched off must be left out
        // through their parent's active flag.
        for (const engine::Text* t : panel->GetComponentsInChildren<engine::Text>(true))
            if (t->node()->name() == "text" && t->node()->parent()->activeSelf()) shown.counts.push_back(t->text());
        return shown;
    }
    void CloseRewardPanel() {
        ASSERT_TRUE(mgr_->IsPanelActive("GetPiecePanel"));
        mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
        // Gives the closing time to finish, so that the panel of a next milestone can come up.
        RunFor(0.5);
    }
    // The record as last written to the store.
    static game::ArchaeologyData Stored() {
        const auto saved = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
        EXPECT_TRUE(saved);
        return saved && saved->ArchaeologyData ? *saved->ArchaeologyData : game::ArchaeologyData{};
    }
    float BarWidth() const { return panel_->ProgressTop->size().x; }
    std::string Text(engine::Text* t) const { return t ? t->text() : "?"; }
    int Flying() const {
        int n = 0;
        // activeSelf adds 1 or 0, so icons that have landed and been switched off do not count.
        for (int i = 0; i < panel_->PrefabParent->childCount(); ++i) n += panel_->PrefabParent->GetChild(i)->activeSelf();
        return n;
    }
    int Count(int item) const {
        int n = 0;
        for (const int c : panel_->Board().Pieces().Keys()) n += ItemAt(c) == item;
        return n;
    }

    int now_ = 1700000000;
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    ArchaeologyPanel* panel_ = nullptr;
    ArchaeologyConfigs configs_;
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::SettingData settings_;
};

TEST_F(ArchaeologyBoardTest, AThreeTierBrickTakesThreeDigsAndThenOpensItsBoxedNeighbour) {
    Seed();
    // Without it the cleared rows could move the board down, and the cells 13 and 14 would no
    // longer mean the same pieces.
    Blocker();
    Open();
    ASSERT_EQ(ItemAt(13), ArchaeologyRules::kBrick);
    ASSERT_EQ(At(14)->Data.Status, PieceState::Boxed);
    Record().Count = 3;
    const int goods[] = {1, 3, 1};
    int coins = 0;
    for (int dig = 0; dig < 3; ++dig) {
        Dig(13);
        coins += goods[dig];
        EXPECT_EQ(Record().Count, 2 - dig) << "a dig spends one shovel";
        // The digs give 1, 3 and 1 coins, so the board holds 2, 5 and 6 with the boxed one, which
        // is counted from the start.
        EXPECT_EQ(Count(kCoin), coins + 1) << "dig " << dig;  // with the boxed coin
    }
    EXPECT_EQ(ItemAt(13) == ArchaeologyRules::kBrick, false) << "the brick leaves after its last tier";
    EXPECT_EQ(At(14)->Data.Status, PieceState::Normal);
}

TEST_F(ArchaeologyBoardTest, ADigOnANearlyFullBoardPutsOutOneAndPendsTheRest) {
    Seed();
    // Runs after Seed, so the brick in 13 and the boxed coin in 14 stay and 20 is the one free
    // cell.
    FillBut({20});
    Open();
    Record().Count = 2;
    Dig(13);  // the first tier's coin takes the only free cell
    ASSERT_EQ(ItemAt(20), kCoin);
    // A full board is the precondition for the rest: goods have nowhere to go until a piece
    // leaves.
    ASSERT_FALSE(panel_->Board().IsCreatePiece());
    Act(20);  // collected: one free cell again
    RunFor(1);
    Dig(13);  // three coins: one lands, two wait on the brick
    // The second tier gives three coins and cell 20 takes one, which leaves two in DTool.
    EXPECT_EQ(At(13)->Data.DTool, (std::vector<int>{kCoin, kCoin}));
    const auto& saved = Record().List;
    const auto brick = std::find_if(saved.begin(), saved.end(), [](const PieceData& p) { return p.Index == 13; });
    ASSERT_NE(brick, saved.end());
    EXPECT_EQ(brick->DTool.size(), 2u) << "the waiting goods are saved with the brick";
    // Collecting the landed coin frees its cell, and the first waiting coin comes out.
    const int gold = game::Player().Gold;
    Act(20);
    RunFor(1);
    EXPECT_GT(game::Player().Gold, gold);
    EXPECT_EQ(ItemAt(20), kCoin);
    // One freed cell lets out one coin, so one of the two still waits.
    EXPECT_EQ(At(13)->Data.DTool.size(), 1u);
}

TEST_F(ArchaeologyBoardTest, DropsMergeFeedSwapAndLeaveBricksAndBoxesInPlace) {
    Put(0, kBrief);
    Put(1, kBrief);
    Put(6, kChest);
    Put(7, kKey);
    Put(12, kCoin);
    Put(13, ArchaeologyRules::kBrick);
    Record().List.back().SavaTool = {3, 2, 3, 0};
    Put(18, 120);
    Put(19, 101, PieceState::Boxed);
    Put(30, 120);
    Put(31, 101);
    Blocker();
    Open();
    // Emptied so that any charge found after the drops must have come from the key.
    At(6)->Data.Count = 0;
    struct Case {
        const char* what;
        int from, to;
        float dx;
        int wantFrom, wantTo;
    };
    // The rows run in order on one board, each on cells of its own, so an earlier drop does not
    // disturb a later one. 0 means the cell ends up empty. The swap is the one drop that lands off
    // centre, 20 to the side.
    const Case cases[] = {
        {"two briefs make coin 100", 0, 1, 0, 0, 100},
        {"a key feeds the chest", 7, 6, 0, 0, kChest},
        {"onto a brick: back", 12, 13, 0, kCoin, ArchaeologyRules::kBrick},
        {"onto a boxed piece: back", 18, 19, 0, 120, 101},
        {"a swap between two cells' overlap", 30, 31, 20, 101, 120},
    };
    for (const Case& c : cases) {
        Drop(c.from, c.to, c.dx);
        EXPECT_EQ(ItemAt(c.from), c.wantFrom) << c.what;
        EXPECT_EQ(ItemAt(c.to), c.wantTo) << c.what;
    }
    EXPECT_GT(At(6)->Data.Count, 0) << "the key recharged the chest";
    EXPECT_EQ(At(19)->Data.Status, PieceState::Boxed);
}

TEST_F(ArchaeologyBoardTest, AMergeKeepsBothPiecesWaitingGoods) {
    Put(0, kBrief, PieceState::Normal, {kCoin});
    Put(1, kBrief, PieceState::Normal, {120});
    // With no free cell left, the waiting goods cannot come out before the merge frees one.
    FillBut({});
    Open();
    Drop(0, 1);
    ASSERT_EQ(ItemAt(1), 100);
    // The merge freed cell 0: the target's own waiting item comes out first, the dragged
    // piece's still waits.
    EXPECT_EQ(ItemAt(0), 120);
    EXPECT_EQ(At(1)->Data.DTool, (std::vector<int>{kCoin}));
}

TEST_F(ArchaeologyBoardTest, AClearTopStepsTwoRowsDeeperAndLiftsTheTopRowsIntoTheChest) {
    Put(2, kCoin);
    Put(9, 120);
    Put(40, kFiller);
    Open();
    ASSERT_EQ(Record().DepthCount, 8);
    Put(41, kFiller);  // any change on the board runs the test
    // The slide moves this parent and not the single pieces, so its resting place is kept to
    // measure the way and to check the return.
    const engine::Vec3 rest = panel_->PieceParent->localPosition();
    panel_->CheckComplete();
    EXPECT_EQ(Stored().DepthCount, 10) << "the step is saved as it starts";
    ASSERT_EQ(Stored().Chest.size(), 2u);
    // Cell 2 is lifted before cell 9, so the item from 9 lies at the back of the list, where the
    // chest takes from.
    EXPECT_EQ(Stored().Chest.back().ItemId, 120) << "the last lifted is the first out";
    // Two rows are 200 units, and the slide covers them in about half a second: 100 after 0.25 s,
    // with 15 to spare for whole frames.
    RunFor(0.25);
    ASSERT_TRUE(panel_->DepthSliding());
    EXPECT_NEAR(panel_->PieceParent->localPosition().y - rest.y, 100, 15) << "halfway up, linear";
    EXPECT_EQ(mgr_->specityTopMaskCount(), 1) << "input is held";
    // The piece from cell 40 already answers to 28 here, as 40 - 2 * 6 = 28, or Tap would fail.
    // Since Tap goes round the input mask, this checks that the board itself ignores taps while it
    // slides.
    Tap(28);
    Tap(28);
    EXPECT_EQ(panel_->Board().ChooseIndex, -1) << "a tap during the slide does nothing";
    RunFor(0.35);
    EXPECT_FALSE(panel_->DepthSliding());
    EXPECT_EQ(mgr_->specityTopMaskCount(), 0);
    EXPECT_TRUE(panel_->IsCheck);
    EXPECT_EQ(panel_->PieceParent->localPosition().y, rest.y) << "the layer is back in its place";
    EXPECT_EQ(ItemAt(28), kFiller) << "cell 40 moved up two rows";
    EXPECT_EQ(At(28)->node()->localPosition().y, panel_->Board().IndexChangePosition(28).y);
    EXPECT_EQ(Record().DepthCount, 10);
    // Taking from the chest places the last lifted near cell 22.
    panel_->OnClickedChestBtn();
    RunFor(1);
    EXPECT_EQ(ItemAt(22), 120);
    EXPECT_EQ(Record().Chest.size(), 1u);
}

// The top rows clear, a coin waiting in them: taps that only select change nothing on the board,
// so the depth stays; the tap that collects the coin frees its cell and the board steps down
// without lifting the coin into the chest.
TEST_F(ArchaeologyBoardTest, OnlyATapThatTakesAPieceOffStartsTheDepthStep) {
    Put(2, kCoin);
    Put(40, kFiller);
    Open();
    ASSERT_EQ(Record().DepthCount, 8);
    // Cell 2 has to come last: it stays selected, so the single tap after the loop is the second
    // one on the coin and collects it.
    for (const int cell : {40, 2}) {
        Tap(cell);
        RunFor(0.6);
        EXPECT_EQ(panel_->Board().ChooseIndex, cell);
        EXPECT_EQ(Record().DepthCount, 8) << "a select tap on " << cell;
        EXPECT_FALSE(panel_->DepthSliding());
    }
    EXPECT_EQ(ItemAt(2), kCoin);
    Tap(2);
    // No time has run since the tap, so the depth is already counted in the record before the
    // slide is seen.
    EXPECT_EQ(Record().DepthCount, 10) << "collecting the coin ran the test";
    EXPECT_TRUE(Record().Chest.empty()) << "nothing of the top rows was left to lift";
}

// The crown marks an open piece at its chain's top and every open chest; a cover hides it.
TEST_F(ArchaeologyBoardTest, OnlyOpenTopLevelPiecesAndOpenChestsWearTheCrown) {
    struct Case {
        int cell, item;
        PieceState status;
        bool crown;
    };
    // The same filler and chest appear open and covered, so the item is equal and the status alone
    // decides. The brief is open but not at its chain's top, which separates the level from the
    // cover.
    const Case cases[] = {
        {40, kFiller, PieceState::Normal, true},    // level 2 of 2
        {41, kFiller, PieceState::Boxed, false},
        {42, kChest, PieceState::Normal, true},
        {43, kChest, PieceState::Disable, false},
        {46, kChest, PieceState::Boxed, false},
        {44, kBrief, PieceState::Normal, false},    // level 1 of 2
        {45, kEmerald, PieceState::Normal, true},
    };
    Blocker();
    for (const Case& c : cases) Put(c.cell, c.item, c.status);
    Open();
    for (const Case& c : cases) {
        ASSERT_NE(At(c.cell), nullptr) << c.cell;
        EXPECT_EQ(game::NodeLookup::IsShown(At(c.cell)->Crown), c.crown) << "cell " << c.cell;
    }
}

TEST_F(ArchaeologyBoardTest, AGemFliesAtMostFiveIconsToTheTrackWhichFillsWhenTheLastLands) {
    Put(0, kEmerald);
    Blocker();
    Open();
    const int gold = game::Player().Gold;
    Act(0);
    // 12 points pass the first milestone at 10, which pays 7, and leave 2 of the 20 for the next.
    EXPECT_EQ(Record().ProgressCount, 12);
    EXPECT_EQ(game::Player().Gold - gold, 7) << "paid with the points, before the flight";
    RunFor(0.5);
    EXPECT_EQ(Flying(), 5) << "twelve points fly as five icons";
    // Record and track differ on purpose during the flight: the record holds all 12 points while
    // the bar and its text still show the state before the gain.
    EXPECT_EQ(BarWidth(), 0) << "the bar waits for the last icon";
    EXPECT_EQ(Text(panel_->ProgressText), "0/10");
    ASSERT_TRUE(RunUntil([&] { return RewardPanel().has_value(); }, 200));
    EXPECT_EQ(Flying(), 0);
    EXPECT_FLOAT_EQ(BarWidth(), 446) << "the passed milestone fills the bar";
    EXPECT_EQ(RewardPanel()->title, panel_->LanguageText(ArchaeologyPanel::kRewardRow));
    EXPECT_EQ(RewardPanel()->counts, (std::vector<std::string>{"7"}));
    CloseRewardPanel();
    EXPECT_EQ(panel_->Level, 1);
    EXPECT_EQ(Text(panel_->PointText), "2");
    EXPECT_EQ(Text(panel_->ProgressText), "2/20");
    // 446 is the full width, so 2 of 20 makes 44.6.
    EXPECT_FLOAT_EQ(BarWidth(), 446.0f * 2 / 20) << "the next milestone grows from empty";
    EXPECT_FALSE(RewardPanel().has_value());
    EXPECT_EQ(game::Player().Gold - gold, 7) << "the panel only shows what was paid";
}

TEST_F(ArchaeologyBoardTest, AGemPassingTwoMilestonesPaysEachOnceAndShowsTheirPanelsInOrder) {
    Put(0, kRuby);
    Blocker();
    Open();
    const int gold = game::Player().Gold;
    Act(0);
    // 35 points use up 10 for the first milestone and 20 for the second, and the remaining 5 count
    // towards the third, which needs 30.
    EXPECT_EQ(Record().ProgressCount, 35);
    EXPECT_EQ(game::Player().Gold - gold, 7 + 11) << "milestones 0 and 1, once each, at the gain";
    EXPECT_EQ(Stored().ProgressCount, 35) << "saved with the payment";
    const int rewards[] = {7, 11};
    // The second panel waits until the first is closed, so the loop has to close each before it
    // looks for the next.
    for (const int reward : rewards) {
        ASSERT_TRUE(RunUntil([&] { return RewardPanel().has_value(); }, 200)) << reward;
        EXPECT_EQ(RewardPanel()->counts, (std::vector<std::string>{std::to_string(reward)}));
        EXPECT_EQ(RewardPanel()->title, panel_->LanguageText(ArchaeologyPanel::kRewardRow));
        CloseRewardPanel();
    }
    RunFor(1);
    EXPECT_FALSE(RewardPanel().has_value()) << "one panel per milestone passed";
    EXPECT_EQ(panel_->Level, 2);
    EXPECT_EQ(Text(panel_->ProgressText), "5/30");
    EXPECT_FLOAT_EQ(BarWidth(), 446.0f * 5 / 30);
    EXPECT_EQ(game::Player().Gold - gold, 7 + 11);
    EXPECT_TRUE(Record().IsPopReward);
}

// The board closes once while the icons fly and once while a reward panel is up: the points and
// rewards stay as paid at the gain, nothing is shown for a closed board and nothing pays again.
TEST_F(ArchaeologyBoardTest, ClosingDuringTheTracksAnimationLosesNothingAndPaysNothingTwice) {
    Put(0, kRuby);
    Put(1, kRuby);
    Blocker();
    Open();
    // Read once before both gems, so every later sum is measured from the same start and a payment
    // made twice would show.
    const int gold = game::Player().Gold;
    Act(0);
    // Short enough that the icons are still on their way when the board closes.
    RunFor(0.4);
    panel_->OnClickedCloseBtn();
    RunFor(2);
    EXPECT_FALSE(RewardPanel().has_value()) << "a closed board shows no reward";
    Open();
    // On reopening, the level is worked out from the saved points: 35 - 10 - 20 = 5, with two
    // milestones passed and no panel owed.
    EXPECT_EQ(panel_->Level, 2);
    EXPECT_EQ(Text(panel_->ProgressText), "5/30");
    EXPECT_EQ(game::Player().Gold - gold, 7 + 11);

    Act(1);  // 70 points: the last milestone
    // 35 + 35 = 70 is past the 60 that all three milestones need together, so the third pays its
    // 13.
    EXPECT_EQ(game::Player().Gold - gold, 7 + 11 + 13);
    EXPECT_FALSE(Record().IsPopReward);
    ASSERT_TRUE(RunUntil([&] { return RewardPanel().has_value(); }, 200));
    EXPECT_EQ(RewardPanel()->title, panel_->LanguageText(ArchaeologyPanel::kLastRewardRow));
    // The board closes beneath the reward panel, which stays up and is closed on its own
    // afterwards.
    panel_->OnClickedCloseBtn();
    CloseRewardPanel();
    RunFor(2);
    EXPECT_FALSE(RewardPanel().has_value());
    EXPECT_EQ(game::Player().Gold - gold, 7 + 11 + 13) << "each milestone paid once";
    EXPECT_EQ(Stored().ProgressCount, 70);
    EXPECT_FALSE(Stored().IsPopReward);
    Open();
    // With no milestone left there is no next goal to count towards, so a closing text replaces
    // the numbers, the bar stays full and the box is hidden.
    EXPECT_EQ(Text(panel_->ProgressText), panel_->LanguageText(ArchaeologyPanel::kTrackDoneRow));
    EXPECT_FLOAT_EQ(BarWidth(), 446);
    EXPECT_FALSE(panel_->Box->activeSelf());
}

}  // namespace

TEST_F(ArchaeologyBoardTest, FiveUntouchedSecondsLightTheDiggablePiecesOnceAndATouchPutsThemOut) {
    Seed();
    Blocker();
    Open();
    // An empty cell or a piece without a Light node counts as unlit.
    auto lit = [&](int cell) {
        const engine::Node* light = At(cell) ? At(cell)->node()->Find("Light") : nullptr;
        return light && light->activeSelf();
    };
    panel_->Rervet(true);
    RunFor(3.5);
    EXPECT_FALSE(lit(13)) << "not before five seconds";
    // 3.5 + 2.1 = 5.6 s in all. Even with the second that Open has run, the two checks fall at 4.5
    // and 6.6 s, on either side of five.
    RunFor(2.1);
    EXPECT_TRUE(lit(13)) << "a brick with tiers left glows";
    EXPECT_TRUE(lit(35));
    EXPECT_FALSE(lit(14)) << "a boxed piece does not";
    EXPECT_FALSE(panel_->IsUpdateTarget) << "the count waits while the pieces glow";
    RunFor(4);
    EXPECT_FALSE(lit(13)) << "one glow, then the count starts again";
    EXPECT_TRUE(panel_->IsUpdateTarget);
    // The count began again somewhere within the last four seconds, so 5.6 more are enough to
    // bring the next glow.
    RunFor(5.6);
    ASSERT_TRUE(lit(13));
    engine::PointerEvent e;
    // The press is sent without a release, so the glow must go out at first contact.
    At(13)->OnPointerDown(e);
    EXPECT_FALSE(lit(13)) << "a touch puts the glow out";
    EXPECT_FALSE(panel_->IsUpdateTarget);
}
