/*
 * Plugs both spot events into the event framework. Install hands the stage its callbacks: shared
 * table rows and record initialisers at install, the top bar's reward lists at the HUD step, the
 * maps' guide operations at the scene step and a daily reset. The callbacks look the player's
 * record up when they run and do not keep it. The goods draw is published as a service part in
 * Install and fetched again by DrawSeekGoods when a new edition's record is made.
 */
#include "events/puzzles/spot/SpotModule.h"

#include <any>
#include <vector>

#include "core/Activity.h"
#include "core/EventServices.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "events/puzzles/spot/SpotRows.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideClickTable.h"

namespace game {
namespace {

// The step on each twin's map whose button runs the map's second guide step, and that
// operation's name as the overlay keys it.
struct MapGuide {
    // A function pointer, not a reference, so that the table below can be constexpr while the twin
    // itself is built at its first use.
    const SpotTwin& (*twin)();
    int step;
    const char* operation;
};
// The steps are written out here because they are not read from the twin's mapGuideStep: Different
// has 66 here and 67 there, SeekGoods has 85 in both.
constexpr MapGuide kMapGuides[] = {{&SpotEvent::Different, 66, "GuideTwoInit"}, {&SpotEvent::SeekGoods, 85, "TwoGuideInit"}};

// Takes the record's member pointer as a template argument, so each twin gets a plain function
// that fits the row's claimed field. The list is returned by reference, without a copy.
template <auto Member>
const std::vector<int>& Claimed(PlayerData& player) {
    return RecordOf(player.*Member).GetList;
}

// Their rows in the shared tables: the top bar's, their buttons' and the tutorial's. Both wait
// for the start-up bundles; the end offers the stages reached and not yet claimed, and the
// finish-list key "ActivityRewardPanel" is shared by the two, so each names its own.
void AddRows() {
    // setUp keeps each twin's slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Different), .name = "Different", .setUp = 160,
                     .schedule = WindowOf<&EventSchedules::DifferentData>, .record = FlagsOf<&PlayerData::DifferentData>,
                     .startPopUp = {"DifferentMapPanel", "DifferentMapPanel"},
                     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "DifferentActivityRewardPanel"},
                     .wait = Wait::Bundles, .progress = ProgressOf<&PlayerData::DifferentData, &DifferentData::Level>,
                     .claimed = Claimed<&PlayerData::DifferentData>});
    // Unlike the row above, this one sets no startPopUp and keeps the field's default.
    EventRules::Add({.activity = Id(Activity::SeekGoods), .name = "SeekGoods", .setUp = 180,
                     .schedule = WindowOf<&EventSchedules::SeekGoodsData>, .record = FlagsOf<&PlayerData::SeekGoodsData>,
                     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "SeekGoodsActivityRewardPanel"},
                     .wait = Wait::Bundles, .progress = ProgressOf<&PlayerData::SeekGoodsData, &SeekGoodsData::Level>,
                     .claimed = Claimed<&PlayerData::SeekGoodsData>});
    EventButtonHandlers::Add({.handler = "OnClickedDifferentBtn", .activity = Id(Activity::Different),
                              .open = OpenPanel<&CanvasMgr::ShowDifferentMapPanel>});
    // Only this button sets guideFirst; the other row leaves it at its default.
    EventButtonHandlers::Add({.handler = "OnClickedSeekGoodsBtn", .activity = Id(Activity::SeekGoods), .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowSeekGoodsMapPanel>});
    // The panel and operation names added here must be the ones Connect registers. Both loops read
    // kMapGuides, so a changed entry stays in step on both sides.
    for (const MapGuide& guide : kMapGuides) GuideClickTable::AddPanelStep(guide.step, guide.twin().map, guide.operation);
}


// With a draw installed, the save is left to it, as SpotEvent::DrawSeekGoods does. Without one the
// new record's goods are left untouched, a warning is logged and the save is made here if the
// services offer one.
void DrawSeekGoods(SeekGoodsData& fresh, const SeekGoodsInfo&, const EntryRead& e) {
    if (const SpotEvent::GoodsDraw* draw = e.services.Part<SpotEvent::GoodsDraw>(Id(Activity::SeekGoods))) return (*draw)(fresh);
    engine::Log::Warning("SeekGoods: no goods draw is installed; the new edition starts with no goods");
    if (e.services.save) e.services.save();
}

}  // namespace

void SpotModule::Install(EventStage& stage) {
    stage.AtInstall(&SpotRows::Register);
    stage.AtInstall(&AddRows);
    stage.AtInstall([] {
        // The prop count is copied into the new edition's record, so a player keeps it across
        // editions. The row for the other twin carries nothing over.
        InitialiserRows::Add(Id(Activity::Different), InitialiserRowOf(&EventSchedules::DifferentData, &PlayerData::DifferentData)
            .Kept().Required(2, &DifferentInfo::PriceId)
            .Carry([](const DifferentData& o, DifferentData& f, const EntryRead&) {
                f.PropCount = o.PropCount;
            }));
        // RenewalSavesItself belongs with DrawSeekGoods, which takes care of saving on both its
        // paths; a replacement renewal function has to do the same.
        InitialiserRows::Add(Id(Activity::SeekGoods), InitialiserRowOf(&EventSchedules::SeekGoodsData, &PlayerData::SeekGoodsData)
            .Kept().Required(2, &SeekGoodsInfo::PriceId)
            .Renew(DrawSeekGoods).RenewalSavesItself());
        // The explicit GoodsDraw wrapper matters because std::any remembers the exact type: a bare
        // function pointer would be stored as a different type from the one DrawSeekGoods asks
        // for.
        EventServices::AddGamePart(Id(Activity::SeekGoods), [] { return std::any(SpotEvent::GoodsDraw(&SpotEvent::DrawSeekGoods)); });
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    // The day's free videos come back on both twins.
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        // The pointer is captured by value and stays good because the twins are statics. The
        // record is fetched when the step runs, not when it is added.
        for (const SpotTwin* twin : {&SpotEvent::Different(), &SpotEvent::SeekGoods()})
            steps.events[Id(twin->activity)] = [twin] { SpotEvent::Record(*twin).VideoCount = 0; };
    });
}

void SpotModule::ConnectInterface(Interface& hud) {
    // The list is built anew on each call, one entry per level.
    for (const SpotTwin* twin : {&SpotEvent::Different(), &SpotEvent::SeekGoods()})
        hud.seams().events.For(Id(twin->activity)).rewards = [twin] { return SpotEvent::AllRewards(*twin); };
}

void SpotModule::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    for (const MapGuide& step : kMapGuides)
        guide.SetPanelOperation(step.twin().map, step.operation, [](BasePanel& panel) {
            // The hook receives a BasePanel, so the cast picks out the map class and any other
            // panel is ignored. Both operation names lead to this same method.
            if (auto* map = dynamic_cast<DifferentMapPanel*>(&panel)) map->GuideTwoInit();
        });
}

}  // namespace game
