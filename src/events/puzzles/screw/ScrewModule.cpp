/*
 * Hands the stage two install steps: one registers the Screw rows, the other adds an initialiser
 * row whose carry step copies the hole, hammer and box counts from one ScrewData record to
 * another.
 */
#include "events/puzzles/screw/ScrewModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/puzzles/screw/ScrewRows.h"
#include "hud/EventStage.h"

namespace game {

void ScrewModule::Install(EventStage& stage) {
    stage.AtInstall(&ScrewRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Screw), InitialiserRowOf(&EventSchedules::ScrewData, &PlayerData::ScrewData)
            .Kept().NeverRunning().Prices(2, {2, 3})
            .Carry([](const ScrewData& o, ScrewData& f, const EntryRead&) {
                f.HoleCount = o.HoleCount, f.HammerCount = o.HammerCount, f.BoxCount = o.BoxCount;
            }));
    });
}

}  // namespace game
