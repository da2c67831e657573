/*
 * Turns top bar clicks into calls on the canvas manager, which opens the panels. The handlers keep
 * no state and fetch the manager from the HUD on each click, so a click without a manager does
 * nothing. The expand button and the Facebook button do not need it: one plays a HUD animation,
 * the other goes to the platform layer.
 */
#include "hud/HudButtons.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "hud/Interface.h"
#include "hud/account/AccountOpeners.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/EventBoards.h"

namespace game {
namespace {


}  // namespace

// For panels that need nothing but their name; the others have a call of their own on the manager.
void HudButtons::Show(Interface& hud, const char* panel) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowPlainPanel(panel);
}


void HudButtons::OnClickedAddEnergyBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowNotEnoughEnergyPanel();
}

void HudButtons::OnClickedAddDiamondBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowStorePanel(true);
}

void HudButtons::OnClickedLevelUpBtn(Interface& hud) {
    // The level panel is handed the bar's fill, worked out from the player's Exp at the moment of
    // the click.
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowLevelPanel(hud.levelBar().Fill(Player().Exp));
}

void HudButtons::OnClickedAliceEnergyBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowAliceEnergyPanel();
}

void HudButtons::OnClickedShopBtn(Interface& hud) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    // The guide closes before either shop opens, and the plain store is the fallback when
    // OpenStore returns false.
    mgr->CloseGuidePanel();
    // An event board with a shop of its own opens that shop.
    if (!EventBoards::OpenStore(*mgr)) mgr->ShowStorePanel(false);
}

void HudButtons::OnClickedUpDownBtn(Interface& hud) {
    // The direction comes from the motion's current state, so one button serves both ways.
    if (hud.motion().IsExpand) hud.RecoverAnimation();
    else hud.ExpandAnimation();
}

void HudButtons::OnClickedSettingBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowSettingPanel();
}

void HudButtons::OnClickedMailBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) AccountOpeners::ShowMailPanel(*mgr);
}

void HudButtons::OnClickedRankBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) AccountOpeners::ShowWorldRankPanel(*mgr);
}
void HudButtons::OnClickedAtlasBtn(Interface& hud) { Show(hud, "AtlasPanel"); }

void HudButtons::OnClickedMissionBtn(Interface& hud) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    // With a MaxMissionId of 100, mission 99 opens the panel and 100 goes to the hook; if that is
    // empty, the click does nothing.
    if (RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId) mgr->ShowMissionPanel();
    else if (const auto& next = hud.seams().afterLastMission) next(*mgr);
}

void HudButtons::OnClickedPlayBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowCheckerboardPanel("");
}

void HudButtons::OnClickedSpecialBtn(Interface& hud) { Show(hud, "SpecialPanel"); }
void HudButtons::OnClickedNoviceBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowNovicePanel();
}

void HudButtons::OnClickedDayPickBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowDayPickPanel();
}

void HudButtons::OnClickedLimitedPickBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowLimitedPickPanel();
}

void HudButtons::OnClickedStrengthBtn(Interface& hud) {
    if (CanvasMgr* mgr = hud.canvasMgr()) mgr->ShowStrengthPackPanel();
}

void HudButtons::OnClickedFbBtn(Interface&) {
    // The visit is recorded before the jump hands over to the platform.
    RecordOf(Player().OperateData).firstEventFb = true;
    PlatfromMgr::getInstance()->JumpFb();
}

}  // namespace game
