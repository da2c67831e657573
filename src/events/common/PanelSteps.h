#pragma once

#include <initializer_list>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

namespace game {

// Tutorial step `step` with `button` lifted above the overlay and the finger `fingerBelow`
// units under it.
inline void ShowLiftedStep(CanvasMgr& mgr, int step, engine::Node& button, float fingerBelow) {
    if (step < 0 || mgr.GuideData.List.size() <= static_cast<size_t>(step)) return;
    GuideItemConfigs& row = mgr.GuideData.List[static_cast<size_t>(step)];
    row.UpTransfrom = button.handle();
    const engine::Vec3 at = button.localPosition();
    row.FingerPosition = {at.x, at.y - fingerBelow, 0};
    mgr.ShowGuidePanel(step, row);
}

// A closing panel takes its own tutorial step with it: left up, the step would catch the next
// tap meant for whatever is under it.
inline void CloseOwnSteps(CanvasMgr& mgr, std::initializer_list<int> steps) {
    const GuidePanel* guide = mgr.GuidePanelStatus() ? mgr.GetGuidePanel() : nullptr;
    if (!guide || !guide->Data) return;
    for (const int step : steps)
        if (guide->Data->Index == step) return mgr.CloseGuidePanel();
}

// An event panel's play button: the panel closes and leads to the main board, opening it when
// it is not showing, else running the board's own guide step for the event.
inline void CloseToBoard(BasePanel& panel, CanvasMgr& mgr, const std::string& opener, void (BoardGuide::*guideStep)()) {
    mgr.CloseGuidePanel();
    const bool boardShows = mgr.IsCheckerboardPanelStatus();
    panel.OnClickedCloseBtn();
    if (!boardShows) return mgr.ShowCheckerboardPanel(opener);
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    if (BoardGuide* guide = board ? BoardGuide::Of(*board) : nullptr) (guide->*guideStep)();
}

}  // namespace game
