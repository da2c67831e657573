/*
 * Chains the fall out of single tweens: each finished jitter calls Step with the next value until
 * the shape's count is used up, then the hop and the drop follow. The callbacks hold a handle
 * instead of the node, so a lock gone by the end of a jitter or the hop stops the chain. LockMask
 * is a separate flag that pairs each showing of the top mask with one hiding.
 */
#include "events/common/LockFall.h"

#include <utility>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kLastJitter = 6;  // the step that comes back home
constexpr float kJitterTime = 0.1f;
constexpr float kHopTime = 0.15f;
constexpr float kDropTime = 0.25f;
constexpr float kDrop = -500;

}  // namespace

void LockFall::Play(engine::Node* lock, engine::Vec3 home, std::function<void()> done) {
    Play(lock, home, Shape{}, std::move(done));
}

void LockFall::Play(engine::Node* lock, engine::Vec3 home, Shape shape, std::function<void()> done) {
    if (!lock) return;
    // Stops a fall already running on this lock, so two chains don't move it at once.
    engine::Tweens::Kill(lock);
    lock->SetActive(true);
    Step(lock, home, shape, 0, std::move(done));
}

void LockFall::Step(engine::Node* lock, engine::Vec3 home, Shape shape, int value, std::function<void()> done) {
    const engine::NodeHandle node = lock->handle();
    if (value >= shape.steps) {
        engine::Tweens::LocalMove(lock, home + engine::Vec3{0, shape.hop, 0}, kHopTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([node, home, done] {
                engine::Node* n = node.get();
                if (!n) return;
                engine::Tweens::Kill(n);
                engine::Tweens::LocalMove(n, home + engine::Vec3{0, kDrop, 0}, kDropTime)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([node, done] {
                        if (engine::Node* dropped = node.get()) {
                            engine::Tweens::Kill(dropped);
                            dropped->SetActive(false);
                        }
                        if (done) done();
                    });
            });
        return;
    }
    engine::Vec3 target = home;
    // Both axes share one distance but draw their own sign: m = 4 gives (4, 4), (4, -4), (-4, 4)
    // or (-4, -4) around home. A shape of six steps or fewer doesn't reach this step and hops
    // straight from its last jitter.
    if (value != kLastJitter) {
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        const float m = engine::Random::Range(shape.jitterMin, shape.jitterMax);
        target += engine::Vec3{r1 >= 0.5f ? m : -m, r2 >= 0.5f ? m : -m, 0};
    }
    engine::Tweens::LocalMove(lock, target, kJitterTime).SetEase(engine::Ease::Linear).OnComplete([node, home, shape, value, done] {
        if (engine::Node* n = node.get()) Step(n, home, shape, value + 1, done);
    });
}

void LockMask::Hold(CanvasMgr* mgr) {
    if (held_ || !mgr) return;
    mgr->ShowTopMask();
    held_ = true;
}

void LockMask::Release(CanvasMgr* mgr) {
    // Does nothing without an earlier Hold, so a panel can call it on each close without hiding a
    // mask that other code put up.
    if (!held_) return;
    held_ = false;
    if (mgr) mgr->HideTopMask();
}

}  // namespace game
