#include "ui/PopUpPump.h"

#include <vector>

#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace game {

PopUpPump* PopUpPump::Of(const CanvasMgr& mgr) { return mgr.node() ? mgr.node()->GetComponent<PopUpPump>() : nullptr; }

PopUpPump::SetUp::SetUp(const CanvasMgr* mgr) {
    PopUpPump* pump = mgr ? Of(*mgr) : nullptr;
    if (!pump) return;
    pump->settingUp_ = true;
    pump_ = pump->handle<PopUpPump>();
}

PopUpPump::SetUp::~SetUp() {
    if (PopUpPump* pump = pump_.get()) pump->settingUp_ = false;
}

bool PopUpPump::CoveredBesides(const CanvasMgr& mgr, const std::string& closing) {
    if (mgr.IsPlot || mgr.BoardShowing() || mgr.GuidePanelStatus()) return true;
    // A mission's reward ends its story: its stars and the level-up they earn come first.
    if (const auto* flights = mgr.node()->GetComponent<RewardFlights>(); flights && flights->ExpUnderWay()) return true;
    for (const auto& [name, panel] : mgr.GetAllPanel())
        if (name != closing && panel->node()->activeInHierarchy()) return true;
    return false;
}

bool PopUpPump::MayOpen(const CanvasMgr& mgr, const std::string& closing) const {
    if (settingUp_) {
        const std::vector<std::string> names = mgr.bulletBoxes().Names();
        if (names.empty() || names.front() != kStartNotice) return false;
    }
    return opened_ < allowed_ && !CoveredBesides(mgr, closing);
}

bool PopUpPump::Quiet(const CanvasMgr& mgr) {
    if (CoveredBesides(mgr, "") || mgr.CheckCheckerboardPanelStatus) return false;
    if (NodeLookup::IsShown(mgr.TopMask) || NodeLookup::IsShown(mgr.SpecityTopMask)) return false;
    const engine::Node* wipe = mgr.node()->Find("Transition");
    // A press under way is the player's: a pop-up opening now would take its release.
    return (!wipe || !wipe->activeInHierarchy()) && !engine::EventSystem::Get().AnyPointerDown();
}

bool PopUpPump::Due(const CanvasMgr& mgr) const {
    const engine::Node* wipe = mgr.node()->Find("Transition");
    if (wipe && wipe->activeInHierarchy()) return true;
    const BulletBoxQueue& queue = mgr.bulletBoxes();
    const BulletBoxQueue::Callback* call = queue.FirstCallback();
    return call && *call && queue.Names().front() != ranFirst_ && !mgr.CheckCheckerboardPanelStatus && MayOpen(mgr, "");
}

void PopUpPump::Ran(const std::string& name, int shown) {
    ranFirst_ = name;
    if (shown > 0) ++opened_;
}

void PopUpPump::Left(const std::string& name) {
    if (name == ranFirst_) ranFirst_.clear();
}

void PopUpPump::Shown(const std::string& panel, bool byPopUp) {
    if (byPopUp) popUpPanels_.insert(panel);
    else popUpPanels_.erase(panel);
}

// An entry that ran stays run until it leaves the queue: its panel may still be on the way
// (after a server answer), and a second run would open it twice.
void PopUpPump::Closing(const std::string& panel) {
    if (popUpPanels_.count(panel)) return;
    opened_ = 0;
    allowed_ = kAfterEachStep;
}

void PopUpPump::Asked() {
    opened_ = 0;
    allowed_ = kAfterEachStep;
}

void PopUpPump::Update() {
    CanvasMgr* mgr = node()->GetComponent<CanvasMgr>();
    sinceChecks_ += engine::Time::unscaledDeltaTime();
    if (!mgr || !Quiet(*mgr)) return;
    const BulletBoxQueue& queue = mgr->bulletBoxes();
    if (queue.Empty()) {
        if (sinceChecks_ < kCheckSeconds) return;
        sinceChecks_ = 0;
        return mgr->CheckPanelStatus("");
    }
    // The first entry runs once: one that showed nothing waits for the board's close or its
    // own panel.
    const std::string first = queue.Names().front();
    if (first == ranFirst_ || !MayOpen(*mgr, "")) return;
    ranFirst_ = first;
    mgr->RemoveBulletBox(CanvasMgr::kNextCall);
}

}  // namespace game
