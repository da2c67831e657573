#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "hud/Interface.h"
#include "ui/EvaluatePanel.h"
#include "ui/LevelPanel.h"
#include "ui/PanelRegistry.h"
#include "ui/UpgradePanel.h"
#include "ui/UpdatePanel.h"

namespace {

enum class Kind { Node, Text, Button };

// Every node the game's code looks up in each shipped panel asset, and what it must carry.
const std::map<std::string, std::map<std::string, Kind>>& Lookups() {
    static const std::map<std::string, std::map<std::string, Kind>> lookups = {
        {"GameCanvas",
         {{"TopMask", Kind::Node}, {"SpecityTopMask", Kind::Node}, {"Wait", Kind::Node}, {"TopText", Kind::Node},
          {"TopText/text", Kind::Text}, {"PrefabParent", Kind::Node}, {"TopPanelParent", Kind::Node},
          {"BottomPanelParent", Kind::Node}, {"panelParent", Kind::Node}, {"BlackDay", Kind::Node},
          {"LoginBtn", Kind::Button}, {"LoginBtn/text", Kind::Text}, {"PositionObject", Kind::Node}}},
        {"UpdatePanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Normal", Kind::Node}, {"bg/Force", Kind::Node},
          {"bg/Normal/TitleText", Kind::Text}, {"bg/Normal/DescText", Kind::Text}, {"bg/Normal/UpdateBtn", Kind::Button},
          {"bg/Normal/UpdateBtn/text", Kind::Text}, {"bg/Normal/CloseBtn", Kind::Button},
          {"bg/Force/TitleText", Kind::Text}, {"bg/Force/DescText", Kind::Text}, {"bg/Force/UpdateBtn", Kind::Button},
          {"bg/Force/UpdateBtn/text", Kind::Text}, {"bg/Role1", Kind::Node}, {"bg/Role2", Kind::Node}}},
        {"LoadingScene", {}},  // the loading scene checks its own paths
        {"Interface", {}},     // the top bar's own test below
        {"UpgradePanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Role", Kind::Node}, {"bg/LevelText", Kind::Text},
          {"bg/Desc1Text", Kind::Text}, {"bg/Desc2Text", Kind::Text}, {"bg/CloseBtn", Kind::Button},
          {"bg/CloseBtn/text", Kind::Text}, {"bg/ItemList0", Kind::Button}, {"bg/ItemList1", Kind::Button},
          {"bg/ItemList2", Kind::Button}, {"bg/ItemList0/icon", Kind::Node}, {"bg/ItemList1/icon", Kind::Node},
          {"bg/ItemList2/icon", Kind::Node}}},
        {"EvaluatePanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Role", Kind::Node}, {"bg/TitleText", Kind::Text},
          {"bg/DescText", Kind::Text}, {"bg/EvaluateBtn", Kind::Button}, {"bg/EvaluateBtn/text", Kind::Text},
          {"bg/CloseBtn", Kind::Button}, {"bg/star1", Kind::Button}, {"bg/star2", Kind::Button},
          {"bg/star3", Kind::Button}, {"bg/star4", Kind::Button}, {"bg/star5", Kind::Button},
          {"bg/star1/icon", Kind::Node}, {"bg/star2/icon", Kind::Node}, {"bg/star3/icon", Kind::Node},
          {"bg/star4/icon", Kind::Node}, {"bg/star5/icon", Kind::Node}}},
        {"LevelPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/LevelText", Kind::Text},
          {"bg/DescText", Kind::Text}, {"bg/ExpText", Kind::Text}, {"bg/Btn", Kind::Button},
          {"bg/Btn/text", Kind::Text}, {"bg/CloseBtn", Kind::Button}, {"bg/bar/Top", Kind::Node},
          {"bg/ItemList0", Kind::Button}, {"bg/ItemList1", Kind::Button}, {"bg/ItemList2", Kind::Button},
          {"bg/ItemList0/icon", Kind::Node}, {"bg/ItemList1/icon", Kind::Node}, {"bg/ItemList2/icon", Kind::Node}}},
    };
    return lookups;
}

class PanelAssetsTest : public testing_support::EngineTest {};

TEST_F(PanelAssetsTest, EveryPanelAssetLoadsCleanlyAndHasThePathsTheCodeFinds) {
    engine::RegisterUiComponents();
    game::PanelRegistry::Register();
    engine::Resources::ClearCache();
    int seen = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(MG_ASSET_DIR) / "panel")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        const auto tree = engine::Resources::LoadPrefab("panel/" + name);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(log.Problems(), 0);
        const auto it = Lookups().find(name);
        ASSERT_NE(it, Lookups().end()) << "a panel asset whose lookups this test does not know";
        ++seen;
        for (const auto& [path, kind] : it->second) {
            SCOPED_TRACE(path);
            const engine::Node* node = tree->Find(path);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(kind == Kind::Text, node->GetComponent<engine::Text>() != nullptr);
            EXPECT_EQ(kind == Kind::Button, node->GetComponent<engine::Button>() != nullptr);
        }
    }
    EXPECT_EQ(seen, static_cast<int>(Lookups().size()));
    const auto update = engine::Resources::LoadPrefab("panel/UpdatePanel");
    EXPECT_NE(update->GetComponent<game::UpdatePanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/UpgradePanel")->GetComponent<game::UpgradePanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/EvaluatePanel")->GetComponent<game::EvaluatePanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/LevelPanel")->GetComponent<game::LevelPanel>(), nullptr);
}

TEST_F(PanelAssetsTest, TheTopBarLayoutHasEveryNodeTextAndButtonTheHudFinds) {
    engine::RegisterUiComponents();
    engine::Resources::ClearCache();
    const auto tree = engine::Resources::LoadPrefab("panel/Interface");
    ASSERT_NE(tree, nullptr);
    for (const std::string& path : game::Interface::NodePaths()) EXPECT_NE(tree->Find(path), nullptr) << path;
    for (const std::string& path : game::Interface::TextPaths()) {
        const engine::Node* node = tree->Find(path);
        EXPECT_TRUE(node && node->GetComponent<engine::Text>()) << path;
    }
    for (const std::string& path : game::Interface::ButtonPaths()) {
        const engine::Node* node = tree->Find(path);
        EXPECT_TRUE(node && node->GetComponent<engine::Button>()) << path;
    }
}

}  // namespace
