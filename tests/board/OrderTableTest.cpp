/*
 * Loads the shipped tables and follows their references: from orders to items and character
 * figures, and from stages, levels and fixed ids to order rows. A failure here points at the data
 * more than at the code.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/data/CharacterType.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "town/CharacterConfigs.h"

namespace {

// The shipped orders: every order a rule or a level can open exists and can be played.
class OrderTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(MG_ASSET_DIR);
        // A fatal failure in SetUp keeps the test body from running, so no test reads half-loaded
        // tables.
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    }
    game::GameDataMgr tables_;
};

TEST_F(OrderTableTest, EveryOrderAsksForOneToThreeBoardItemsOfACharacterWithACardFigure) {
    // A set, so that each character's skeleton is loaded and parsed once however many orders use
    // it.
    std::set<int> characters;
    for (const auto& row : tables_.TaskItemInfoExcelData.items) {
        SCOPED_TRACE(row.Id);
        EXPECT_GE(row.TargetIds.size(), 1u);
        EXPECT_LE(row.TargetIds.size(), 3u);
        EXPECT_GT(row.MissionStar, 0);
        for (const int item : row.TargetIds) EXPECT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(item), nullptr) << item;
        if (row.Card > 0) {
            EXPECT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(row.Card), nullptr);
        }
        characters.insert(row.TaskAvatar);
    }
    for (const int type : characters) {
        const auto* config = game::CharacterConfigs::Shipped().Find(static_cast<game::CharacterType>(type));
        ASSERT_NE(config, nullptr) << type;
        const auto text = engine::Resources::LoadText(config->Asset);
        // Fatal because the text is dereferenced next.
        ASSERT_TRUE(text) << config->Asset;
        const auto skeleton = engine::SkeletonData::Parse(*text, config->Asset);
        ASSERT_NE(skeleton, nullptr);
        for (const char* name : {"plot-stand", "ui-1", "ui-2", "ui-3", "ui-4"}) EXPECT_NE(skeleton->FindAnimation(name), nullptr) << name;
    }
}

TEST_F(OrderTableTest, EachLevelHasItsOrdersTheFirstGameItsOrderAndTheRulesTheirRows) {
    EXPECT_NE(tables_.TaskItemInfoExcelData.GetExcelItem(0), nullptr);
    for (const auto& stage : tables_.GameStageInfoExcelData.items)
        for (const int id : stage.MergeTask) EXPECT_NE(tables_.TaskItemInfoExcelData.GetExcelItem(id), nullptr) << id;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(level);
        int next = 0, fallback = 0;
        for (const auto& row : tables_.TaskItemInfoExcelData.items) {
            // Adds the truth value as 0 or 1. RandomTask 1 rows serve as the next order and 2 as
            // the fallback, and each level needs at least one of both.
            next += row.RandomTask == 1 && row.Level == level;
            fallback += row.RandomTask == 2 && row.Level == level;
        }
        EXPECT_GT(next, 0);
        EXPECT_GT(fallback, 0);
    }
    // Ids that the order rules reach by number, such as 200001, where the album chain begins
    // again, and 300001, the season order.
    for (const int id : {100000, 100001, 100002, 100003, 200001, 300001, 600000})
        EXPECT_NE(tables_.TaskItemInfoExcelData.GetExcelItem(id), nullptr) << id;
}

}  // namespace
