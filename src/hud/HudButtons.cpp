#include "hud/HudButtons.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kAlbumLockedRow = 551;

}  // namespace

void HudButtons::Show(Interface& hud, const char* panel) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowPlainPanel(panel);
}

void HudButtons::NotYet(const char* what) { engine::Log::Info("Interface: ", what, " is not built yet"); }

void HudButtons::OnClickedAddEnergyBtn(Interface& hud) { Show(hud, "NotEnoughEnergyPanel"); }

void HudButtons::OnClickedAddDiamondBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowStorePanel(true);
}

void HudButtons::OnClickedLevelUpBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowLevelPanel(hud.levelBar().Fill(Player().Exp));
}

void HudButtons::OnClickedAliceEnergyBtn(Interface&) { NotYet("the event energy pack panel"); }

void HudButtons::OnClickedShopBtn(Interface& hud) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    if (mgr->IsPanelActive("WizardPanel")) NotYet("the Wizard store");
    else if (mgr->IsPanelActive("EasterPanel")) NotYet("the Easter store");
    else mgr->ShowStorePanel(false);
}

void HudButtons::OnClickedUpDownBtn(Interface& hud) {
    if (hud.motion().IsExpand) hud.RecoverAnimation();
    else hud.ExpandAnimation();
}

void HudButtons::OnClickedSettingBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowSettingPanel();
}

void HudButtons::OnClickedMailBtn(Interface&) { NotYet("the mail panel"); }
void HudButtons::OnClickedRankBtn(Interface&) { NotYet("the world ranking panel"); }
void HudButtons::OnClickedAtlasBtn(Interface& hud) { Show(hud, "AtlasPanel"); }

void HudButtons::OnClickedIllustratedBtn(Interface& hud) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    if (Player().Level < ConfigMgr::IllustratedUnlockLevel) {
        mgr->ShowText(kAlbumLockedRow);
        return;
    }
    mgr->CloseGuidePanel();
    NotYet("the card album");
}

void HudButtons::OnClickedMissionBtn(Interface& hud) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    if (RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId) mgr->ShowMissionPanel();
    else NotYet("the Peak start panel");
}

void HudButtons::OnClickedPlayBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowCheckerboardPanel("");
}

void HudButtons::OnClickedSpecialBtn(Interface& hud) { Show(hud, "SpecialPanel"); }
void HudButtons::OnClickedNoviceBtn(Interface& hud) { Show(hud, "NovicePanel"); }

void HudButtons::OnClickedDayPickBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowDayPickPanel();
}

void HudButtons::OnClickedLimitedPickBtn(Interface&) { NotYet("the limited pack panel"); }
void HudButtons::OnClickedStrengthBtn(Interface& hud) { Show(hud, "StrengthPackPanel"); }
void HudButtons::OnClickedPiggyDiamondBtn(Interface&) { NotYet("the diamond piggy bank panel"); }

void HudButtons::OnClickedFeierPassBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->CloseGuidePanel();
    NotYet("the season pass panel");
}

void HudButtons::OnClickedAnnaPickBtn(Interface&) { NotYet("the Anna pack panel"); }

void HudButtons::OnClickedFbBtn(Interface&) {
    RecordOf(Player().OperateData).firstEventFb = true;
    PlatfromMgr::getInstance()->JumpFb();
}

}  // namespace game
