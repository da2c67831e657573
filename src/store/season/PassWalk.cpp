/*
 * Grows a bar with one tween and continues through callbacks when it lands.
 */
#include "store/season/PassWalk.h"

#include <algorithm>
#include <utility>

#include "core/ExtendTools.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {

// A rise of 600 takes 4 s; a rise under 150, or a fall, takes the minimum of 1 s.
float PassWalk::Seconds(float from, float to) { return std::max(1.0f, (to - from) / kPixelsPerSecond); }

void PassWalk::Climb(engine::Behaviour& owner, Leg leg) {
    engine::Node* bar = leg.bar;
    if (!bar) {
        // Without a bar the leg counts as arrived at once, and next is not called.
        if (leg.arrived) leg.arrived();
        return;
    }
    engine::Tweens::Kill(bar);
    // Measured after the kill, from wherever an interrupted climb left the bar.
    const float seconds = Seconds(bar->sizeDelta().y, leg.to);
    if (leg.scroll) leg.scroll(leg.to, seconds);
    const engine::Handle<engine::Behaviour> held = owner.handle<engine::Behaviour>();
    const engine::Vec2 size{leg.width, leg.to};
    engine::Tweens::SizeDelta(bar, size, seconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([held, arrived = std::move(leg.arrived), next = std::move(leg.next), pause = leg.pause] {
            engine::Behaviour* self = held.get();
            if (!self) return;
            if (arrived) arrived();
            if (next) ExtendTools::SetTimeOut(self, next, pause);
        });
}

}  // namespace game
