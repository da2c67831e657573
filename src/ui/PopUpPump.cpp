#include "ui/PopUpPump.h"

#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
bool PopUpPump::ScreenFree(const CanvasMgr& mgr) {
    if (mgr.IsPlot || mgr.BoardShowing()) return false;
    for (const auto& [name, panel] : mgr.GetAllPanel())
        if (panel->node()->activeInHierarchy()) return false;
    return true;
}

bool PopUpPump::Quiet(const CanvasMgr& mgr) const {
    // A tutorial step waits for its own tap: a pop-up over it would take that tap.
    if (!ScreenFree(mgr) || mgr.GuidePanelStatus() || NodeLookup::IsShown(mgr.TopMask) ||
        engine::EventSystem::Get().AnyPointerDown())
        return false;
    const engine::Node* wipe = mgr.node()->Find("Transition");
    return !wipe || !wipe->activeInHierarchy();
}

void PopUpPump::Update() {
    CanvasMgr* mgr = node()->GetComponent<CanvasMgr>();
    if (!mgr || !Quiet(*mgr)) {
        ranFirst_.clear();
        return;
    }
    const BulletBoxQueue& queue = mgr->bulletBoxes();
    if (queue.Empty()) return;
    const std::string first = queue.Names().front();
    if (first == ranFirst_) return;
    ranFirst_ = first;
    mgr->RemoveBulletBox(CanvasMgr::kNextCall);
}

}  // namespace game
