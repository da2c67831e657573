#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// A numbered node of a level puzzle's map path: passed, current or still ahead, with the bouncing
// arrow over the current one.
class PuzzleLevelNode {
public:
    static constexpr engine::Vec3 kArrowRest{-1, 48, 0};
    static constexpr float kBobTop = 63;
    static constexpr float kBobSeconds = 0.8f;
    // The number's own colour, chosen to read on the picture under it.
    static constexpr engine::Color kOnDark{1, 1, 1, 1};
    static constexpr engine::Color kOnLight{0.23f, 0.16f, 0.125f, 1};
    using Numbers = std::array<engine::Color, 3>;

    // Places node `index` at `position`, numbers it and gives it the look of its place against
    // the current level's index; `images` are the passed, current and ahead pictures and
    // `numbers` the number's colour on each. Returns the node's "arrow" child, shown and bouncing
    // on the current node, hidden on the others.
    static engine::Node* Style(engine::Node& item, int index, int current, const std::array<std::string, 3>& images,
                               const Numbers& numbers, engine::Vec3 position, int arrowTween, std::string_view owner);
    // The path grows one node a frame, so a map opens without waiting for all of them: one copy
    // of `item` under `parent`, styled as the next node. False when there is nothing to grow (no
    // parts, or `parent` already holds `count`); true the frame the path becomes complete too.
    using StyleCall = std::function<void(engine::Node* item, int index)>;
    static bool Grow(engine::Node* parent, const engine::Node* item, int count, const StyleCall& style, bool& complete);
    // The arrow's endless bob, one sequence under the tween id `arrowTween` so a restyle never
    // leaves a second one running.
    static void ArrowAnimation(engine::Node* arrow, int arrowTween);
};

}  // namespace game
