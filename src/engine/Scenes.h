#pragma once

#include <functional>
#include <memory>

#include "engine/SceneLoad.h"

namespace engine {

// The scene manager. One scene is loaded at a time; a switch destroys every root that is not
// persistent (World::DontDestroyOnLoad) and runs the new scene's builder, which creates its
// roots with Node::Create while the new scene is the world's active one.
class Scenes {
public:
    // A background load is ready the frame after it starts: each frame more is 17 ms more
    // before the game's first frame in the window.
    static constexpr int kDefaultLoadFrames = 1;

    // `prepare`, when given, runs once for each background load of the scene, at the load's
    // first frame: work the build would otherwise do in the frame that switches to it (reading
    // tables), done while the scene before still shows and waits.
    static void Register(int index, std::function<void()> build, std::function<void()> prepare = {});
    // Switches at once. Background loads still waiting are abandoned, so a restart of the
    // loading scene never leaves an old held-back load in front of its new one.
    static void Load(int index);
    // Queues a background load; loads run one after another in the order asked.
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    static int activeIndex();

    // Frames a background load takes to reach 0.9.
    static void SetLoadFrames(int frames);
    static int loadFrames();

    // The Scenes frame stage: posted application messages, then background loads.
    // Installed on first use of either.
    static void InstallStage();
    static void Tick();
    static void Reset();

private:
    static bool Known(int index);
    static void Switch(int index);
    static void AbandonQueued();
};

}  // namespace engine
