/*
 * Plays whole dig board flows against a live canvas: a test writes the event's GardenData and the
 * player's values, opens a panel through the fixture, taps tiles or buttons, then advances time
 * and checks what changed. Checks placed straight after a tap, with no frame run between, prove
 * that counting, saving and paying happen at the tap; checks after RunFor or RunFrames cover
 * animations, panels and pooled objects. Panel and board pointers are kept across a close and a
 * second opening, so the tests rely on the same panel object being shown again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "DigFixture.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/ClipPlayer.h"
#include "engine/NullAudioBackend.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/ToolPackPanel.h"
#include "events/common/TreasureHammera.h"
#include "events/garden/DigEndPanel.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace dig_test {
namespace {

using game::DigRow;

// Looks at direct children and their own active flag only, so nodes inside a closed panel still
// count if they were left active themselves. A null parent gives 0 and a null child adds nothing.
int ActiveChildren(const engine::Node* parent) {
    int count = 0;
    if (parent)
        for (const auto& child : parent->children()) count += child && child->activeSelf();
    return count;
}

class DigBoardTest : public DigFixture {
protected:
    void SetUp() override {
        DigFixture::SetUp();
        // Comes after the base set-up so that this test's own backend is the one in place when the
        // board plays its first sound.
        engine::AudioBackend::Set(audio_);
    }
    void TearDown() override {
        // Detached before the base tears the canvas down; the fixture's own pointer keeps the
        // backend alive until the fixture itself is destroyed.
        engine::AudioBackend::Set(nullptr);
        DigFixture::TearDown();
    }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(audio_->voices().begin(), audio_->voices().end(),
                                              [&](const auto& v) { return v.clip == clip; }));
    }
    // Every object of the pool `name` is in it once.
    bool HeldOnce(const std::string& name) const {
        // The board's effects share the pool owned by the RewardFlights component on the canvas
        // manager's node.
        const auto& pools = mgr_->node()->GetComponent<game::RewardFlights>()->pool()->Pool();
        const auto found = pools.find(name);
        // A pool that was never made holds no duplicates, so this passes. A caller must check for
        // itself that the effect really appeared, or the test proves nothing.
        if (found == pools.end()) return true;
        std::set<const engine::Node*> distinct;
        for (const auto& held : found->second) distinct.insert(held.get());
        // The set folds repeated pointers together: a pool holding the same node twice has 2
        // entries but 1 distinct node, and fails.
        return distinct.size() == found->second.size();
    }
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
};

TEST_F(DigBoardTest, BothTilesOfAOneByTwoAnimalUncoverItAndWithoutToolsThePackOpensAndTheTileStays) {
    const DigRow& garden = DigRow::Garden();
    LevelZero(Data(garden));
    // Exactly enough for tiles 2 and 6, so the third dig below meets an empty hand.
    Data(garden).Count = 2;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ActiveChildren(board->Content), 16) << "a 4 x 4 floor";
    EXPECT_EQ(ActiveChildren(board->Floor), 3);
    Dig(*board, 2);
    EXPECT_EQ(Data(garden).Count, 1);
    EXPECT_TRUE(Data(garden).GetAnimal.empty()) << "one tile of two is not enough";
    Dig(*board, 6);
    // GetAnimal stores positions in the Animal list, not animal ids: 0 is the first animal, whose
    // id in this layout is 1.
    EXPECT_EQ(Data(garden).GetAnimal, std::vector<int>{0});
    EXPECT_EQ(Data(garden).GetList, (std::vector<int>{2, 6}));
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->GardenData->GetList, (std::vector<int>{2, 6})) << "each dig is saved";
    // The uncovered picture leaves Floor only when its flight is over, so the count drops from 3
    // to 2 after this wait and not at the dig.
    RunFor(3);
    EXPECT_EQ(ActiveChildren(board->Floor), 2) << "the uncovered animal flew into the strip";

    ASSERT_EQ(Data(garden).Count, 0);
    Dig(*board, 5);
    RunFrames(30);
    EXPECT_NE(Panel("GardenPickPanel"), nullptr) << "no tool: the pack opens";
    // The refused dig must leave no trace: a recorded tile 5 would count towards an animal without
    // a tool having been spent.
    EXPECT_EQ(Data(garden).GetList.size(), 2u);
    auto* tile = board->Content->Find("5")->GetComponent<game::DigItem>();
    EXPECT_TRUE(tile->Tappable()) << "the tile can be dug once a tool is bought";
}

// A Garden dig plays the sod's clip and the spade's sound; the tile goes when the clip's pass
// ends, the dig's effect after a second.
TEST_F(DigBoardTest, AGardenDigPlaysTheSodsClipAndSoundAndTheTileLeavesAtTheClipsEnd) {
    const DigRow& garden = DigRow::Garden();
    LevelZero(Data(garden));
    Data(garden).Count = 1;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    engine::Node* tile = board->Content->Find("0");
    ASSERT_NE(tile, nullptr);
    // Kept past the tile's removal on purpose. The node is returned for reuse and not destroyed,
    // so its clip player can still be asked what it plays.
    auto* clips = tile->GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("stand-a1"));
    Dig(*board, 0);
    EXPECT_TRUE(clips->IsPlaying("stand-a2"));
    EXPECT_EQ(Played("GardenItem"), 1);
    ASSERT_NE(board->DigEffectParent, nullptr);
    EXPECT_EQ(ActiveChildren(board->DigEffectParent), 1);
    // The waits add up from the dig: at 0.1 s the clip is still running, at 0.5 s its pass is over
    // and the tile is gone, and at 1.2 s the effect's one second has passed too.
    RunFor(0.1);
    EXPECT_EQ(board->Content->Find("0"), tile) << "the sod stands while its clip plays";
    RunFor(0.4);
    EXPECT_EQ(board->Content->Find("0"), nullptr) << "gone at the end of one pass";
    EXPECT_TRUE(clips->IsPlaying("stand-a1")) << "back at rest for its next use";
    RunFor(0.7);
    EXPECT_EQ(ActiveChildren(board->DigEffectParent), 0);
}

// An effect the close put away is not put away again when its wait ends: the pool would hand it
// out twice.
TEST_F(DigBoardTest, EffectsTheCloseReturnsAreInTheirPoolsOnce) {
    struct Case {
        const DigRow* row;
        const char* pool;
        float strike;  // until the dig's effect shows
    };
    // Garden's effect is there as soon as the tap returns, while Search's waits for the hammer,
    // hence 0.6 s before the layer is checked.
    for (const Case& c : {Case{&DigRow::Garden(), "GardenDigEffect", 0}, Case{&DigRow::Search(), "IceEffect", 0.6f}}) {
        LevelZero(Data(*c.row));
        // One tool for each of the two digs below. Tiles 0 and 1 hide nothing in the level 0
        // layout, so no uncovering animation mixes with the effect.
        Data(*c.row).Count = 2;
        game::DigPanel* board = Open(*c.row);
        ASSERT_NE(board, nullptr);
        Dig(*board, 0);
        RunFor(c.strike);
        // The two events hang their effects on different layers: Search under TapParent, Garden
        // under DigEffectParent.
        engine::Node* layer = c.row->search ? board->TapParent : board->DigEffectParent;
        // Has to hold before the close; without a live effect the pool check further down would
        // pass for nothing.
        ASSERT_EQ(ActiveChildren(layer), 1) << c.pool;
        board->OnClickedCloseBtn();
        // Long enough for the wait started by the dig to run out after the close, which is the
        // moment a second return would happen.
        RunFor(2.5);
        EXPECT_TRUE(HeldOnce(c.pool)) << c.pool;
        Open(*c.row);
        Dig(*board, 1);
        RunFor(c.strike);
        // Exactly one again: the effect that was put away is reused for the second dig and no
        // leftover from the first shows beside it.
        EXPECT_EQ(ActiveChildren(layer), 1) << c.pool;
        board->OnClickedCloseBtn();
        RunFor(1);
    }
}

TEST_F(DigBoardTest, TheCompletingDigPaysTheLevelAndSavesTheNextLayoutBeforeTheAnimations) {
    const DigRow& garden = DigRow::Garden();
    game::GardenData& data = Data(garden);
    LevelZero(data);
    data.GetAnimal = {0, 1};
    // The first two animals lie on 2, 6 and 5, 9. The third covers 10, 11, 14 and 15, so only tile
    // 15 is missing and a single dig ends the level.
    data.GetList = {2, 6, 5, 9, 10, 11, 14};
    data.Count = 3;
    Player().Level = 7;
    const int gold = Player().Gold;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    Dig(*board, 15);
    // No frame has run since the dig, so what is stored here cannot depend on an animation
    // finishing. A player who quits during the level change keeps both the reward and the new
    // layout.
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->GardenData->Level, 1) << "saved at the dig";
    EXPECT_EQ(StoredPlayer()->GardenData->Animal.size(), 4u) << "level 1's layout is saved with it";
    EXPECT_EQ(Player().Gold, gold + 100) << "row 0 is paid at once";
    // Two of the three pictures were already found, which leaves one on the floor until the level
    // change replaces it.
    EXPECT_EQ(ActiveChildren(board->Floor), 1) << "the old level still shows";
    ASSERT_TRUE(RunUntil([this] { return Panel("GetPiecePanel") != nullptr; }, 600)) << "the level change ends with the rewards";
    Panel("GetPiecePanel")->OnClickedCloseBtn();
    RunFor(2);
    EXPECT_EQ(ActiveChildren(board->Content), 25) << "a fresh 5 x 5 floor";
    EXPECT_EQ(ActiveChildren(board->AnimalContent), 4) << "four animals to find";
    EXPECT_FALSE(game::NodeLookup::IsShown(mgr_->TopMask)) << "play goes on";
}

TEST_F(DigBoardTest, TheLastLevelEndsTheEventWithTheEndPanelAndTheBoardClosed) {
    const DigRow& garden = DigRow::Garden();
    game::GardenData& data = Data(garden);
    // Levels are numbered from 0 and there are 14 of them, so 13 is the last one that can be
    // played.
    data.Level = 13;
    data.Animal = {3};
    data.AnimalCode = {0};
    // Level 13 has an 8 x 8 floor, so tiles 0, 8 and 16 lie straight below one another; digging 16
    // completes the only animal.
    data.GetList = {0, 8};
    data.Count = 4;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    Dig(*board, 16);
    EXPECT_EQ(data.Level, 14);
    // DigRules::Draw empties the lists for level 14, so the unchanged {3} shows that no draw was
    // made.
    EXPECT_EQ(data.Animal, std::vector<int>{3}) << "past the last level nothing new is drawn";
    ASSERT_TRUE(RunUntil([this] { return Panel("GetPiecePanel") != nullptr; }, 600));
    Panel("GetPiecePanel")->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_NE(Panel("GardenEndPanel"), nullptr);
    EXPECT_EQ(Panel("GardenPanel"), nullptr);
    EXPECT_TRUE(data.IsEnd) << "the end panel's own tap clears it";
    Panel("GardenEndPanel")->OnClickedCloseBtn();
    RunFrames(30);
    // Open returns null because the board's panel is not active, whichever other panel came up in
    // its place.
    EXPECT_EQ(Open(garden), nullptr) << "a finished event's board opens the end panel instead";
    EXPECT_NE(Panel("GardenEndPanel"), nullptr);
}

TEST_F(DigBoardTest, APlayerBelowTheAlbumLevelGetsPieceOneHundredFiveForTheCard) {
    const DigRow& garden = DigRow::Garden();
    game::GardenData& data = Data(garden);
    data.Level = 4;  // row 4 pays card 170
    data.Animal = {1};
    data.AnimalCode = {0};
    // On level 4's 5 x 5 floor the animal on tile 0 also covers 0 + 5 = 5, so one dig finishes the
    // level and pays its row.
    data.GetList = {0};
    data.Count = 1;
    Player().Level = 4;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    Dig(*board, 5);
    const auto& chest = Player().ChestData;
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 105), 1);
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 170), 0);
}

TEST_F(DigBoardTest, OrdersPayToolsThroughLevelThirteenAndOnlyWhileTheButtonShows) {
    const auto& feed = game::UtilTools::getInstance().eventFeeds.Of(1030).order;
    ASSERT_TRUE(feed);
    struct Case {
        int level;
        bool shown;
        int added;
    };
    // Each case sets level, count and button again because the data carries over: 13 is the last
    // playable level and gets both tools, 14 is past the end, and 0 would be paid but for the
    // hidden button.
    for (const Case c : {Case{13, true, 2}, Case{14, true, 0}, Case{0, false, 0}}) {
        Data(DigRow::Garden()).Level = c.level;
        Data(DigRow::Garden()).Count = 0;
        SetShown(1030, c.shown);
        feed(2);
        EXPECT_EQ(Data(DigRow::Garden()).Count, c.added) << "level " << c.level << (c.shown ? "" : ", button off");
    }
    Data(DigRow::Search()).Count = 0;
    // Garden's button was left hidden by the last case; Search is fed under its own activity and
    // is not affected.
    game::UtilTools::getInstance().eventFeeds.Of(1036).order(3);
    EXPECT_EQ(Data(DigRow::Search()).Count, 3);
}

TEST_F(DigBoardTest, PackFourGivesTenScissorsInThreeBurstsAndEveryOtherGood) {
    const DigRow& garden = DigRow::Garden();
    LevelZero(Data(garden));
    Data(garden).Count = 0;
    game::DigPanel* board = Open(garden);
    ASSERT_NE(board, nullptr);
    mgr_->ShowGardenPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::ToolPackPanel*>(Panel("GardenPickPanel"));
    ASSERT_NE(pick, nullptr);
    // Balances are read before the purchase and compared as differences, so the test does not
    // depend on what the player starts with.
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    pick->OnClickedBuy4Btn();
    const std::vector<std::string> buy = host_->Last("GooglePay");
    ASSERT_FALSE(buy.empty());
    EXPECT_NE(std::find(buy.begin(), buy.end(), "1030_1_3"), buy.end()) << "the tag carries the sub-code";
    EXPECT_EQ(Data(garden).Count, 0) << "nothing before the answer";
    // Plays the host's part: the purchase is only requested by the tap, and this message is the
    // answer that releases the goods.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    // Kept short because the ten icons are counted while they are still in flight; a longer wait
    // could find some of them already gone.
    RunFrames(2);
    EXPECT_EQ(Data(garden).Count, 10);
    EXPECT_EQ(board->CountText->text(), "x10");
    EXPECT_EQ(testing_support::ActiveWithSprite(*mgr_->PrefabParent, "icon/scissors_icon"), 10) << "bursts of 2, 3 and 5";
    EXPECT_EQ(Player().Diamond, diamonds + 480);
    EXPECT_EQ(Player().Energy, energy + 350);
    const auto& chest = Player().ChestData;
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 119), 1);
    EXPECT_TRUE(host_->Sent("1030_1_3")) << "Garden reports its purchase";
    EXPECT_EQ(Panel("GardenPickPanel"), nullptr);
}

TEST_F(DigBoardTest, TheEndPanelPaysItsShownEnergyOnceAndItsCloseNothing) {
    const DigRow& garden = DigRow::Garden();
    Data(garden).Count = 7;
    Data(garden).IsEnd = true;
    const int energy = Player().Energy;
    mgr_->ShowGardenEndPanel();
    RunFrames(30);
    auto* end = dynamic_cast<game::DigEndPanel*>(Panel("GardenEndPanel"));
    ASSERT_NE(end, nullptr);
    // Each leftover tool is worth 5 energy, so 7 tools show as 35.
    EXPECT_EQ(end->CountText->text(), "35");
    end->OnClickedHideBtn();
    RunFrames(30);
    EXPECT_EQ(Player().Energy, energy + 35);
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->GardenData->Count, 0) << "paid and zeroed in one save";
    EXPECT_FALSE(StoredPlayer()->GardenData->IsEnd);
    mgr_->ShowGardenEndPanel();
    RunFrames(30);
    EXPECT_EQ(end->CountText->text(), "0") << "a later showing shows what it would pay";
    // The count is now 0, so a second tap on the paying button adds 0 and the total stays at 35
    // more than at the start.
    end->OnClickedHideBtn();
    EXPECT_EQ(Player().Energy, energy + 35);

    // Four tools would be worth 20 energy, so an unchanged balance after the close shows that it
    // really skipped the payment.
    Data(garden).Count = 4;
    mgr_->ShowGardenEndPanel();
    RunFrames(30);
    end->OnClickedCloseBtn();
    EXPECT_EQ(Player().Energy, energy + 35) << "the close pays nothing";
    EXPECT_FALSE(Data(garden).IsEnd);
}

TEST_F(DigBoardTest, ASearchBoardClosedUnderAFlyingHammerTakesTheTileAway) {
    const DigRow& search = DigRow::Search();
    LevelZero(Data(search));
    // Search draws one id for all animals of a kind, so both 1 x 2 entries are 1 here, unlike the
    // mixed pair that LevelZero writes.
    Data(search).Animal = {1, 1, 4};
    Data(search).Count = 2;
    game::DigPanel* board = Open(search);
    ASSERT_NE(board, nullptr);
    Dig(*board, 0);
    EXPECT_EQ(Data(search).Count, 1) << "the tool goes at the tap";
    ASSERT_EQ(ActiveChildren(board->HammeraParent), 1);
    EXPECT_NE(board->Content->Find("0"), nullptr) << "the tile stands until the hammer strikes";
    // The hammer is still in the air, so the close itself has to finish the dig: the tool is spent
    // and the tile must not stand at the next opening.
    board->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_EQ(board->Content->Find("0"), nullptr);
    EXPECT_EQ(ActiveChildren(board->HammeraParent), 0);
    Open(search);
    // None of these tiles hides an animal in layout [2, 5, 10], and 1 s is longer than the
    // hammer's 0.6 s. Each round therefore takes a hammer from the pool and brings it back.
    for (const int tile : {1, 4, 8}) {
        Data(search).Count = 1;
        Dig(*board, tile);
        RunFor(1);
        EXPECT_EQ(board->Content->Find(std::to_string(tile)), nullptr) << "a hammer that lands takes its tile";
    }
    const auto* pools = mgr_->node()->GetComponent<game::RewardFlights>()->pool();
    // at() throws if the pool does not exist, so unlike HeldOnce this check cannot pass without a
    // hammer ever having been pooled.
    const auto& hammers = pools->Pool().at(game::TreasureHammera::kPool);
    std::set<const engine::Node*> distinct;
    for (const auto& held : hammers) distinct.insert(held.get());
    EXPECT_EQ(distinct.size(), hammers.size()) << "a reused hammer goes back to its pool once";
}

}  // namespace
}  // namespace dig_test
