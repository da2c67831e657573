/*
 * Drives the screw panel on the game canvas, from taps on screws to saved records. A test sets up
 * the player's record first, since opening the board reads the level and takes a life, then taps
 * or calls the panel and lets frames run for flights, falls and box moves. Board state changes at
 * the tap while the nodes follow later, so many checks come in pairs, one before and one after the
 * wait. Tests that open several boards in a loop close each one before the next round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScrewFixture.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Text.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "net/NetworkMgr.h"
#include "support/LogCapture.h"
#include "ui/GuideConfigs.h"

namespace screw_test {
namespace {

using game::ScrewPanel;
using game::ScrewPiece;

// Level 0, drawn by hand: plate N lies on layer N + 1. Plate 5 (the top) holds two screws of
// colour 2; plate 3's second screw lies under plate 4.
class ScrewPanelTest : public ScrewFixture {
protected:
    // Which layers (1 to 6) show in colour, which in grey, which are hidden: "ccccg-".
    std::string Layers() const {
        // Layer 1 comes first, so the top of the stack is the last character. A shown layer
        // without plates reads as 'c', and only the first plate of a layer is looked at.
        std::string out;
        for (engine::Node* layer : Board()->Layers()) {
            if (!layer->activeSelf()) {
                out += '-';
                continue;
            }
            auto* plate = layer->childCount() ? layer->GetChild(0)->GetComponent<ScrewPiece>() : nullptr;
            // Grey is told by the shared grey material itself; a plate in colour carries a copy of
            // its own.
            const bool grey = plate && plate->Icon->material() == Board()->GrayMaterial;
            EXPECT_EQ(grey, plate && !plate->NailParent->activeSelf()) << "a grey plate hides its screws";
            out += grey ? 'g' : 'c';
        }
        return out;
    }
    std::string LastToast() const {
        engine::Node* canvas = mgr_->node();
        // Searches from the last child back, so the newest toast still showing wins over older
        // ones.
        for (int i = canvas->childCount() - 1; i >= 0; --i) {
            engine::Node* n = canvas->GetChild(i);
            if (n->name() == "TopText" && n->activeSelf()) return n->Find("text")->GetComponent<engine::Text>()->text();
        }
        return "";
    }
    // Runs until plate `index` has fallen out of the stack.
    bool FallsAway(int index) {
        // Looks the plate up anew on each try, as a kept pointer would outlive the plate. The
        // limit of 400 turns a plate that never falls into a failed check instead of an endless
        // run.
        return RunUntil([&] { return Plate(index) == nullptr; }, 400);
    }
};

TEST_F(ScrewPanelTest, SixLayersShowFourInColourOneGreyAndRevealTheNextWhenTheTopFalls) {
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Layers(), "-gcccc");
    EXPECT_EQ(board->board.TargetCount, 12);
    ScrewPiece* top = Plate(5);
    ASSERT_NE(top, nullptr);
    const auto ownMaterial = top->Icon->material();
    EXPECT_NE(ownMaterial, board->DefaultMaterial) << "each shown plate tints its own copy";
    EXPECT_EQ(ownMaterial->GetColor("_MainColor1"), top->Icon->color());

    // Plate 5 has two screws. The first tap leaves it hinged on the other, a moving body that is
    // not yet marked as gone; the second frees it.
    TapNail(5, 0);
    EXPECT_TRUE(top->IsUpdateNail) << "the second-last screw: the plate hangs on the last";
    EXPECT_TRUE(top->Joint2D->connected());
    EXPECT_EQ(top->Body2D->bodyType, engine::BodyType2D::Dynamic);
    EXPECT_FALSE(top->IsDestroy);
    RunFor(0.5);
    EXPECT_NE(top->node()->localEulerAngles().z, -20) << "it swings";
    TapNail(5, 1);
    EXPECT_TRUE(top->IsDestroy);
    EXPECT_TRUE(top->IsUpdate);
    EXPECT_FALSE(top->Joint2D->connected()) << "the last screw gone, it falls free";
    // IsDestroy is set by now, but the layers are counted from the plates still present, so
    // nothing shifts during the fall.
    EXPECT_EQ(Layers(), "-gcccc") << "the stack changes only once the plate is gone";
    ASSERT_TRUE(FallsAway(5));
    // The top layer is hidden and the window moves down by one: layer 2 turns from grey to colour
    // and layer 1 from hidden to grey.
    EXPECT_EQ(Layers(), "gcccc-");
    // The fallen plate must leave the physics world too, not only the node tree.
    EXPECT_LE(engine::Physics2D::Get().bodyCount(), 5);
}

// Plate 3's second screw lies under plate 4 only; a plate falling or hammered covers nothing.
TEST_F(ScrewPanelTest, AScrewUnderAHigherPlateStaysUntilNothingActiveCoversIt) {
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    TapNail(3, 1);
    EXPECT_NE(Nail(3, 1), nullptr) << "covered: the tap does nothing";
    EXPECT_EQ(board->board.CompleteCount, 0);

    const engine::Collider2D& circle = *Nail(3, 1)->Collider2D;
    struct Case {
        bool fourGone, fiveGone, free;
    };
    // The flags are set by hand, so the plates stay where they are and only their state changes.
    // Plate 5 gone makes no difference, which shows that it does not cover this screw; plate 4
    // gone is enough.
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, true}}) {
        Plate(4)->IsDestroy = c.fourGone;
        Plate(5)->IsDestroy = c.fiveGone;
        EXPECT_EQ(board->CheckColliderStatus(circle, 3), c.free) << c.fourGone << c.fiveGone;
    }
    // Puts both plates back in play before the last check, which asks for a screw on the top layer
    // with nothing above it to look at.
    Plate(4)->IsDestroy = Plate(5)->IsDestroy = false;
    EXPECT_TRUE(board->CheckColliderStatus(*Nail(5, 0)->Collider2D, 5)) << "the top layer is never covered";
}

// A new player: the first box is colour 2 whatever the level holds, the guide points at the top
// plate's first screw, and tapping that screw closes it.
TEST_F(ScrewPanelTest, TheFirstLevelsGuideColoursTheFirstBoxAndPointsAtATopScrew) {
    // The fixture switched the guide off, so it has to come back on, with its table loaded, before
    // the board opens. Opening uses the flag up.
    Data().IsGuide = true;
    mgr_->GuideData = game::GuideConfigs::Load();
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->board.RandomList[0], 2);
    EXPECT_FALSE(Data().IsGuide);
    ASSERT_TRUE(mgr_->GuidePanelStatus());
    const auto& row = mgr_->GuideData.List.at(ScrewPanel::kGuideStep);
    // Brings the screw's world position into the board's own space, the one in which the finger
    // position is given.
    const engine::Vec3 screw = board->node()->InverseTransformPoint(Nail(5, 0)->node()->position());
    EXPECT_NEAR(row.FingerPosition.x, screw.x, 0.01);
    EXPECT_NEAR(row.FingerPosition.y, screw.y, 0.01);
    TapNail(5, 0);
    EXPECT_FALSE(mgr_->GuidePanelStatus());
    EXPECT_EQ(board->board.CompleteCount, 1) << "the tap reaches the screw through the guide";
}

TEST_F(ScrewPanelTest, APlacedScrewFliesToItsBoxAndAFullBoxReturnsInANewColour) {
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->board.RandomList[0], 2) << "the most counted shown colour";
    // Both screws of the top plate have colour 2, like the box, and take two of its three slots.
    // The claim is made at the tap so that a second quick tap cannot get the same slot.
    TapNail(5, 0);
    TapNail(5, 1);
    EXPECT_EQ(board->board.BoxList[0].size(), 2u) << "claimed at the tap";
    Settle();
    ASSERT_TRUE(FallsAway(5));
    // The third screw of colour 2 fills the box. The count goes from 12 to 9, and CompleteCount
    // reaches 3.
    TapNail(4, 1);
    RunFor(0.8);  // lands: the box completes and leaves
    EXPECT_EQ(board->board.NailCount, 9);
    // A further second covers the way back: the same box item is empty again, at full size and
    // with a colour other than -1.
    RunFor(1);
    EXPECT_EQ(board->board.BoxList[0].size(), 0u);
    EXPECT_NE(board->board.RandomList[0], -1);
    EXPECT_EQ(board->BoxItem(0)->localScale().x, 1);
    EXPECT_EQ(board->board.CompleteCount, 3);
}

// The first win sends "1027_1"; the last level's win closes the board and keeps the life.
TEST_F(ScrewPanelTest, AWinPaysTheLevelAndStartsTheNextOrClosesAfterTheLast) {
    struct Case {
        int level;
        const char* code;
        bool closes;
    };
    // Level 69 is the last of the 70, so the two cases take both ways out of a win. The code
    // carries the level number counted from 1.
    for (const Case c : {Case{0, "1027_1", false}, Case{69, "1027_70", true}}) {
        Data().Level = c.level;
        Data().Life = 3;
        const int gold = Player().Gold;
        ScrewPanel* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Data().Life, 2) << "the attempt costs a life";
        ASSERT_TRUE(StoredPlayer());
        EXPECT_EQ(StoredPlayer()->ScrewData->Life, 2) << "saved as it is taken";
        // Brings the number of screws left to zero without playing the level. The win is not
        // noticed until a screw has been handled, which the call to EventNail below provides.
        board->ReduceNailCount(board->board.NailCount);
        // The next colour round the ten differs from the box's own, so this screw goes to a hole
        // and cannot fill the box.
        const int other = (board->board.RandomList[0] + 1) % 10;
        board->EventNail(other, board->HoleItem(0)->position());
        Settle();
        ASSERT_TRUE(Active("GetPiecePanel")) << c.level;
        EXPECT_EQ(Data().Level, c.level + 1);
        EXPECT_GT(Player().Gold, gold) << "the row's reward is paid";
        // A kill on the reward panel keeps the win and its life.
        ASSERT_TRUE(StoredPlayer());
        EXPECT_EQ(StoredPlayer()->ScrewData->Level, c.level + 1);
        EXPECT_EQ(StoredPlayer()->ScrewData->Life, 3) << c.level;
        EXPECT_EQ(StoredPlayer()->Gold, Player().Gold);
        mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
        RunFor(1.5);
        EXPECT_TRUE(host_->Sent(c.code)) << c.code;
        EXPECT_EQ(Board() == nullptr, c.closes) << c.level;
        // Lives run 3, 2 at the start, 3 again with the win, then 2 as the next level starts.
        // After the last level no new attempt begins and 3 remain.
        EXPECT_EQ(Data().Life, c.closes ? 3 : 2) << "a won level costs no life";
        if (Board()) Board()->OnClickedCloseBtn();
        RunFor(1);
    }
}

// A damaged save points past the shipped levels: the attempt costs nothing and the board closes.
TEST_F(ScrewPanelTest, AMissingLevelIsLoggedGivesTheLifeBackAndCloses) {
    // Levels count from 0, so 70 is one past the last and stands for a finished event. The log is
    // captured only after this, which ties the error to level -1.
    Data().Level = 70;
    EXPECT_EQ(OpenBoard(), nullptr) << "every level won";
    testing_support::LogCapture log;
    Data().Level = -1;
    Data().Life = 2;
    EXPECT_EQ(OpenBoard(), nullptr);
    // The life is taken and handed back, so 2 stays 2.
    EXPECT_EQ(Data().Life, 2);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "screw/screw_-1"));
}

TEST_F(ScrewPanelTest, LivesComeBackEveryHalfHourUpToFive) {
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    struct Case {
        int away, lives, recoveryFromNow;
    };
    // One life takes 1800 seconds. 7200 would give four, but 2 + 4 stops at 5 and the clock is set
    // to now. 3600 gives two and moves the clock on by just that time. 1000 gives none and leaves
    // the clock alone, so the waiting already done still counts.
    for (const Case c : {Case{7200, 5, 0}, Case{3600, 4, 0}, Case{1000, 2, -1000}}) {
        const int now = game::NetworkMgr::GetTime();
        Data().Life = 2;
        Data().LifeRecoveryTime = now - c.away;
        board->UpdateCall();
        EXPECT_EQ(Data().Life, c.lives) << c.away;
        EXPECT_EQ(Data().LifeRecoveryTime, now + c.recoveryFromNow) << c.away;
        // The countdown shows only while a life is missing.
        EXPECT_EQ(board->LifeTimeBg->activeSelf(), c.lives < 5) << c.away;
        EXPECT_EQ(board->LifeText->text(), std::to_string(c.lives));
    }
}

TEST_F(ScrewPanelTest, TheLevelPathShowsTheLevelsAroundThePlayersOne) {
    Data().Level = 67;
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    std::string numbers;
    for (int k = 0; k < 4; ++k) {
        engine::Node* item = board->Items->GetChild(k);
        numbers += item->Find("level")->GetComponent<engine::Text>()->text() + (item->Find("bottom")->activeSelf() ? "+ " : " ");
    }
    // A plus marks a node whose "bottom" is shown, meaning complete. Level 67 sits on node 1, with
    // 66 before it.
    EXPECT_EQ(numbers, "66+ 67+ 68 69 ");
    engine::Node* bar = board->Items->GetChild(1)->Find("progressTop");
    EXPECT_EQ(bar->size().x, 0) << "the bar starts empty on node 1";
    // A screw of the box's colour counts as progress at once, without frames in between. One screw
    // moves the bar by 108 divided by the level's total.
    board->EventNail(board->board.RandomList[0], board->HoleItem(0)->position());
    const float width = bar->size().x;
    EXPECT_NEAR(width, 108.0f / static_cast<float>(board->board.TargetCount), 0.01);
}

TEST_F(ScrewPanelTest, ExtraHolesAndBoxesUpToTheirLimitThenTheToast) {
    // These are the props the player owns, not the extras on the board, which start at none.
    Data().HoleCount = 5;
    Data().BoxCount = 5;
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 2; ++i) {
        board->OnClickedHoleBtn();
        RunFor(1.5);
    }
    EXPECT_EQ(board->HoleItem(0)->localPosition().x, -210);
    EXPECT_EQ(board->HoleItem(6)->localPosition().x, 210);
    EXPECT_TRUE(board->HoleItem(6)->activeSelf());
    board->OnClickedHoleBtn();
    EXPECT_EQ(LastToast(), "No more of this prop in this level");
    // Two of the five were used. The refused third press costs nothing, and the same holds for the
    // boxes below: three used, 2 left.
    EXPECT_EQ(Data().HoleCount, 3);
    for (int i = 0; i < 3; ++i) {
        board->OnClickedBoxBtn();
        RunFor(1.2);
    }
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(board->BoxItem(i)->localPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{-270, -90, 90, 270}));
    board->OnClickedBoxBtn();
    EXPECT_EQ(LastToast(), "No more of this prop in this level");
    EXPECT_EQ(Data().BoxCount, 2);
}

// The hammer frees a plate's screws: into a box of their colour with room, else storage, even
// with holes free; the hole row is never used.
TEST_F(ScrewPanelTest, AHammeredPlatesScrewsGoToABoxOrStorage) {
    struct Case {
        bool boxOfTheirColour;
        size_t boxed, stored;
    };
    for (const Case c : {Case{false, 0, 2}, Case{true, 2, 0}}) {
        Data().HammerCount = 1;
        ScrewPanel* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        // Left alone, the box has colour 2, like both screws of plate 5. Colour 7 leaves them
        // without a box, which sends them to storage.
        if (!c.boxOfTheirColour) board->board.RandomList[0] = 7;
        board->OnClickedHammerBtn();
        EXPECT_TRUE(board->GetIsEventHammer());
        // The hammer is paid for on entering the mode, before a plate is chosen.
        EXPECT_EQ(Data().HammerCount, 0);
        // In hammer mode the quit button only reminds the player to choose a plate; the board
        // stays open for the tap that follows.
        board->OnClickedQuitBtn();
        EXPECT_EQ(LastToast(), "Tap a plate to smash it!");
        Tap(Plate(5)->node()->Path());  // in hammer mode the plate takes the tap
        EXPECT_TRUE(Plate(5)->IsDestroy);
        RunFor(1);
        EXPECT_EQ(Plate(5), nullptr);
        EXPECT_FALSE(board->GetIsEventHammer());
        EXPECT_EQ(board->board.BoxList[0].size(), c.boxed);
        EXPECT_EQ(board->board.StoredList.size(), c.stored);
        // Hole 0 is still the first free one, so neither case used the hole row.
        EXPECT_EQ(board->board.FreeHole(), 0);
        EXPECT_EQ(board->board.CompleteCount, 0) << "hammered screws are not progress";
        board->OnClickedCloseBtn();
        RunFor(1);
    }
}

}  // namespace
}  // namespace screw_test
