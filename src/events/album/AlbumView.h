#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class BasePanel;

// What the album's panels draw alike: a card's picture from the atlas bundle, its row of stars,
// a language row, and a list's cells reused in order.
class AlbumView {
public:
    // The card's picture fitted into `box`; the image keeps its sprite when the bundle lacks it.
    static void CardPicture(engine::Image* image, const std::string& key, engine::Vec2 box);
    // Stars "star1".."star3" under `parent`: star k shows for k <= `star`, `step` apart, centred.
    static void Stars(engine::Node* parent, int star, float y, float step, const std::string& sprite = {});
    static std::string Text(const BasePanel& panel, int row);
    // Cell `i` of `content`: its child, or a new copy of `item`; shown.
    static engine::Node* Cell(engine::Node* content, engine::Node* item, int i);
    // Hides the children of `content` from `i` on.
    static void HideFrom(engine::Node* content, int i);
};

}  // namespace game
