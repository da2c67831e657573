#pragma once

#include <functional>
#include <optional>

#include "engine/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;

// Pieces of the level puzzles' screens that every puzzle draws the same way.
class PuzzleWidgets {
public:
    // A prop button: the "+" while none is left, else the badge with the stock; the icon at rest.
    static void ShowStock(int count, engine::Node* add, engine::Node* badge, engine::Text* text, engine::Node* icon);

    // The lives display: the count, and below the cap the timer to the next life, its backdrop,
    // the "add" badge and the button over it.
    struct Lives {
        engine::Text* count = nullptr;
        engine::Text* timer = nullptr;
        engine::Node* timerBg = nullptr;
        engine::Node* add = nullptr;
        engine::Node* button = nullptr;
    };
    static void ShowLives(const Lives& parts, int lives, std::optional<int> secondsToNext);

    // A match effect from the pool under `parent` at `position`, back to the pool after `seconds`.
    static void CreateEffect(PoolMgr* pool, engine::Node* parent, engine::Vec3 position, float seconds);

    // A bar item's flights, linear: flying in from `from` (shown, scale one), sliding, and
    // vanishing (shrinking to nothing on the way). Each ends with the item's tweens killed and
    // then `done`, unless the item is gone by then.
    static void FlyIn(engine::Node* item, engine::Vec3 from, engine::Vec3 to, float seconds, std::function<void()> done);
    static void Slide(engine::Node* item, engine::Vec3 to, float seconds);
    static void Vanish(engine::Node* item, engine::Vec3 to, float seconds, std::function<void()> done);
};

}  // namespace game
