/*
 * Shows the remaining time of the double-diamond offer and sends the player on to the shop.
 * AwakeInit binds the nodes and writes the fixed texts once, and Init starts the countdown, whose
 * ticks reach UpdateCall. Both buttons leave through ClosePanel, which stops the countdown and
 * lets an open shop redraw its diamond packs.
 */
#include "store/StoreDoublePanel.h"

#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "store/StorePanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 473;
constexpr int kDescRow = 474;
constexpr int kBtnRow = 475;
constexpr const char* kName = "StoreDoublePanel";

}  // namespace

const PartTable<StoreDoublePanel>& StoreDoublePanel::Parts() {
    using P = StoreDoublePanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/JumpBtn/BtnText", &P::BtnText, PartKind::Text),
                ButtonPart("bg/JumpBtn", &P::OnClickedJumpBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void StoreDoublePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kBtnRow));
}

void StoreDoublePanel::Init(const std::any&) {
    StartCountDown();
    ShowAni();
}

void StoreDoublePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // The schedule is read only once IsUpdateWholeTime is set; until then the time text keeps its
    // last content.
    if (!director || !director->IsUpdateWholeTime) return;
    NodeLookup::Write(TimeText, UtilTools::TimeCountDown(director->DoubleStoreData->End - StoreUi::Now()));
}

// The countdown stops before the manager check, so it ends even when there is no canvas manager.
// An active StorePanel is refreshed because it may still show the packs as they were.
void StoreDoublePanel::ClosePanel() {
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->RemoveBulletBox(kName);
    if (mgr->IsPanelActive("StorePanel"))
        if (auto* store = dynamic_cast<StorePanel*>(mgr->GetPanel("StorePanel"))) store->DoubleRefresh();
}

void StoreDoublePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void StoreDoublePanel::OnClickedJumpBtn() {
    // Closing comes first, so the announcement is gone before the shop opens.
    OnClickedCloseBtn();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
}

}  // namespace game
