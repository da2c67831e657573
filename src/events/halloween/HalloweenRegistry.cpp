/*
 * Ties each panel and card name of both events to the component class that serves it, so one set
 * of classes works for Halloween and ThanksGiving. Register walks the rows and stores a factory
 * under each name; when a factory runs, it adds the component to the given node and hands it the
 * row.
 */
#include "events/halloween/HalloweenRegistry.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/halloween/HalloweenItem.h"
#include "events/common/TeamRankPanel.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenPickPanel.h"
#include "events/halloween/HalloweenProgressPanels.h"
#include "events/halloween/HalloweenProgressTaskItem.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "events/halloween/HalloweenSmallPanels.h"
#include "events/halloween/HalloweenTaskItem.h"

namespace game {
namespace {

template <class C>
void RegisterOf(const HalloweenRow& row, const std::string& type) {
    // The factory runs later and keeps only this pointer, so the row must outlive the
    // registration. The rows are function statics, which do; a temporary row would leave it
    // dangling.
    const HalloweenRow* held = &row;
    engine::ComponentRegistry::Register(type, [held](engine::Node& node, const nlohmann::json&) { node.AddComponent<C>(*held); });
}

}  // namespace

void HalloweenRegistry::Register() {
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow& row = **r;
        RegisterOf<HalloweenPanel>(row, row.Panel());
        RegisterOf<HalloweenItem>(row, row.LevelCard());
        RegisterOf<HalloweenTaskItem>(row, row.TaskItem());
        RegisterOf<HalloweenStartPanel>(row, row.StartPanel());
        RegisterOf<HalloweenCannotPanel>(row, row.CannotPanel());
        RegisterOf<HalloweenEndPanel>(row, row.EndPanel());
        // The one name here read from a field, because the two events' names for it don't follow a
        // common pattern.
        RegisterOf<HalloweenCompletePanel>(row, row.completePanel);
        RegisterOf<HalloweenExtendPanel>(row, row.ExtendPanel());
        RegisterOf<HalloweenDoublePanel>(row, row.DoublePanel());
        RegisterOf<HalloweenPickPanel>(row, row.PickPanel());
        RegisterOf<HalloweenProgressInfoPanel>(row, row.ProgressInfoPanel());
        RegisterOf<HalloweenProgressPanel>(row, row.ProgressPanel());
        RegisterOf<HalloweenProgressEndPanel>(row, row.ProgressEndPanel());
        RegisterOf<HalloweenProgressTaskItem>(row, row.ProgressCard());
        RegisterOf<HalloweenRankTaskItem>(row, row.RankCard());
        // The ranking panel is built from a RankingRow instead of the event's row, so it can't go
        // through RegisterOf.
        const RankingRow* rank = &HalloweenSides::RankRow(row);
        engine::ComponentRegistry::Register(row.RankPanel(), [rank](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<TeamRankPanel>(*rank);
        });
    }
    // The name is shared by both events, so it is registered once, outside the loop, with the
    // Halloween row.
    RegisterOf<HalloweenLimitedPanel>(HalloweenRow::Halloween(), kHalloweenLimitedPanel);
}

}  // namespace game
