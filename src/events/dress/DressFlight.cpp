/*
 * Sends reward icons from a world position to a target icon and bounces that icon through a
 * callback. Both ends are converted into the layer's local space, and the flight takes its sprite
 * from the target's own image.
 */
#include "events/dress/DressFlight.h"

#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kPulse = 0.15f;
constexpr float kGrow = 1.1f;

}  // namespace

void DressFlight::Fly(engine::Node& owner, engine::Node* layer, engine::Vec3 fromWorld, engine::Node* target, int count) {
    if (!layer || !target) return;
    const engine::Vec2 canvas = Canvas();
    const auto* image = target->GetComponent<engine::Image>();
    const EventIconFlight::Space space{EventPool::Of(owner), layer, canvas, kMaxIcons};
    // The callback runs later, when the target may be gone, so it holds a handle and looks the
    // node up again.
    const engine::NodeHandle held = target->handle();
    EventIconFlight::ItemAnimation(space, layer->InverseTransformPoint(fromWorld), layer->InverseTransformPoint(target->position()),
                                   count, 0.5f * 0.8f, 1, image ? image->sprite() : std::string(), [held] {
                                       if (engine::Node* icon = held.get()) Bounce(icon);
                                   });
}

engine::Vec2 DressFlight::Canvas() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    // A canvas with a zero side counts as not laid out yet and gives 1080 by 1920.
    return size.x > 0 && size.y > 0 ? size : engine::Vec2{1080, 1920};
}

void DressFlight::Bounce(engine::Node* icon, float scale) {
    if (!icon) return;
    // Stops a bounce still running on this icon, so that two sequences don't fight over its scale;
    // SetTarget below ties the new one to the icon.
    engine::Tweens::Kill(icon);
    const engine::NodeHandle held = icon->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, scale * kGrow, kPulse))
        .Append(engine::Tweens::Scale(icon, scale, kPulse))
        .AppendCallback([held, scale] {
            // Ends on the exact resting scale.
            if (engine::Node* n = held.get()) n->SetLocalScale({scale, scale, scale});
        })
        .SetTarget(icon);
}

}  // namespace game
