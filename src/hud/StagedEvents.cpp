/*
 * Works out which stage an event is in at a given time and applies it to the HUD: the stage field,
 * the button, the countdown and the one-off steps. Update handles one row per call and hands
 * collection rows to Collection, which has its own flags and an extension period. StageOf and
 * CollectionCountdown depend on their arguments alone. Since Update is meant to run repeatedly,
 * pop-ups are held to one by flags in the player's record that are cleared when taken, and end
 * panels by the EndQueued test.
 */
#include "hud/StagedEvents.h"

#include <map>
#include <string>
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "hud/EventRules.h"
#include "hud/EventSteps.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"

namespace game {
namespace {

// One day; the long notice below is two.
constexpr int kNoticeSeconds = 86400;
constexpr int kLongNoticeSeconds = 172800;

// The lower bound is 1 because at 0 the event has started and counts as running.
bool InNotice(int toStart, int notice) { return toStart >= 1 && toStart <= notice; }

// The collection events' pop-up names, from the event's name (<name>NoticePanel).
const char* Named(const EventRow& row, const char* suffix) {
    // Callers keep bare char pointers, so the strings must outlive the call. The static map owns
    // them, and its entries do not move when others are added. An event named Foo gives
    // FooNoticePanel once and the same pointer afterwards.
    static std::map<std::string, std::string> names;
    const std::string key = std::string(row.name) + suffix;
    return names.try_emplace(key, key).first->second.c_str();
}
const char* NoticeName(const EventRow& row) { return Named(row, "NoticePanel"); }
const char* StartName(const EventRow& row) { return Named(row, "StartPanel"); }
const char* ExtendName(const EventRow& row) { return Named(row, "ExtendPanel"); }

}  // namespace

ActivityStage StagedEvents::StageOf(StageRule rule, const EventWindow& info, int time, int level, bool mayExtend) {
    const int toStart = info.Start - time, toEnd = info.End - time;
    // A player below the collection event's level sees its notice for the whole run.
    if (rule == StageRule::Collection) {
        const bool gate = level >= info.Level;
        if (toStart >= 1) return toStart <= kNoticeSeconds ? ActivityStage::Notice : ActivityStage::None;
        // The end second still belongs to the run here, while Race, LongNotice and NoNotice stop
        // one second earlier. With End 5000, time 5000 is Ing for a collection event and None for
        // a race.
        if (toEnd >= 0) return gate ? ActivityStage::Ing : ActivityStage::Notice;
        // The end stage lasts up to and including End + 172800, and is skipped when the extension
        // may not be offered.
        return toEnd + kExtendSeconds >= 0 && gate && mayExtend ? ActivityStage::End : ActivityStage::None;
    }
    // For the remaining rules the level gates the notice as well as the run; a level equal to
    // info.Level passes.
    if (level < info.Level) return ActivityStage::None;
    switch (rule) {
        case StageRule::Race:
        case StageRule::LongNotice: {
            // At 100000 seconds before the start, LongNotice already gives Notice (limit 172800)
            // while Race gives None (limit 86400).
            const int notice = rule == StageRule::LongNotice ? kLongNoticeSeconds : kNoticeSeconds;
            if (InNotice(toStart, notice)) return ActivityStage::Notice;
            return toStart <= 0 && toEnd >= 1 ? ActivityStage::Ing : ActivityStage::None;
        }
        case StageRule::ThroughEnd:
            if (toEnd < 0) return ActivityStage::None;
            if (InNotice(toStart, kNoticeSeconds)) return ActivityStage::Notice;
            return toStart <= 0 ? ActivityStage::Ing : ActivityStage::None;
        case StageRule::NoNotice: return toStart <= 0 && toEnd >= 1 ? ActivityStage::Ing : ActivityStage::None;
        case StageRule::None:
        case StageRule::Collection: break;
    }
    return ActivityStage::None;
}

int StagedEvents::CollectionCountdown(ActivityStage stage, const EventWindow& info, int time) {
    // With Start 100 and End 500: time 40 gives 60 to the start, time 200 gives 300 to the end,
    // and time 600 in the end stage gives 172700 of the extension offer.
    if (info.Start - time > 0) return info.Start - time;
    // Notice counts as running because a player below the level keeps that stage during the run.
    const bool running = stage == ActivityStage::Ing || stage == ActivityStage::Notice;
    return running ? info.End - time : info.End - time + kExtendSeconds;
}

void StagedEvents::Update(const EventRow& row, int time) const {
    if (row.stage == StageRule::Collection) return Collection(row, time);
    ActivityStage& stage = hud_.*row.stageField;
    // This is a reference into the HUD, cleared before the early return so that a town not yet
    // loaded leaves None and not the last stage.
    stage = ActivityStage::None;
    engine::Node* button = hud_.eventButtons().Button(row.activity);
    const EventSteps steps(hud_);
    if (row.townGate && !steps.ParkLoaded()) {
        NodeLookup::Show(button, false);
        return;
    }
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    const EventFlags data = row.record(Player());
    const bool gate = Player().Level >= info.Level;
    stage = StageOf(row.stage, info, time, Player().Level);
    NodeLookup::Show(button, stage != ActivityStage::None);
    // Outside the notice the time runs to the end, and the text is written even when the button
    // was just hidden.
    const int shownTime = stage == ActivityStage::Notice ? info.Start - time : info.End - time;
    NodeLookup::Write(hud_.eventButtons().Text(row.activity), UtilTools::TimeCountDown(shownTime));
    CallHook(hud_.seams().events.Of(row.activity).countdown);
    if (stage == ActivityStage::Ing && *data.IsStart && row.start == StartKind::Hud) steps.Start(row, data, time);
    Notice(row, stage);
    // Tested on the time and not on the stage: under ThroughEnd the end second is still Ing, yet
    // End already runs.
    if (info.End - time <= 0) End(row, data, gate);
}

void StagedEvents::Notice(const EventRow& row, ActivityStage stage) const {
    // The stage is tested before the flag is taken, so a notice still owed is not used up outside
    // the notice stage.
    if (!row.noticeOwed || stage != ActivityStage::Notice) return;
    bool* owed = row.noticeOwed(Player());
    if (!owed || !std::exchange(*owed, false)) return;
    EventSteps(hud_).QueuePopUp(row, row.noticePopUp);
}

void StagedEvents::End(const EventRow& row, const EventFlags& data, bool gate) const {
    // An end is due when the record has IsEnd set and IsStart clear; otherwise later calls test it
    // again.
    if (!*data.IsEnd || *data.IsStart) return;
    // Only the prize draw and the dice board test the level at the end.
    const bool gated = row.stage == StageRule::LongNotice || row.stage == StageRule::NoNotice;
    if (gated && !gate) return;
    if (row.end == EndKind::Silent) {
        *data.IsEnd = false;
        return;
    }
    const EventSteps steps(hud_);
    // IsEnd is still set after queueing, so without this test repeated updates would queue the
    // panel again.
    if (steps.EndQueued(row)) return;
    steps.QueueEnd(row);
    if (row.endHidesButton) {
        // The field is cleared before the task item is updated, so that update runs with the stage
        // already at None.
        hud_.*row.stageField = ActivityStage::None;
        steps.UpdateTaskItem();
    }
}

// The pop-ups come once per record (notice, extension) or once per run until the end panel has
// paid (end); the day plan of the side activities runs while the event runs.
void StagedEvents::Collection(const EventRow& row, int time) const {
    ActivityStage& stage = hud_.*row.stageField;
    // Kept before the reset below, as the step from Ing to None is what triggers the end refresh
    // later on.
    const ActivityStage previous = stage;
    const EventHooks::Handlers& hooks = hud_.seams().events.Of(row.activity);
    if (hooks.rankFinish) hooks.rankFinish(time, false);
    engine::Node* button = hud_.eventButtons().Button(row.activity);
    const EventSteps steps(hud_);
    stage = ActivityStage::None;
    if (!steps.ParkLoaded()) return NodeLookup::Show(button, false);
    const CollectionFlags data = row.collection(Player());
    if (CollectedEnd(row, data, time)) return NodeLookup::Show(button, false);
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    const bool gate = Player().Level >= info.Level;
    // The extension can be offered when none is recorded and IsStart is already clear.
    stage = StageOf(row.stage, info, time, Player().Level, data.ExtendTime <= 0 && !*data.IsStart);
    NodeLookup::Show(button, stage != ActivityStage::None);
    NodeLookup::Write(hud_.eventButtons().Text(row.activity), UtilTools::TimeCountDown(CollectionCountdown(stage, info, time)));
    // The level is tested before the flag is taken. A player below it can be in Notice during the
    // whole run, and neither gets the pop-up nor loses it.
    if (stage == ActivityStage::Notice && gate && std::exchange(*data.IsNotice, false))
        steps.QueuePopUp(row, {NoticeName(row), StartName(row)});
    if (stage == ActivityStage::End && std::exchange(*data.IsExtend, false))
        steps.QueuePopUp(row, {ExtendName(row), ExtendName(row)});
    if (stage == ActivityStage::Ing && std::exchange(*data.IsRefreshStart, false)) steps.UpdateTaskItem();
    // True for a single pass, since the next one finds None as the previous stage.
    if (previous == ActivityStage::Ing && stage == ActivityStage::None) steps.Refresh(row, Refresh::End);
    // While the extension is on offer the stage is End, so the end panel waits until the offer
    // runs out or no longer applies.
    if (info.End - time <= 0 && stage == ActivityStage::None && *data.IsEnd && !*data.IsStart && gate && !steps.EndQueued(row))
        steps.QueueEnd(row);
    if (stage == ActivityStage::Ing && hooks.tick) hooks.tick(time);
}

bool StagedEvents::CollectedEnd(const EventRow& row, const CollectionFlags& data, int time) const {
    const EventHooks::Handlers& hooks = hud_.seams().events.Of(row.activity);
    const int whole = hooks.rows ? hooks.rows() : 0;
    // Without a rows hook the count is 0 and the event cannot finish this way. With 20 rows, 19
    // bought goes on and 20 ends it.
    if (whole < 1 || static_cast<int>(data.bought) < whole) return false;
    const EventSteps steps(hud_);
    // The flags decide about the panel alone. The result stays true after it is queued, which
    // keeps the button hidden.
    if (*data.IsEnd && !*data.IsStart && !steps.EndQueued(row)) {
        if (hooks.rankFinish) hooks.rankFinish(time, true);
        steps.QueueEnd(row);
    }
    return true;
}

}  // namespace game
