/*
 * Checks the shipped puzzle data against itself and against the bundle folders on disk, without
 * opening a panel. The first two tests walk the level rows, turn each zero-based row index into
 * the one-based number used in sprite names, look the sprite up in the bundle and then ask the
 * resources whether it exists. The last test needs no bundle and works only on the reward tables.
 * Sizes and lookups that later lines index or dereference are asserted, while the remaining checks
 * are expectations that name the level, so one run can report several bad rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "events/puzzles/spot/DifferentConfigs.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotBundle.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "hud/EventSteps.h"

namespace {

using game::DifferentConfigs;
using game::DifferentRules;
using game::SpotBundle;

// The result can be empty, so both callers assert it before they dereference it.
std::shared_ptr<engine::AssetBundle> Bundle(const char* name) {
    return engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles" / name);
}

// Every level of the differences has a reward, both pictures and 3 to 7 areas inside them; the
// first three keep the centre free, where the magnifier points once every area is found.
TEST(SpotContentTest, EveryDifferenceLevelHasItsPicturesAreasAndReward) {
    const DifferentConfigs& configs = DifferentConfigs::Shipped();
    ASSERT_EQ(configs.chapters.List.size(), 2u);
    EXPECT_EQ(configs.chapters.List[0].Items.size(), 5u);
    EXPECT_EQ(configs.chapters.List[1].Items.size(), 4u);
    const int levels = DifferentRules::LevelCount(configs.chapters);
    // This has to stop the test on a mismatch, because the loop below indexes the area list with
    // every level number up to `levels`.
    ASSERT_EQ(static_cast<int>(configs.areas.List.size()), levels);
    const auto bundle = Bundle("different");
    ASSERT_TRUE(bundle);
    for (int n = 0; n < levels; ++n) {
        EXPECT_FALSE(game::SpotEvent::Rewards(game::SpotEvent::Different(), n).empty()) << n;
        const auto& areas = configs.areas.List[static_cast<size_t>(n)].Items;
        EXPECT_TRUE(areas.size() >= 3 && areas.size() <= 7) << n;
        for (const auto& a : areas) {
            // Position is taken as the area's centre, so adding half the size gives its farthest
            // edge from the middle of the picture. A centre at -280 with a width of 50 reaches 305
            // and fits; a width of 60 reaches 310 and fails.
            EXPECT_LE(std::abs(a.Position.x) + a.Rect.x / 2, 307) << n;
            EXPECT_LE(std::abs(a.Position.y) + a.Rect.y / 2, 307) << n;
        }
        if (n < 3) {
            // An index of -1 means that no area contains the point.
            EXPECT_EQ(DifferentRules::HitIndex(areas, {0, 0}), -1) << n;
        }
        for (const char* k : {"_1", "_2"}) {
            // Level index 0 looks up "3_1_1" and "3_1_2", one sprite for each picture of the pair.
            const auto sprite = SpotBundle::Sprite(*bundle, "3_" + std::to_string(n + 1) + k);
            ASSERT_TRUE(sprite) << n << k;
            EXPECT_TRUE(engine::Resources::SpriteExists(*sprite)) << *sprite;
        }
    }
}

// Six goods levels of 4 to 9 goods, each with its picture, a layout child and a sprite per good.
TEST(SpotContentTest, EveryGoodsLevelPlacesEachOfItsGoods) {
    const auto& rows = DifferentConfigs::Shipped().seekGoods.List;
    ASSERT_EQ(rows.size(), 6u);
    const auto bundle = Bundle("seek");
    ASSERT_TRUE(bundle);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_TRUE(rows[i].Count >= 4 && rows[i].Count <= 9) << n;
        EXPECT_FALSE(rows[i].Items.empty()) << n;
        const auto picture = SpotBundle::Sprite(*bundle, n);
        ASSERT_TRUE(picture) << n;
        EXPECT_TRUE(engine::Resources::SpriteExists(*picture)) << *picture;
        // Layout entries and goods must match one to one. A row with a Count of 4 needs four
        // entries here and the sprites "1_1" to "1_4" below if it is the first row.
        EXPECT_EQ(static_cast<int>(SpotBundle::Layout(*bundle, n).size()), rows[i].Count) << n;
        for (int g = 1; g <= rows[i].Count; ++g) {
            const auto good = SpotBundle::Sprite(*bundle, n + "_" + std::to_string(g));
            ASSERT_TRUE(good) << n << "_" << g;
            EXPECT_TRUE(engine::Resources::SpriteExists(*good)) << *good;
        }
    }
}

// After the end the top bar pays the won levels never claimed, in order.
TEST(SpotContentTest, TheEndPaysTheWonLevelsNotClaimed) {
    const auto& twin = game::SpotEvent::Different();
    // Three levels are won and index 1 is already claimed, which leaves indexes 0 and 2 to pay.
    // The wanted list is built in that same order, because the loop compares item by item.
    const auto paid = game::EventSteps::EndRewards(game::SpotEvent::AllRewards(twin), 3, {1});
    std::vector<game::CommodityItem> wanted = game::SpotEvent::Rewards(twin, 0);
    const auto third = game::SpotEvent::Rewards(twin, 2);
    wanted.insert(wanted.end(), third.begin(), third.end());
    ASSERT_EQ(paid.size(), wanted.size());
    for (size_t i = 0; i < paid.size(); ++i) {
        EXPECT_EQ(paid[i].Type, wanted[i].Type);
        EXPECT_EQ(paid[i].Count, wanted[i].Count);
    }
}

}  // namespace
