#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// A spot laid out for a small icon, whichever of several pictures it shows.
class IconBox {
public:
    // The sprite at its native size, shrunk to fit `box` with its shape kept; nothing when the
    // node or its image is missing.
    static void Set(engine::Node* node, const std::string& sprite, engine::Vec2 box);
    // The coin, or while the ranking race runs its badge, in a spot laid out for the badge's 70 x 40
    // (the coin's picture is drawn larger, for reward lists).
    static void CoinOrBadge(engine::Node* node, bool peak);
};

}  // namespace game
