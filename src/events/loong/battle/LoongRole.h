#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// The player's character near the end of the path: it walks on, ten points at a time, as
// the dragon's head comes close, and at the end steps off the path to a last stop. Its
// places are the battle panel's fields, which this keeps.
class LoongRole : public engine::Behaviour {
public:
    static constexpr float kSpeed = 90;
    static constexpr float kScale = 0.6f;
    static constexpr engine::Vec3 kOffset{4, -14, 0};
    static constexpr float kLastStopAhead = 81;
    static constexpr float kLastStopBelow = 55;

    struct Places {
        int* RoleIndex = nullptr;
        int* TargetRoleIndex = nullptr;
        std::string* RoleAnimationName = nullptr;
    };

    void Bind(Places places, std::vector<engine::Vec3> path);
    void FirstRoleAnimation();
    void CheckRoleDistance(int index);
    void RoleAnimation();
    void RoleAnimationFinish(engine::Vec3 p);
    void PlayRoleAnimation(const std::string& name, bool loop);
    engine::Vec3 LastStop() const;

private:
    engine::Vec3 Point(int index) const;
    void Face(float x);
    void WalkTo(engine::Vec3 stop, bool last);

    Places places_;
    std::vector<engine::Vec3> path_;
    engine::SkeletonAnimation* skeleton_ = nullptr;
};

}  // namespace game
