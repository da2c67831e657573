#pragma once

#include <vector>

#include "core/data/CharacterType.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"
#include "town/MissionRepairData.h"

namespace game {

class BuildMgr;
class PlotMask;
template <class Owner>
class PartTable;
struct PlotCreateGoodConfig;

// The town scene's objects: the buildings, the effect layer, the sea, the plot mask, the
// plot's repair markers and decorations, the outfit button over a tapped character and the
// sign-in board.
class SceneMgr : public Singleton<SceneMgr> {
public:
    // The town's buttons under the scene manager's node (the outfit button, the sign-in board).
    static const PartTable<SceneMgr>& Parts();

    static constexpr float kReplacementRise = 3.5f;
    static constexpr float kReplacementZ = -9;
    static constexpr float kReplacementTime = 2;
    static constexpr int kSignLevel = 5;
    static constexpr int kSignToastRow = 991;

    engine::Handle<BuildMgr> Build;
    engine::NodeHandle EffectParent;
    const PlotCreateGoodConfig* BuildData = nullptr;
    bool IsPlot = false;
    engine::NodeHandle Replacement;
    engine::NodeHandle Temporary;
    engine::NodeHandle CatchGoose;
    engine::Handle<game::PlotMask> PlotMask;
    std::vector<engine::NodeHandle> RepairList;
    std::vector<engine::NodeHandle> CreateList;
    CharacterType RoleType = CharacterType::Queen;
    void Awake() override;

    void Init();
    void CreateSea();
    void PlotMaskInit();
    void SetPlotMask(bool state);
    game::PlotMask* GetPlotMask();
    void CreateRepair(const std::vector<MissionRepairData>& list);
    void DeleteRepair();
    void CreateBuildInit(int id);
    void ClearBuild();
    void PlotPlayBegin(int itemId);
    void PlotPlayFinish(bool state, int itemId);
    void ShowReplacement(CharacterType type, engine::Vec3 position);
    void HideReplacement();
    void OnClickedReplacementBtn() const;
    void OnClickedSignBtn() const;
    void SetCatchGooseStatus(bool status);
    void CreateSonw() {}

private:
    game::PlotMask* MakePlotMask();
};

}  // namespace game
