/*
 * Connects the type names found in the assets to the component classes of the dig events, so that
 * a node naming such a type gets a component bound to its event's row. The panels, tiles and strip
 * cards are registered in a loop over the dig rows, while the tool packs and start panels are
 * listed one by one. A new dig row therefore gets its five loop entries from DigRow::All, but
 * needs its pack and start panel added by hand.
 */
#include "events/garden/DigRegistry.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/common/ToolPackPanel.h"
#include "events/common/TreasureHammera.h"
#include "events/garden/DigEndPanel.h"
#include "events/garden/DigHelpPanel.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigPackRows.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigTaskItem.h"
#include "events/pass_panels/PassFamily.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

template <class C, class Row>
void RegisterOf(const Row& row, const std::string& type) {
    // The factory keeps the row's address and reads it whenever a node is built, so the row must
    // outlive the registry. The dig rows are function-local statics and meet this.
    const Row* held = &row;
    engine::ComponentRegistry::Register(type, [held](engine::Node& node, const nlohmann::json&) { node.AddComponent<C>(*held); });
}

// These two are passed as function pointers, so the guide flag is read when the start panel asks
// for it and not at registration.
bool GardenGuide() { return RecordOf(Player().GardenData).IsGuide; }
bool SearchGuide() { return RecordOf(Player().SearchData).IsGuide; }

}  // namespace

void DigRegistry::Register() {
    // The list has no count; the null entry at its end stops the loop.
    for (const DigRow* const* r = DigRow::All(); *r; ++r) {
        const DigRow& row = **r;
        RegisterOf<DigPanel>(row, row.Panel());
        RegisterOf<DigItem>(row, row.tilePool);
        RegisterOf<DigEndPanel>(row, row.EndPanel());
        RegisterOf<DigHelpPanel>(row, row.helpPanel);
        RegisterOf<DigTaskItem>(row, row.TaskItem());
    }
    RegisterOf<ToolPackPanel>(DigPackRows::Garden(), DigPackRows::Garden().name);
    RegisterOf<ToolPackPanel>(DigPackRows::Search(), DigPackRows::Search().name);
    PanelRegistry::RegisterComponent<TreasureHammera>(TreasureHammera::kPool);
    // The start panels are the pass events' one-mode start; Garden's shares tutorial step 131
    // with Fishing's.
    PassFamily::Add(PassStartRow{"GardenStartPanel", Id(Activity::Garden), false, 872, 873, 377, 0, 378, 0, 0, 0, 0,
                                 nullptr, false, 131, StartFinger::OnButton, &CanvasMgr::ShowGardenPanel, false,
                                 &GardenGuide});
    PassFamily::Add(PassStartRow{"SearchStartPanel", Id(Activity::Search), false, 941, 942, 377, 0, 378, 0, 0, 0, 0,
                                 nullptr, false, 153, StartFinger::OnButton, &CanvasMgr::ShowSearchPanel, false,
                                 &SearchGuide});
}

}  // namespace game
