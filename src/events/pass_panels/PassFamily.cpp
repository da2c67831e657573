/*
 * Owns the rows of the pass events and registers the panels that read them. Add stores each row in
 * a deque kept for the life of the program, then registers factories that capture the stored row's
 * address. A factory runs when its component is created and builds the panel from whatever the row
 * holds by then. The All functions of the other row classes are defined here too, because the
 * deques are visible only in this file.
 */
#include "events/pass_panels/PassFamily.h"

#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "events/pass_panels/PickPanel.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

// Rows live in deques: the registered panels hold their addresses for good.
std::deque<PassEvent>& Events() {
    // Created on first use, so an event may be added without any set-up call before it. Rows are
    // only appended or overwritten; erasing one would leave the registered factories with a
    // dangling address.
    static std::deque<PassEvent> rows;
    return rows;
}
std::deque<PassPanelRow>& PassRows() {
    static std::deque<PassPanelRow> rows;
    return rows;
}
std::deque<PickPanelRow>& PickRows() {
    static std::deque<PickPanelRow> rows;
    return rows;
}
std::deque<PassStartRow>& StartRows() {
    static std::deque<PassStartRow> rows;
    return rows;
}
std::deque<PassWelfareRow>& WelfareRows() {
    static std::deque<PassWelfareRow> rows;
    return rows;
}
std::deque<PassRewardRow>& RewardRows() {
    static std::deque<PassRewardRow> rows;
    return rows;
}

// Keeps `row` in place of the one with the same key, else after the others.
template <class T, class Key>
const T& Keep(std::deque<T>& rows, T row, Key key) {
    // Assigning over the old row keeps its address, so factories registered earlier read the new
    // content. The key must be unique within its deque, since the search stops at the first match.
    for (T& kept : rows)
        if (key(kept) == key(row)) return kept = std::move(row);
    return rows.emplace_back(std::move(row));
}

template <class P, class Row>
void RegisterPanel(const std::string& name, const Row& row, const PassEvent& event) {
    // Captures addresses, not copies, so both arguments must be rows already stored by Keep. A row
    // local to the caller would be gone by the time the factory runs.
    engine::ComponentRegistry::Register(name, [c = &row, e = &event](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<P>(*c, *e);
    });
}

void RegisterStart(const PassStartRow& start, const PassEvent* event) {
    // The event may be null here, for boards that are no pass event, and is passed on as a pointer
    // for that reason.
    engine::ComponentRegistry::Register(start.name, [c = &start, event](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<PassStartPanel>(*c, event);
    });
}

}  // namespace

const PassEvent& PassFamily::Add(PassEventRows rows) {
    // The event is stored before all else because every factory below captures its address. From
    // here on rows.event has been moved from, so only the stored event may be read.
    const PassEvent& event = Keep(Events(), std::move(rows.event), [](const PassEvent& e) { return e.Activity; });
    if (rows.pass) {
        const PassPanelRow& pass = Keep(PassRows(), std::move(*rows.pass), [](const PassPanelRow& r) { return r.Activity; });
        RegisterPanel<PassPanel>(PassPanel::NameOf(event), pass, event);
        // The panel and its list items share one pass row, so both read the same settings.
        RegisterPanel<PassItem>(event.Name + "PassItem", pass, event);
    }
    if (rows.pick) {
        const PickPanelRow& pick = Keep(PickRows(), std::move(*rows.pick), [](const PickPanelRow& r) { return r.Activity; });
        RegisterPanel<PickPanel>(PickPanel::NameOf(event), pick, event);
    }
    if (rows.start) RegisterStart(Keep(StartRows(), *rows.start, [](const PassStartRow& r) { return r.activity; }), &event);
    if (rows.welfare) {
        const PassWelfareRow& welfare = Keep(WelfareRows(), *rows.welfare, [](const PassWelfareRow& r) { return r.activity; });
        RegisterPanel<PassWelfarePanel>(welfare.name, welfare, event);
    }
    if (rows.reward) {
        const PassRewardRow& end = Keep(RewardRows(), *rows.reward, [](const PassRewardRow& r) { return r.activity; });
        // With a maker given, the event's own end panel takes the place of the common one under
        // the same name.
        if (!rows.rewardPanel) {
            RegisterPanel<PassRewardPanel>(end.name, end, event);
        } else {
            // The maker is copied into the lambda because rows ends with this call, while the row
            // and event live on in their deques.
            engine::ComponentRegistry::Register(end.name, [c = &end, e = &event, make = rows.rewardPanel](
                                                              engine::Node& node, const nlohmann::json&) { make(node, *c, *e); });
        }
    }
    if (rows.card) PanelRegistry::RegisterComponent<PassTaskItem>(PassCards::Add(std::move(*rows.card)).name);
    return event;
}

void PassFamily::Add(PassStartRow start) {
    // A start whose activity is a pass event serves that event's record.
    const PassEvent* event = nullptr;
    // Only events added before this call are found. A start row that comes ahead of its event is
    // registered with a null event, so the event has to be added first. Activities are unique in
    // the deque, so at most one matches.
    for (const PassEvent& e : Events())
        if (e.Activity == start.activity) event = &e;
    RegisterStart(Keep(StartRows(), start, [](const PassStartRow& r) { return r.activity; }), event);
}

const std::deque<PassEvent>& PassEvents::All() { return Events(); }
const std::deque<PassPanelRow>& PassPanelRow::All() { return PassRows(); }
const std::deque<PickPanelRow>& PickPanelRow::All() { return PickRows(); }
const std::deque<PassStartRow>& PassStartRows::All() { return StartRows(); }
const std::deque<PassWelfareRow>& PassWelfareRows::All() { return WelfareRows(); }
const std::deque<PassRewardRow>& PassRewardRows::All() { return RewardRows(); }

}  // namespace game
