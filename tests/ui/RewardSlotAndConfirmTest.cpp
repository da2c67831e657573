/*
 * Opens panels from their shipped JSON layouts and checks the reward slots of the level and
 * level-up panels, then the two button labels of a confirmation panel. The fixture sets the
 * player's level before a panel opens, because the level decides which rewards the slots hold.
 * Both reward tests walk a table whose lambdas open one panel, then find its slots by node path.
 * Clicks are raised directly on a button's onClick event, so no pointer input takes part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/InfoPanel.h"
#include "hud/LevelPanel.h"
#include "hud/UpgradePanel.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;

// Copies four shipped layouts into the fixture's asset folder, so the node paths used in the tests
// must match the shipped files.
class RewardSlotAndConfirmTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        for (const char* shipped : {"InfoPanel", "LevelPanel", "UpgradePanel", "DecomposePanel"}) {
            const std::string file = std::string("panel/") + shipped + ".json";
            // copy_file without options throws when the target exists, so the base fixture must
            // not already have put a file of that name there.
            fs::copy_file(fs::path(MG_ASSET_DIR) / file, assets_ / file);
        }
        game::PlayerDataManager::playerData().Level = 3;
    }
    std::string Label(const char* path) const {
        const engine::Node* n = mgr_->GetPanel("DecomposePanel")->node()->Find(path);
        const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

// Level 3: the level panel shows its own row (1302, 1301, 111), the level-up panel the row
// of the level just left (1302, 101, 120).
TEST_F(RewardSlotAndConfirmTest, EachRewardSlotOpensTheInformationOfItsOwnItem) {
    struct Case {
        const char* panel;
        std::function<void()> open;
        std::vector<int> items;
    } const cases[] = {
        {"LevelPanel", [this] { mgr().ShowLevelPanel(0.5f); }, {1302, 1301, 111}},
        {"UpgradePanel", [this] { mgr().ShowUpgradePanel(); }, {1302, 101, 120}},
    };
    for (const auto& c : cases) {
        c.open();
        game::BasePanel* panel = mgr().GetPanel(c.panel);
        ASSERT_TRUE(panel) << c.panel;
        for (size_t i = 0; i < c.items.size(); ++i) {
            engine::Node* slot = panel->node()->Find("bg/ItemList" + std::to_string(i));
            ASSERT_TRUE(slot && slot->activeSelf()) << c.panel << " slot " << i;
            slot->GetComponent<engine::Button>()->onClick().Invoke();
            auto* info = dynamic_cast<game::InfoPanel*>(mgr().GetPanel("InfoPanel"));
            ASSERT_TRUE(info && info->node()->activeSelf()) << c.panel << " slot " << i;
            EXPECT_EQ(info->ShowItemId, c.items[i]) << c.panel << " slot " << i;
            EXPECT_EQ(info->ShopId, 1);
            // Hidden again so that the next slot's active check can pass only through that slot's
            // own click.
            info->node()->SetActive(false);
        }
    }
}

// The same rows: each slot's badge carries its item's level, at a size that reads beside the
// other reward counts, over the pip the item's picture draws too small.
TEST_F(RewardSlotAndConfirmTest, EachRewardSlotShowsItsItemsLevelReadably) {
    // The level is not the last digit of the item id: 101 shows 2 and 120 shows 1.
    struct Case {
        const char* panel;
        std::function<void()> open;
        std::vector<std::string> levels;
    } const cases[] = {
        {"LevelPanel", [this] { mgr().ShowLevelPanel(0.5f); }, {"2", "1", "2"}},
        {"UpgradePanel", [this] { mgr().ShowUpgradePanel(); }, {"2", "2", "1"}},
    };
    for (const auto& c : cases) {
        c.open();
        game::BasePanel* panel = mgr().GetPanel(c.panel);
        ASSERT_TRUE(panel) << c.panel;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const std::string slot = "bg/ItemList" + std::to_string(i);
            const engine::Node* badge = panel->node()->Find(slot + "/level");
            // activeInHierarchy also fails when a parent of the badge is hidden, which activeSelf
            // would miss.
            ASSERT_TRUE(badge && badge->activeInHierarchy()) << c.panel << " slot " << i;
            const engine::Node* label = badge->Find("text");
            const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
            ASSERT_TRUE(text) << c.panel << " slot " << i;
            EXPECT_EQ(text->text(), c.levels[i]) << c.panel << " slot " << i;
            EXPECT_GE(text->fontSize(), 28) << c.panel << " slot " << i;
        }
    }
}

TEST_F(RewardSlotAndConfirmTest, TheToolConfirmationSaysUseOnItsConfirmAndCancelOnItsClose) {
    mgr().ShowPanel("DecomposePanel", [](game::BasePanel* panel) { panel->Init({}); });
    ASSERT_TRUE(mgr().GetPanel("DecomposePanel"));
    EXPECT_EQ(Label("bg/DetermineBtn/Btn1Text"), "Use");
    EXPECT_EQ(Label("bg/CloseBtn/Btn2Text"), "Cancel");
}

}  // namespace
}  // namespace ui_test
