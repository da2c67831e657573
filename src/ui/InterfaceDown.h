#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The bundle-download widget of the HUD and its copy in the town: the current file's
// progress, the download speed and how many bundles are done. It writes what it is given to
// both copies and decides nothing itself; while shown it follows the server client's progress.
class InterfaceDown : public Singleton<InterfaceDown> {
public:
    static constexpr const char* kPrefab = "prefab/InterfaceDown";
    static constexpr const char* kScenePrefab = "prefab/SceneDown";
    // Builds the widget under the HUD node, hidden; null (with a log line) without its asset.
    static InterfaceDown* Create(engine::Node* hud);
    // The parts of the widget and of its town copy.
    static const PartTable<InterfaceDown>& Parts();
    static const PartTable<InterfaceDown>& SceneParts();

    engine::Handle<engine::Text> ProgressText;
    engine::Handle<engine::Text> SpeedText;
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Text> SceneProgressText;
    engine::Handle<engine::Text> SceneSpeedText;
    engine::Handle<engine::Text> SceneCountText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> SceneIcon;
    engine::NodeHandle SceneDown;

    void Awake() override;
    void Update() override;

    // Builds the town copy under `town`, showing what the HUD widget shows.
    void AttachSceneDown(engine::Node* town);

    void SetStatus(bool status);
    bool IsShown() const;
    void UpdateProgress(float value);
    void UpdateSpeed(const std::string& str);
    void UpdateCount(int value);

    // floor(value × 100) + "%"; a value that is not a number reads as 0.
    static std::string PercentText(float value);
    // value + "/" + the bundle count.
    static std::string CountOf(int value);

private:
    void FollowDownload();

    float shownFraction_ = 0;  // last taken from the server client; a value written by hand stays until it moves
};

}  // namespace game
