/*
 * Checks which icon the first sprite tag resolves to in price labels of several panels.
 * FirstSprite loads a panel's prefab tree, finds the label by path, parses a fixed sample text and
 * asks for the sprite's name in the context of that label. The same tag can therefore give a
 * diamond in one label and a coin in another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/TextSprites.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "support/EngineTest.h"

namespace {

class PriceSpritesTest : public testing_support::EngineTest {};

// What `<sprite=0>` shows in the text at `path` of a panel asset.
std::string FirstSprite(const std::string& panel, const std::string& path) {
    const auto tree = engine::Resources::LoadPrefab("panel/" + panel);
    // Each failed step returns its own words instead of an icon name, so the comparison in the
    // test prints where the lookup stopped.
    if (!tree) return "no panel";
    const engine::Node* node = tree->Find(path);
    if (!node || !node->GetComponent<engine::Text>()) return "no text";
    // The label's own text is not read; it only has to exist. The tag comes from this sample, and
    // the first run with a sprite decides.
    for (const auto& run : engine::RichText::Parse("<sprite=0> 20", 30, engine::Color::White()))
        if (run.sprite) return engine::TextSprites::NameOf(*node, run, game::TextSpriteSheet());
    return "no sprite";
}

// Prices in diamonds write the same `<sprite=0>` as prices in coins; the label shows which.
TEST_F(PriceSpritesTest, DiamondPricesShowTheDiamond) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    // Drops prefabs cached earlier, so the trees below are loaded with the components and
    // subsystems registered above.
    engine::Resources::ClearCache();
    const struct {
        const char* panel;
        const char* path;
    } prices[] = {
        {"StorePanel", "bg/Content/GiftStore/Content/Item0/btn/text"},
        {"StorePanel", "bg/Content/PieceStore/Content/Item0/btn/text"},
        {"StorePanel", "bg/Content/DiamondStore/Content/Item0/text"},
        {"NotEnoughEnergyPanel", "bg/Item2/BuyBtn/GreenBtnText"},
        {"BuyMagnifierPanel", "bg/DiamondPanel/GreenText"},
        {"SkinPanel", "bg/BuyBtn/BuyCountText"},
        {"AliceEnergyPanel", "bg/BuyBtn/BtnText"},
        {"WizardStorePanel", "bg/Content/Item/btn/text"},
        {"FortuneInsufficientPanel", "bg/BuyBtn/BtnText"},
    };
    for (const auto& price : prices) EXPECT_EQ(FirstSprite(price.panel, price.path), "icon/diamond") << price.panel << " " << price.path;
    // A price in coins keeps the shared sheet's coin.
    EXPECT_EQ(FirstSprite("MissionPanel", "Bg/Item/btn/text"), "icon/coin");
}

}  // namespace
