/*
 * Checks that UI components can be configured from JSON entries and that their references, sizes
 * and materials behave as expected. The fixture registers the component readers, counts warnings
 * through a log sink and hands each entry to the reader found by its type. The tests then read the
 * components back from the node. Sink, size provider, shared materials and layer names are static
 * state, and the fixture resets the first three after each test.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "support/EngineTest.h"

using namespace engine;
using nlohmann::json;

namespace {

class UiComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiComponents();
        // The comparison adds 1 for warnings and anything more severe, and 0 for lower levels. The
        // sink captures this fixture, so it must be removed before the fixture is destroyed.
        Log::SetSink([this](LogLevel level, std::string_view) { warnings_ += level >= LogLevel::Warning; });
    }
    void TearDown() override {
        Log::SetSink({});
        Image::SetSizeProvider({});
        Material::ClearShared();
        EngineTest::TearDown();
    }
    // The entry has to be a JSON object, since value() throws on other kinds; the array case
    // further down therefore calls the reader itself. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    void Read(Node& n, const json& entry) {
        const ComponentReader* reader = ComponentRegistry::Find(entry.value("type", ""));
        ASSERT_NE(reader, nullptr) << entry.dump();
        (*reader)(n, entry);
    }
    int warnings_ = 0;
};

}  // namespace

TEST_F(UiComponentsTest, ReadersConfigureFromFieldsNamedAsSetters) {
    Node* n = Node::Create("icon");
    Read(*n, json::parse(R"({"type":"Image","sprite":"icon/a","color":[1,0.5,0,0.25],"raycastTarget":false,"imageType":"Filled",
                             "fillMethod":"Horizontal","fillAmount":0.5,"material":"Glow"})"));
    Read(*n, json::parse(R"({"type":"Text","text":"<b>Hi</b>","fontSize":32,"alignment":"MiddleCenter",
                             "outlineColor":"#00ff00"})"));
    Read(*n, json::parse(R"({"type":"Button","interactable":false})"));
    // Enum fields are accepted as numbers as well as names: constraint 1 is read back as
    // FixedColumnCount, while childAlignment is given by name. The fourth padding value is the
    // bottom.
    Read(*n, json::parse(R"({"type":"GridLayoutGroup","cellSize":[80,60],"constraint":1,"constraintCount":3,
                             "padding":[1,2,3,4],"childAlignment":"LowerRight"})"));
    Read(*n, json::parse(R"({"type":"ScrollRect","content":"view/content","movementType":"Clamped"})"));
    // The scroll content names a node that does not exist yet, and that alone must not warn.
    EXPECT_EQ(warnings_, 0);

    const auto* img = n->GetComponent<Image>();
    EXPECT_EQ(img->sprite(), "icon/a");
    EXPECT_EQ(img->color(), (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_FALSE(img->raycastTarget());
    EXPECT_EQ(img->type(), Image::Type::Filled);
    EXPECT_EQ(img->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.5f);
    EXPECT_EQ(img->material(), Material::Shared("Glow"));
    const auto* text = n->GetComponent<Text>();
    EXPECT_EQ(text->text(), "<b>Hi</b>");
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    // Six hex digits carry no alpha, so the colour comes out opaque.
    EXPECT_EQ(text->outlineColor(), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(n->GetComponent<Button>()->interactable());
    const auto* grid = n->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize(), (Vec2{80, 60}));
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->padding().bottom, 4);
    EXPECT_EQ(grid->childAlignment(), TextAnchor::LowerRight);

    Node* content = n->AddChild("view")->AddChild("content");  // found once it exists
    EXPECT_EQ(n->GetComponent<ScrollRect>()->content(), content);
}

TEST_F(UiComponentsTest, BadFieldsAreSkippedWithALogLine) {
    Node* n = Node::Create("icon");
    Read(*n, json::parse(R"({"type":"Image","sprite":5,"color":[1,"x",0],"fillAmount":7,"fillMethod":"Spiral"})"));
    const auto* img = n->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    // The three are the numeric sprite, the colour with a string in it and the unknown fill
    // method. The fillAmount of 7 is a valid number and is clamped to 1 without a warning.
    EXPECT_EQ(warnings_, 3);
    EXPECT_EQ(img->sprite(), "");
    EXPECT_EQ(img->color(), Color::White());
    EXPECT_FLOAT_EQ(img->fillAmount(), 1) << "out of range clamps";
    // Adds two warnings to the three above: the string inside padding, and a spacing that fits a
    // double but not a float.
    Read(*n, json::parse(R"({"type":"HorizontalLayoutGroup","padding":[1,2,"x",4],"spacing":1e300})"));
    EXPECT_EQ(warnings_, 5) << "a number too large for a float is a bad field";
    (*ComponentRegistry::Find("Text"))(*n, json::array());
    // An entry that is not an object is turned away before a component is added.
    EXPECT_EQ(n->GetComponent<Text>(), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("NoSuchComponent"), nullptr);
}

TEST_F(UiComponentsTest, ReferencesByPathAreFoundLaterAndAgainInCopies) {
    Node* tabs = Node::Create("tabs");
    std::vector<Toggle*> original;
    for (const char* name : {"a", "b"}) {
        Node* tab = tabs->AddChild(name);
        // Paths are relative to the tab: the parent holds the group and a child holds the graphic.
        // Neither component exists yet when this entry is read.
        Read(*tab, json::parse(R"({"type":"Toggle","group":"..","graphic":"check","isOn":false})"));
        Read(*tab->AddChild("check"), json::parse(R"({"type":"Image"})"));
        original.push_back(tab->GetComponent<Toggle>());
    }
    Read(*tabs, json::parse(R"({"type":"ToggleGroup"})"));  // the group comes after its members
    // The copy has to resolve the same paths within its own tree, not carry over pointers into the
    // original.
    Node* copy = Node::Instantiate(*tabs);
    RunFrames(1);

    Toggle* a = copy->Find("a")->GetComponent<Toggle>();
    Toggle* b = copy->Find("b")->GetComponent<Toggle>();
    EXPECT_EQ(a->group(), copy->GetComponent<ToggleGroup>());
    EXPECT_EQ(a->graphic(), copy->Find("a/check")->GetComponent<Image>());
    original[0]->SetIsOn(true);
    a->SetIsOn(true);
    // Turning on b switches off a through the copy's group. Had the copy kept the original group,
    // original[0] would have been switched off as well.
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(copy->Find("a/check")->GetComponent<Image>()->enabled());
    EXPECT_TRUE(copy->Find("b/check")->GetComponent<Image>()->enabled());
    EXPECT_TRUE(original[0]->isOn()) << "the copy's group is its own";
    EXPECT_EQ(warnings_, 0);
}

TEST_F(UiComponentsTest, NativeSizeComesFromTheProviderOrStays) {
    auto* img = Node::Create("icon")->AddComponent<Image>();
    img->node()->SetSize({10, 10});
    img->SetSprite("icon/a");
    img->SetNativeSize();
    // Without a provider the native size is unknown, so the node keeps the size it had.
    EXPECT_EQ(img->node()->size(), (Vec2{10, 10}));
    Image::SetSizeProvider([](const std::string& s) -> std::optional<Vec2> {
        if (s == "icon/a") return Vec2{64, 32};
        return std::nullopt;
    });
    img->SetNativeSize();
    EXPECT_EQ(img->node()->size(), (Vec2{64, 32}));
    // The provider answers nullopt for this sprite, so the size from the previous sprite stays.
    img->SetSprite("icon/missing");
    img->SetNativeSize();
    EXPECT_EQ(img->node()->size(), (Vec2{64, 32}));
}

TEST_F(UiComponentsTest, MaterialInstanceLeavesTheSharedAssetAlone) {
    auto shared = Material::Shared("Wipe");
    shared->SetFloat("_TexScale", 1);
    auto* a = Node::Create("a")->AddComponent<Image>();
    auto* b = Node::Create("b")->AddComponent<Image>();
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // From here on a draws with a material of its own, while b still holds the shared one. Writing
    // 50 to the instance leaves the 1 in the shared material.
    const auto mine = a->materialInstance();
    mine->SetFloat("_TexScale", 50);
    EXPECT_EQ(a->materialInstance(), mine) << "one instance per graphic";
    EXPECT_FLOAT_EQ(shared->GetFloat("_TexScale"), 1);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_TexScale"), 1);
    EXPECT_FLOAT_EQ(mine->GetFloat("_TexScale"), 50);
    shared->SetColor("_RimColor", Color::Black());
    EXPECT_EQ(b->material()->GetColor("_RimColor"), Color::Black()) << "users of the shared asset see changes";
    // An image that was given no material still yields an instance, and a float never set on it
    // reads 0.
    EXPECT_EQ(Node::Create("c")->AddComponent<Image>()->materialInstance()->GetFloat("_TexScale"), 0);
}

TEST(Layers, NamesAndNumbers) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // A free number can be named once. A second name for 8 is refused, and so is 40, which lies
    // beyond the valid layers.
    EXPECT_TRUE(Layers::Register(8, "Town"));
    EXPECT_EQ(Layers::NameToLayer("Town"), 8);
    EXPECT_FALSE(Layers::Register(8, "Other"));
    EXPECT_FALSE(Layers::Register(40, "Far"));
}
