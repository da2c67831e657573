#pragma once

#include <memory>

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

namespace game {

// A character's skeleton on a card or panel, shared between every figure of that character.
class RoleFigure {
public:
    static std::shared_ptr<const engine::SkeletonData> Skeleton(CharacterType type);
    // The figure on `node` (made when missing), dressed in the character's current skin, placed,
    // scaled and playing `animation`; null when there is no node.
    static engine::SkeletonAnimation* Dress(engine::Node* node, CharacterType type, engine::Vec3 place, float scale);
    static void Play(engine::SkeletonAnimation* figure, const char* animation, bool loop);
    // The figure dressed where `node` stands, its skin's picture on the node's Image; null
    // without a node.
    static engine::SkeletonAnimation* Picture(engine::Node* node, CharacterType type);
    // As Dress, with the skin's picture on the node's Image: what the window draws of it.
    static engine::SkeletonAnimation* Picture(engine::Node* node, CharacterType type, engine::Vec3 place, float scale);
    // The customer on an order card: dressed, standing at the card's foot, its skin's picture
    // drawn; a figure whose skin names no picture is hidden rather than drawn as a blank box
    // (logged when `report`).
    static engine::SkeletonAnimation* OnCard(engine::Node* node, CharacterType type, bool report);
    // A card figure's entrance: "ui-1" once, then "ui-3" in a loop.
    static void Appear(engine::SkeletonAnimation* figure);
};

}  // namespace game
