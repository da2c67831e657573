/*
 * Compares the panel prefabs in the bundle with what the code expects to find in them. Each panel
 * class publishes a table of node paths and component kinds, and ExpectParts looks up every entry
 * in the prefab's tree and then checks the sprites of the whole tree. No panel is opened, so a
 * renamed node or a missing picture is reported by its path instead of surfacing as a failure
 * during play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/loong/panels/LoongPickPanel.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/loong/props/LoongProps.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "support/PanelCanvasTest.h"

namespace loong_panels_test {
namespace {

class PanelsContentTest : public testing_support::PanelCanvasTest {
protected:
    // The bundle is loaded on first use and kept for the rest of the test. A folder that cannot be
    // loaded gives null, which callers must check before they use the tree.
    std::shared_ptr<const engine::Node> Tree(const std::string& name) {
        if (!bundle_) bundle_ = engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles/loong");
        return bundle_ ? bundle_->LoadPrefab(name) : nullptr;
    }

    template <class Owner>
    void ExpectParts(const std::string& name, const game::PartTable<Owner>& table) {
        const auto tree = Tree(name);
        // A fatal check inside a helper leaves only the helper, so the test still goes on to the
        // next panel. The same holds for a missing node below, which has to stop here because it
        // is used right after.
        ASSERT_NE(tree, nullptr) << name;
        for (const auto& part : table.parts()) {
            const engine::Node* node = tree->Find(part.path);
            ASSERT_NE(node, nullptr) << name << ": " << part.path;
            // Kinds other than text, image and button need no component, so for them it is enough
            // that the node exists.
            const bool found = part.kind == game::PartKind::Text    ? node->GetComponent<engine::Text>() != nullptr
                               : part.kind == game::PartKind::Image  ? node->GetComponent<engine::Image>() != nullptr
                               : part.kind == game::PartKind::Button ? node->GetComponent<engine::Button>() != nullptr
                                                                     : true;
            EXPECT_TRUE(found) << name << ": " << part.path << " lacks its component";
        }
        ExpectPictures(*tree);
    }

    // Every picture the panel names has its file.
    void ExpectPictures(const engine::Node& node) {
        const auto* image = node.GetComponent<engine::Image>();
        const std::string sprite = image ? image->sprite() : std::string();
        // An image without a sprite name passes, since there is no file to look for; a node
        // without an image is treated the same way.
        EXPECT_TRUE(sprite.empty() || engine::Resources::SpriteExists(sprite)) << node.Path() << " " << sprite;
        // The recursion covers nodes that no part table mentions, such as plain decoration.
        for (const auto& child : node.children()) ExpectPictures(*child);
    }

    std::shared_ptr<engine::AssetBundle> bundle_;
};

TEST_F(PanelsContentTest, ThePanelsHaveEveryPartTheirCodeBinds) {
    ExpectParts("LoongStartPanel", game::LoongStartPanel::Parts());
    ExpectParts("LoongPickPanel", game::LoongPickPanel::Parts());
    ExpectParts("LoongLifePanel", game::PuzzleLifePanel::Parts());
    ExpectParts("LoongFinishPanel", game::PuzzleFinishPanel::Parts());
    // These are checked by name, apart from the prefab trees walked above.
    for (const std::string sprite : {"icon/life", "icon/loong_point_0", "icon/loong_point_1", "icon/loong_point_2"})
        EXPECT_TRUE(engine::Resources::SpriteExists(sprite)) << sprite;
    // The effect is loaded from the general resources and not from the bundle, so Tree cannot
    // supply it.
    const auto effect = engine::Resources::LoadPrefab(game::LoongProps::kChangeEffect);
    ASSERT_NE(effect, nullptr);
    ExpectPictures(*effect);
}

// Each prop button takes taps and carries its "+", badge and count.
TEST_F(PanelsContentTest, ThePropBarHasItsFourButtons) {
    const auto board = Tree("LoongPanel");
    ASSERT_NE(board, nullptr);
    // The paths come from the same array the prop code uses, so a button renamed on one side alone
    // fails here.
    for (const char* path : game::LoongProps::kButtons) {
        const engine::Node* button = board->Find(path);
        // Unlike in ExpectParts, a missing button ends the whole test, because the lines below use
        // the node.
        ASSERT_NE(button, nullptr) << path;
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr) << path;
        for (const char* child : {"add", "red"}) EXPECT_NE(button->Find(child), nullptr) << path << "/" << child;
        const engine::Node* count = button->Find("count");
        ASSERT_NE(count, nullptr) << path;
        EXPECT_NE(count->GetComponent<engine::Text>(), nullptr) << path;
    }
}

}  // namespace
}  // namespace loong_panels_test
