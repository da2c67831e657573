/*
 * Draws the shared pieces of the puzzle screens: stock and lives displays, a pooled effect, and
 * the linear flights of bar items. FlyIn and Vanish finish through Ending, which clears the item's
 * tweens and then hands control to the caller's callback. Callbacks that run later reach their
 * node through a handle, since it may be destroyed while the tween runs.
 */
#include "events/common/PuzzleWidgets.h"

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/NodeLookup.h"

namespace game {

void PuzzleWidgets::ShowStock(int count, engine::Node* add, engine::Node* badge, engine::Text* text, engine::Node* icon) {
    NodeLookup::Show(add, count < 1);
    NodeLookup::Show(badge, count > 0);
    NodeLookup::Write(text, count);
    // A pulse or other tween still running would go on changing the scale after this reset.
    if (icon) {
        engine::Tweens::Kill(icon);
        icon->SetLocalScale({1, 1, 1});
    }
}

void PuzzleWidgets::ShowLives(const Lives& parts, int lives, std::optional<int> secondsToNext) {
    NodeLookup::Write(parts.count, lives);
    // A value means a life is on its way; nullopt hides the timer parts and makes the button
    // inert, while the count is written either way.
    const bool below = secondsToNext.has_value();
    NodeLookup::Show(parts.timerBg, below);
    NodeLookup::Show(parts.timer ? parts.timer->node() : nullptr, below);
    NodeLookup::Show(parts.add, below);
    if (auto* button = parts.button ? parts.button->GetComponent<engine::Button>() : nullptr) button->SetInteractable(below);
    if (secondsToNext) NodeLookup::Write(parts.timer, UtilTools::TimeCountDown(*secondsToNext));
}

void PuzzleWidgets::CreateEffect(PoolMgr* pool, engine::Node* parent, engine::Vec3 position, float seconds) {
    engine::Node* effect = pool && parent ? pool->GetPool(ConfigMgr::TripleEffect) : nullptr;
    if (!effect) return;
    effect->SetParent(parent, false);
    effect->SetActive(true);
    effect->SetLocalPosition({position.x, position.y, 0});
    effect->SetLocalScale({1, 1, 1});
    effect->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle made = effect->handle();
    // Scaling from 1 to 1 changes nothing on screen; the tween serves as a timer for the return to
    // the pool.
    engine::Tweens::Scale(effect, 1.0f, seconds).OnComplete([made, pool] {
        if (engine::Node* e = made.get()) {
            engine::Tweens::Kill(e);
            pool->PutPool(ConfigMgr::TripleEffect, e);
        }
    });
}

namespace {

std::function<void()> Ending(engine::Node* item, std::function<void()> done) {
    const engine::NodeHandle held = item->handle();
    return [held, done = std::move(done)] {
        engine::Node* n = held.get();
        if (!n) return;
        // Killed before done runs, so a tween that done starts on the same item is not killed with
        // the old ones.
        engine::Tweens::Kill(n);
        if (done) done();
    };
}

}  // namespace

// The item must not be null, as with Vanish; an empty done is allowed.
void PuzzleWidgets::FlyIn(engine::Node* item, engine::Vec3 from, engine::Vec3 to, float seconds, std::function<void()> done) {
    item->SetActive(true);
    engine::Tweens::Kill(item);
    item->SetLocalPosition(from);
    item->SetLocalScale({1, 1, 1});
    engine::Tweens::LocalMove(item, to, seconds).SetEase(engine::Ease::Linear).OnComplete(Ending(item, std::move(done)));
}

void PuzzleWidgets::Slide(engine::Node* item, engine::Vec3 to, float seconds) {
    engine::Tweens::Kill(item);
    engine::Tweens::LocalMove(item, to, seconds).SetEase(engine::Ease::Linear);
}

void PuzzleWidgets::Vanish(engine::Node* item, engine::Vec3 to, float seconds, std::function<void()> done) {
    engine::Tweens::Kill(item);
    // Shrink and move run together for the same time. Just the move carries the ending, so done is
    // called once.
    engine::Tweens::Scale(item, 0.0f, seconds).SetEase(engine::Ease::Linear);
    engine::Tweens::LocalMove(item, to, seconds).SetEase(engine::Ease::Linear).OnComplete(Ending(item, std::move(done)));
}

}  // namespace game
