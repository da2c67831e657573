/*
 * Checks the shipped Farm and Dinosaur data against the merge item table, without an engine or
 * panel. The fixture loads the tables, and its Need helpers each check one kind of rule: ids that
 * exist, seeds that fit the board, and strips that form a gapless chain. The two tests run those
 * helpers over each event's boards, passes and shops, adding the rules particular to that event.
 * Checks inside the helpers are non-fatal, so one run can report several bad rows, each with its
 * place in the data.
 */
#include <gtest/gtest.h>

#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "core/CommodityType.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/farm/FarmRules.h"

// The Farm and Dinosaur configurations name only merge items, lay their boards on distinct cells
// inside the grid (never on a door's cell), and their strips read one chain of consecutive ids.
namespace {

using game::CommodityType;

class FarmDinosaurContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))); }
    // Gives null for an id without a row, which the callers use as the sign of a bad reference.
    const game::MergeItemInfoExcelItem* Row(int id) const { return tables_.MergeItemInfoExcelData.GetExcelItem(id); }
    void NeedItem(int id, const std::string& where) { EXPECT_NE(Row(id), nullptr) << where << ": item " << id; }
    void NeedRewards(const std::vector<game::TreasuremapItemConfigs>& pass, const std::string& where) {
        for (const auto& level : pass)
            for (const auto* track : {&level.Vip0, &level.Vip1, &level.Vip2})
                for (const auto& reward : *track)
                    if (reward.Type == CommodityType::Piece) NeedItem(reward.ItemId, where + " pass");
    }
    // The value of first is the number the configuration gives its first cell: 0 for the Farm, 1
    // for the Dinosaur, where Index 1 thus means cell 0. A door of -1 matches no valid cell and so
    // switches that check off.
    void NeedSeeds(const std::vector<game::FishinPieceConfigs>& seeds, int first, int cells, int door, const std::string& where) {
        std::set<int> taken;
        for (const auto& seed : seeds) {
            NeedItem(seed.ItemId, where);
            const int cell = seed.Index - first;
            EXPECT_TRUE(cell >= 0 && cell < cells) << where << ": cell " << cell;
            // Inserting into the set fails for a cell already taken, which is how two seeds on one
            // cell are found.
            EXPECT_TRUE(taken.insert(cell).second) << where << ": cell " << cell << " twice";
            EXPECT_NE(cell, door) << where << ": a seed on the door's cell";
        }
    }
    void NeedChain(int chain, int firstId, int levels) {
        int seen = 0;
        for (const auto& row : tables_.MergeItemInfoExcelData.items) {
            // Rows of the same chain outside the id range are passed over, since a strip may show
            // just part of a chain.
            if (row.MergeType != chain || row.Id < firstId || row.Id >= firstId + levels) continue;
            // Levels start at 1 on the first id, so with firstId 1789 item 1790 must be level 2.
            EXPECT_EQ(row.Level, row.Id - firstId + 1) << "item " << row.Id;
            ++seen;
        }
        // The loop can't notice an absent id, because it walks existing rows. The count does: a
        // gap, or a row moved to another chain, leaves seen below levels.
        EXPECT_EQ(seen, levels) << "chain " << chain;
    }
    game::GameDataMgr tables_;
};

