#pragma once

#include <functional>

#include "engine/Component.h"

namespace game {

// The hold-to-open effect: child 0 always shows, children 1 to the last grow in one after
// another; when the last has grown, DestoryCall runs and the effect destroys itself.
class Appear : public engine::Behaviour {
public:
    static constexpr float kStepTime = 0.25f;
    static constexpr float kGrowthPerStep = 0.05f;

    std::function<void()> DestoryCall;

    void Init();
    void Play(int index);
    void StopAllAni();
    void SetDestoryCall(std::function<void()> call) { DestoryCall = std::move(call); }

private:
    void Finish();
};

}  // namespace game
