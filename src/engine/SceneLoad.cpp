#include "engine/SceneLoad.h"

#include <algorithm>

#include "engine/SafeCall.h"

namespace engine {

namespace {
constexpr float kHeldProgress = 0.9f;
}

SceneLoad::SceneLoad(int sceneIndex, int frames) : sceneIndex_(sceneIndex), frames_(std::max(1, frames)) {}

void SceneLoad::Advance() {
    if (done_ || abandoned_) return;
    framesLoaded_ = std::min(frames_, framesLoaded_ + 1);
    // Divided first, so the last frame gives exactly 0.9f: callers compare with it.
    progress_ = kHeldProgress * (static_cast<float>(framesLoaded_) / static_cast<float>(frames_));
}

void SceneLoad::Complete() {
    progress_ = 1;
    done_ = true;
    if (onCompleted_) SafeCall("scene load completed", [&] { onCompleted_(*this); });
}

}  // namespace engine
