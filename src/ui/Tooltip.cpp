/*
 * Positions, scales in and fills a tooltip node handed in by the caller, keeping no state of its
 * own. Rows are looked up through the panel manager, which Owner finds from the node's parents.
 */
#include "ui/Tooltip.h"

#include "ui/PanelParts.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "ui/BasePanel.h"
#include "ui/TemplateRows.h"

namespace game {

// For p (200, -100) the tooltip stands at (0, -390) and the arrow at (200, 201): only the arrow
// follows the entry sideways.
void Tooltip::Place(engine::Node& tip, engine::Node* arrow, engine::Vec3 p) {
    tip.SetLocalPosition({0, p.y - kBelowEntry, 0});
    if (arrow) arrow->SetLocalPosition({p.x, kArrowY, 0});
}

void Tooltip::ScaleIn(engine::Node& tip) {
    tip.SetActive(true);
    engine::Tweens::Kill(&tip, false);
    tip.SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(&tip, engine::Vec3::One(), kShowSeconds).SetEase(engine::Ease::OutBack);
}

void Tooltip::Fill(engine::Node* content, const engine::Node* item, const std::vector<int>& ids, const CanvasMgr* mgr,
                   const FillEntry& fill) {
    const std::vector<engine::Node*> entries = TemplateRows::Match(content, item, static_cast<int>(ids.size()));
    // Match returns either one entry per id or none at all, so ids[i] stays in range.
    for (size_t i = 0; i < entries.size(); ++i) {
        const MergeItemInfoExcelItem* row = PanelParts::Row(mgr, ids[i]);
        if (!row) {
            engine::Log::Error("Tooltip: item ", ids[i], " has no row; its entry stays hidden");
            entries[i]->SetActive(false);
            continue;
        }
        fill(*entries[i], *row);
    }
}

// Null when the tooltip sits under no panel.
const CanvasMgr* Tooltip::Owner(const engine::Node& tip) {
    const BasePanel* panel = tip.GetComponentInParent<BasePanel>();
    return panel ? panel->canvasMgr() : nullptr;
}

}  // namespace game
