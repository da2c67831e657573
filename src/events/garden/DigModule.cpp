#include "events/garden/DigModule.h"

#include <string>

#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "events/common/DigOrders.h"
#include "events/common/StripCardJoin.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRegistry.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void DigModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        DigRegistry::Register();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void DigModule::ConnectRoutes() {
    // The garden's scissors come after the reward chest has the order's card.
    EventFeeds::Add({.activity = Id(Activity::Garden), .place = 80,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy; }});
    for (const DigRow* const* r = DigRow::All(); *r; ++r)
        StripCardJoin::Join<DigTaskItem>((*r)->TaskItem(), (*r)->activity, "prefab/" + (*r)->TaskItem());
}

void DigModule::ConnectInterface(Interface& hud) {
    for (const DigRow* const* r = DigRow::All(); *r; ++r) {
        const DigRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        events.firstData = [row] { DigEvent::UpdateData(*row); };
        events.taskItem = [row] { DigEvent::RefreshCardTime(*row); };
    }
    // Both events count the rows of the one level asset.
    hud.seams().events.For(Id(Activity::Garden)).rows = [] { return DigEvent::Rows(); };
}

void DigModule::Connect(CanvasMgr& canvas) {
    DigOrders::Install();
    GuideHooks& guide = canvas.guideHooks();
    for (const DigRow* const* r = DigRow::All(); *r; ++r) {
        const DigRow* row = *r;
        DigOrders::OnPaid(row->activity, [row] { DigEvent::RefreshCardCount(*row); });
        const auto step = [&guide, row](const char* name, void (DigPanel::*call)()) {
            guide.SetPanelOperation(row->Panel(), name, [call](BasePanel& panel) {
                if (auto* board = dynamic_cast<DigPanel*>(&panel)) (board->*call)();
            });
        };
        step("TwoGuideInit", &DigPanel::TwoGuideInit);
        step("ThreeGuideInit", &DigPanel::ThreeGuideInit);
        step("SixGuideInit", &DigPanel::SixGuideInit);
    }
}

}  // namespace game
