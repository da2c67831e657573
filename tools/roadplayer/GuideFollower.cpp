#include "roadplayer/GuideFollower.h"

#include "app/FrameLoop.h"
#include "app/UiProbe.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

namespace roadplayer {
namespace {

constexpr int kDragFrames = 8;
constexpr double kDelayPoll = 0.1;

game::GuidePanel* ShownPanel() {
    const game::GameMgr* director = game::GameMgr::getInstance();
    const game::CanvasMgr* canvas = director ? director->canvasMgr : nullptr;
    game::GuidePanel* panel = canvas ? canvas->GetGuidePanel() : nullptr;
    return panel && panel->node()->activeInHierarchy() && panel->Data ? panel : nullptr;
}

bool Showing(const engine::Node* node) { return node && node->activeInHierarchy(); }

// A player's finger stays on the glass: a step that points off the screen cannot be followed.
bool OnTheGlass(engine::Vec2 at) {
    const engine::Vec2 screen = engine::Canvas::screenSize();
    return at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
}

engine::Vec2 OnScreen(const engine::Node& space, engine::Vec3 local) {
    const engine::Vec3 p = space.TransformPoint(local);
    return {p.x, p.y};
}

// The step's positions are local to the parent of the part they place.
const engine::Node& SpaceOf(const engine::Node* part, const game::GuidePanel& panel) {
    return part && part->parent() ? *part->parent() : *panel.node();
}

// The live control a lit hole shows, the last in drawing order; none leaves the hole's centre.
engine::Vec2 InsideTheHole(const game::GuidePanel& panel) {
    const game::GuideItemConfigs& step = *panel.Data;
    const engine::Vec3 half{step.Size.x / 2, step.Size.y / 2, 0};
    const engine::Vec3 centre{step.Position.x, step.Position.y, 0};
    const engine::Node& space = SpaceOf(panel.Top, panel);
    const engine::Vec2 low = OnScreen(space, centre - half), high = OnScreen(space, centre + half);
    engine::Vec2 at = OnScreen(space, centre);
    for (engine::Node* root : app::UiProbe::CanvasRoots())
        for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            const engine::Node* node = button->node();
            if (!button->interactable() || node->IsChildOf(panel.node()) || node == panel.node()) continue;
            const engine::Vec2 c = app::UiProbe::ScreenCentre(*node);
            if (c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y) at = c;
        }
    return at;
}

// A lifted part is pressed where a player presses it: on its own button, else on the live
// button it holds (a shop slot's price), else at its centre.
const engine::Node& PressableIn(const engine::Node& lifted) {
    const auto live = [](const engine::Button* b) { return b && b->interactable() && Showing(b->node()); };
    if (live(lifted.GetComponent<engine::Button>())) return lifted;
    for (const engine::Button* button : lifted.GetComponentsInChildren<engine::Button>())
        if (live(button)) return *button->node();
    return lifted;
}

}  // namespace

bool GuideFollower::Shows() { return ShownPanel() != nullptr; }

int GuideFollower::Step() {
    const game::GuidePanel* panel = ShownPanel();
    return panel ? panel->Index : -1;
}

GuideFollower::Move GuideFollower::Follow() {
    game::GuidePanel* panel = ShownPanel();
    if (!panel) return Move::None;
    const game::GuideItemConfigs& step = *panel->Data;
    const std::string name = "guide step " + std::to_string(panel->Index) + ": ";
    const auto tap = [this](engine::Vec2 at) {
        if (!OnTheGlass(at)) {
            last_ += " off the screen at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
            return Move::None;
        }
        app::UiProbe::PointerDown(at);
        loop_.RunFrames(1);
        app::UiProbe::PointerUp(at);
        loop_.RunFrames(1);
        return Move::Tapped;
    };
    // The step waits its delay under a blank mask before it shows anything.
    if (Showing(panel->Mask)) {
        last_ = name + "waits";
        loop_.RunFor(kDelayPoll);
        return Move::Waited;
    }
    if (panel->Button && Showing(panel->Button->node())) {
        last_ = name + "taps its button";
        return tap(app::UiProbe::ScreenCentre(*panel->Button->node()));
    }
    if (const engine::Node* lifted = step.IsUp ? step.UpTransfrom.get() : nullptr; Showing(lifted)) {
        const engine::Node& press = PressableIn(*lifted);
        last_ = name + "taps the lifted " + press.name();
        return tap(app::UiProbe::ScreenCentre(press));
    }
    // A step that dims nothing, lifts nothing and has no button only points; the player plays
    // on, and what the step points at closes it.
    if (!step.IsBlack && !step.IsUp) {
        last_ = name + "only points";
        return Move::None;
    }
    if (Showing(panel->Finger) && !step.IsFingerAnimation) {
        last_ = name + "drags along the finger";
        const engine::Node& space = SpaceOf(panel->Finger, *panel);
        const engine::Vec2 a = OnScreen(space, step.StartFingerPosition);
        const engine::Vec2 b = OnScreen(space, step.FinishFingerPosition);
        app::UiProbe::PointerDown(a);
        loop_.RunFrames(1);
        for (int i = 1; i <= kDragFrames; ++i) {
            app::UiProbe::PointerMove(engine::Vec2::Lerp(a, b, static_cast<float>(i) / kDragFrames));
            loop_.RunFrames(1);
        }
        app::UiProbe::PointerUp(b);
        loop_.RunFrames(1);
        return Move::Dragged;
    }
    if (Showing(panel->Finger)) {
        last_ = name + "taps where the finger presses";
        return tap(OnScreen(SpaceOf(panel->Finger, *panel), step.FingerPosition));
    }
    if (step.IsBlack) {
        last_ = name + "presses inside the hole";
        return tap(InsideTheHole(*panel));
    }
    last_ = name + "lifts nothing to press";
    return Move::None;
}

}  // namespace roadplayer
