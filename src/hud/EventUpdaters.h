#pragma once

#include <vector>

#include "core/ActivityInfo.h"
#include "hud/EventRow.h"

namespace game {

class Interface;

// The updater of every timed activity as one rule over the rows of `EventRules`: the button
// and its countdown, the start step the first time the button shows, the end step once after
// the end. The staged events take their stage rule from `StagedEvents`.
class EventUpdaters {
public:
    explicit EventUpdaters(Interface& hud) : hud_(hud) {}

    // The activity numbers whose window is near at `time`, in the server list's order;
    // numbers outside the table are skipped, and one listed twice comes twice.
    static std::vector<int> Registered(const std::vector<ActivityInfo>& infos, int time);
    // One run of an activity's updater; nothing for a number outside the table.
    void Update(int activity, int time) const;
    // The HUD's set-up: every updater, or its set-up variant, once in the fixed order.
    void SetUpAll(int time) const;
    // That order: activity numbers, and the HUD's own widgets' steps (negative) between them.
    static std::vector<int> SetUpOrder();
    // A widget of the top bar that an event's module brings: its step, under its own negative
    // number, at `place` in the walk; a second one of a number replaces the first.
    using WidgetStep = void (*)(Interface& hud, int time);
    static void AddWidget(int place, int step, WidgetStep run);

private:
    void SetUp(int activity, int time) const;
    void Common(const EventRow& row, int time) const;
    bool Waits(const EventRow& row) const;
    int Limit(const EventRow& row) const;
    bool LimitHolds(const EventRow& row) const;
    void EveryTick(const EventRow& row, const EventWindow& info, int time, bool shown) const;
    void TryEnd(const EventRow& row, const EventFlags& data, bool due, bool open) const;
    void OwedEnd(const EventRow& row, int time) const;
    void StoreOffer(const EventRow& row, int time) const;
    void RoundOver(const EventRow& row) const;
    void LoadBundle(const EventRow& row) const;
    void WelfareInit(const EventRow& row, int time) const;
    void BundleInit(const EventRow& row) const;

    Interface& hud_;
};

}  // namespace game
