/*
 * Ties the component type names found in the assets to the task track's classes, so that a node
 * gets a component already bound to its event's row. Register walks the rows and registers the
 * same ten classes for each, under the names that row supplies.
 */
#include "events/castle/CastleRegistry.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/castle/CastleCheckboarderItem.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastlePickPanel.h"
#include "events/castle/CastleRewardPanel.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleSmallPanels.h"
#include "events/castle/CastleStripBtn.h"
#include "events/castle/CastleTaskItem.h"

namespace game {
namespace {

template <class C>
void RegisterOf(const CastleRow& row, const std::string& type) {
    // The factory runs after Register has returned, so it keeps a pointer to the row; the row must
    // outlive the registry's entries. The asset's JSON is ignored.
    const CastleRow* held = &row;
    engine::ComponentRegistry::Register(type, [held](engine::Node& node, const nlohmann::json&) { node.AddComponent<C>(*held); });
}

}  // namespace

void CastleRegistry::Register() {
    // The list of rows ends with a null pointer, which stops the loop.
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow& row = **r;
        RegisterOf<CastlePanel>(row, row.Panel());
        RegisterOf<CastleStartPanel>(row, row.StartPanel());
        RegisterOf<CastleRefreshPanel>(row, row.RefreshPanel());
        RegisterOf<CastleRewardPanel>(row, row.RewardPanel());
        RegisterOf<CastleCompletePanel>(row, row.CompletePanel());
        RegisterOf<CastleSuccessPanel>(row, row.SuccessPanel());
        RegisterOf<CastleTaskItem>(row, row.TaskItem());
        RegisterOf<CastleCheckboarderItem>(row, row.BoardCard());
        RegisterOf<CastleStripBtn>(row, row.StripBtn());
        RegisterOf<CastlePickPanel>(row, row.PickPanel());
    }
}

}  // namespace game
