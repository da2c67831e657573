#pragma once

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// Goods of the Dress panels flying to their icon: at most two icons on `layer`, then the icon
// bounces once.
class DressFlight {
public:
    static constexpr int kMaxIcons = 2;

    static void Fly(engine::Node& owner, engine::Node* layer, engine::Vec3 fromWorld, engine::Node* target, int count);
    // The canvas's size; the reference size before the canvas has one.
    static engine::Vec2 Canvas();
    // The icon grows a tenth and settles back.
    static void Bounce(engine::Node* icon, float scale = 1);
};

}  // namespace game