TEST_F(FarmDinosaurContentTest, TheFarmsRowsResolveAndItsShopsPayScythes) {
    const game::CakeConfigs& farm = game::FarmRules::Shipped();
    ASSERT_FALSE(farm.Checkerboard.empty());
    // The Farm's board has 49 cells counted from 0 and no door to keep clear.
    NeedSeeds(farm.Checkerboard, 0, 49, -1, "farm seed");
    NeedRewards(farm.Pass, "farm");
    // Each welfare step leads with the Farm's own scythes beside goods of the main game.
    ASSERT_FALSE(farm.Welfare.empty());
    for (const auto& step : farm.Welfare) {
        ASSERT_FALSE(step.Items.empty());
        // Position matters here: the scythes have to be the first item of the step. In the pick
        // packs below they may stand anywhere.
        EXPECT_EQ(step.Items.front().Type, CommodityType::Scythe);
    }
    // Each pick pack sells scythes beside other goods.
    ASSERT_EQ(farm.Pick.size(), 3u);
    for (const auto& pack : farm.Pick) {
        EXPECT_TRUE(std::any_of(pack.Items.begin(), pack.Items.end(),
                                [](const auto& item) { return item.Type == CommodityType::Scythe; }));
        for (const auto& item : pack.Items)
            if (item.Type == CommodityType::Piece) NeedItem(item.ItemId, "farm pick");
    }
    NeedChain(game::FarmRules::kProgressChain, 1789, game::FarmRules::kStripItems);
    for (const int id : {game::FarmRules::kHarvestItem, game::FarmRules::kHarvestBonus, game::FarmRules::kPenOutput,
                         game::FarmRules::kPenFeed, game::FarmRules::kGrassItem})
        NeedItem(id, "farm rule");
    // The harvest is the Farm's own item: one that belonged to the Maze's water drops merged
    // into the Maze's next drop on the Farm.
    const game::MergeItemInfoExcelItem* harvest = Row(game::FarmRules::kHarvestItem);
    ASSERT_NE(harvest, nullptr);
    // A merge type shared with any other row would let the harvest merge into that row's chain, so
    // each remaining item in the table is compared.
    for (const auto& row : tables_.MergeItemInfoExcelData.items)
        if (row.Id != harvest->Id) {
            EXPECT_NE(row.MergeType, harvest->MergeType) << "item " << row.Id << " shares the harvest's chain";
        }
}

TEST_F(FarmDinosaurContentTest, TheDinosaursRoundsResolveAndItsShopsPayChainItems) {
    const game::DinosaurConfigs& dino = game::DinosaurConfigs::Shipped();
    ASSERT_EQ(dino.Checkerboard.size(), 4u);
    for (int round = 0; round < 4; ++round) {
        // The board's size and door come from the rules while the seeds come from the
        // configuration, so this catches the two drifting apart.
        const auto& shape = game::DinosaurRules::Round(round);
        NeedSeeds(dino.Checkerboard[static_cast<size_t>(round)].Checkerboard, 1, shape.columns * shape.rows, shape.door,
                  "round " + std::to_string(round));
        // A cell listed as opening fully has an effect only if a boxed piece lies there. The list
        // counts from 0 and the seeds from 1, hence the Index - 1 below.
        for (const int cell : shape.openingFully) {
            const auto& seeds = dino.Checkerboard[static_cast<size_t>(round)].Checkerboard;
            const bool boxed = std::any_of(seeds.begin(), seeds.end(), [cell](const auto& s) {
                return s.Index - 1 == cell && s.Status == game::PieceState::Boxed;
            });
            EXPECT_TRUE(boxed) << "round " << round << ": no boxed piece on cell " << cell;
        }
    }
    NeedRewards(dino.Pass, "dinosaur");
    // Each welfare step leads with a dinosaur beside goods of the main game.
    for (const auto& step : dino.Welfare) {
        ASSERT_FALSE(step.Items.empty());
        // The lookup goes by ItemId alone, so a leading item that is no merge item fails on the
        // null row before its chain is read.
        const auto* row = Row(step.Items.front().ItemId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MergeType, game::DinosaurRules::kChain);
    }
    // Each pick pack sells chain items beside other goods.
    ASSERT_EQ(dino.Pick.size(), 3u);
    for (const auto& pack : dino.Pick)
        EXPECT_TRUE(std::any_of(pack.Items.begin(), pack.Items.end(), [this](const auto& item) {
            // Items of other types are not looked up; they give null and simply don't count as
            // chain items.
            const auto* row = item.Type == CommodityType::Piece ? Row(item.ItemId) : nullptr;
            return row && row->MergeType == game::DinosaurRules::kChain;
        }));
    NeedChain(game::DinosaurRules::kChain, game::DinosaurRules::kFirstItem, game::DinosaurRules::kStripItems);
    // The door is placed by the rules and not by a seed, so the seed checks don't cover its id.
    NeedItem(game::DinosaurRules::kDoor, "door");
}

}  // namespace
