#include "events/puzzles/triple/TripleModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "events/puzzles/triple/TripleRows.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {

void TripleModule::Install(EventStage& stage) {
    stage.AtInstall(&TripleRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Triple), InitialiserRowOf(&EventSchedules::TripleData, &PlayerData::TripleData)
            .Kept().Prices(2, {1, 2})
            .Carry([](const TripleData& o, TripleData& f, const EntryRead&) {
                f.BackCount = o.BackCount, f.TipCount = o.TipCount, f.RefreshCount = o.RefreshCount;
            }));
    });
    stage.AtScene(&Connect);
}

void TripleModule::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    guide.SetPanelOperation(TripleEvent::kMapPanel, "GuideTwoInit", [](BasePanel& panel) {
        if (auto* map = dynamic_cast<TripleMapPanel*>(&panel)) map->GuideTwoInit();
    });
    guide.SetPanelOperation(TripleEvent::kBoardPanel, "GuideThreeInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<TriplePanel*>(&panel)) board->GuideThreeInit();
    });
}

}  // namespace game
