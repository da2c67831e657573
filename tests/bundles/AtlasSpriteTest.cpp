/*
 * Checks how an icon gets a card's picture out of the stored atlas bundle. Both tests start from
 * an icon that already shows another sprite, so the name left on the image tells a lookup that
 * worked from one that found no atlas file.
 */
#include <gtest/gtest.h>

#include "bundles/BundleFixture.h"
#include "core/CommodityItem.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/BundleArchive.h"
#include "engine/Image.h"

namespace {

using game::AssetBundleType;
using game::UtilTools;

class AtlasSpriteTest : public bundles_test::BundleTest {
protected:
    static engine::Image* Icon() { return engine::Node::Create("Icon")->AddComponent<engine::Image>(); }
};

TEST_F(AtlasSpriteTest, ACardShowsItsSpriteFromTheDownloadedAtlas) {
    // The entry 1001_2.png answers to the sprite name 1001_2, which is the item's 1001 and 2
    // joined by an underscore, without the extension.
    ASSERT_TRUE(engine::BundleArchive::Write(PathOf(AssetBundleType::Atlas), {{"1001_2.png", "picture"}}));
    engine::Image* icon = Icon();
    icon->SetSprite("icon/before");
    UtilTools::getInstance().SetSprite(icon, game::CommodityItem{game::CommodityType::Card, 1001, 2});
    EXPECT_EQ(icon->sprite(), "1001_2");
    EXPECT_TRUE(game::AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Atlas)) << "loaded once, then kept";

    EXPECT_EQ(UtilTools::SpriteInit("1001_3"), std::nullopt) << "a card the atlas does not hold";
}

TEST_F(AtlasSpriteTest, WithoutTheAtlasFileTheImageKeepsItsSprite) {
    engine::Image* icon = Icon();
    icon->SetSprite("icon/before");
    UtilTools::getInstance().SetSprite(icon, game::CommodityItem{game::CommodityType::Card, 1001, 2});
    EXPECT_EQ(icon->sprite(), "icon/before");
    EXPECT_FALSE(game::AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Atlas));
}

}  // namespace
