#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// The arrow flying from the board to its turret slot: one leg per pair of waypoints at 2000
// units a second, its sprite and trail set per leg; the callback runs once, at the end.
class TurretLineAnimation : public engine::Behaviour {
public:
    static constexpr float kSpeed = 2000;
    static constexpr float kTrailScale = 0.4f;
    static constexpr float kTrailPulse = 0.05f;

    struct TrailPlace {
        engine::Vec2 position;
        float angle = 0;
    };
    // The trail's place behind the arrow for a leg of that size (1..3) and direction (1..8).
    static TrailPlace TrailOf(int size, int direction);
    // The trail row of a leg name "colour_size_direction"; -1 when the name does not fit.
    static int TrailRow(const std::string& legName);

    engine::Node* Icon = nullptr;
    engine::Node* Trail = nullptr;
    std::vector<engine::Vec3> PositionList;
    std::vector<std::string> SpriteList;
    int Count = 0;
    int Index = -1;
    std::function<void(int)> Call;

    void Init(std::vector<engine::Vec3> vlist, std::vector<std::string> slist, int index, std::function<void(int)> call);

private:
    void TrailAnimation();
    void StartAnimation();
    void FinishAnimation();
};

}  // namespace game
