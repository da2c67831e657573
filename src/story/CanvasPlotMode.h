#pragma once

#include <functional>

namespace game {

class CanvasMgr;
class MissionEditPanel;

// The panel manager's side of a story: putting the screen into plot mode and out again, and
// reaching the plot overlay. A view over the panel manager, made where it is needed; it keeps
// no state of its own, so the panel manager stays the one owner of the panels.
class CanvasPlotMode {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kEditPanel = "MissionEditPanel";
    static constexpr const char* kSeekPanel = "SeekPanel";
    static constexpr int kExpFlightLevel = 2;

    explicit CanvasPlotMode(CanvasMgr& mgr) : mgr_(mgr) {}
    // The game scene's panel manager, through the director; null when there is none.
    static CanvasMgr* SceneCanvas();

    void MissionBegin() const;
    void PlotPlayBegin() const;
    void PlotPlayFinish(bool state, int itemId) const;
    void ClosePhotoPanel() const;
    void CloseDialoguePanel() const;
    void SetMissionEditPanelMaskStatus(bool status) const;
    void CloseMissionEditPanel() const;
    void DisplayissionEditPanel() const;
    // The overlay's fade to black; without a cached overlay `call` does not run.
    void ShowMissionEditBlack(Callback call) const;
    void ShowMissionEditJump(bool state) const;
    bool MissionEditPanelStatus() const;
    bool MissionEdidPanelAndGuidePanelStatus() const;

    // Openers.
    void ShowMissionEditPanel(int itemId, Callback call) const;
    // The hidden-object scene of a mission; `call` runs once when it closes.
    void ShowSeekPanel(int itemId, Callback call) const;

    MissionEditPanel* EditPanel() const;

private:
    void MissionEndByItem(int itemId) const;
    CanvasMgr& mgr_;
};

}  // namespace game
