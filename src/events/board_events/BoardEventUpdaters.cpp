/*
 * Drives a board event's button, HUD stage and pop-ups from the current time, its schedule and the
 * flags in the player's AliceData. SetUp prepares the early end and then runs Update, which does
 * the regular work. Update first handles the park gate and the early end, either of which stops
 * it, then sets the stage that the later steps depend on. Flags such as IsPop and IsUpdateData are
 * cleared as they are used, so their step does not repeat at the next call.
 */
#include "events/board_events/BoardEventUpdaters.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "events/board_events/BoardEventRow.h"
#include "game/GameMgr.h"
#include "hud/EventPanels.h"
#include "hud/EventSteps.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

AliceData& DataOf(const EventRow& row) {
    // Only the board events' rows name these updaters, so the row is always found.
    return BoardEventRow::ByActivity(row.activity)->Data(Player());
}

}  // namespace

// Compares the number of entries in GetList with the size given by the event's hook: with 12
// exchange items, the 12th entry completes the track.
bool BoardEventUpdaters::TrackComplete(const EventRow& row) const {
    const int all = CallHook(hud_.seams().events.Of(row.activity).exchangeSize);
    return static_cast<int>(DataOf(row).GetList.size()) >= all;
}

void BoardEventUpdaters::SetUp(const EventRow& row, int time) const {
    AliceData& data = DataOf(row);
    // Must come before Update, whose EarlyEnd uses up this flag in the same call.
    if (TrackComplete(row) && data.IsEnd) data.IsAdvancePop = true;
    Update(row, time);
    hud_.ActivityEnergyInit();
}

void BoardEventUpdaters::QueueEnd(const EventRow& row) const {
    const EventSteps steps(hud_);
    steps.QueueEnd(row);
}

// The track is complete: the ranking ends at once and the end pop-up is queued; the button
// hides for this second only.
bool BoardEventUpdaters::EarlyEnd(const EventRow& row, int time) const {
    AliceData& data = DataOf(row);
    if (!data.IsAdvancePop || !TrackComplete(row)) return false;
    // Cleared before anything else, so the next Update passes EarlyEnd and shows the button by the
    // schedule again.
    data.IsAdvancePop = false;
    NodeLookup::Show(hud_.eventButtons().Button(row.activity), false);
    // Skips the ranking and the pop-up if an end is already queued, was already dealt with, or the
    // event was never started by the player.
    if (!EventSteps(hud_).EndQueued(row) && data.IsEnd && !data.IsStart) {
        CallHook(hud_.seams().events.Of(row.activity).rankFinish, time, true);
        QueueEnd(row);
    }
    return true;
}

void BoardEventUpdaters::Update(const EventRow& row, int time) const {
    // A reference into the HUD, so each assignment below is at once what other code reads as this
    // event's stage.
    ActivityStage& stage = hud_.*row.stageField;
    engine::Node* button = hud_.eventButtons().Button(row.activity);
    const EventSteps steps(hud_);
    if (row.townGate && !steps.ParkLoaded()) {
        stage = ActivityStage::None;
        NodeLookup::Show(button, false);
        return;
    }
    if (EarlyEnd(row, time)) return;
    const EventHooks::Handlers& hooks = hud_.seams().events.Of(row.activity);
    CallHook(hooks.rankFinish, time, false);
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    AliceData& data = DataOf(row);
    const bool gate = Player().Level >= info.Level;
    const int toEnd = info.End - time;
    const bool started = time >= info.Start;
    NodeLookup::Show(button, started && toEnd > -kGraceSeconds);
    // Counts down to the end, then through the grace period: 10 seconds after the end it shows
    // kGraceSeconds - 10.
    NodeLookup::Write(hud_.eventButtons().Text(row.activity),
                      UtilTools::TimeCountDown(toEnd > 0 ? toEnd : toEnd + kGraceSeconds));
    stage = started && toEnd > 0 && gate ? ActivityStage::Ing : ActivityStage::None;
    if (stage == ActivityStage::Ing && data.IsUpdateData) {
        // Cleared before the hook runs, so the board is set up once for this flag.
        data.IsUpdateData = false;
        CallHook(hooks.boardInit);
    }
    const bool handled = !data.IsStart && started && gate;
    // The end pop-up waits until the grace period is over, unlike the step below, which acts as
    // soon as the event ends.
    if (toEnd <= -kGraceSeconds && !steps.EndQueued(row) && data.IsEnd && handled) QueueEnd(row);
    if (toEnd <= 0 && data.IsPop && handled) {
        stage = ActivityStage::None;
        data.IsPop = false;
        if (steps.BoardShows()) CallHook(hooks.boardEnergy);
    }
    if (data.IsPopPick) {
        // Returning here loses nothing, since the ranking call at the end also needs the stage
        // Ing. IsPopPick stays set for a later call.
        if (stage != ActivityStage::Ing) return;
        const std::vector<int>& orders = RecordOf(data.TaskData).List;
        // The first board opens the list with id 0, so the pick panel waits until the front order
        // is 2 or higher.
        if (!orders.empty() && orders.front() > 1) {
            data.IsPopPick = false;
            if (CanvasMgr* mgr = hud_.canvasMgr()) EventPanels::Show(*mgr, row.name + std::string("PickPanel"));
        }
    }
    if (stage == ActivityStage::Ing) CallHook(hooks.rank, time);
}

}  // namespace game
