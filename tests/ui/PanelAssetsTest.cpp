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
#include "ui/PanelRegistry.h"
#include "ui/DialoguePanel.h"
#include "ui/GuidePanel.h"
#include "ui/UpdatePanel.h"

namespace {

enum class Kind { Node, Text, Button };

std::map<std::string, Kind> DialogueLookups() {
    std::map<std::string, Kind> paths = {
        {"black", Kind::Node},         {"Top", Kind::Node},          {"Bottom", Kind::Node},
        {"Left", Kind::Node},          {"Right", Kind::Node},        {"Role", Kind::Node},
        {"JumpBtn", Kind::Button},     {"Btn", Kind::Button},        {"Left/LeftDesc", Kind::Text},
        {"Right/RightDesc", Kind::Text}};
    for (const char* side : {"Left", "Right"})
        for (int i = 0; i < 2; ++i) {
            const std::string icon = std::string(side) + "/" + side + "Icon" + std::to_string(i);
            paths[icon] = Kind::Node;
            paths[icon + "/name"] = Kind::Text;
        }
    // Every speaker of the seat table has a portrait.
    for (int type = 0; type <= static_cast<int>(game::CharacterType::Olivia); ++type)
        if (const char* name = game::DialoguePanel::RoleName(static_cast<game::CharacterType>(type)))
            paths[std::string("Role/") + name] = Kind::Node;
    return paths;
}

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
        {"GuidePanel",
         {{"Top", Kind::Node}, {"Left", Kind::Node}, {"Right", Kind::Node}, {"Bottom", Kind::Node},
          {"Talk", Kind::Node}, {"Talk/Role", Kind::Node}, {"Talk/TalkBg", Kind::Node}, {"Talk/TalkBg/TalkText", Kind::Text},
          {"Button", Kind::Button}, {"Finger", Kind::Node}, {"Finger/FingerIcon", Kind::Node},
          {"Finger/FingerCir", Kind::Node}, {"Arrow", Kind::Node}, {"Mask", Kind::Node}}},
        {"DialoguePanel", DialogueLookups()},
        {"LoadingScene", {}},  // the loading scene checks its own paths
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
    EXPECT_NE(engine::Resources::LoadPrefab("panel/GuidePanel")->GetComponent<game::GuidePanel>(), nullptr);
    const auto dialogue = engine::Resources::LoadPrefab("panel/DialoguePanel");
    EXPECT_NE(dialogue->GetComponent<game::DialoguePanel>(), nullptr);
    EXPECT_EQ(dialogue->Find("Role")->childCount(), 25);
}

}  // namespace
