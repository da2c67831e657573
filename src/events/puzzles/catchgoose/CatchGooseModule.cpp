#include "events/puzzles/catchgoose/CatchGooseModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/puzzles/catchgoose/CatchGooseRows.h"
#include "hud/EventStage.h"

namespace game {

void CatchGooseModule::Install(EventStage& stage) {
    stage.AtInstall(&CatchGooseRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::CatchGoose), InitialiserRowOf(&EventSchedules::CatchGooseData, &PlayerData::CatchGooseData)
            .NeverRunning().Prices(2, {2, 3, 5}));
    });
}

}  // namespace game
