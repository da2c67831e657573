/*
 * Covers the controls that exist for developers alone: the chest field and button on the canvas,
 * and the focus test button. Both are built according to a global setting read at creation, so
 * each test sets it first and then creates the nodes. A hook collects the chest ids, which makes a
 * refused click visible as a missing entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/DeveloperSettings.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "ui/Test_UIFocus.h"

namespace ui_test {
namespace {

TEST(ChestItemIdFromText, KeepsTheDigitsOnly) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0}, {"chest", 0}, {"1003", 1003}, {" id: 10-03 ", 1003}, {"00042", 42}, {"99999999999", 0}};
    for (const auto& [text, id] : cases) EXPECT_EQ(game::CanvasMgr::ChestItemIdFromText(text), id) << text;
}

class DeveloperControlsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The single row makes 1003 the one known item; any other id must be turned down.
        game::MergeItemInfoExcelItem row;
        row.Id = 1003;
        tables_.MergeItemInfoExcelData.items.push_back(row);
        mgr().hooks().addChest = [this](int id) { chests_.push_back(id); };
    }
    void TearDown() override {
        // The setting is global and would otherwise stay on for the tests that run after this one.
        game::DeveloperSettings::SetEnabled(false);
        PanelFixture::TearDown();
    }
    void Type(const std::string& text) {
        mgr().node()->Find("DeveloperTools/InputField")->GetComponent<engine::InputField>()->SetText(text);
    }
    void Click(const char* button) {
        // Fires the button's click event directly, so neither its position nor a mask above it
        // matters.
        mgr().node()->Find(std::string("DeveloperTools/") + button)->GetComponent<engine::Button>()->onClick().Invoke();
    }

    std::vector<int> chests_;
};

TEST_F(DeveloperControlsTest, OffByDefaultTheCanvasHasNoTestControlsAndTheHandlersDoNothing) {
    mgr().NodeInit();
    EXPECT_EQ(mgr().node()->Find("DeveloperTools"), nullptr);
    // Called directly because there is no button to click: the handler has to check the setting
    // itself and not rely on the controls being absent.
    mgr().OnClickedAddChest();
    EXPECT_TRUE(chests_.empty());
}

TEST_F(DeveloperControlsTest, WhenOnAChestOfAKnownItemGoesToTheStrip) {
    game::DeveloperSettings::SetEnabled(true);
    mgr().NodeInit();
    // The three clicks carry 1003, 4242 and an empty text read as 0. The last two are not in the
    // table, so one chest arrives.
    Type("item 1003");
    Click("AddChestBtn");
    Type("4242");
    Click("AddChestBtn");
    Type("");
    Click("AddChestBtn");
    EXPECT_EQ(chests_, std::vector<int>{1003});
}

TEST_F(DeveloperControlsTest, TheFocusTestButtonShowsOnlyForDevelopers) {
    engine::Node* holder = mgr().node()->AddChild("FocusTest");
    holder->AddComponent<game::Test_UIFocus>();
    RunFrames(1);
    EXPECT_EQ(holder->Find(game::Test_UIFocus::kButtonName), nullptr);

    game::DeveloperSettings::SetEnabled(true);
    // A second holder is needed because the first component already made its choice while the
    // setting was off.
    engine::Node* dev = mgr().node()->AddChild("FocusTestDev");
    dev->AddComponent<game::Test_UIFocus>();
    RunFrames(1);
    EXPECT_NE(dev->Find(game::Test_UIFocus::kButtonName), nullptr);
}

}  // namespace
}  // namespace ui_test
