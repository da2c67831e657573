/*
 * Plays the treasure event through its panel on a test canvas: a test writes the player's record,
 * opens the board, clicks tiles or reward buttons, lets time run and checks the record, the saved
 * player, the nodes and the sounds. LevelZero fixes the layout so that cell numbers are known in
 * advance. A blow or a claim changes the record at once, while the hammer, the gem's flight and
 * the wall take their time, so many checks stand between two RunFor calls. The event's end and its
 * prize sit on the director, where a test can replace them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "core/data/TreasureData.h"
#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/NullAudioBackend.h"
#include "engine/Text.h"
#include "events/common/ToolPackPanel.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureModule.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasurePanel.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "support/PanelCanvasTest.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace {

using game::TreasureData;
using game::TreasurePanel;

// The canvas with the ice board's wiring, its button up, the prize 120 x 2 and a week to run.
class TreasureBoardTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        // The null backend keeps the voices it was asked to play, which is what Played counts.
        engine::AudioBackend::Set(audio_);
        mgr_->IsPlot = false;
        mgr_->GuideData = game::GuideConfigs::Load();
        // Prizes are checked against the merge rows, so the lookup is wired to the fixture's
        // tables. It captures the fixture and is cleared in TearDown.
        game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
        director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
        // The director gets its end time and prize before the module is connected and the first
        // frame runs.
        director_->TreasureData->End = kNow + 7 * 86400;
        director_->TreasureData->Item = {game::CommodityType::Piece, 120, 2};
        game::TreasureModule::Connect(*mgr_);
        game::TreasureModule::ConnectInterface(*hud_);
        RunFrames(1);
        hud_->eventButtons().Button(Id(game::Activity::Treasure))->SetActive(true);
        // Off by default, so the guide does not appear over the board; the first test turns it on
        // again for itself.
        Data().IsGuide = false;
    }
    void TearDown() override {
        // Undone before the base tears down, because the lookup reads `tables_` and the backend is
        // shared by the whole process.
        game::UtilTools::getInstance().MergeItemInfo = nullptr;
        engine::AudioBackend::Set(nullptr);
        PanelCanvasTest::TearDown();
    }
    static TreasureData& Data() { return game::RecordOf(Player().TreasureData); }
    // Level 0 on its first layout: gem 0 (2 x 1) on cells 0 and 1, gem 1 (1 x 2) on 8 and 12,
    // gem 2 (2 x 2) on 10, 11, 14 and 15, gem 3 (1 x 2) on 3 and 7.
    static void LevelZero(std::vector<int> knocked = {}) {
        Data().Level = 0;
        // One corner for each gem, in gem order, with cells counted row by row: on a grid four
        // wide, 8 is row 2, column 0. The gems cover ten cells and leave 2, 4, 5, 6, 9 and 13
        // empty. A list that is already filled is not drawn again, so the board keeps these
        // places.
        Data().PutList = {0, 8, 10, 3};
        Data().KnockedList = std::move(knocked);
    }
    TreasurePanel* Open() {
        mgr_->ShowTreasurePanel();
        RunFrames(5);
        // Null when the panel did not open or is of another type, so callers assert on the result
        // before using it.
        return mgr_->IsPanelActive("TreasurePanel") ? dynamic_cast<TreasurePanel*>(mgr_->GetPanel("TreasurePanel")) : nullptr;
    }
    void Chisel(TreasurePanel& board, int cell) {
        engine::Node* tile = board.Ice(cell);
        ASSERT_NE(tile, nullptr) << "cell " << cell;
        auto* button = tile->GetComponent<engine::Button>();
        ASSERT_TRUE(button && button->interactable()) << "cell " << cell << " can be tapped";
        // Invokes the click directly, without a pointer or a hit test, so the check above is what
        // makes sure a player could have tapped the tile.
        button->onClick().Invoke();
    }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(audio_->voices().begin(), audio_->voices().end(),
                                              [&](const auto& v) { return v.clip == clip; }));
    }
    // Counts both clips together, so a test does not depend on which of the two a blow played.
    int IceSounds() const { return Played("Ice1") + Played("Ice2"); }
    static int ActiveIce(const TreasurePanel& board) {
        int n = 0;
        // Tiles are switched off when they break and stay children of the parent, so the active
        // ones are counted and not the children.
        for (const auto& tile : board.IceParent->children()) n += tile->activeSelf();
        return n;
    }
    static bool Shown(const TreasurePanel& board, const std::string& path) {
        const engine::Node* n = board.node()->Find(path);
        // Looks at the node's own flag, not at its parents. A path that does not exist also reads
        // as hidden.
        return n && n->activeSelf();
    }
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::GameMgr* director_ = nullptr;
};

TEST_F(TreasureBoardTest, ABlowIsRecordedBeforeTheHammerStrikesAndWithoutHammersTheTapOpensThePack) {
    LevelZero();
    // A single hammer, so the first blow uses it up and the second tap finds none.
    Data().Count = 1;
    Data().IsGuide = true;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ActiveIce(*board), 16) << "a 4 x 4 grid";
    ASSERT_TRUE(mgr_->GuidePanelStatus());
    EXPECT_EQ(mgr_->GetGuidePanel()->Index, 49);

    Chisel(*board, 0);
    // The hammer is spent and the cell recorded during the tap itself, before any frame has run.
    // Closing the game in mid-swing therefore loses neither.
    EXPECT_EQ(Data().Count, 0);
    EXPECT_EQ(Data().KnockedList, std::vector<int>{0});
    EXPECT_TRUE(board->Ice(0)->activeSelf()) << "the tile stands until the hammer strikes";
    EXPECT_EQ(IceSounds(), 1);
    EXPECT_FALSE(Data().IsGuide);
    EXPECT_EQ(mgr_->GetGuidePanel()->Index, 50);
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->TreasureData->KnockedList, std::vector<int>{0}) << "a blow is saved";
    // Long enough for the hammer to strike and the tile to go. Its neighbours then show the edge
    // that faces the gap: tile 4 lies below cell 0 and tile 1 to its right.
    RunFor(1);
    EXPECT_FALSE(board->Ice(0)->activeSelf());
    EXPECT_TRUE(board->Ice(4)->Find("top")->activeSelf()) << "the tile below the broken one";
    EXPECT_TRUE(board->Ice(1)->Find("left")->activeSelf());
    EXPECT_FALSE(board->Ice(1)->Find("top")->activeSelf()) << "the top row never shows its top";
    mgr_->CloseGuidePanel();

    Chisel(*board, 1);
    RunFrames(5);
    EXPECT_EQ(Played("ButtonClick"), 1);
    EXPECT_TRUE(mgr_->IsPanelActive("TreasurePackPanel")) << "no hammer: the pack";
    // The second tap leaves the record as it was; a blow without a hammer must not break anything.
    EXPECT_EQ(Data().KnockedList, std::vector<int>{0});
    mgr_->GetPanel("TreasurePackPanel")->OnClickedCloseBtn();
    board->OnClickedCloseBtn();
    RunFrames(5);
    // Reopening rebuilds the board from the record, so cell 0 is still broken and the layout is
    // not drawn anew.
    board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Data().PutList, (std::vector<int>{0, 8, 10, 3})) << "the layout stays";
    EXPECT_FALSE(board->Ice(0)->activeSelf());
    EXPECT_TRUE(board->Ice(1)->activeSelf());
}

TEST_F(TreasureBoardTest, TheLastGemBreaksTheRestOfTheIceWithOneSoundAndTheWallOpensOntoTheNextLevel) {
    // Nine of the ten gem cells are broken. Missing is 7, the lower half of gem 3, so one blow
    // finishes the level.
    LevelZero({0, 1, 8, 12, 10, 11, 14, 15, 3});
    Data().Count = 3;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->DisappearList, (std::vector<int>{0, 1, 2})) << "the found gems stay found";
    EXPECT_FALSE(board->GemParent->GetChild(0)->activeSelf());
    EXPECT_TRUE(board->GemParent->GetChild(3)->activeSelf());
    Chisel(*board, 7);
    // The steps follow the sequence after the blow: the gem is found within 0.5 s, the remaining
    // tiles are gone by 1.5 s and the level has moved on by 2 s. The wall and the reward box need
    // several seconds more.
    RunFor(0.5);
    EXPECT_EQ(board->DisappearList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Data().Level, 0) << "the gem is still flying";
    RunFor(1);
    EXPECT_EQ(ActiveIce(*board), 0) << "the rest of the ice broke";
    // Six tiles without a gem break together here, and they must not play six sounds.
    EXPECT_EQ(IceSounds(), 2) << "the blow and one for the rest";
    RunFor(0.5);
    EXPECT_EQ(Data().Level, 1);
    // The blows belong to the old layout. Left in place, they would open the same cells on the
    // next level.
    EXPECT_TRUE(Data().KnockedList.empty());
    EXPECT_EQ(Data().PutList.size(), 5u) << "the next layout, drawn at once";
    EXPECT_FALSE(Shown(*board, "bg/bottom/reward1/btn")) << "until the box lands";
    RunFor(6);
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward1/btn"));
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward1/guang"));
    EXPECT_FALSE(Shown(*board, "bg/bottom/reward2/btn")) << "level 1 is not done";
    EXPECT_EQ(ActiveIce(*board), 25) << "the 5 x 5 grid came in";
    EXPECT_EQ(Data().Level, 1) << "moved on once";

    const int diamonds = Player().Diamond;
    board->OnClickedGetBtn(0);
    // The second call finds level 0 in `GetList` and pays nothing, as with a quick double tap.
    board->OnClickedGetBtn(0);
    EXPECT_EQ(Player().Diamond, diamonds + 20) << "a claim pays once";
    EXPECT_EQ(Data().GetList, std::vector<int>{0});
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward1/photo"));
    EXPECT_FALSE(Shown(*board, "bg/bottom/reward1/btn"));
}

TEST_F(TreasureBoardTest, TwoGemsLandingTogetherAndABoardReopenedWithEveryGemFoundMoveOnOnce) {
    // Cells 15 and 7 are still whole; they complete gem 2 and gem 3. No frame runs between the two
    // blows, so both gems are on their way together and each could take itself for the last.
    LevelZero({0, 1, 8, 12, 10, 11, 14, 3});
    Data().Count = 2;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    Chisel(*board, 15);
    Chisel(*board, 7);
    RunFor(8);
    EXPECT_EQ(Data().Level, 1) << "not twice";

    // A finished level whose move to the next was not recorded, as if the game had closed while
    // the last gem was flying. The board has to notice this when it opens, since no blow is left
    // to trigger it.
    LevelZero({0, 1, 8, 12, 10, 11, 14, 15, 3, 7});
    board->OnClickedCloseBtn();
    RunFrames(5);
    board = Open();
    ASSERT_NE(board, nullptr);
    RunFor(8);
    EXPECT_EQ(Data().Level, 1) << "completed at once, once";
    EXPECT_TRUE(Data().KnockedList.empty());
}

TEST_F(TreasureBoardTest, TheFifthWallShowsTheGameOverViewWithItsSlotsStillClaimableAndATypeFourRowPaysThePrize) {
    // Levels count from 0 to 4, so 5 means that all are done. Levels 1 and 4 are unclaimed.
    Data().Level = 5;
    Data().GetList = {0, 2, 3};
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Shown(*board, "bg/SixWall"));
    EXPECT_FALSE(Shown(*board, "bg/Checkerboard"));
    ASSERT_TRUE(Shown(*board, "bg/DescText"));
    EXPECT_EQ(board->DescText->text(), "Every wall is open! Claim your rewards below.");
    // The node names count from 1 and the levels from 0: reward5 belongs to level 4 and reward2 to
    // level 1. OnClickedGetBtn takes the level.
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward5/btn"));
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward2/btn"));
    EXPECT_FALSE(Shown(*board, "bg/bottom/reward1/btn"));
    // Each piece won is an entry of its own in `ChestData`, so a prize of two raises the count by
    // two.
    const auto pieces = [] { return std::count(Player().ChestData.begin(), Player().ChestData.end(), 120); };
    const auto before = pieces();
    board->OnClickedGetBtn(1);
    EXPECT_EQ(pieces(), before + 2) << "level 1's Type 4 row pays two of item 120";

    // 5000 is above the 999 that can be paid, so the fallback piece is due. Level 3 is already
    // claimed, so the first click must not pay even that; with the claim removed the same click
    // does.
    director_->TreasureData->Item = {game::CommodityType::Piece, 120, 5000};
    const auto fallback = std::count(Player().ChestData.begin(), Player().ChestData.end(), 115);
    board->OnClickedGetBtn(3);
    EXPECT_EQ(std::count(Player().ChestData.begin(), Player().ChestData.end(), 115), fallback) << "level 3 was claimed";
    Data().GetList = {0, 1, 2};
    board->OnClickedGetBtn(3);
    EXPECT_EQ(std::count(Player().ChestData.begin(), Player().ChestData.end(), 115), fallback + 1)
        << "too many of the prize: one piece 115";
}

TEST_F(TreasureBoardTest, AfterTheEndClosingPaysEveryUnclaimedLevelOnceAndReopeningPaysNothing) {
    // The event ended a minute ago with three levels done and level 1 claimed, so levels 0 and 2
    // are still owed.
    director_->TreasureData->End = kNow - 60;
    Data().Level = 3;
    Data().GetList = {1};
    Data().IsStart = false;
    Data().IsEnd = true;
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Shown(*board, "bg/DescText"));
    EXPECT_EQ(board->DescText->text(), "The Treasure event is over.");
    EXPECT_FALSE(Shown(*board, "bg/Checkerboard"));
    board->OnClickedCloseBtn();
    RunFor(3);
    // The owed levels are appended to the earlier claim in ascending order. Together they pay 20
    // diamonds and 50 energy.
    EXPECT_EQ(Data().GetList, (std::vector<int>{1, 0, 2}));
    // Cleared by the payment, and the levels are now claimed as well, so the second closing below
    // finds nothing to pay.
    EXPECT_FALSE(Data().IsEnd);
    EXPECT_EQ(Player().Diamond, diamonds + 20);
    EXPECT_EQ(Player().Energy, energy + 50);
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->TreasureData->GetList, (std::vector<int>{1, 0, 2})) << "paid and recorded in one save";
    board = Open();
    ASSERT_NE(board, nullptr);
    board->OnClickedCloseBtn();
    RunFor(3);
    EXPECT_EQ(Player().Diamond, diamonds + 20) << "a reopening pays nothing";
    EXPECT_EQ(Player().Energy, energy + 50);
}

TEST_F(TreasureBoardTest, PackFourPutsTenHammersInTheRecordAtOnceAndTheCounterShowsThemWhenTheFirstBurstLands) {
    LevelZero();
    Data().Count = 0;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    board->OnClickedPackBtn();
    RunFrames(5);
    auto* pack = dynamic_cast<game::ToolPackPanel*>(mgr_->GetPanel("TreasurePackPanel"));
    ASSERT_NE(pack, nullptr);
    pack->OnClickedBuy4Btn();
    const std::vector<std::string> buy = host_->Last("GooglePay");
    ASSERT_GT(buy.size(), 1u);
    EXPECT_EQ(buy[1], "1008_3");
    // Plays the part of the platform reporting that the purchase succeeded.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    RunFrames(1);
    EXPECT_EQ(Data().Count, 10) << "in the record at once";
    EXPECT_FALSE(host_->Sent("1008_3")) << "no analytics event";
    EXPECT_EQ(testing_support::ActiveWithSprite(*board->PrefabParent, "icon/hammer_icon"), 10) << "bursts of 2, 3 and 5";
    // The counter lags behind the record on purpose: it waits for the flying icons, while the ten
    // hammers can no longer be lost.
    EXPECT_EQ(board->CountText->text(), "0");
    RunFor(0.85);
    // The two waits stand on either side of the first burst's landing. The text then jumps from 0
    // to 10, without counting up burst by burst.
    EXPECT_EQ(board->CountText->text(), "0");
    RunFor(0.1);
    EXPECT_EQ(board->CountText->text(), "10") << "the first burst's last icon landed";
}

// The strip's card: hammers, a tip while a finished level waits, and shown while the button
// is up and fewer than five rewards are claimed.
TEST_F(TreasureBoardTest, TheCardTipsAnUnclaimedLevelAndHidesWithFiveClaimsOrWithoutTheButton) {
    engine::Node* made = engine::Resources::Instantiate(game::TreasureTaskItem::kPrefab, mgr_->node());
    auto* card = made ? made->GetComponent<game::TreasureTaskItem>() : nullptr;
    ASSERT_NE(card, nullptr);
    RunFrames(1);
    // The tip depends on level and claims alone. In the last row the button is down, so the card
    // is hidden although its tip is set. The rows with level 5 differ by one claim, the fifth,
    // which hides the card.
    const struct {
        int level;
        std::vector<int> claimed;
        bool button;
        bool tip, shown;
    } cases[] = {
        {0, {}, true, false, true},
        {1, {}, true, true, true},       // level 0 done, not claimed
        {1, {0}, true, false, true},
        {5, {0, 1, 2, 3}, true, true, true},
        {5, {0, 1, 2, 3, 4}, true, false, false},
        {2, {}, false, true, false},
    };
    for (const auto& c : cases) {
        Data().Level = c.level;
        Data().GetList = c.claimed;
        Data().Count = 7;
        hud_->eventButtons().Button(Id(game::Activity::Treasure))->SetActive(c.button);
        // One card serves all rows, so Init has to set both flags in either direction and not just
        // switch them on.
        card->Init();
        EXPECT_EQ(card->CountText->text(), "7");
        EXPECT_EQ(card->Tip->activeSelf(), c.tip) << "level " << c.level << ", " << c.claimed.size() << " claimed";
        EXPECT_EQ(made->activeSelf(), c.shown) << "level " << c.level << ", " << c.claimed.size() << " claimed";
    }
}

TEST_F(TreasureBoardTest, TheFifthLevelsLastGemEndsOnTheGameOverViewWithItsSlotToClaim) {
    const game::TreasureItemsConfigs* row = game::TreasureEvent::Row(4);
    ASSERT_NE(row, nullptr);
    Data().Level = 4;
    Data().GetList = {0, 1, 2, 3};
    // Uses the first shipped layout and works out its cells from the config, so the test holds if
    // the shipped gems are moved.
    Data().PutList = game::TreasureRules::Layouts(4)[0];
    std::vector<int> cells;
    for (size_t i = 0; i < Data().PutList.size(); ++i)
        for (const int c : game::TreasureRules::CellsOf(Data().PutList[i], row->List[i].X, row->List[i].Y, row->GridCount))
            cells.push_back(c);
    // The last cell of the last gem. With all the other gem cells broken, a single blow here ends
    // the level.
    const int last = cells.back();
    cells.pop_back();
    Data().KnockedList = cells;
    Data().Count = 1;
    TreasurePanel* board = Open();
    ASSERT_NE(board, nullptr);
    Chisel(*board, last);
    RunFor(8);
    EXPECT_EQ(Data().Level, 5);
    EXPECT_TRUE(Shown(*board, "bg/SixWall"));
    EXPECT_FALSE(Shown(*board, "bg/Checkerboard"));
    EXPECT_TRUE(Shown(*board, "bg/DescText"));
    EXPECT_TRUE(Shown(*board, "bg/bottom/reward5/btn")) << "the fifth reward waits";
    EXPECT_NE(board->node()->Find("bg/WallParent")->GetChild(0), nullptr) << "the finished wall stays";
    // The mask blocks input while the wall opens. There is no next board to lift it after the
    // fifth level, so the ending has to do so itself.
    EXPECT_FALSE(mgr_->TopMask && mgr_->TopMask->activeSelf()) << "input is back";
}

}  // namespace
