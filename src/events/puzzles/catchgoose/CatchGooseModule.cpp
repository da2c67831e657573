#include "events/puzzles/catchgoose/CatchGooseModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/puzzles/catchgoose/CatchGooseRows.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/DailyReset.h"

namespace game {
namespace {

// Its rows in the shared tables: the top bar's and its button's.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; its start waits for the town and
    // for no other panel to show.
    EventRules::Add({.activity = Id(Activity::CatchGoose), .name = "CatchGoose", .setUp = 360,
                     .schedule = WindowOf<&EventSchedules::CatchGooseData>, .record = FlagsOf<&PlayerData::CatchGooseData>,
                     .startPopUp = {"CatchGooseStartPanel", "CatchGooseStartPanel"}, .end = EndKind::Silent,
                     .wait = Wait::Town, .startsWhenQuiet = true});
    EventButtonHandlers::Add({.handler = "OnClickedCatchGooseBtn", .activity = Id(Activity::CatchGoose),
                              .open = OpenPanel<&CanvasMgr::ShowCatchGooseStartPanel>});
}

}  // namespace

void CatchGooseModule::Install(EventStage& stage) {
    stage.AtInstall(&CatchGooseRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::CatchGoose), InitialiserRowOf(&EventSchedules::CatchGooseData, &PlayerData::CatchGooseData)
            .NeverRunning().Prices(2, {2, 3, 5}));
    });
    stage.AtInstall(&AddRows);
    // Each day the geese start again from the first level.
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        steps.events[Id(Activity::CatchGoose)] = [] { RecordOf(Player().CatchGooseData).Level = 0; };
    });
}

}  // namespace game
