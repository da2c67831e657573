/*
 * Inline helpers for skeleton clips and scale tweens; both do nothing on null, so callers can pass
 * a part that was not found.
 */
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tweens.h"

namespace game {

// What the Binggo table's files share: the star's scale, the pulse and the skeleton's one-shot.
namespace binggo_look {

using engine::Node;
using engine::Tweens;

constexpr float kStarScale = 0.48f;
constexpr float kPopSeconds = 0.15f;

inline void Play(engine::SkeletonAnimation* skeleton, const char* name) {
    if (skeleton && skeleton->data()) skeleton->SetAnimation(0, name, false);
}

// Pulses to 1.1 times the scale and back, 0.15 s each way: 0.48 goes to 0.528 and returns. The
// handle is checked at both steps because the node may be gone by then.
inline void ScaleAnimation(Node* node, float scale) {
    if (!node) return;
    const engine::NodeHandle held = node->handle();
    Tweens::Scale(node, scale * 1.1f, kPopSeconds).OnComplete([held, scale] {
        Node* n = held.get();
        if (!n) return;
        Tweens::Kill(n);
        Tweens::Scale(n, scale, kPopSeconds).OnComplete([held, scale] {
            if (Node* done = held.get()) {
                Tweens::Kill(done);
                done->SetLocalScale({scale, scale, scale});
            }
        });
    });
}

}  // namespace binggo_look
}  // namespace game
