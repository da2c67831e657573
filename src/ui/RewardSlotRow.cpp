/*
 * Arranges existing slot nodes for a list of item ids and binds a tap to each one shown. Lay walks
 * the slots, gets each position from SlotX and each item's row from the tables, and leaves the
 * badge to ShowLevel. Nothing is kept between calls, so the same slots can be laid out again.
 */
#include "ui/RewardSlotRow.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

// With a pair spacing of 200, two slots stand at -100 and 100. With a many spacing of 150, three
// stand at -150, 0 and 150, and a fourth at 300.
float RewardSlotRow::SlotX(int index, int count, const Spacing& spacing) {
    if (count <= 1) return 0;
    if (count == 2) return -spacing.pair / 2 + spacing.pair * static_cast<float>(index);
    return -spacing.many + spacing.many * static_cast<float>(index);
}

// The item's level, readable, over the pip its picture carries (only a chain of several levels
// has one): at a slot's size the pip's own digit is a few pixels high.
void RewardSlotRow::ShowLevel(engine::Node* badge, const MergeItemInfoExcelItem* row) {
    if (!badge) return;
    const bool shown = row && row->MaxLevel > 1;
    badge->SetActive(shown);
    if (!shown) return;
    engine::Node* text = badge->Find("text");
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) label->SetText(std::to_string(row->Level));
}

void RewardSlotRow::ShowLevel(engine::Node* badge, const MergeItemInfoExcelItem* row, float side) {
    ShowLevel(badge, row);
    // For a side of 100 the badge sits at (24, -28) from its parent's origin.
    if (badge) badge->SetLocalPosition({side * 0.24f, side * -0.28f, 0});
}

void RewardSlotRow::Lay(const std::vector<engine::Node*>& slots, const std::vector<int>& itemIds,
                        const Spacing& spacing, const GameDataMgr* tables, const std::function<void(int)>& onClick) {
    const int count = static_cast<int>(itemIds.size());
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        engine::Node* slot = slots[i];
        if (!slot) continue;
        slot->SetActive(i < count);
        if (i >= count) continue;
        const int itemId = itemIds[i];
        slot->SetLocalPosition({SlotX(i, count, spacing), spacing.y, 0});
        // Without a row the slot stays active and still reports its id on a tap; ShowLevel gets
        // null and hides the badge.
        const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
        if (!row) engine::Log::Warning("RewardSlotRow: no merge item ", itemId, "; its slot shows no picture");
        engine::Node* iconNode = slot->Find("icon");
        if (auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr; icon && row)
            ExtendTools::SetSprite(icon, row->Icon, true);
        ShowLevel(slot->Find("level"), row);
        // Cleared first, so a panel shown again binds each slot once.
        ExtendTools::RemoveAllListener(slot);
        // Captures copies, since the tap comes long after Lay's reference parameters are gone.
        ExtendTools::AddListener(slot, [onClick, itemId] {
            if (onClick) onClick(itemId);
        });
    }
}

}  // namespace game
