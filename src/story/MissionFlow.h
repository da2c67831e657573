#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "story/OrderType.h"

namespace game {

class CanvasMgr;
class GameMgr;
class MissionPlotEdit;
struct MissionInfoExcelItem;

// The director's story road: books a bought mission, plays its begin plot, has the town build
// its item, plays its finish plot and takes the screen out of plot mode. It sits on the
// director's node and keeps the story's state in the director's plot fields.
class MissionFlow : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr int kIntroMission = 6000;
    static constexpr int kFirstMission = 6001;
    static constexpr int kFirstEventPlot = 8000;
    static constexpr int kSeekEnergy = 100;
    static constexpr int kEnergyIcon = 23;

    OrderType PlotExecuteType = OrderType::Begin;

    // Adds the road to the director's node and connects the director, the town and the
    // dialogue panel to it.
    static MissionFlow* Install(GameMgr& director);
    // The road of the scene's director, or null.
    static MissionFlow* Of();

    void MissionPlotBegin(int itemId);
    void MissionCompleteSaveData();
    void PlotInit(Callback call);
    void MissionMissionNext();
    void MissionPlotIng();
    void MissionPlotFinish();
    void MissionPlotComplete();
    void MissionPlotCompleteCall();
    void PlotPlayFinish();
    void TerminationPlot();
    // Remembers the camera's place and size, so a plot may put the view back.
    void SetCameraInfo();

    // The running plot, or null.
    MissionPlotEdit* Plot() const;
    void SetPlot(MissionPlotEdit* plot);
    // The build items that the plot of an id animates.
    static std::vector<int> PlotBuildItems(int itemId);

private:
    GameMgr& Director() const;
    CanvasMgr* Canvas() const;
    const MissionInfoExcelItem* MissionRow(int id) const;
    void StartStep();
    bool PlotsOn() const;
    void DestroyPlot();

    engine::Handle<MissionPlotEdit> plot_;
};

}  // namespace game
