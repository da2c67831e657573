/*
 * Flies pooled icons along two curved legs and plays a pooled burst effect. ItemAnimation takes
 * each icon from the pool, gets its path from RandomLegs, which bends through a ScatterPoint, and
 * returns the icon when its sequence ends. Burst works in the same borrow and return manner, but
 * takes a world position, while the flights use positions local to the layer.
 */
#include "events/common/EventIconFlight.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kLegPoints = 12;
constexpr float kLegTime = 0.4f;
constexpr float kStagger = 0.08f;
constexpr float kStartScale = 0.5f;
constexpr float kBurstSeconds = 2;

}  // namespace

void EventIconFlight::Burst(const Space& space, engine::Vec3 position) {
    engine::Node* layer = space.layer;
    if (!layer) return;
    PoolMgr* pool = space.pool;
    // Without a pool the effect is created under the layer, and the completion below destroys it
    // instead of returning it.
    engine::Node* effect = pool ? pool->GetPool(ConfigMgr::TripleEffect)
                                : engine::Resources::Instantiate("prefab/" + ConfigMgr::TripleEffect, layer);
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(layer, false);
    // Converted after parenting, because the local position set next is relative to the layer.
    const engine::Vec3 at = layer->InverseTransformPoint(position);
    effect->SetLocalPosition({at.x, at.y, 0});
    effect->SetLocalScale({1, 1, 1});
    effect->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle held = effect->handle();
    const engine::Handle<PoolMgr> pools = pool ? pool->handle<PoolMgr>() : engine::Handle<PoolMgr>{};
    // The scale is already 1, so this tween changes nothing visible and serves as a two-second
    // timer.
    engine::Tweens::Scale(effect, 1.0f, kBurstSeconds).OnComplete([held, pools] {
        engine::Node* done = held.get();
        if (!done) return;
        engine::Tweens::Kill(done);
        if (PoolMgr* back = pools.get()) back->PutPool(ConfigMgr::TripleEffect, done);
        else engine::Node::Destroy(done);
    });
}

engine::Vec3 EventIconFlight::ScatterPoint(engine::Vec3 p1, float side, float a, float b, engine::Vec2 canvas) {
    const float x = canvas.x / 2 - 64;
    const float y = canvas.y / 2 - 64;
    // On a 1080 by 1920 canvas, p1 (100, 50) with side 1, a 40 and b 60 gives (160, 40), within
    // the limits of 476 and 896. The canvas must measure at least 128 each way, since clamp needs
    // its lower bound not above its upper one.
    const engine::Vec3 m{p1.x + (p1.x - side * a), p1.y + (p1.y - b), 0};
    return {std::clamp(m.x, -x, x), std::clamp(m.y, -y, y), 0};
}

EventIconFlight::Legs EventIconFlight::RandomLegs(engine::Vec3 p1, engine::Vec3 p2, engine::Vec2 canvas) {
    const float side = engine::Random::Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    const float a = engine::Random::Range(-37.0f, 111.0f);
    const float b = engine::Random::Range(55.5f, 111.0f);
    const engine::Vec3 m = ScatterPoint(p1, side, a, b, canvas);
    // Both legs share m, so the second curve starts exactly where the first one ends; `side` also
    // flips the way they bend.
    return {Bezier::GetBeizerPointList(kLegPoints, p1, Bezier::CalcControlPos(p1, m, -139 * side, 2), m),
            Bezier::GetBeizerPointList(kLegPoints, m, Bezier::CalcControlPos(m, p2, 101 * side, 2), p2)};
}

void EventIconFlight::ItemAnimation(const Space& space, engine::Vec3 p1, engine::Vec3 p2, int count, float sscale,
                                    float escale, const std::string& sprite, std::function<void()> call) {
    const int n = std::min(count, space.maxIcons);
    PoolMgr* pool = space.pool;
    if (n < 1 || !pool) return;
    engine::Node* layer = space.layer;
    for (int i = 0; i < n; ++i) {
        engine::Node* icon = pool->GetPool(ConfigMgr::OrdinaryIcon);
        if (!icon) return;
        icon->SetParent(layer, false);
        icon->SetActive(true);
        // A pooled icon may still carry a tween from earlier use, which would fight the position
        // and scale set below.
        engine::Tweens::Kill(icon);
        icon->SetLocalPosition(p1);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        icon->SetLocalScale({kStartScale, kStartScale, 1});
        Legs legs = RandomLegs(p1, p2, space.canvas);
        const bool last = i == n - 1;
        const engine::NodeHandle held = icon->handle();
        const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
        // Icon i waits i * 0.08 s and then flies two legs of 0.4 s, so the last of five lands
        // after 0.32 + 0.8 = 1.12 s.
        engine::Tweens::Sequence()
            .AppendInterval(static_cast<float>(i) * kStagger)
            .Append(engine::Tweens::LocalPath(icon, std::move(legs.first), kLegTime))
            .Join(engine::Tweens::Scale(icon, sscale, kLegTime))
            .Append(engine::Tweens::LocalPath(icon, std::move(legs.second), kLegTime))
            .Join(engine::Tweens::Scale(icon, escale, kLegTime))
            .AppendCallback([held, pools, last, call] {
                // Comes before the handle checks, so the caller is notified even if the icon or
                // the pool no longer exists.
                if (last && call) call();
                engine::Node* done = held.get();
                PoolMgr* back = pools.get();
                if (!done || !back) return;
                engine::Tweens::Kill(done);
                back->PutPool(ConfigMgr::OrdinaryIcon, done);
            });
    }
}

}  // namespace game
