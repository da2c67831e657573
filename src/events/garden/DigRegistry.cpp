#include "events/garden/DigRegistry.h"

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
#include "ui/PanelRegistry.h"

namespace game {
namespace {

template <class C, class Row>
void RegisterOf(const Row& row, const std::string& type) {
    const Row* held = &row;
    engine::ComponentRegistry::Register(type, [held](engine::Node& node, const nlohmann::json&) { node.AddComponent<C>(*held); });
}

}  // namespace

void DigRegistry::Register() {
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
}

}  // namespace game
