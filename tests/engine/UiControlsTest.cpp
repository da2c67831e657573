/*
 * Plays taps and typed text against toggles and an input field placed on the fixture's canvas.
 * Positions are given relative to kCenter, so a tap hits a control when its offset matches the one
 * passed to Rect. Listeners record what each control reports, so the tests also catch missing and
 * surplus events.
 */
#include "UiFixture.h"

#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

using namespace engine;
using ui_test::UiTest;

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas_->AddComponent<ToggleGroup>();
    Toggle* a = Rect(canvas_, "a", {-200, 0}, {100, 100})->AddComponent<Toggle>();
    Toggle* b = Rect(canvas_, "b", {200, 0}, {100, 100})->AddComponent<Toggle>();
    auto* check = Rect(b->node(), "check", {}, {10, 10})->GetComponent<Image>();
    b->SetGraphic(check);
    std::vector<bool> heardA;
    a->onValueChanged().Add([&](bool on) { heardA.push_back(on); });
    a->SetGroup(group);
    b->SetGroup(group);

    Tap(kCenter + Vec2{-200, 0});
    EXPECT_TRUE(a->isOn());
    Tap(kCenter + Vec2{-200, 0});
    EXPECT_TRUE(a->isOn()) << "the one that is on cannot be clicked off";
    EXPECT_FALSE(check->enabled());
    Tap(kCenter + Vec2{200, 0});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(check->enabled());
    // Just two events: the second tap on a changed nothing and must not be reported.
    EXPECT_EQ(heardA, (std::vector<bool>{true, false}));

    group->SetAllowSwitchOff(true);
    Tap(kCenter + Vec2{200, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, InputFieldTakesTypedTextUpToItsLimit) {
    auto* field = Rect(canvas_, "field", {}, {300, 80})->AddComponent<InputField>();
    auto* label = Rect(field->node(), "label", {}, {300, 80}, false)->AddComponent<Text>();
    // The label covers the whole field, so it is taken out of hit testing to leave taps to the
    // field.
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetCharacterLimit(4);
    std::vector<std::string> changed, ended;
    field->onValueChanged().Add([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().Add([&](const std::string& s) { ended.push_back(s); });

    auto& es = EventSystem::Get();
    es.TypeText("ignored");  // nothing is selected yet
    Tap(kCenter);
    EXPECT_TRUE(field->isFocused());
    es.TypeText("ab");
    // After "ab" there is room for two more characters: ç and d fit and the rest is dropped.
    // Counted in bytes, ç alone would use up the limit.
    es.TypeText("çdef\n");  // a two-byte character counts once
    es.Backspace();
    EXPECT_EQ(field->text(), "abç");
    EXPECT_EQ(label->text(), "abç");
    // Each TypeText call reports one change however many characters it adds, and the text typed
    // before the tap reports none.
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "abçd", "abç"}));

    Tap(kCenter + Vec2{0, 500});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abç"}));
}
