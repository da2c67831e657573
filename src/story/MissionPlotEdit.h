#pragma once

#include <functional>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "story/PlotEdit.h"
#include "town/MissionRoleData.h"

namespace game {

class CanvasMgr;
class MissionFlow;

// A plot: the cast's start poses and the steps played before and after a mission's build.
// The runner plays one list step by step: stage first (music, goods, mask, camera), then an
// optional wait under the top mask, then every action of the step at once; the action marked
// to call moves the plot on, 0.1 s later, to the next step.
class MissionPlotEdit : public engine::Behaviour {
public:
    using StepCall = std::function<void(bool)>;
    static constexpr float kNextDelay = 0.1f;

    std::vector<MissionRoleData> CharacterData;
    std::vector<PlotEdit> Begin;
    std::vector<PlotEdit> Finish;
    int Count = 0;
    CharacterType TargetCamera = CharacterType::None;
    engine::Vec3 TargetCameraPosition{};
    float TargetCameraOrthographicSize = 0;
    bool IsDay = false;

    // What a plot asset's entry holds.
    template <class V>
    void Fields(V& v) {
        v("CharacterData", CharacterData);
        v("Begin", Begin);
        v("Finish", Finish);
    }

    void BeginInit();
    void FinishInit(bool isPlot);
    void BeginPlot(bool isCamera) { RunList(Begin, isCamera); }
    void FinishPlot(bool isCamera) { RunList(Finish, isCamera); }
    void NextBehavior(bool isNext);
    void ContinuePlot(const PlotEdit& info);
    void PlayMusicInit(const std::vector<std::string>& list, const std::vector<int>& clist) const;
    void StopMusicInit(const std::vector<std::string>& list) const;
    void CreateBuildInit(int itemId) const;
    void MaskInit(const PlotMaskEdit& info);
    void CameraInit(const PlotCameraEdit& info, bool isNext);
    void BubbleInit(const std::vector<PlotBubbleEdit>& list);
    void WalkInit(const std::vector<PlotWalkEdit>& list);
    void CharacterInit(const std::vector<PlotCharacterAnimationEdit>& list);
    void BuildInit(const std::vector<PlotBuildAnimationEdit>& list);
    void DialogueInit(const std::vector<PlotDialogueEdit>& list);
    void PhotoInit(const PlotPhotoEdit& info);
    void RepairInit(const MissionRepairListData& info);
    void BlackInit();
    void ClearBuild() const;
    void OnClickedStartBtn();
    // Drops the runner's pending steps and reports: the story has left this list.
    void Stop();

private:
    void RunList(const std::vector<PlotEdit>& list, bool isCamera);
    void StartStep(const PlotEdit& info);
    void EndList();
    // The report of the running step's actions: the first true moves the plot on once.
    StepCall Report();
    void Reported(int step);
    void MoveCamera(engine::Vec3 to, float size, float time, bool isNext, CharacterType follow);
    MissionFlow* Flow() const;
    CanvasMgr* Canvas() const;

    int step_ = 0;          // changes with every step the runner begins
    bool counted_ = false;  // the runner has counted the running step
    bool reported_ = false; // the running step has moved the plot on
};

}  // namespace game
