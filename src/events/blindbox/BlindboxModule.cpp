/*
 * Plugs the prize draws into the game's shared tables and into the scene. Install queues the
 * steps: at install time the classes, the table rows and the record's initialiser row, and for the
 * scene Connect, which sets the start check. The stage field on Interface named in the activity
 * row and the button row is the one BlindboxEvent::IsRunning reads, so the button and the draws
 * follow the same state.
 */
#include "events/blindbox/BlindboxModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/data/PlayerData.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxRegistry.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

void BlindboxModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BlindboxRegistry::Register();
        AddRows();
    });
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Blindbox), InitialiserRowOf(&EventSchedules::BlindboxData, &PlayerData::BlindboxData)
            .Kept());
    });
    stage.AtScene(&Connect);
}

void BlindboxModule::AddRows() {
    constexpr int kActivity = Id(Activity::Blindbox);
    // setUp keeps its slot in the top bar's fixed set-up order; the panel manager's check starts
    // it, and its button shows its notice two days ahead.
    EventRules::Add({.activity = kActivity, .name = "Blindbox", .setUp = 170, .schedule = WindowOf<&EventSchedules::BlindboxData>,
                     .record = FlagsOf<&PlayerData::BlindboxData>, .start = StartKind::Elsewhere, .code = false,
                     .end = EndKind::Silent, .stage = StageRule::LongNotice, .stageField = &Interface::BlindboxStage});
    EventButtonHandlers::Add({.handler = "OnClickedBlindboxBtn", .activity = kActivity, .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowBlindboxPanel>, .stage = &Interface::BlindboxStage,
                              .notice = OpenPanel<&CanvasMgr::ShowBlindboxNoticePanel>});
    EventOpeners::AddJump(kActivity, [](CanvasMgr& m) { m.ShowBlindboxPanel(); });
}

void BlindboxModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    // The check keeps a handle instead of a reference, so if it runs after the canvas is gone it
    // does nothing.
    canvas.SetPendingCheck("CheckBlindbox", [held] {
        if (CanvasMgr* mgr = held.get()) BlindboxEvent::CheckBlindbox(*mgr);
    });
}

}  // namespace game
