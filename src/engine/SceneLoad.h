#pragma once

#include <functional>

namespace engine {

// A background load of one scene. Progress rises to 0.9 while the scene loads and stays
// there until activation is allowed; the switch itself happens at the Scenes frame stage.
class SceneLoad {
public:
    using Callback = std::function<void(SceneLoad&)>;

    SceneLoad(int sceneIndex, int frames);

    int sceneIndex() const { return sceneIndex_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the load was dropped (an unknown scene, or a direct load came first).
    bool abandoned() const { return abandoned_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs once, right after the new scene has been built.
    void SetOnCompleted(Callback callback) { onCompleted_ = std::move(callback); }

private:
    friend class Scenes;
    void Advance();
    bool readyToActivate() const { return framesLoaded_ >= frames_ && allowActivation_; }
    void Complete();
    void Abandon() { abandoned_ = true; }

    int sceneIndex_;
    int frames_;
    int framesLoaded_ = 0;
    float progress_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
    bool abandoned_ = false;
    bool prepared_ = false;
    Callback onCompleted_;
};

}  // namespace engine
