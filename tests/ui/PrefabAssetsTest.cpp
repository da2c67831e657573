/*
 * Loads helper prefabs by name under the test canvas and checks the components and child paths
 * that code looks up in them, so a renamed node or a dropped component fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/UiComponents.h"
#include "engine/UiFixture.h"

namespace {

using engine::Node;

class PrefabAssetsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Component types have to be registered before a prefab that names them is instantiated.
        engine::RegisterUiComponents();
    }
    Node* Load(const std::string& name) {
        Node* node = engine::Resources::Instantiate("prefab/" + name, canvas_);
        // ASSERT needs a void function, so this only records the failure and each caller asserts
        // on the returned node.
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
};

TEST_F(PrefabAssetsTest, EveryHelperPrefabHasWhatItsCodeFinds) {
    for (const char* imaged : {"OrdinaryIcon", "Coin", "Transition", "FocusMask", "Guang", "UpgradItem", "Upgrade"}) {
        Node* node = Load(imaged);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetComponent<engine::Image>(), nullptr) << imaged;
    }
    Node* appear = Load("Appear");
    ASSERT_NE(appear, nullptr);
    EXPECT_GE(appear->childCount(), 2) << "a base and at least one stage";

    Node* list = Load("RankList");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Node* content = list->Find("Viewport/Content");
    // The scroll rect must point at the very node found by path, not merely at some content.
    EXPECT_EQ(scroll->content(), content);
    ASSERT_NE(list->Find("Viewport/Content/Item"), nullptr);
    EXPECT_FALSE(list->Find("Viewport/Content/Item")->activeSelf());
}

}  // namespace
