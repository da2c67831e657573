/*
 * Opens a pass event's start panel, fills it from the copy's row and leads on to the event's
 * board. AwakeInit binds the parts and writes the common texts, then Init picks a mode and starts
 * the animation, whose callback sets up the guide. Two-mode copies show either a start or a
 * complete view, chosen by IsStart, and the main button acts accordingly. On closing, the panel
 * either removes its queue entry or leaves it for the board, depending on the mode and on whether
 * the guide is due.
 */
#include "events/pass_panels/PassStartPanel.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassStartRows.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Subtracted from the button's position: a button at y 100 puts the finger at y 70.
constexpr engine::Vec3 kBelowButton{0, 30, 0};

// A row of 0 or less means the copy has no text for this place, and what is there stays.
void WriteRow(const BasePanel& panel, engine::Text* text, int row) {
    if (row > 0) NodeLookup::Write(text, StoreUi::Text(panel, row));
}

}  // namespace

// bg/StartBtn is listed twice on purpose: once to keep its node for the guide, once to hook up the
// click.
const PartTable<PassStartPanel>& PassStartPanel::Parts() {
    using P = PassStartPanel;
    using engine::Text;
    static const PartTable<P> table(
        "PassStartPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/StartBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/StartBtn", &P::StartBtn),
         ButtonPart<P>("bg/StartBtn", &P::OnClickedStartBtn), ButtonPart<P>("bg/HideBtn", &P::OnClickedHideBtn)});
    return table;
}

void PassStartPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The backdrop's path differs between copies, so it is looked up here and not in the shared
    // table. Binding must come before SetLanguageInit, which writes to the bound texts.
    if (copy_->backdrop) Backdrop = NodeLookup::NodeAt(*node(), copy_->backdrop, node()->name());
    SetLanguageInit();
}

void PassStartPanel::SetLanguageInit() {
    WriteRow(*this, TitleText, copy_->titleRow);
    WriteRow(*this, Desc1Text, copy_->desc1Row);
    WriteRow(*this, Desc2Text, copy_->desc2Row);
    WriteRow(*this, Desc3Text, copy_->desc3Row);
    WriteRow(*this, BtnText, copy_->btnRow);
    // The third description belongs to the complete view, which a one-mode copy does not have.
    if (!copy_->twoModes) NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, false);
}

void PassStartPanel::Init(const std::any& data) {
    const engine::Handle<PassStartPanel> held = handle<PassStartPanel>();
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and the panel then opens in start mode.
    const auto* flag = std::any_cast<bool>(&data);
    IsStart = flag ? *flag : true;
    // The animation may finish after the panel is gone, so the callback holds a handle and checks
    // it instead of capturing `this`.
    ShowAni([held] {
        if (PassStartPanel* panel = held.get()) panel->GuideInit();
    });
    if (!copy_->twoModes) return;
    if (IsStart) ActivityStart();
    else ActivityComplete();
}

// Both views set the visibility of the same four nodes, so either can follow the other without
// leftovers.
void PassStartPanel::ActivityStart() {
    WriteRow(*this, TitleText, copy_->startTitleRow);
    WriteRow(*this, BtnText, copy_->startBtnRow);
    NodeLookup::Show(Backdrop, true);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, true);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, true);
    NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, false);
}

void PassStartPanel::ActivityComplete() {
    WriteRow(*this, TitleText, copy_->completeTitleRow);
    WriteRow(*this, BtnText, copy_->completeBtnRow);
    NodeLookup::Show(Backdrop, copy_->backdropInComplete);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, false);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, false);
    NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, true);
}

bool PassStartPanel::IsGuide() const {
    // The copy's own test, when it has one, overrides the event's record. Without a test, a
    // missing event or a record without the flag means no guide.
    if (copy_->isGuide) return copy_->isGuide();
    if (!event_) return false;
    const PassRecord record = PassEvents::RecordOf(*event_);
    return record.IsGuide && *record.IsGuide;
}

// While the event's first visit is due, the main button is raised above the guide's mask.
void PassStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!IsGuide() || !mgr || !StartBtn) return;
    const auto step = static_cast<size_t>(copy_->guideStep);
    // A list of 3 steps accepts 0 to 2. A negative guideStep turns into a huge unsigned value
    // above and is refused here as well.
    if (mgr->GuideData.List.size() <= step) {
        engine::Log::Error(copy_->name, ": the guide has no step ", copy_->guideStep);
        return;
    }
    // This is a reference into the manager's list, so the changes below stay in GuideData after
    // the call.
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.UpTransfrom = StartBtn->handle();
    // Any other finger setting leaves the position the step already has.
    if (copy_->finger == StartFinger::BelowButton) row.FingerPosition = StartBtn->localPosition() - kBelowButton;
    if (copy_->finger == StartFinger::OnButton) row.FingerPosition = StartBtn->localPosition();
    mgr->ShowGuidePanel(copy_->guideStep, row);
}

void PassStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (copy_->twoModes) {
        mgr->CloseGuidePanel();
        // In the complete view there is no board to open, so the button just leaves, and the entry
        // is removed on the way.
        if (!IsStart) return OnClickedHideBtn();
        // The entry stays queued until the board's close removes it.
        (mgr->*copy_->openBoard)();
        // The base close is called directly because this class's own override would remove the
        // entry.
        return BasePanel::OnClickedCloseBtn();
    }
    // OnClickedCloseBtn asks IsGuide whether to keep the entry, so this order also decides whether
    // that is read before or after the board opens.
    if (copy_->closesBeforeBoard) OnClickedCloseBtn();
    mgr->CloseGuidePanel();
    (mgr->*copy_->openBoard)();
    if (!copy_->closesBeforeBoard) OnClickedCloseBtn();
}

void PassStartPanel::OnClickedHideBtn() { OnClickedCloseBtn(); }

// Left any way but the main button, a two-mode copy takes its entry with it, else the queue
// would open it again. One-mode copies keep theirs while the tutorial is due: the board's close
// removes it.
void PassStartPanel::OnClickedCloseBtn() {
    if (copy_->twoModes || !IsGuide()) RemoveEntry();
    BasePanel::OnClickedCloseBtn();
}

void PassStartPanel::RemoveEntry() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(copy_->name);
}

}  // namespace game
