#include "events/puzzles/spot/SpotModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "engine/Log.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "events/puzzles/spot/SpotRows.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

void DrawSeekGoods(SeekGoodsData& fresh, const SeekGoodsInfo&, const EntryRead& e) {
    if (e.services.drawSeekGoods) return e.services.drawSeekGoods(fresh);
    engine::Log::Warning("SeekGoods: no goods draw is installed; the new edition starts with no goods");
    if (e.services.save) e.services.save();
}

}  // namespace

void SpotModule::Install(EventStage& stage) {
    stage.AtInstall(&SpotRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Different), InitialiserRowOf(&EventSchedules::DifferentData, &PlayerData::DifferentData)
            .Kept().Required(2, &DifferentInfo::PriceId)
            .Carry([](const DifferentData& o, DifferentData& f, const EntryRead&) {
                f.PropCount = o.PropCount;
            }));
        InitialiserRows::Add(Id(Activity::SeekGoods), InitialiserRowOf(&EventSchedules::SeekGoodsData, &PlayerData::SeekGoodsData)
            .Kept().Required(2, &SeekGoodsInfo::PriceId)
            .Renew(DrawSeekGoods).RenewalSavesItself());
    });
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
