#include "events/blindbox/BlindboxModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxRegistry.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {

void BlindboxModule::Install(EventStage& stage) {
    stage.AtInstall(&BlindboxRegistry::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Blindbox), InitialiserRowOf(&EventSchedules::BlindboxData, &PlayerData::BlindboxData)
            .Kept());
    });
    stage.AtScene(&Connect);
}

void BlindboxModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.SetPendingCheck("CheckBlindbox", [held] {
        if (CanvasMgr* mgr = held.get()) BlindboxEvent::CheckBlindbox(*mgr);
    });
}

}  // namespace game
