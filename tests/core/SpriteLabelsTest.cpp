/*
 * Checks the short text labels derived from sprite names, using the real item tables.
 */
#include "core/SpriteLabels.h"

#include <gtest/gtest.h>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"

namespace game {
namespace {

TEST(SpriteLabels, AMergeItemReadsAsItsChainsInitialAndLevel) {
    GameDataMgr tables;
    ASSERT_TRUE(tables.Load(TableTextSource::AssetFolder()));
    const SpriteLabels labels(tables);
    const auto* third = tables.MergeItemInfoExcelData.GetExcelItem(1002);  // Screw, Nail Box, Tool Kit
    ASSERT_NE(third, nullptr);
    // S comes from Screw, the chain's first item, and 3 from the position of 1002 in it.
    EXPECT_EQ(labels.Label(third->Icon), "S3");
    EXPECT_EQ(labels.Label("icon/board_bg"), "");
}

}  // namespace
}  // namespace game
