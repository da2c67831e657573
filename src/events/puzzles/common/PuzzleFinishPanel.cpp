#include "events/puzzles/common/PuzzleFinishPanel.h"

#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/PuzzleRows.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<PuzzleFinishPanel>& PuzzleFinishPanel::Parts() {
    using P = PuzzleFinishPanel;
    using engine::Text;
    static const PartTable<P> table(
        "PuzzleFinishPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/BlueBtn/BlueText", &P::BlueText, PartKind::Text),
         ComponentPart<Text>("bg/GreenBtn/GreenText", &P::GreenText, PartKind::Text),
         NodePart("bg/BlueBtn", &P::BlueBtn), NodePart("bg/GreenBtn", &P::GreenBtn),
         ButtonPart("bg/BlueBtn", &P::OnClickedVideoBtn), ButtonPart("bg/GreenBtn", &P::OnClickedRevertBtn),
         ButtonPart("bg/HideBtn", &P::OnClickedHideBtn)});
    return table;
}

void PuzzleFinishPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    member_ = PuzzleRows::Finish(node()->name());
    SetLanguageInit();
}

void PuzzleFinishPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    const bool sprite = !member_ || member_->videoSprite;
    NodeLookup::Write(BlueText, (sprite ? "<sprite=0>" : "") + PanelParts::Text(mgr, member_ ? member_->videoRow : kVideoRow));
}

void PuzzleFinishPanel::Init(const std::any& data) {
    ShowAni();
    const bool* mode = std::any_cast<bool>(&data);
    IsFinish = !mode || *mode;
    // Opened with a type: the level's time ran out in the event of that type, which may go on.
    if (const int* type = std::any_cast<int>(&data)) {
        IsFinish = false;
        if (const PuzzleFinishRow* row = PuzzleRows::Finish(node()->name(), *type); row && row != member_) {
            member_ = row;
            SetLanguageInit();
        }
    }
    const CanvasMgr* mgr = canvasMgr();
    const int finalButton = member_ ? member_->finalButtonRow : kFinalButtonRow;
    const int continueDesc = member_ ? member_->continueDescRow : kContinueDescRow;
    const bool diamonds = !member_ || member_->diamondContinue;
    NodeLookup::Write(GreenText, PanelParts::Text(mgr, IsFinish || !diamonds ? finalButton : kContinueButtonRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, IsFinish ? kFinalDescRow : continueDesc));
    NodeLookup::Show(BlueBtn, !IsFinish);
    if (GreenBtn) {
        engine::Vec2 at = GreenBtn->anchoredPosition();
        at.x = IsFinish ? 0 : kContinueX;
        GreenBtn->SetAnchoredPosition(at);
    }
}

void PuzzleFinishPanel::OnClickedVideoBtn() {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || !member_) return;
    if (IsFinish && member_->videoFinal) return OnClickedRevertBtn();
    const engine::Handle<PuzzleFinishPanel> self = handle<PuzzleFinishPanel>();
    bridge->ShowVideo(
        [self] {
            PuzzleFinishPanel* panel = self.get();
            CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
            if (!mgr || !panel->member_) return;
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(panel->member_->videoCode);
            if (panel->member_->revive) panel->member_->revive(*mgr);
            panel->Close();
        },
        nullptr);
}

void PuzzleFinishPanel::OnClickedRevertBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !member_) return;
    if (IsFinish || !member_->diamondContinue) {
        if (member_->finalAction) member_->finalAction(*mgr);
        return Close();
    }
    if (Player().Diamond < kPrice) return mgr->ShowStorePanel(true);
    if (!member_->diamondCode.empty())
        if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(member_->diamondCode);
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-kPrice, true);
    else Player().Diamond -= kPrice;
    if (member_->revive) member_->revive(*mgr);
    Close();
}

void PuzzleFinishPanel::OnClickedHideBtn() {
    CanvasMgr* mgr = canvasMgr();
    Close();
    if (mgr && member_ && member_->giveUp) member_->giveUp(*mgr);
}

void PuzzleFinishPanel::Close() { BasePanel::OnClickedCloseBtn(); }

}  // namespace game
