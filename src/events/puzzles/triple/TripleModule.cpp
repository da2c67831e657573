/*
 * Signs the event up with the stage in three phases: table rows at install, guide steps on the
 * canvas at scene time, and a reset of the video counters each day. The same two step arrays feed
 * both AddRows and Connect, so the table and the canvas cannot drift apart.
 */
#include "events/puzzles/triple/TripleModule.h"

#include <vector>

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/common/GuideSteps.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "events/puzzles/triple/TripleRows.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Triple);

// Ties guide step 69 to the method that opens step 70 on the map.
const GuideStep<TripleMapPanel> kMapSteps[] = {{TripleEvent::kMapGuideStep, "GuideTwoInit", &TripleMapPanel::GuideTwoInit}};
// Ties guide step 72 to the method that opens step 73 on the board.
const GuideStep<TriplePanel> kBoardSteps[] = {{TripleEvent::kTripleGuideStep, "GuideThreeInit", &TriplePanel::GuideThreeInit}};

// Its rows in the shared tables: the top bar's, its button's and the tutorial's.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = kActivity, .name = "Triple", .setUp = 150, .schedule = WindowOf<&EventSchedules::TripleData>,
                     .record = FlagsOf<&PlayerData::TripleData>, .end = EndKind::Silent});
    EventButtonHandlers::Add(
        {.handler = "OnClickedTripleBtn", .activity = kActivity, .open = OpenPanel<&CanvasMgr::ShowTripleMapPanel>});
    AddGuideSteps<TripleMapPanel>(TripleEvent::kMapPanel, kMapSteps);
    AddGuideSteps<TriplePanel>(TripleEvent::kBoardPanel, kBoardSteps);
}

}  // namespace

// The install steps need no canvas; Connect does, so it waits for the scene step.
void TripleModule::Install(EventStage& stage) {
    stage.AtInstall(&TripleRows::Register);
    stage.AtInstall(&AddRows);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Triple), InitialiserRowOf(&EventSchedules::TripleData, &PlayerData::TripleData)
            .Kept().Prices(2, {1, 2})
            .Carry([](const TripleData& o, TripleData& f, const EntryRead&) {
                // This step copies the three prop counts from o to f and touches no other field.
                f.BackCount = o.BackCount, f.TipCount = o.TipCount, f.RefreshCount = o.RefreshCount;
            }));
    });
    stage.AtScene(&Connect);
    // The day's three free videos come back.
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        // The same three zeros that TriplePanel::Init writes when a level opens.
        steps.events[kActivity] = [] { RecordOf(Player().TripleData).Video = std::vector<int>{0, 0, 0}; };
    });
}

void TripleModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<TripleMapPanel>(canvas, TripleEvent::kMapPanel, kMapSteps);
    ConnectGuideSteps<TriplePanel>(canvas, TripleEvent::kBoardPanel, kBoardSteps);
}

}  // namespace game
