/*
 * Checks small interface behaviours one by one: canvas scaling, a blinker, waiting dots, a
 * button's press animation and scene objects under the interface. Each test builds its nodes in
 * code, sets the component's fields before the first frame and then advances simulated time.
 * Pointer tests press at the screen centre, where the node under test stands, or well away from
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/UiFixture.h"
#include "ui/AutoShowOrHide.h"
#include "ui/CanvasScalerController.h"
#include "ui/OnMouseDO.h"
#include "ui/UIButtonAnimation.h"
#include "ui/WaitAnimation.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

class UiEffectsTest : public ui_test::UiTest {};

// The portrait values equal width / height + 0.15: 1080 / 1920 = 0.5625 gives 0.7125. Wide screens
// stop at 1, and a height of zero gives 1 as well.
TEST_F(UiEffectsTest, CanvasMatchFollowsTheScreenShape) {
    const struct {
        Vec2 screen;
        float match;
    } cases[] = {{{1080, 2340}, 0.61154f}, {{2400, 1080}, 1}, {{2160, 1080}, 1}, {{1080, 1920}, 0.7125f}, {{800, 0}, 1}};
    for (const auto& c : cases) EXPECT_NEAR(game::CanvasScalerController::MatchFor(c.screen), c.match, 1e-4);

    // The screen size is set before the component is added, and one frame lets it reach the
    // canvas.
    engine::Canvas::SetScreenSize({1080, 2340});
    canvas_->AddComponent<game::CanvasScalerController>();
    RunFrames(1);
    EXPECT_NEAR(canvas_->GetComponent<engine::Canvas>()->matchWidthOrHeight(), 0.61154f, 1e-4);
}

TEST_F(UiEffectsTest, BlinkerShowsAndHidesForItsTimes) {
    Node* light = canvas_->AddChild("Light");
    auto* blink = canvas_->AddComponent<game::AutoShowOrHide>();
    blink->obj = light->handle();
    blink->showTime = 0.5f;
    blink->hideTime = 0.2f;
    // Hidden at 0.5, shown again at 0.7, hidden at 1.2, shown at 1.4.
    const struct {
        // One cycle lasts 0.5 + 0.2 = 0.7 s. Samples keep at least 0.05 s away from a switch, so
        // frame rounding cannot tip them.
        double at;
        bool shown;
    } samples[] = {{0.45, true}, {0.6, false}, {0.75, true}, {1.15, true}, {1.3, false}, {1.45, true}};
    double now = 0;
    for (const auto& s : samples) {
        // Sample times are absolute while RunFor takes a duration, so 0.45 to 0.6 runs 0.15 s.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(light->activeSelf(), s.shown) << "at " << s.at;
    }
}

TEST_F(UiEffectsTest, WaitingDotsCycleAfterTheMessage) {
    // The text source is static and outlives the test, so it is cleared again below. It answers
    // for row 85 only, so a request for another row would leave the dots without their word.
    game::WaitAnimation::SetTextSource([](int row) { return row == 85 ? std::string("Waiting") : std::string(); });
    Node* label = canvas_->AddChild("Wait");
    auto* text = label->AddComponent<engine::Text>();
    auto* wait = label->AddComponent<game::WaitAnimation>();
    wait->contentText = text->handle<engine::Text>();
    std::vector<std::string> seen;
    RunFrames(1);
    for (int i = 0; i < 4; ++i) {
        seen.push_back(text->text());
        RunFor(0.3);
    }
    game::WaitAnimation::SetTextSource(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Waiting.", "Waiting..", "Waiting...", "Waiting."}));
}

TEST_F(UiEffectsTest, ButtonShrinksWhileHeldAndKeepsAGivenRestScale) {
    Node* button = Rect(canvas_, "Btn", {0, 0}, {200, 100});
    button->SetLocalScale({2, 2, 2});
    auto* anim = button->AddComponent<game::UIButtonAnimation>();
    anim->useClickSound = false;
    RunFrames(1);
    // The rest scale is taken from the node by the first frame, so it has to be set before that.
    // Release then returns to 2, not to 1.
    EXPECT_EQ(anim->startVec, (Vec3{2, 2, 2}));
    auto& events = engine::EventSystem::Get();
    events.PointerDown(0, kCenter);
    RunFor(0.1);
    EXPECT_EQ(button->localScale(), anim->endScale);
    events.PointerUp(0, kCenter);
    RunFor(0.1);
    EXPECT_EQ(button->localScale(), (Vec3{2, 2, 2}));

    Node* preset = Rect(canvas_, "Preset", {300, 0}, {100, 100});
    auto* kept = preset->AddComponent<game::UIButtonAnimation>();
    // A startVec that is already set is kept, not overwritten with the node's own scale.
    kept->startVec = {1.5f, 1.5f, 1.5f};
    RunFrames(1);
    EXPECT_EQ(kept->startVec, (Vec3{1.5f, 1.5f, 1.5f}));
}

// Counts the presses that OnMouseDown lets through to its handler.
class CountingMouse : public game::OnMouseDO {
public:
    int downs = 0;
    void OnMouseDownHandler() override { ++downs; }
};

TEST_F(UiEffectsTest, SceneObjectsIgnoreTouchesOverTheUi) {
    Rect(canvas_, "Panel", {0, 0}, {200, 200});
    auto* thing = Node::Create("Thing")->AddComponent<CountingMouse>();
    // The pointer goes down before OnMouseDown, so the call finds a press at that place. The
    // centre lies on the panel and is ignored, while (10, 10) lies outside it and counts, which
    // makes one.
    engine::Input::OnPointerDown(0, kCenter);
    thing->OnMouseDown();
    engine::Input::OnPointerUp(0, kCenter);
    engine::Input::OnPointerDown(0, {10, 10});
    thing->OnMouseDown();
    engine::Input::OnPointerUp(0, {10, 10});
    EXPECT_EQ(thing->downs, 1);
}

}  // namespace
