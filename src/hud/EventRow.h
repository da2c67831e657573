#pragma once

#include <type_traits>
#include <vector>

#include "core/RecordOf.h"
#include "core/data/AssetBundleType.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "hud/ActivityStage.h"
#include "hud/EventHooks.h"

namespace game {

class Interface;

// The part of a schedule record the updaters read.
struct EventWindow {
    int Level = 0;
    int Start = 0;
    int End = 0;
};

// The flags of a player record the updaters live on; the optional ones are null where the
// record has no such field.
struct EventFlags {
    bool* IsStart = nullptr;
    bool* IsEnd = nullptr;
    int* WelfareTime = nullptr;
    bool* IsPopWelfare = nullptr;
};

template <auto Member>
EventWindow WindowOf(const EventSchedules& schedules) {
    const auto& info = schedules.*Member;
    return info ? EventWindow{info->Level, info->Start, info->End} : EventWindow{};
}

template <auto Member>
EventFlags FlagsOf(PlayerData& player) {
    auto& record = RecordOf(player.*Member);
    EventFlags flags{&record.IsStart};
    if constexpr (requires { record.IsEnd; }) flags.IsEnd = &record.IsEnd;
    if constexpr (requires { record.WelfareTime; }) {
        flags.WelfareTime = &record.WelfareTime;
        flags.IsPopWelfare = &record.IsPopWelfare;
    }
    return flags;
}

// The fields of a collection record (a decoration track bought piece by piece, extendable
// at its end) that its stage rule reads and clears.
struct CollectionFlags {
    bool* IsStart = nullptr;
    bool* IsEnd = nullptr;
    bool* IsNotice = nullptr;
    bool* IsExtend = nullptr;
    bool* IsRefreshStart = nullptr;
    int ExtendTime = 0;
    size_t bought = 0;  // pieces of the track already bought
};

template <auto Member>
CollectionFlags CollectionOf(PlayerData& player) {
    auto& record = RecordOf(player.*Member);
    return {&record.IsStart, &record.IsEnd, &record.IsNotice, &record.IsExtend, &record.IsRefreshStart,
            record.ExtendTime, record.GetList.size()};
}

template <auto Member, auto Field>
int ProgressOf(PlayerData& player) {
    return RecordOf(player.*Member).*Field;
}

// What a pop-up's callback hands its panel.
enum class PanelArg {
    None,
    True,
    False,
    NotVip,         // the row's panelFlag, read after a save (the pass: true while not bought)
    Rewards,        // the end rewards counted when the end step ran
    Own,            // its module opens it (`openPopUp`), told what `endState` saw at the end step
};

// A pop-up: the queue's name, the panel its callback opens, the finish-list key when it
// differs from the queue's name, and the board while which the entry waits (a start panel left
// queued for the board's close to remove is not opened again over that board).
struct EventPopUp {
    const char* queue = nullptr;
    const char* panel = nullptr;
    PanelArg arg = PanelArg::None;
    const char* key = nullptr;
    const char* waitsOn = nullptr;
};

enum class StartKind {
    Hud,        // the updater starts the event
    Elsewhere,  // the panel manager's pending checks start it
    Store,      // no button: the double store opens once inside its window
};

enum class EndKind {
    PopUp,   // the end pop-up, once per run until its callback clears IsEnd
    Payout,  // the end pop-up, once per run until its panel has paid out and cleared IsEnd
    Silent,  // IsEnd is cleared, nothing is queued
    None,
};

// Where a completion gate (progress below a limit) acts.
enum class LimitScope { None, Open, Button, ButtonAndText, Everything };

// Gates that return before anything is touched.
enum class Wait { None, Bundles, Album, Town };

// How a staged event works out its stage.
enum class StageRule {
    None,
    Race,
    LongNotice,  // a race's stages with a two-day notice; its end waits for the player's level
    ThroughEnd,  // no level gate on the notice; it still runs, showing "0s", in the second of its end
    NoNotice,    // no notice stage; its end waits for the player's level
    Collection,  // a decoration track: notice below the level gate, a two-day end for the extension
};

// When the board's task-bar item (and the order strip) refresh.
enum class Refresh { Never, Start, End, Both };

// One activity: which records it reads and which options of the one rule it takes.
struct EventRow {
    int activity = 0;
    const char* name = nullptr;
    int setUp = 0;  // its place in the top bar's set-up walk, among the others' and the widgets'; 0: none
    EventWindow (*schedule)(const EventSchedules&) = nullptr;
    EventFlags (*record)(PlayerData&) = nullptr;
    StartKind start = StartKind::Hud;
    bool code = true;  // the activity number as the start's analytics code
    EventPopUp startPopUp{};
    EndKind end = EndKind::PopUp;
    EventPopUp endPopUp{};
    Refresh refresh = Refresh::Never;
    bool strip = true;  // the order strip after the task-bar item
    Wait wait = Wait::None;
    bool townGate = false;  // hidden until the park has loaded
    LimitScope limitScope = LimitScope::None;
    int (*progress)(PlayerData&) = nullptr;
    int limit = 0;  // used when `rows` is empty
    int rows = 0;  // the activity whose configuration rows the gate counts; 0: `limit`
    // The reward sections its end has paid; with `progress`, the end pays the sections below the
    // progress that are not among them (PanelArg::Rewards).
    const std::vector<int>& (*claimed)(PlayerData&) = nullptr;
    bool endOnceDone = false;  // a completed track whose end is still owed at a start queues it then
    StageRule stage = StageRule::None;
    ActivityStage Interface::*stageField = nullptr;
    const char* welfarePanel = nullptr;  // its welfare offer, popped at set-up while the offer lasts
    // A pop-up queued at set-up while the record asks for it (a round the last run left waiting).
    EventPopUp setUpPopUp{};
    bool (*setUpPopUpDue)(PlayerData&) = nullptr;
    CollectionFlags (*collection)(PlayerData&) = nullptr;  // the collection events' record
    bool opensBeforeStart = false;  // open on the level alone, without waiting for the start time
    bool (*closed)(PlayerData&) = nullptr;  // closed for good once this holds
    // Starts the player's own clock at its start (its window then runs from there); the button
    // counts that clock down at once.
    void (*ownClock)(PlayerData&, int time) = nullptr;
    bool updatesItself = false;  // its module's every-second step is its whole update; no countdown
    // Every tick while its button shows, before its start and end steps, with its window's start.
    void (*whileShown)(PlayerData&, int start, int time) = nullptr;
    // Every tick while it is open with time left: true when its own round has just run out (and
    // the record has failed it); `roundPanel` then closes and the start pop-up shows again.
    bool (*roundOver)(PlayerData&, int time) = nullptr;
    const char* roundPanel = nullptr;
    void (*atEnd)(PlayerData&) = nullptr;  // at its end, after its board's clean-up
    bool textWhileShown = false;  // its countdown is written only while its button shows
    bool leftColumn = false;  // its button keeps its own place on the left, outside the events' lane
    bool shortText = false;  // its countdown's node drops the "Btn": <name>Text, not <name>BtnText
    // A pop-up at its notice stage, once per record: the record's flag, cleared when it is queued.
    EventPopUp noticePopUp{};
    bool* (*noticeOwed)(PlayerData&) = nullptr;
    bool endHidesButton = false;  // its button and its strip step out as soon as its end is queued
    bool endAtLimit = false;  // ends as soon as the progress reaches the limit, not only at the end time
    bool startsWhenQuiet = false;  // starts only while no panel shows
    bool finishAfterEnd = false;  // its board clean-up comes after its end pop-up is queued, not before
    // Its own set-up and update, in place of the one rule's.
    void (*ownSetUp)(Interface& hud, const EventRow& row, int time) = nullptr;
    void (*ownUpdate)(Interface& hud, const EventRow& row, int time) = nullptr;
    bool endClearsItself = false;  // its end panel clears the end flag itself, when it pays or closes
    bool eventEnergy = false;  // while it runs (its stage Ing) its board spends the top bar's event energy
    bool recountAtSetUp = false;  // set-up recounts its goals (its progress hook) while its button shows
    bool (*panelFlag)(PlayerData&) = nullptr;  // what its PanelArg::NotVip pop-ups take; false when unset
    // Its panels' own bundle: downloaded again when its file is gone, loaded while it runs.
    AssetBundleType bundle = AssetBundleType::None;
};

}  // namespace game
