/*
 * Connects the card duel to the game at three stages: classes and table rows at install, the
 * button's visibility and tip at the HUD, and the tutorial's operation at the scene. The button
 * opens the duel itself while the guide flag is set, and the point panel afterwards.
 */
#include "events/pushing/PushingModule.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingRegistry.h"
#include "events/pushing/PushingRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideClickTable.h"

namespace game {
namespace {

// The first tap plays the guided duel; after it the button opens the ladder.
void OpenDuel(Interface&, CanvasMgr& mgr) {
    if (RecordOf(Player().PushingData).IsGuide) mgr.ShowPushingPanel();
    else mgr.ShowPushingPointPanel(false);
}

int DuelLevel() {
    const PlayerData& player = Player();
    // A player without a duel record counts as level 0.
    return player.PushingData ? player.PushingData->Level : 0;
}

}  // namespace

void PushingModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PushingRegistry::Register();
        AddRows();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void PushingModule::AddRows() {
    // The duel's button is the bottom zone's PushBtn.
    EventButtonHandlers::Add({.handler = "OnClickedPushingBtn", .path = "Bottom/PushBtn", .open = OpenDuel});
    // Guide step 172 holds back the robot's move until it is tapped. The operation's name must
    // match the one `Connect` sets, or that tap would not start the move.
    GuideClickTable::Add(172, {.kind = GuideClick::Kind::ClosePanel, .name = PushingPanel::kPanel,
                               .operations = {"RobotBeginMove"}});
}

void PushingModule::ConnectInterface(Interface& hud) {
    hud.seams().pushShown = [] { return PushingRules::ButtonShows(DuelLevel(), Player().IsOldPlayer); };
    hud.seams().pushTip = [] { return PushingRules::ButtonTip(DuelLevel(), Player().Level); };
}

void PushingModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(PushingPanel::kPanel, "RobotBeginMove", [](BasePanel& panel) {
        if (auto* duel = dynamic_cast<PushingPanel*>(&panel)) duel->RobotBeginMove();
    });
}

}  // namespace game
