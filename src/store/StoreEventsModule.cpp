/*
 * Supplies the schedule rows of the two store offers and links the piggy bank to the HUD. Install
 * only hands two steps to the stage: one adds the rows, the other is ConnectInterface, which needs
 * an existing Interface. DoubleStoreWindow is attached to the double store's row and turns the
 * saved first moment into a start and an end.
 */
#include "store/StoreEventsModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "store/PiggyDiamondDriver.h"
#include "store/PiggyDiamondItem.h"

namespace game {
namespace {

constexpr int kDaySeconds = 86400;

// The double offer lasts 24 hours from the first dispatch inside the server's window, once
// per edition.
void DoubleStoreWindow(FindInfo& s, DoubleStoreData& d, const EntryRead& e) {
    const int now = e.services.now ? e.services.now() : 0;
    // IsSavaTime is true until the start is fixed, so later dispatches reuse DoubleTime. With a
    // server window of 1000 to 5000 and a first dispatch at 2000, the offer runs from 2000 to
    // 88400, past the server's own end.
    if (e.info.start_time <= now && now <= e.info.end_time && d.IsSavaTime) {
        d.IsSavaTime = false;
        d.DoubleTime = now;
        if (e.services.save) e.services.save();
    }
    s.Start = d.DoubleTime;
    s.End = EventHelpers::AddSeconds(s.Start, kDaySeconds);
}

}  // namespace

void StoreEventsModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::DoubleStore), InitialiserRowOf(&EventSchedules::DoubleStoreData, &PlayerData::DoubleStoreData)
            .Kept().NeverRunning().NoEnd().After(DoubleStoreWindow));
        InitialiserRows::Add(Id(Activity::PiggyDiamond),
            InitialiserRowOf(&EventSchedules::PiggyDiamondData, &PlayerData::PiggyDiamondData).Kept());
    });
    stage.AtHud(&ConnectInterface);
}

void StoreEventsModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& bank = hud.seams().events.For(Id(Activity::PiggyDiamond));
    // The callback holds a handle, not a reference, so a tick after the Interface is gone does
    // nothing.
    bank.second = [held = hud.handle<Interface>()](int time) {
        if (Interface* h = held.get()) PiggyDiamondDriver(*h).UpdatePiggyDiamondTime(time);
    };
    bank.tip = [] { return PiggyDiamondDriver::TipShown(); };
    bank.taskItem = [] { PiggyDiamondItem::InitOnBoard(0); };
}

}  // namespace game
