#pragma once

#include <string>

#include "engine/Math.h"
#include "events/common/PuzzleLives.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
class PoolMgr;

// The lives display of a puzzle's panels: the count, the timer to the next life with its
// backdrop, the "add" badge and the invisible button over it, and bought lives flying in to the
// life icon. `lives` and `recovery` are the puzzle's own record fields.
struct PuzzleLifeBar {
    static constexpr int kMaxFlights = 8;
    static constexpr float kFlight = 0.4f;
    static constexpr float kFlightGap = 0.1f;
    static constexpr float kPulse = 0.15f;

    engine::Text* LifeText = nullptr;
    engine::Text* Timer = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* LifeIcon = nullptr;
    float iconScale = 1;
    int* lives = nullptr;
    int* recovery = nullptr;
    LivesRule rule;

    // Runs the lives rule at the game clock and shows the result.
    void UpdateCall() const;
    // Adds `count` lives and flies up to eight icons from `position` (in the reward layer).
    void LifeAnimation(CanvasMgr& mgr, PoolMgr* pool, engine::Vec3 position, int count) const;
    // Icons from the plain icon pool flying from `position` to `target`; `arrived` runs per icon.
    static int FlyIcons(CanvasMgr& mgr, PoolMgr* pool, engine::Vec3 position, engine::Node* target,
                        const std::string& sprite, float scale, int count, engine::Node* pulse, float pulseScale);
    static void IconAnimation(engine::Node* node, float scale);
};

}  // namespace game
