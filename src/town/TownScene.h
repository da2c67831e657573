#pragma once

namespace engine {
class Node;
}

namespace game {

class CameraMgr;
class SceneMgr;

// Builds the town's scene objects under one root named "town": the camera with its drag and
// pinch, the scene manager with its effect layer and outfit button, the buildings and the
// characters, and a canvas for the town's own screen widgets (drawn under the game's UI).
// The director calls Camera() and Scene() at their places in its start-up.
class TownScene {
public:
    static constexpr const char* kRootName = "town";
    static constexpr const char* kCanvasName = "SceneCanvas";

    // Makes the objects (once); returns the root.
    static engine::Node* Build();
    static CameraMgr* Camera();
    static SceneMgr* Scene();
    // The town's screen canvas, or null before Build.
    static engine::Node* Canvas();
};

}  // namespace game
