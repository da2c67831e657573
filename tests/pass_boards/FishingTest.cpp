/*
 * Tests the fishing event on two levels: its rules are called directly with fixed draws and small
 * records, and its panels are opened over a laid board, tapped and run forward in time. Both
 * levels meet in the player's fishing record, which holds the board, the chest, the catches, the
 * stars and the milestones paid. A board is laid before Open(), and the timed tests check the
 * record and the display at separate moments, since the record often changes first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingMovePanel.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "hud/Interface.h"
#include "core/UtilTools.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace pass_boards_test {
namespace {

using game::FishingRules;

constexpr int kTopHook = 2461;
constexpr int kFiller = 1717;  // a top-level brief: merges with nothing, does nothing when tapped

class FishingTest : public PassEventFixture {
protected:
    void SetUp() override {
        PassEventFixture::SetUp();
        // The guide steps are loaded for all fishing tests, whereas the farm tests load them just
        // where a guide is under test.
        mgr_->GuideData = game::GuideConfigs::Load();
    }
    game::FishingData& Fishing() const { return game::RecordOf(game::Player().FishingData); }
    // Takes pairs of cell and item and replaces the whole stored board. GetFishingPieceData fills
    // in the rest from the item table, such as the three charges that a laid top hook starts with.
    void LayFishing(const std::vector<std::pair<int, int>>& cells) {
        Fishing().List = Records(cells, [this](game::PieceData data) {
            return FishingRules::GetFishingPieceData(data, [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); });
        });
    }
    // Every cell but `free` holds a filler.
    void LayFull(std::vector<std::pair<int, int>> cells) {
        // The board has cells 0 to 29. Cells already in the list are passed over, so no index is
        // laid twice.
        for (int i = 0; i < 30; ++i)
            if (std::none_of(cells.begin(), cells.end(), [i](const auto& c) { return c.first == i; })) cells.push_back({i, kFiller});
        LayFishing(cells);
    }
    game::FishingPanel& Open() { return OpenBoard<game::FishingPanel>("FishingPanel"); }
    game::FishingPanel& Panel() const { return *static_cast<game::FishingPanel*>(board_); }
    // A tap without a drag: the first on a cell chooses it, each later one acts.
    void Tap(int cell) {
        game::PassPiece* piece = Piece(cell);
        ASSERT_NE(piece, nullptr) << cell;
        engine::PointerEvent e;
        piece->OnPointerDown(e);
        piece->OnPointerUp(e);
    }
    game::PoolMgr* Pool() const {
        // The pool isn't tied to the board's own nodes, so every root of the world is searched;
        // without a pool the result is null.
        for (const auto& root : engine::World::Get().roots())
            if (auto* pool = root->GetComponentInChildren<game::PoolMgr>(true)) return pool;
        return nullptr;
    }
    // The tutorial step the overlay shows, or -1.
    int GuideStep() const {
        const game::GuidePanel* guide = mgr_->GetGuidePanel();
        return guide && guide->node()->activeSelf() ? guide->Index : -1;
    }
    bool Showing(const char* panel) const {
        const game::BasePanel* p = mgr_->GetPanel(panel);
        return p && p->node()->activeSelf();
    }
    game::FishingMovePanel* Move() const { return dynamic_cast<game::FishingMovePanel*>(mgr_->GetPanel("FishingMovePanel")); }
    // Overwrites the whole catch list with `n` copies of one fish, so earlier catches are gone.
    // The panels judge by this count, and a test can stand at the seventh catch without playing
    // the six before it.
    void Catches(int fish, int n) { Fishing().GetFish.assign(static_cast<size_t>(n), fish); }
};

TEST_F(FishingTest, TheMainBoardDropsOneOfThreeItemsAtEightPercentAndTheBoostDoublesIt) {
    struct Case {
        float r;
        int pick;
        bool boost;
        int item;
        size_t added;
    };
    // A draw up to and including 0.08 drops an item: 0.08 hits and 0.0801 misses. The boost leaves
    // that chance alone and doubles the number added, so the same draw of 0.05 gives one 177
    // without it and two with it.
    for (const Case& c : std::vector<Case>{{0.08f, 0, false, 175, 1}, {0.0801f, 0, false, 0, 0}, {0.0f, 1, false, 176, 1},
                                          {0.05f, 2, false, 177, 1}, {0.05f, 2, true, 177, 2}, {1.0f, 1, true, 0, 0}}) {
        game::FishingData record;
        // A default record starts with five chest items, which would hide what the drop adds.
        record.Chest.clear();
        EXPECT_EQ(FishingRules::UpdateFishingData(record, tables_, true, c.boost, c.r, [&c] { return c.pick; }), c.item) << c.r;
        EXPECT_EQ(record.Chest, std::vector<int>(c.added, c.item)) << c.r;
        const int coin = c.item ? tables_.MergeItemInfoExcelData.GetExcelItem(c.item)->ShopCoin : 0;
        // New grows by the item's coin value once for each copy added, so a boosted drop counts
        // twice.
        EXPECT_EQ(record.New, coin * static_cast<int>(c.added)) << c.r;
    }
    game::FishingData idle;
    // With the first flag off nothing drops, even for a draw of 0 that would otherwise hit.
    EXPECT_EQ(FishingRules::UpdateFishingData(idle, tables_, false, false, 0, [] { return 0; }), 0);
    EXPECT_EQ(idle.Chest.size(), 5u);

    // Over a seeded stream, the weights give 175, 176 and 177 about 5 : 3 : 2.
    engine::Random::InitState(7);
    // The seed makes the result repeatable. The tolerance of 0.03 allows 180 of the 6000 draws
    // either way, so 175 may come up between 2820 and 3180 times.
    int seen[3] = {};
    for (int i = 0; i < 6000; ++i) ++seen[game::UtilTools::WeightCalculation(std::span<const int>(FishingRules::kDropWeights))];
    EXPECT_NEAR(seen[0] / 6000.0, 0.5, 0.03);
    EXPECT_NEAR(seen[1] / 6000.0, 0.3, 0.03);
    EXPECT_NEAR(seen[2] / 6000.0, 0.2, 0.03);
}

TEST_F(FishingTest, TheFirstChestTapPutsTheLastItemNearTheAnchorAndShowsTheNextWithTheCount) {
    Fishing() = game::FishingData{};
    ASSERT_EQ(Fishing().Chest, (std::vector<int>{176, 176, 176, 177, 178}));
    LayFishing({});
    game::FishingPanel& panel = Open();
    // The chest is emptied from its end: 178 goes to the board, and the 177 before it becomes the
    // item shown.
    panel.OnClickedChestBtn();
    const int landed = 22;
    EXPECT_EQ(Item(landed), 178) << panel.Board().Describe();
    EXPECT_EQ(Fishing().Chest, (std::vector<int>{176, 176, 176, 177}));
    EXPECT_EQ(panel.ChestIcon->sprite(), "icon/item_177");
    EXPECT_EQ(panel.ChestCountText->text(), "4");
    EXPECT_EQ(Piece(landed)->Data.Count, 3);  // a box starts with its first spawn count
}

TEST_F(FishingTest, BoxesPutOutByTheirChainAndLeaveAfterTheirLastCharge) {
    // 178 gives 100, 110, 101 in turn, three charges; 2491 is a diamond box below its top.
    LayFishing({{0, 178}, {5, 2491}, {29, 176}});
    Open();
    // This tap just chooses the box; the three taps in the loop then use one charge each.
    Tap(0);
    for (const int expected : {100, 110, 101}) {
        const size_t before = Fishing().List.size();
        Tap(0);
        // The first two outputs make the board one piece larger. The third also adds a piece, but
        // the spent box leaves at the same time, so the size stays the same.
        EXPECT_EQ(Fishing().List.size(), before + (expected == 101 ? 0 : 1)) << expected;
        EXPECT_EQ(std::count_if(Fishing().List.begin(), Fishing().List.end(),
                                [expected](const game::PieceData& d) { return d.ItemId == expected; }),
                  1) << expected;
    }
    EXPECT_EQ(Piece(0), nullptr);  // spent
    const size_t before = Fishing().List.size();
    // Each cell is tapped twice because the first tap merely chooses it; the second would have
    // produced something if the piece were a ready producer.
    for (const int cell : {5, 5, 29, 29}) Tap(cell);  // below their top: only the bounce and the click
    EXPECT_EQ(Fishing().List.size(), before);
    EXPECT_GE(Played("ItemClick"), 5);
}

TEST_F(FishingTest, AThreeChargeHookBringsUpAnItemPerCastAndTheLastCatchesAFishAndLeaves) {
    LayFishing({{10, kTopHook}});
    game::FishingPanel& panel = Open();
    ASSERT_EQ(Piece(10)->Data.Count, 3);
    const auto items = [this] {
        std::vector<int> ids;
        for (const auto& d : Fishing().List) ids.push_back(d.ItemId);
        return ids;
    };
    Tap(10);
    Tap(10);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());  // input blocked while the hook is cast
    RunFor(0.2);
    // At 0.2 the list still holds the hook alone, which shows that the item is added on arrival
    // and not at the tap.
    EXPECT_EQ(items().size(), 1u);
    RunFor(0.1);
    EXPECT_EQ(items().size(), 2u);  // the item arrived after 0.26 s
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    // One tap is enough now, as cell 10 is still chosen from before.
    Tap(10);
    RunFor(0.3);
    EXPECT_EQ(Played("FishStart"), 2);
    Tap(10);
    EXPECT_EQ(Piece(10), nullptr);  // removed at once
    EXPECT_EQ(Fishing().GetFish.size(), 1u);  // the fish is recorded before anything shows
    // The last item takes longer than the earlier ones: at 0.3 the freed cell is still empty, and
    // at 0.5 it is filled.
    RunFor(0.3);
    EXPECT_EQ(Item(10), 0);
    RunFor(0.2);
    EXPECT_EQ(Item(10), 2501);  // the last item lands in the hook's freed cell
    std::vector<int> got = items();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1716, 2491, 2501}));
    EXPECT_FALSE(Showing("FishingMovePanel"));
    // The steps since the catch add up to 0.3 + 0.2 + 0.4 = 0.9, just past the moment when the
    // catch panel opens; at 0.5 it was still closed.
    RunFor(0.4);
    EXPECT_TRUE(Showing("FishingMovePanel"));  // 0.8 s after the catch
    EXPECT_EQ(Move()->Code, Fishing().GetFish.front());
    (void)panel;
}

TEST_F(FishingTest, OnAFullBoardTheCastsGoToTheChestButTheLastLandsInTheFreedCell) {
    LayFull({{10, kTopHook}});
    // The default chest items are removed so that the list compared below holds the casts alone.
    Fishing().Chest.clear();
    game::FishingPanel& panel = Open();
    Tap(10);
    Tap(10);
    RunFor(0.3);
    Tap(10);
    RunFor(0.3);
    EXPECT_EQ(Fishing().Chest, (std::vector<int>{1716, 2491}));
    RunFor(1);
    EXPECT_EQ(panel.ChestCountText->text(), "2");
    // The last charge removes the hook before its item arrives, so one cell is free even on a full
    // board. The third item lands there, and the chest stays at two.
    Tap(10);
    RunFor(0.5);
    EXPECT_EQ(Item(10), 2501);
    EXPECT_EQ(Fishing().Chest.size(), 2u);
}

TEST_F(FishingTest, CatchesOfOneFishRecordEightEarnStarsAtTheFirstThirdAndSeventhThenPayByRarity) {
    game::FishingConfigs configs;
    // A small table with one fish for each rarity, where fish 0 has rarity 1 and fish 3 has rarity
    // 4, keeps the result independent of the shipped fish.
    for (int rarity = 1; rarity <= 4; ++rarity)
        configs.Fish.push_back({.Index = rarity - 1, .Icon = "", .Name = 0, .Level = rarity, .MaxWeight = 1, .MinWeight = 1});
    struct Case {
        int catchNo;
        bool star;
        bool recorded;
    };
    for (int fish = 0; fish < 4; ++fish) {
        game::FishingData record;
        // The cases run in order on one record, so each catch builds on those before it. A fish
        // can earn three stars in all; its ninth catch is paid in currency instead of being
        // recorded, and the count stays at 8.
        for (const Case& c : std::vector<Case>{{1, true, true}, {2, false, true}, {3, true, true}, {4, false, true},
                                              {5, false, true}, {6, false, true}, {7, true, true}, {8, false, true},
                                              {9, false, false}}) {
            const int stars = record.StarCount;
            const auto result = FishingRules::RecordCatch(record, configs, fish);
            EXPECT_EQ(result.star, c.star) << c.catchNo;
            EXPECT_EQ(record.StarCount, stars + (c.star ? 1 : 0)) << c.catchNo;
            EXPECT_EQ(result.recorded, c.recorded) << c.catchNo;
            EXPECT_EQ(result.paid, !c.recorded) << c.catchNo;
        }
        EXPECT_EQ(FishingRules::CatchCount(record, fish), 8);
    }
    struct Pay {
        int rarity;
        game::CommodityType type;
        int count;
    };
    for (const Pay& p : std::vector<Pay>{{1, game::CommodityType::Gold, 10}, {2, game::CommodityType::Energy, 10},
                                        {3, game::CommodityType::Energy, 15}, {4, game::CommodityType::Diamond, 5}}) {
        EXPECT_EQ(FishingRules::Currency(p.rarity).Type, p.type);
        EXPECT_EQ(FishingRules::Currency(p.rarity).Count, p.count);
    }
    struct Badge {
        int catches;
        bool shown;
        int have, need;
    };
    // The badge counts from the last star to the next. After 6 catches it shows 3 of 4, since the
    // star came at 3 and the next is due at 7. Before the first catch and from the seventh on
    // there is nothing to count towards, so it is hidden.
    for (const Badge& b : std::vector<Badge>{{0, false, 0, 0}, {1, true, 0, 2}, {2, true, 1, 2}, {3, true, 0, 4}, {6, true, 3, 4}, {7, false, 0, 0}}) {
        const auto badge = FishingRules::BadgeOf(b.catches);
        EXPECT_EQ(badge.shown, b.shown) << b.catches;
        EXPECT_EQ(badge.have, b.have) << b.catches;
        EXPECT_EQ(badge.need, b.need) << b.catches;
    }
    // Whole weights are padded to four digits, while a fractional one is written with two
    // decimals.
    EXPECT_EQ(FishingRules::WeightText(12), "0012");
    EXPECT_EQ(FishingRules::WeightText(3.14159f), "3.14");
    EXPECT_EQ(FishingRules::WeightText(7), "0007");
}

TEST_F(FishingTest, TheRarityDrawFollowsItsBoundsAndPicksAmongThatRarity) {
    struct Case {
        float r;
        int rarity;
    };
    // 0.5 is compared in single precision; 0.8 and 0.95 against the draw widened to double, where
    // 0.8f lies just above 0.8 and 0.95f just below 0.95.
    for (const Case& c : std::vector<Case>{{0, 1}, {0.5f, 1}, {0.5001f, 2}, {0.7999f, 2}, {0.8f, 3}, {0.95f, 3}, {0.9501f, 4}, {1, 4}})
        EXPECT_EQ(FishingRules::Rarity(c.r), c.rarity) << c.r;
    const game::FishingConfigs& shipped = game::FishingConfigs::Shipped();
    for (int rarity = 1; rarity <= 4; ++rarity) {
        // The check must stop the test at zero, because the next line uses the count minus one as
        // the last valid pick.
        ASSERT_GT(FishingRules::RarityCount(shipped, rarity), 0) << rarity;
        const int fish = FishingRules::PickFish(shipped, rarity, FishingRules::RarityCount(shipped, rarity) - 1);
        EXPECT_EQ(shipped.Fish[static_cast<size_t>(fish)].Level, rarity);
    }
    // A fish's Index equals its position in the list, so the number returned by PickFish can be
    // used to subscript Fish directly, as above.
    for (size_t k = 0; k < shipped.Fish.size(); ++k) EXPECT_EQ(shipped.Fish[k].Index, static_cast<int>(k));
}

TEST_F(FishingTest, TheCatchPanelMarksOnlyAFirstCatchAndTheSeventhOpensTheCompletionPanel) {
    LayFishing({});
    Open();
    struct Case {
        int catches;
        bool isNew;
        bool completes;
    };
    for (const Case& c : std::vector<Case>{{1, true, false}, {2, false, false}, {7, false, true}}) {
        Catches(3, c.catches);
        Panel().LastCatchPaid = false;
        mgr_->ShowFishingMovePanel(3);
        // By 1.2 the opening has finished, and the input mask must be down again or the close
        // button couldn't be pressed.
        RunFor(1.2);
        game::FishingMovePanel* move = Move();
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->New->activeSelf(), c.isNew) << c.catches;
        EXPECT_FALSE(move->Reward->activeSelf()) << c.catches;
        EXPECT_FALSE(mgr_->TopMask->activeSelf()) << c.catches;
        move->OnClikedHideBtn();
        RunFor(1.5);
        EXPECT_EQ(Showing("FishingCompletePanel"), c.completes) << c.catches;
        EXPECT_FALSE(Showing("FishingMovePanel")) << c.catches;
        if (c.completes) dynamic_cast<game::BasePanel*>(mgr_->GetPanel("FishingCompletePanel"))->OnClickedCloseBtn();
        // Lets the closing animations run out so that they don't reach into the next case.
        RunFor(3);
    }
}

// The eighth catch is recorded and pays nothing, so it closes with the fly-in like any other;
// only a catch that paid shows the currency.
TEST_F(FishingTest, OnlyACatchThatPaidShowsTheCurrencyTheEighthClosesWithTheFlyIn) {
    LayFishing({});
    Open();
    engine::Node* entryIcon = Panel().Content->GetChild(3)->Find("icon");
    for (const bool paid : {false, true}) {
        Catches(3, 8);
        // Both rounds have the same eight catches, so the difference between them comes from this
        // flag alone.
        Panel().LastCatchPaid = paid;
        mgr_->ShowFishingMovePanel(3);
        RunFor(1.6);
        game::FishingMovePanel* move = Move();
        EXPECT_EQ(move->Reward->activeSelf(), paid);
        EXPECT_EQ(move->Content->activeSelf(), !paid);
        // Counted before the panel closes, so that an extra active child afterwards can be put
        // down to the fly-in.
        const int flights = ActiveChildren(mgr_->PrefabParent);
        move->OnClikedHideBtn();
        RunFor(0.5);  // the closing clip has ended; the fish is on its way
        EXPECT_FALSE(Showing("FishingMovePanel"));
        if (!paid) {
            EXPECT_GT(ActiveChildren(mgr_->PrefabParent), flights) << "the fly-in into the list";
        }
        RunFor(3);
        EXPECT_FALSE(mgr_->TopMask->activeSelf());
    }
    EXPECT_NE(entryIcon, nullptr);
}

TEST_F(FishingTest, AMilestoneWithAnAlbumItemPaysThePlainItemBelowLevelFiveAndIsPaidOnce) {
    struct Case {
        int level;
        int item;
    };
    const std::vector<game::CommodityItem> rewards{{game::CommodityType::Piece, 173, 1}, {game::CommodityType::Piece, 170, 2},
                                                   {game::CommodityType::Gold, 0, 5}};
    // Below level 5 the album items are swapped for plain ones, 173 for 106 and 170 for 105; from
    // level 5 on they are kept. The gold entry has no item and passes through unchanged.
    for (const Case& c : std::vector<Case>{{4, 106}, {5, 173}}) {
        const auto out = FishingRules::GetRewardList(rewards, c.level);
        EXPECT_EQ(out[0].ItemId, c.item);
        EXPECT_EQ(out[1].ItemId, c.level < 5 ? 105 : 170);
        EXPECT_EQ(out[2].ItemId, 0);
    }
    const game::FishingConfigs& shipped = game::FishingConfigs::Shipped();
    ASSERT_EQ(shipped.Progress[0].Items.front().ItemId, 173);
    for (const Case& c : std::vector<Case>{{4, 106}, {5, 173}}) {
        game::Player().Level = c.level;
        game::Player().ChestData.clear();
        // The fresh record also forgets which milestones were paid, so the second case can earn
        // the first one again. The stars are then set to exactly its threshold.
        Fishing() = game::FishingData{};
        Fishing().StarCount = shipped.Progress[0].Count;
        LayFishing({});
        // The first case opens the board and the second goes on with the same panel.
        game::FishingPanel& panel = board_ ? Panel() : Open();
        panel.ProgressInit(false);
        // The second call finds milestone 0 already listed in ProgressGet, so the item must still
        // be in the chest just once.
        panel.ProgressInit(true);
        EXPECT_EQ(Fishing().ProgressGet, std::vector<int>{0});
        EXPECT_EQ(std::count(game::Player().ChestData.begin(), game::Player().ChestData.end(), c.item), 1) << c.level;
    }
}

TEST_F(FishingTest, ClosingPutsEveryEffectBackIntoItsOwnPoolAndBringsBackTheTopBarAndTown) {
    LayFishing({});
    game::FishingPanel& panel = Open();
    EXPECT_FALSE(hud_->motion().Top->activeSelf());
    game::PoolMgr* pool = Pool();
    ASSERT_NE(pool, nullptr);
    // Counts the idle objects kept under a pool's name; a name the pool doesn't know counts as
    // zero.
    const auto waiting = [pool](const std::string& name) {
        const auto it = pool->Pool().find(name);
        return it == pool->Pool().end() ? size_t{0} : it->second.size();
    };
    for (const std::string& name : {game::ConfigMgr::TripleEffect, game::ConfigMgr::BoxExplosionPool}) {
        engine::Node* effect = pool->GetPool(name);
        ASSERT_NE(effect, nullptr) << name;
        effect->SetParent(panel.EffectParent, false);
    }
    // Counted after one effect was taken from each pool, so closing must add exactly one to both.
    // An effect put back under the wrong name would leave one pool short and the other one over.
    const size_t triple = waiting(game::ConfigMgr::TripleEffect);
    const size_t box = waiting(game::ConfigMgr::BoxExplosionPool);
    panel.OnClickedCloseBtn();
    EXPECT_EQ(waiting(game::ConfigMgr::TripleEffect), triple + 1);
    EXPECT_EQ(waiting(game::ConfigMgr::BoxExplosionPool), box + 1);
    EXPECT_TRUE(hud_->motion().Top->activeSelf());
}

// The catch list holds one entry a fish, side by side (wider than the screen, it scrolls); the
// milestone list one row under another. Entries made from a template once stood all on one spot.
TEST_F(FishingTest, TheListsLayTheirEntriesApart) {
    LayFishing({});
    game::FishingPanel& board = Open();
    RunFor(0.1);
    mgr_->ShowFishingListPanel();
    RunFor(0.1);
    const auto* milestones = dynamic_cast<game::BasePanel*>(mgr_->GetPanel("FishingListPanel"));
    ASSERT_NE(milestones, nullptr);
    struct Case {
        const char* what;
        engine::Node* content;
        bool across;
        int entries;
    };
    const Case cases[] = {{"catch list", board.node()->Find("bg/List/Content"), true, 8},
                          {"milestone list", milestones->node()->Find("bg/Content"), false, 5}};
    for (const Case& c : cases) {
        ASSERT_NE(c.content, nullptr) << c.what;
        ASSERT_GE(c.content->childCount(), c.entries) << c.what;
        // Starts at the second entry, since each one is compared with its neighbour before it. The
        // factor 0.9 allows an overlap of a tenth of the entry's size, and rows further down have
        // a smaller y.
        for (size_t i = 1; i < c.content->children().size(); ++i) {
            const engine::Node& entry = *c.content->children()[i];
            const engine::Node& before = *c.content->children()[i - 1];
            if (c.across) EXPECT_GE(entry.localPosition().x, before.localPosition().x + entry.size().x * 0.9f) << c.what << " " << i;
            else EXPECT_LE(entry.localPosition().y, before.localPosition().y - entry.size().y * 0.9f) << c.what << " " << i;
        }
    }
}

// The list guide has no caller of its own: the first catch's fly-in offers it, once.
TEST_F(FishingTest, TheFirstCatchsFlyInOffersTheListGuide) {
    LayFishing({});
    game::FishingPanel& panel = Open();
    // The flag is raised by hand and the closing step is called directly, without showing the
    // catch panel first.
    game::RecordOf(game::Player().OperateData).fishtwoing = true;
    Catches(2, 2);  // no star: the badge only advances
    panel.CloseMovePanelStartAnimation(2);
    RunFor(2);
    // Lowering the flag is what keeps the guide from being offered a second time.
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).fishtwoing);
    EXPECT_EQ(GuideStep(), 134);
}

}  // namespace
}  // namespace pass_boards_test
