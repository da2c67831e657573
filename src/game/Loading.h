#pragma once

#include <memory>
#include <string>

#include "core/ExcelDataBase.h"
#include "core/LanguageExcelItem.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneLoad.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class LoadingFailPanel;
class LoadingNetworkErrorPanel;

// The loading scene's controller: progress, tips, the start-up requests and the hand-over to
// the game scene, which may activate only once the scene and the requests are far enough.
class Loading : public engine::Behaviour {
public:
    static const PartTable<Loading>& Parts();

    engine::Node* Icon = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* VersionText = nullptr;
    engine::Text* IdText = nullptr;
    engine::Text* IllustrateText = nullptr;
    ExcelDataBase<LanguageExcelItem> LanguageData;
    LoadingNetworkErrorPanel* Panel = nullptr;
    LoadingFailPanel* FailPanel = nullptr;
    std::shared_ptr<engine::SceneLoad> operation;
    float NetWorkProgress = 0;
    float SceneProgress = 0;
    float TimeProgress = 0;
    bool IsUpdate = false;

    // Scene 0: the canvas and the loading panel asset with its controller and dialogs.
    static void BuildScene();

    void Awake() override;
    void Start() override;
    void Update() override;
    // The game scene loads its own language table while this scene's objects wait for the
    // end of the frame; the rows go at once, so the two copies never overlap.
    void OnDestroy() override;

    std::string BackLanuageText(int itemId) const;
    void UpdateCall();
    void DownStatusInit();
    void IllustrateAnimation();
    void ShowErrorPanel();
    void ShowFailPanel();
    void Jump();

private:
    void Init();
    void NetworkInit();
    void NetworkConfigInit();
    void AddNetworkProgress() { NetWorkProgress += 0.21f; }
    void ShowProgress();
    void HandOver();
    void StopWatchdog();
    engine::Routine Watchdog();
    engine::Routine LoadGameScene();

    engine::RoutineHandle watchdog_;
};

}  // namespace game
