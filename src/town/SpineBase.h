#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Wraps the skeleton on its node: starts an animation on track 0 and runs one pending
// completion when an animation completes.
class SpineBase : public engine::Behaviour {
public:
    engine::Handle<engine::SkeletonAnimation> SpineAni;
    std::function<void()> aniComplete;
    bool IsAddComplete = true;

    void AwakeInit();
    void Init();
    void PlayAni(const std::string& name, bool isLoop, std::function<void()> call);
    void SetComplete(std::function<void()> call) { aniComplete = std::move(call); }
    bool IsContainsAnimation(const std::string& name) const;

private:
    void OnPlayAniComplete();
};

}  // namespace game
