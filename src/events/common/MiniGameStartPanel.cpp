/*
 * Shows one panel in two forms, a start form that opens a mini game and an end form that reports
 * the result and can pay out energy. The texts, hooks and optional nodes come from the game's Row,
 * and IsStrat, set by Init, decides which form the buttons act for. In the end form, claiming
 * leads from RewardInit to OnClickedCloseBtn, which lowers the end flag and saves through EndDone.
 */
#include "events/common/MiniGameStartPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void MiniGameStartPanel::AwakeInit() {
    const engine::Node& root = *node();
    const char* owner = Row().queue;
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", owner);
    Btn = NodeLookup::NodeAt(root, "bg/Btn", owner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", owner);
    // The end nodes are looked up only for games that pay energy, and the same condition guards
    // the count text in Init.
    if (Row().energy) {
        EndObj = NodeLookup::NodeAt(root, "bg/EndObj", owner);
        EndDesc1Text = NodeLookup::TextAt(root, "bg/EndObj/EndDesc1Text", owner);
        EndDesc2Text = NodeLookup::TextAt(root, "bg/EndObj/EndDesc2Text", owner);
        EndCountText = NodeLookup::TextAt(root, "bg/EndObj/EndCountText", owner);
        Icon = NodeLookup::NodeAt(root, "bg/EndObj/Icon", owner);
        NodeLookup::Write(EndDesc1Text, StoreUi::Text(*this, Row().endDesc1));
        NodeLookup::Write(EndDesc2Text, StoreUi::Text(*this, Row().endDesc2));
    }
    if (Row().startHideBtn) HideText = NodeLookup::TextAt(root, "bg/HideBtn/HideText", owner);
    HideBtn = root.Find("bg/HideBtn");
    if (Row().startDesc2) Desc2Text = NodeLookup::TextAt(root, "bg/Desc2Text", owner);
    StoreUi::OnClick(Btn, [this] { OnClickedStartBtn(); });
    StoreUi::OnClick(HideBtn, [this] { OnClickedHideBtn(); });
    if (engine::Node* close = root.Find("bg/CloseBtn")) StoreUi::OnClick(close, [this] { OnClickedCloseBtn(); });
}

void MiniGameStartPanel::Init(const std::any& data) {
    const MiniGameStartRow& row = Row();
    const bool* isStart = std::any_cast<bool>(&data);
    // Only an explicit false selects the end form; empty data or another type makes any_cast
    // return null and gives the start form.
    IsStrat = !isStart || *isStart;
    // The guide waits for ShowAni's callback, and the handle covers a panel destroyed before then.
    const engine::Handle<MiniGameStartPanel> held = handle<MiniGameStartPanel>();
    ShowAni([held] {
        if (MiniGameStartPanel* panel = held.get()) panel->GuideInit();
    });
    NodeLookup::Show(EndObj, !IsStrat);
    if (IsStrat && row.startHideBtn) NodeLookup::Write(HideText, StoreUi::Text(*this, row.startHideBtn));
    // The start form shows this button in each case, the end form only when the row doesn't hide
    // it.
    NodeLookup::Show(HideBtn, IsStrat || !row.endHidesSecond);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, IsStrat);
    if (IsStrat) {
        NodeLookup::Write(TitleText, StoreUi::Text(*this, row.startTitle));
        NodeLookup::Write(BtnText, StoreUi::Text(*this, row.startBtn));
        NodeLookup::Write(DescText, StoreUi::Text(*this, row.startDesc));
        if (row.startDesc2) NodeLookup::Write(Desc2Text, StoreUi::Text(*this, row.startDesc2));
        return;
    }
    // A game without a `complete` hook gets the text for an unfinished end.
    const bool done = row.complete && row.complete();
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row.endTitle));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, row.endBtn));
    NodeLookup::Write(DescText, StoreUi::Text(*this, done ? row.endDoneDesc : row.endOpenDesc));
    if (row.energy) NodeLookup::Write(EndCountText, row.countPrefix + std::to_string(row.energy()));
}

void MiniGameStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(Row().guideStep);
    // The list must be longer than the step: step 5 needs at least six rows. A negative step turns
    // into a huge size_t and is turned away by the same test.
    if (!Row().isGuide || !Row().isGuide() || !mgr || !Btn || mgr->GuideData.List.size() <= step) return;
    GuideItemConfigs& guide = mgr->GuideData.List[step];
    guide.UpTransfrom = Btn->handle();
    guide.FingerPosition = Btn->localPosition();
    mgr->ShowGuidePanel(Row().guideStep, guide);
}

void MiniGameStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // The end form has no game to open: it pays the energy when the game has any, otherwise it
    // just closes. RewardInit closes the panel itself, so neither path continues below.
    if (!IsStrat) return Row().energy ? RewardInit() : OnClickedCloseBtn();
    if (mgr && Row().open) Row().open(*mgr);
    OnClickedCloseBtn();
}

void MiniGameStartPanel::OnClickedHideBtn() {
    // In an end form with energy the second button claims just as the main one does.
    if (IsStrat || !Row().energy) OnClickedCloseBtn();
    else RewardInit();
}

// The energy is credited at once (the flight only shows it) and the end flag goes down with
// it in one save, so neither button nor a second opening pays twice.
void MiniGameStartPanel::RewardInit() {
    const MiniGameStartRow& row = Row();
    // Checked again here because the flag, not the form on screen, says whether the payment is
    // still due.
    if (row.isEnd && row.isEnd()) {
        CommodityItem energy;
        energy.Type = CommodityType::Energy;
        energy.Count = row.energy ? row.energy() : 0;
        UtilTools::getInstance().GetReward(Icon ? Icon->localPosition() : engine::Vec3{}, energy, 0);
        if (row.payOwed) row.payOwed();
    } else {
        engine::Log::Warning(row.queue, ": the end was already paid; nothing more is paid");
    }
    // This close lowers the flag and saves. Both callers get here only in the end form, so the
    // test on IsStrat lets EndDone run after the payment.
    OnClickedCloseBtn();
}

void MiniGameStartPanel::EndDone() const {
    // `isEnd` returns a reference to the stored flag, so the assignment changes the record itself.
    // The hook is called without a null test, so callers must check it first.
    Row().isEnd() = false;
    PlayerDataManager::Save();
}

void MiniGameStartPanel::OnClickedCloseBtn() {
    const MiniGameStartRow& row = Row();
    if (!IsStrat && row.isEnd && row.isEnd()) EndDone();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        // The queue entry stays while the guide is still due and is removed otherwise.
        if (!row.isGuide || !row.isGuide()) mgr->RemoveBulletBox(row.queue);
    }
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
