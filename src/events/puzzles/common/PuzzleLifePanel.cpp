#include "events/puzzles/common/PuzzleLifePanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/PuzzleRows.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<PuzzleLifePanel>& PuzzleLifePanel::Parts() {
    using P = PuzzleLifePanel;
    using engine::Text;
    static const PartTable<P> table(
        "PuzzleLifePanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/ConsumeText", &P::ConsumeText, PartKind::Text),
         ComponentPart<Text>("bg/BuyBtn/BuyText", &P::BuyText, PartKind::Text),
         ComponentPart<Text>("bg/GiveupBtn/GiveupText", &P::GiveupText, PartKind::Text),
         ComponentPart<Text>("bg/ContinueBtn/ContinueText", &P::ContinueText, PartKind::Text),
         NodePart("bg/BuyBtn", &P::BuyBtn), NodePart("bg/GiveupBtn", &P::GiveupBtn),
         NodePart("bg/ContinueBtn", &P::ContinueBtn), NodePart("bg/icon", &P::Icon),
         ButtonPart("bg/BuyBtn", &P::OnClickedBuyBtn), ButtonPart("bg/GiveupBtn", &P::OnClickedGiveupBtn),
         ButtonPart<P>("bg/ContinueBtn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PuzzleLifePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    member_ = PuzzleRows::Life(node()->name());
    const CanvasMgr* mgr = canvasMgr();
    Desc = PanelParts::Text(mgr, kDescRow);
    NodeLookup::Write(Desc2Text, PanelParts::Text(mgr, member_ ? member_->recoveryRow : kDesc2Row));
    NodeLookup::Write(Desc3Text, PanelParts::Text(mgr, kDesc3Row));
    NodeLookup::Write(GiveupText, PanelParts::Text(mgr, kGiveupRow));
    NodeLookup::Write(ContinueText, PanelParts::Text(mgr, kContinueRow));
}

void PuzzleLifePanel::Init(const std::any& data) {
    ShowAni();
    StopCountDown();
    const bool* giveUp = std::any_cast<bool>(&data);
    const bool isGiveup = giveUp && *giveUp;
    NodeLookup::Show(BuyBtn, !isGiveup);
    NodeLookup::Show(GiveupBtn, isGiveup);
    NodeLookup::Show(ContinueBtn, isGiveup);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, !isGiveup);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, !isGiveup);
    NodeLookup::Show(CountText ? CountText->node() : nullptr, !isGiveup);
    NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, isGiveup);
    NodeLookup::Show(ConsumeText ? ConsumeText->node() : nullptr, isGiveup);
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, isGiveup ? kGiveupTitleRow : kBuyTitleRow));
    if (isGiveup || !member_) return;
    NodeLookup::Write(BuyText, "<sprite=0> " + std::to_string(member_->price));
    Countdown::StartOn(*this, [this] { Refresh(); });
}

void PuzzleLifePanel::Refresh() {
    if (!member_ || !member_->lives || !member_->recovery) return;
    const int lives = member_->lives();
    NodeLookup::Write(CountText, "x" + std::to_string(lives));
    engine::Node* line = Desc1Text ? Desc1Text->node() : nullptr;
    if (lives >= member_->rule.cap) return NodeLookup::Show(line, false);
    NodeLookup::Show(line, true);
    const int left = member_->recovery() + member_->rule.interval - NetworkMgr::GetTime();
    NodeLookup::Write(Desc1Text, Desc + member_->countdownColour + UtilTools::TimeCountDown(left));
}

void PuzzleLifePanel::StopCountDown() { Countdown::StopOn(*this); }

void PuzzleLifePanel::OnClickedBuyBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!member_ || !mgr) return;
    if (Player().Diamond < member_->price) return mgr->ShowStorePanel(true);
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-member_->price, true);
    else Player().Diamond -= member_->price;
    engine::Node* icon = member_->iconPath.empty() ? Icon : node()->Find(member_->iconPath);
    if (member_->give) member_->give(*mgr, mgr->PrefabSpacePosition(icon ? icon : Icon));
    OnClickedCloseBtn();
}

void PuzzleLifePanel::OnClickedGiveupBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr && member_ && member_->giveUp) member_->giveUp(*mgr);
}

void PuzzleLifePanel::OnClickedCloseBtn() {
    StopCountDown();
    if (const PuzzleLifeExit* exit = PuzzleRows::LifeExit(node()->name()); exit && exit->resume)
        if (CanvasMgr* mgr = canvasMgr()) exit->resume(*mgr);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
