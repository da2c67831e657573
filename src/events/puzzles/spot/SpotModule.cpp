#include "events/puzzles/spot/SpotModule.h"

#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "events/puzzles/spot/SpotRows.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void SpotModule::Install(EventStage& stage) {
    stage.AtInstall(&SpotRows::Register);
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void SpotModule::ConnectInterface(Interface& hud) {
    for (const SpotTwin* twin : {&SpotEvent::Different(), &SpotEvent::SeekGoods()})
        hud.seams().events.For(Id(twin->activity)).rewards = [twin] { return SpotEvent::AllRewards(*twin); };
}

void SpotModule::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    const auto second = [](BasePanel& panel) {
        if (auto* map = dynamic_cast<DifferentMapPanel*>(&panel)) map->GuideTwoInit();
    };
    guide.SetPanelOperation(SpotEvent::Different().map, "GuideTwoInit", second);
    guide.SetPanelOperation(SpotEvent::SeekGoods().map, "TwoGuideInit", second);
}

}  // namespace game
