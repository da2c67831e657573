/*
 * Tells the component registry how to build the pass events' panels, pairing each name with a
 * function that adds the right class to a node. Settings come from one table per kind of panel,
 * and the event is found by its activity; apart from guide rows, an entry without an event is
 * skipped. The functions keep pointers to table rows and events, so both must outlive the
 * registry's use of them.
 */
#include "events/pass_panels/PassPanelsRegistry.h"

#include <span>
#include <string_view>

#include "core/Activity.h"
#include "engine/ComponentRegistry.h"
#include "events/pass_panels/FishingRewardPanel.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelRows.h"
#include "events/pass_panels/PassRewardRows.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_panels/PassStartRows.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfareRows.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "events/pass_panels/PickPanel.h"
#include "events/pass_panels/PickPanelRows.h"
#include "events/pass_panels/TreasuremapPackPanel.h"
#include "events/pass_panels/TreasuremapRewardPanel.h"

namespace game {
namespace {

// Panel class P over each row of a table, registered under the row's name with its event.
template <class P, class Row>
void RegisterRows(std::span<const Row> rows) {
    // Row is deduced from the span, so a caller has to pass a std::span<const Row> itself; a
    // vector would not convert here. The loop variable is a reference, which makes &row the
    // address of the table's own entry.
    for (const Row& row : rows) {
        const PassEvent* event = PassEvents::Find(row.activity);
        if (!event) continue;
        engine::ComponentRegistry::Register(row.name, [c = &row, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<P>(*c, *event);
        });
    }
}

}  // namespace

void PassPanelsRegistry::Register() {
    for (const PassPanelRow& copy : PassPanelRow::All()) {
        const PassEvent* event = PassEvents::Find(copy.Activity);
        if (!event) continue;
        // The function runs after this loop has ended, so it captures the entry's address by
        // value.
        const PassPanelRow* c = &copy;
        engine::ComponentRegistry::Register(PassPanel::NameOf(*event), [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PassPanel>(*c, *event);
        });
        // The row component gets the same settings and event as its panel. An event named "Maze"
        // would register "MazePassPanel" and "MazePassItem", so the two names must keep following
        // the event's name.
        engine::ComponentRegistry::Register(event->Name + "PassItem", [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PassItem>(*c, *event);
        });
    }
    for (const PickPanelRow& copy : PickPanelRow::All()) {
        const PassEvent* event = PassEvents::Find(copy.Activity);
        if (!event) continue;
        const PickPanelRow* c = &copy;
        engine::ComponentRegistry::Register(PickPanel::NameOf(*event), [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PickPanel>(*c, *event);
        });
    }
    // This panel belongs to a single event and has a fixed name, so it needs no table.
    if (const PassEvent* map = PassEvents::Find(Id(Activity::Treasuremap)))
        engine::ComponentRegistry::Register(TreasuremapPackPanel::kName, [map](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<TreasuremapPackPanel>(*map);
        });
    // The start, welfare and end panels: one class per template; Fishing and Treasuremap end
    // panels are classes of their own.
    for (const PassStartRow& row : PassStartRows::All()) {
        const PassEvent* event = PassEvents::Find(row.activity);
        // Guide rows are registered even without an event. That is why PassStartPanel takes the
        // event as a pointer, which may be null, while the other panels take a reference.
        if (!event && !row.isGuide) continue;
        engine::ComponentRegistry::Register(row.name, [c = &row, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PassStartPanel>(*c, event);
        });
    }
    RegisterRows<PassWelfarePanel>(PassWelfareRows::All());
    const std::span<const PassRewardRow> ends = PassRewardRows::All();
    // Each end panel is passed on as a span of one row, so its name can choose the class. The two
    // special names must match exactly; any other name gets the general PassRewardPanel.
    for (size_t i = 0; i < ends.size(); ++i) {
        const std::string_view name = ends[i].name;
        if (name == "FishingRewardPanel") RegisterRows<FishingRewardPanel>(ends.subspan(i, 1));
        else if (name == "TreasuremapRewardPanel") RegisterRows<TreasuremapRewardPanel>(ends.subspan(i, 1));
        else RegisterRows<PassRewardPanel>(ends.subspan(i, 1));
    }
}

}  // namespace game
