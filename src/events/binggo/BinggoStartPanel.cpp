/*
 * Shows the event's pop-up, which leads to the card's panel through its start button. While the
 * tutorial is due, the guide is set up from the callback given to ShowAni and is closed again on
 * either way out.
 */
#include "events/binggo/BinggoStartPanel.h"

#include "core/data/BinggoData.h"
#include "engine/Node.h"
#include "events/binggo/BinggoEvent.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kDescRow = 929;
constexpr int kBtnRow = 11;

}  // namespace

void BinggoStartPanel::AwakeInit() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "BinggoStartPanel";
    DescText = NodeLookup::TextAt(root, "bg/DescText", kOwner);
    Btn = NodeLookup::NodeAt(root, "bg/Btn", kOwner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", kOwner);
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kBtnRow));
    StoreUi::OnClick(Btn, [this] { OnClickedStartBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void BinggoStartPanel::Init(const std::any&) {
    // The callback may come after the panel is gone, so it goes through a handle.
    const engine::Handle<BinggoStartPanel> held = handle<BinggoStartPanel>();
    ShowAni([held] {
        if (BinggoStartPanel* panel = held.get()) panel->GuideInit();
    });
}

void BinggoStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(BinggoEvent::kStartGuideStep);
    // The size check comes before the indexing below; a guide list too short for this step means
    // no guide.
    if (!BinggoEvent::Data().IsGuide || !mgr || !Btn || mgr->GuideData.List.size() <= step) return;
    // A reference: the shared guide row itself is pointed at this panel's button before it is
    // shown.
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.UpTransfrom = Btn->handle();
    row.FingerPosition = Btn->localPosition();
    mgr->ShowGuidePanel(BinggoEvent::kStartGuideStep, row);
}

void BinggoStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->CloseGuidePanel();
        mgr->ShowBinggoPanel();
    }
    // Starting also leaves through the close path, so the queue entry is handled in one place.
    OnClickedCloseBtn();
}

void BinggoStartPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        // While the tutorial is due the queue entry is kept, so closing the pop-up does not use it
        // up.
        if (!BinggoEvent::Data().IsGuide) mgr->RemoveBulletBox(BinggoEvent::kStartPanel);
    }
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
