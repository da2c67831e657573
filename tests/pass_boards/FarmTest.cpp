/*
 * Plays the farm board through its rules and its panel: a test fills the player's farm record,
 * opens the panel, taps or drags pieces, runs time forward and compares the record with what the
 * panel shows. Laying a board writes the record alone, so it comes before Open(). Open() also sets
 * `board_`, which the tap, count and toast helpers read. Rules that depend on chance are tested
 * with fixed draws or by replaying a seeded random stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/farm/FarmEndPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace pass_boards_test {
namespace {

using game::Activity;
using game::FarmRules;
using game::Id;
using game::PieceState;

constexpr int kPlainItem = 1799;  // a high farm crop: it merges with nothing on these boards

class FarmTest : public PassEventFixture {
protected:
    void SetUp() override {
        PassEventFixture::SetUp();
        // The tests start with the guide flags down; the seed guide test raises farm4 itself at
        // the moment it wants the step.
        Farm().IsGuide = false;
        auto& flags = game::RecordOf(game::Player().OperateData);
        flags.farm1 = flags.farm2 = flags.farm3 = flags.farm4 = flags.farm5 = false;
    }
    game::FarmData& Farm() const { return game::RecordOf(game::Player().FarmData); }
    // Replaces the whole stored board. Just index, item and status come from the cell; the other
    // fields are left to GetFarmPieceData, which is how a laid 1783 has its charges without the
    // test naming them.
    void LayFarm(const std::vector<Cell>& cells) {
        Farm().List.clear();
        for (const Cell& c : cells) {
            game::PieceData data;
            data.Index = c.index;
            data.ItemId = c.itemId;
            data.Status = c.status;
            Farm().List.push_back(FarmRules::GetFarmPieceData(data, tables_, now_));
        }
    }
    // Every cell outside the first cloud holds a plain item, except `free` and the cells given.
    void LayFarmFull(std::vector<Cell> cells, const std::vector<int>& free) {
        // The clouded cells follow from the current Unlock, so a test that needs another level
        // sets it before this call. Those cells stay empty unless they are given in `cells`.
        const std::vector<int> cloud = FarmRules::GetUnlockList(Farm().Unlock);
        for (int i = 0; i < 49; ++i) {
            const bool skip = std::count(free.begin(), free.end(), i) || std::count(cloud.begin(), cloud.end(), i) ||
                              std::any_of(cells.begin(), cells.end(), [i](const Cell& c) { return c.index == i; });
            if (!skip) cells.push_back({i, kPlainItem});
        }
        LayFarm(cells);
    }
    game::FarmPanel& Open() {
        mgr_->ShowFarmPanel();
        board_ = dynamic_cast<game::FarmPanel*>(mgr_->GetPanel("FarmPanel"));
        EXPECT_NE(board_, nullptr);
        return Panel();
    }
    game::FarmPanel& Panel() const { return *static_cast<game::FarmPanel*>(board_); }
    // A confirmed tap: the first tap chooses the cell, the second acts.
    void DoubleTap(int cell) {
        for (int i = 0; i < 2; ++i) {
            // The piece is looked up again for the second tap rather than kept, and a cell without
            // a piece ends the helper with a failure.
            game::PassPiece* piece = Piece(cell);
            ASSERT_NE(piece, nullptr) << "no piece on cell " << cell;
            engine::PointerEvent e;
            piece->OnPointerDown(e);
            piece->OnPointerUp(e);
        }
    }
    // Texts come in child order, so back() is the toast added last. Children without a Text are
    // skipped, and before a board is open the list is empty.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        engine::Node* pop = board_ ? board_->PopParent : nullptr;
        for (int i = 0; pop && i < pop->childCount(); ++i)
            if (const auto* text = pop->GetChild(i)->GetComponentInChildren<engine::Text>(true)) texts.push_back(text->text());
        return texts;
    }
    struct LiftCase {
        int unlock;
        int item;        // made by a merge on cell 44, or an output landing there
        bool byMerge;
        int lifted;      // the cloud that lifts
        int alsoHidden;  // a cloud passed by the jump, or -1
        int keyUnder;    // the strip index the key then stands under
    };
    // Raises the level to that of `item` on cell 44 and checks the clouds, the key and a piece on
    // cell 23. For a merge, two pieces one below the item are laid: item 1794 needs two 1793s, on
    // cells 44 and 46. The 1789 on cell 23 is there to show that a piece can be played once the
    // cloud is gone.
    void ExpectLift(const LiftCase& c) {
        Farm().Unlock = c.unlock;
        LayFarm(c.byMerge ? std::vector<Cell>{{44, c.item - 1}, {46, c.item - 1}, {23, 1789}} : std::vector<Cell>{{23, 1789}});
        game::FarmPanel& farm = Open();
        ASSERT_TRUE(farm.CloudParent[static_cast<size_t>(c.lifted)]->activeSelf());
        if (c.byMerge) {
            DropOn(46, 44);
        } else {
            game::PieceData output;
            // The item is put on cell 44 without a merge, so the level has to rise from the
            // landing itself.
            output.ItemId = c.item;
            board_->Board().CreatePiece(output, 44, true, {}, false);
        }
        RunFor(8);
        // The level is the item's place in its chain, where 1789 is level 1: 1794 gives 6 and 1797
        // gives 9.
        EXPECT_EQ(Farm().Unlock, c.item - 1788);
        EXPECT_FALSE(farm.CloudParent[static_cast<size_t>(c.lifted)]->activeSelf());
        if (c.alsoHidden >= 0) {
            EXPECT_FALSE(farm.CloudParent[static_cast<size_t>(c.alsoHidden)]->activeSelf());
        }
        // The lift must stop at the cloud reached; the next one stays over its cells.
        EXPECT_TRUE(farm.CloudParent[static_cast<size_t>(c.lifted) + 1]->activeSelf());
        // Strip entries stand 70 apart, so index 7 puts the key 490 to the right of the first
        // entry and index 9 puts it 630 to the right.
        EXPECT_FLOAT_EQ(farm.Key->localPosition().x, farm.shape().firstX + 70.0f * static_cast<float>(c.keyUnder));
        EXPECT_FALSE(farm.PieceLocked(*Piece(23)));
    }
    int Count(int item) const {
        int n = 0;
        for (const int cell : board_->Board().Pieces().Keys()) n += Item(cell) == item;
        return n;
    }
};

TEST_F(FarmTest, SeedingLaysTheFirstBoardFromCellZeroAndOrdersPayScythesOnlyWhileTheEventRuns) {
    // A default record already holds two scythes and one grown plot, before any seeding.
    const game::FarmData fresh;
    EXPECT_EQ(fresh.Count, 2);
    EXPECT_EQ(fresh.GrassCount, 1);
    const auto& seeds = FarmRules::Shipped().Checkerboard;
    FarmRules::UpdateFarmData(Farm(), FarmRules::Shipped(), tables_, now_);
    ASSERT_EQ(Farm().List.size(), seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // Farm seeds keep their configured cell numbers unchanged, whereas the fishing board
        // stores its seeds one lower.
        EXPECT_EQ(Farm().List[i].Index, seeds[i].Index);
        EXPECT_EQ(Farm().List[i].ItemId, seeds[i].ItemId);
    }
    // A producer of the seed gets its charges; a boxed one keeps its state.
    const auto bale = std::find_if(Farm().List.begin(), Farm().List.end(), [](const auto& p) { return p.ItemId == 1783; });
    ASSERT_NE(bale, Farm().List.end());
    EXPECT_EQ(bale->Count, 3);

    struct Case {
        bool shown;
        int pickaxe;
        int count;
    };
    // An order adds its scythes to the two already held, 2 + 2 = 4, and adds none while the
    // event's button is hidden or when the order carries none. Count is put back to 2 each round
    // so that the cases don't build on one another.
    for (const Case& c : std::vector<Case>{{true, 2, 4}, {false, 2, 2}, {true, 0, 2}}) {
        Farm().Count = 2;
        ShowButton(game::Id(game::Activity::Farm), c.shown);
        game::UtilTools::getInstance().eventFeeds.Of(game::Id(game::Activity::Farm)).order(c.pickaxe);
        EXPECT_EQ(Farm().Count, c.count) << c.shown << " " << c.pickaxe;
    }
}

TEST_F(FarmTest, AHarvestSpendsAScytheAndPaysEveryPlotItsItemsNearTheChestCell) {
    LayFarm({});
    Open();
    Panel().OnClickedGrassBtn();
    EXPECT_EQ(Farm().Count, 1);
    RunFor(0.5);
    EXPECT_EQ(Farm().New, 1);
    EXPECT_EQ(Item(FarmRules::kChestCell), FarmRules::kHarvestItem);
    // With one plot grown there is exactly one harvest item. The bonus depends on a random draw,
    // so zero or one is accepted, and the total piece count then shows that nothing else landed.
    EXPECT_EQ(Count(FarmRules::kHarvestItem), 1);
    const int bonus = Count(FarmRules::kHarvestBonus);
    EXPECT_LE(bonus, 1);
    EXPECT_EQ(board_->Board().Pieces().Count(), 1 + bonus);

    // Without a scythe the button is the pick button and nothing is cut.
    Farm().Count = 0;
    Panel().OnClickedGrassBtn();
    RunFor(0.5);
    // New still stands at 1 from the first harvest, which shows that the second press cut nothing.
    EXPECT_EQ(Farm().New, 1);
}

TEST_F(FarmTest, TheBonusComesOneTimeInFive) {
    struct Case {
        float r;
        size_t items;
    };
    // The bonus needs a draw strictly below 0.2: 0.19 gives two items, while 0.2 itself gives one.
    for (const Case& c : std::vector<Case>{{0.0f, 2}, {0.19f, 2}, {0.2f, 1}, {0.99f, 1}})
        EXPECT_EQ(FarmRules::HarvestItems(c.r).size(), c.items) << c.r;
}

TEST_F(FarmTest, WithOneFreeCellTheFirstItemTakesItAndEveryLaterOneGoesToTheChestInOrder) {
    Farm().GrassCount = 3;
    LayFarmFull({}, {40});
    Open();
    // The expected items are drawn first from seed 11, one value per plot, and the stream is then
    // reset so that the panel draws the same values. An extra random draw inside HarvestingFruits
    // would shift the sequence and fail the test.
    engine::Random::InitState(11);
    std::vector<int> items;
    for (int plot = 0; plot < 3; ++plot)
        for (const int item : FarmRules::HarvestItems(engine::Random::Value())) items.push_back(item);
    engine::Random::InitState(11);
    Panel().HarvestingFruits();
    EXPECT_EQ(Farm().New, 3);
    // Three plots give three to six items. The checks follow without running time, so the board
    // and the chest have to be written at once and not when an animation ends.
    EXPECT_EQ(Item(40), items.front());
    EXPECT_EQ(Farm().Chest, std::vector<int>(items.begin() + 1, items.end()));
}

TEST_F(FarmTest, BoxesBesideAMergeOpenByTheirCellAndACloudKeepsItsPiecesOutOfPlay) {
    // Cell 36's neighbours: 29 under the first cloud, 35 an ordinary cell, 37 a lock cell.
    LayFarm({{36, 1789}, {48, 1789}, {29, 1791, PieceState::Boxed}, {35, 1775, PieceState::Boxed},
             {37, 1790, PieceState::Boxed}, {25, 1789}, {44, 1789}});
    Open();
    DropOn(48, 36);
    EXPECT_EQ(Item(36), 1790);
    // A box on a lock cell becomes a normal piece straight away, a box on an ordinary cell moves
    // one state on to Disable, and the clouded box doesn't react although it also touches the
    // merge.
    EXPECT_EQ(Piece(37)->Data.Status, PieceState::Normal);
    EXPECT_EQ(Piece(35)->Data.Status, PieceState::Disable);
    EXPECT_EQ(Piece(29)->Data.Status, PieceState::Boxed);

    // Cell 25 lies under the second cloud: a drop there merges nothing and a touch chooses nothing.
    DropOn(44, 25);
    // Both pieces are 1789 and would make a 1790 on an open cell, so finding both unchanged shows
    // that the cloud stopped the merge.
    EXPECT_EQ(Item(25), 1789);
    EXPECT_EQ(Item(44), 1789);
    engine::PointerEvent e;
    Piece(25)->OnPointerDown(e);
    EXPECT_NE(board_->Board().ChooseIndex, 25);
}

TEST_F(FarmTest, AMergeToLevelSixLiftsTheFirstCloudAndFreesItsPieces) {
    ExpectLift({.unlock = 5, .item = 1794, .byMerge = true, .lifted = 0, .alsoHidden = -1, .keyUnder = 7});
}

TEST_F(FarmTest, AnOutputLandingAtLevelNineLiftsItsCloudAndHidesTheOneItPassed) {
    // Going from level 7 to 9 in one step passes cloud 1, which must be hidden along with cloud 2
    // or it would stay over a part that is already unlocked.
    ExpectLift({.unlock = 7, .item = 1797, .byMerge = false, .lifted = 2, .alsoHidden = 1, .keyUnder = 9});
}

TEST_F(FarmTest, TheLastLevelOpensTheEndPanelWithTheWholeBarAndPaysNothing) {
    Farm().Unlock = 11;
    const int gold = game::Player().Gold;
    const int diamonds = game::Player().Diamond;
    const size_t chest = game::Player().ChestData.size();
    LayFarm({{44, 1799}, {46, 1799}});
    Open();
    // Two 1799s make an 1800, and 1800 - 1788 is level 12, one above the 11 set here.
    DropOn(46, 44);
    RunFor(3);
    EXPECT_EQ(Farm().Unlock, 12);
    auto* end = dynamic_cast<game::FarmEndPanel*>(mgr_->GetPanel("FarmEndPanel"));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(end->Progress->size().x, 840);
    EXPECT_EQ(game::Player().Gold, gold);
    EXPECT_EQ(game::Player().Diamond, diamonds);
    EXPECT_EQ(game::Player().ChestData.size(), chest);
}

TEST_F(FarmTest, ThePenGivesFourOutputsOnePerPressAfterTheLastOneEnded) {
    LayFarm({{44, FarmRules::kPenFeed}});
    game::FarmPanel& farm = Open();
    // The feed is used up as soon as the second tap acts, and the four outputs are in the record
    // before any animation has run.
    DoubleTap(44);
    EXPECT_EQ(Farm().CattleOutputCount, 4);
    EXPECT_EQ(Item(44), 0);
    RunFor(2);
    // The pen stands in "stand3" while outputs wait and in "stand1" when none are left.
    EXPECT_EQ(farm.CattleClip(), "stand3");

    farm.OnClickedCattleBtn();
    farm.OnClickedCattleBtn();  // still shearing
    EXPECT_EQ(Toasts().back(), farm.LanguageText(3088));
    // The press refused above took no output, so one accepted press and these three make the four.
    // The 1.5 between presses lets the previous shearing end.
    for (int press = 1; press < 4; ++press) {
        RunFor(1.5);
        farm.OnClickedCattleBtn();
    }
    RunFor(3);
    EXPECT_EQ(Count(FarmRules::kPenOutput), 4);
    EXPECT_EQ(Farm().CattleOutputCount, 0);
    EXPECT_EQ(farm.CattleClip(), "stand1");
    farm.OnClickedCattleBtn();
    EXPECT_EQ(Toasts().back(), farm.LanguageText(3087));
}

TEST_F(FarmTest, AFullBoardRefusesThePensOutputAndKeepsIt) {
    Farm().CattleOutputCount = 2;
    LayFarmFull({}, {});
    game::FarmPanel& farm = Open();
    farm.OnClickedCattleBtn();
    // The clouded cells were left empty by LayFarmFull, so the refusal also shows that they don't
    // count as room. The harvest sends what doesn't fit to the chest, but the pen keeps its output
    // for a later press.
    EXPECT_EQ(Toasts().back(), farm.LanguageText(36));
    EXPECT_EQ(Farm().CattleOutputCount, 2);
}

TEST_F(FarmTest, GrassSeedsGrowAPlotUntilEveryPlotHasGrownAndASavedCountIsKeptWithinThem) {
    LayFarm({{44, FarmRules::kGrassItem}, {46, FarmRules::kGrassItem}});
    game::FarmPanel& farm = Open();
    DoubleTap(44);
    EXPECT_EQ(Farm().GrassCount, 2);
    EXPECT_EQ(Item(44), 0);
    RunFor(2);
    // Index 1 is the second plot, the one that the seed has just grown.
    EXPECT_TRUE(farm.Grass[1]->node()->activeSelf());
    farm.HarvestingFruits();
    EXPECT_EQ(Farm().New, 2);

    // With every plot grown, the seed must stay on its cell and not be spent for nothing.
    Farm().GrassCount = FarmRules::kPlots;
    DoubleTap(46);
    EXPECT_EQ(Farm().GrassCount, FarmRules::kPlots);
    EXPECT_EQ(Item(46), FarmRules::kGrassItem);

    farm.OnClickedCloseBtn();
    // The count is cut back on opening, in the record itself, so the panel has to be closed before
    // the oversized value is written.
    Farm().GrassCount = FarmRules::kPlots + 3;
    Open();
    EXPECT_EQ(Farm().GrassCount, FarmRules::kPlots);
}

TEST_F(FarmTest, TheFarmRestsTheTownWhileItIsOpen) {
    std::vector<bool> town;
    mgr_->hooks().sceneRoleStatus = [&town](bool shown) { town.push_back(shown); };
    LayFarm({});
    Open().OnClickedCloseBtn();
    // The whole vector is compared, so a second call on opening or closing would fail as well.
    EXPECT_EQ(town, (std::vector<bool>{false, true}));
}

TEST_F(FarmTest, ATakeablePieceGoesToTheMainChestOnAConfirmedTap) {
    LayFarm({{44, 1011}, {46, 1789}});
    Open();
    EXPECT_TRUE(Piece(44)->HasEffect(game::PassPiece::Effect::Take));
    EXPECT_FALSE(Piece(46)->HasEffect(game::PassPiece::Effect::Take));
    const size_t before = game::Player().ChestData.size();
    DoubleTap(44);
    EXPECT_EQ(Item(44), 0);
    ASSERT_EQ(game::Player().ChestData.size(), before + 1);
    // The piece goes to the player's general chest, ChestData, and not to the farm's own Chest,
    // which takes the harvest's overflow.
    EXPECT_EQ(game::Player().ChestData.back(), 1011);
}

TEST_F(FarmTest, TheFarmChainsProduceOnlyAtTheirTopAndNoProducerUnderACloud) {
    // 1791 and 1776: bonus chains below their top; 1800 and 1778: their tops; 1783: a box;
    // 1800 again on cell 25, under the second cloud.
    LayFarm({{35, 1791}, {36, 1776}, {37, 1800}, {38, 1778}, {39, 1783}, {25, 1800}});
    game::FarmPanel& farm = Open();
    struct Case {
        int cell;
        bool ready;
    };
    // Cells 37 and 25 hold the same item 1800, so the cloud alone explains their different
    // results.
    for (const Case& c : std::vector<Case>{{35, false}, {36, false}, {37, true}, {38, true}, {39, true}, {25, false}})
        EXPECT_EQ(farm.ProducerReady(*Piece(c.cell)), c.ready) << c.cell;
    DoubleTap(39);  // the hay bale puts a seedling out and keeps two more
    EXPECT_EQ(Piece(39)->Data.Count, 2);
    EXPECT_EQ(Count(1789), 1);
}

TEST_F(FarmTest, ClosingWhileThePenShearsKeepsTheOutputAndTheNextOpeningStartsFromTheCount) {
    Farm().CattleOutputCount = 2;
    LayFarm({});
    game::FarmPanel& farm = Open();
    farm.OnClickedCattleBtn();
    // The count drops and the piece is on the board at the press itself, so closing in the middle
    // of the shearing can neither lose the output nor give it twice.
    EXPECT_EQ(Farm().CattleOutputCount, 1);
    EXPECT_EQ(Count(FarmRules::kPenOutput), 1);
    farm.OnClickedCloseBtn();
    RunFor(2);
    Open();
    // The same panel object serves both openings, as the reference from the first one is still
    // used here. State left over from the interrupted shearing would therefore carry over unless
    // it is cleared.
    EXPECT_FALSE(farm.IsOutput);
    EXPECT_EQ(farm.CattleClip(), "stand3");
}

TEST_F(FarmTest, TheSeedGuideBackFromTheOverlayPointsAtTheSeedOrClosesTheOverlay) {
    mgr_->GuideData = game::GuideConfigs::Load();
    LayFarm({{44, FarmRules::kGrassItem}, {46, 1789}});
    game::FarmPanel& farm = Open();
    game::RecordOf(game::Player().OperateData).farm4 = true;
    // Setting the seed's status to Normal while farm4 is up is what brings up step 231 and stores
    // the seed's cell in GuideIndex. The flag must be raised first.
    Piece(44)->SetPieceDataStatus(PieceState::Normal);
    ASSERT_NE(mgr_->GetGuidePanel(), nullptr);
    EXPECT_EQ(mgr_->GetGuidePanel()->Index, 231);
    EXPECT_EQ(farm.GuideIndex, 44);
    struct Case {
        int cell;   // where the overlay's step looks for the seed: the seed, nothing, a crop
        int shown;  // the step showing afterwards, or -1
    };
    for (const Case& c : std::vector<Case>{{44, 232}, {40, -1}, {46, -1}}) {
        farm.OnClickedCloseBtn();
        Open();
        game::RecordOf(game::Player().OperateData).farm4 = true;
        Piece(44)->SetPieceDataStatus(PieceState::Normal);
        // GuideIndex is overwritten by hand to act out a board on which the remembered cell holds
        // the seed, nothing or another item.
        farm.GuideIndex = c.cell;
        farm.GuideFiveInit();
        RunFor(1);
        const game::GuidePanel* guide = mgr_->GetGuidePanel();
        // The overlay object may still exist after it has closed, so a hidden one counts as no
        // step.
        const bool up = guide && guide->node()->activeInHierarchy();
        EXPECT_EQ(up ? guide->Index : -1, c.shown) << c.cell;
    }
}

// The strip's step opens its hole over the strip as the board draws it: its pictures and the bar
// under them, not the strip of another layout.
TEST_F(FarmTest, TheStripGuideOpensItsHoleOverTheStrip) {
    mgr_->GuideData = game::GuideConfigs::Load();
    game::FarmPanel& farm = Open();
    farm.GuideThreeInit();
    const game::GuidePanel* guide = mgr_->GetGuidePanel();
    ASSERT_TRUE(guide && guide->Data);
    ASSERT_NE(farm.Content, nullptr);
    const float strip = farm.Content->localPosition().y;
    // Position is the middle of the hole, so half its height up and down gives the edges. The hole
    // may be larger than the strip but must reach at least 35 above and 50 below the strip's own
    // position.
    const float top = guide->Data->Position.y + guide->Data->Size.y / 2;
    const float bottom = guide->Data->Position.y - guide->Data->Size.y / 2;
    EXPECT_GE(top, strip + 35) << "the pictures' tops";
    EXPECT_LE(bottom, strip - 50) << "the bar under them";
}

}  // namespace
}  // namespace pass_boards_test
