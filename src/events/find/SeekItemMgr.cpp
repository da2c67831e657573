/*
 * Answers questions about a scene by object index: which child it is, which picture stands for it
 * and which one lies under a point. Init sets the children's active state from the record, and
 * HitAt and FirstShown read that state back, so Init has to run before them.
 */
#include "events/find/SeekItemMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/WorldImage.h"

namespace game {

engine::Node* SeekItemMgr::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return node()->Find(List[static_cast<size_t>(index)]);
}

void SeekItemMgr::Init(const SeekItemData& info) {
    for (int i = 0; i < Count(); ++i) {
        engine::Node* item = Item(i);
        if (!item) {
            engine::Log::Error("SeekItemMgr: ", node()->name(), " has no object ", List[static_cast<size_t>(i)]);
            // A missing child keeps its index, so the objects after it still match the record.
            continue;
        }
        item->SetActive(std::find(info.List.begin(), info.List.end(), i) == info.List.end());
    }
}

std::string SeekItemMgr::GetSprite(int index) const {
    const auto at = std::find(ChangeIndex.begin(), ChangeIndex.end(), index);
    // The two lists pair by position: with ChangeIndex {4, 7}, object 7 takes ChangeSprite[1]. An
    // index with no sprite at its position falls back to the object's own image.
    const auto pos = static_cast<size_t>(at - ChangeIndex.begin());
    if (at != ChangeIndex.end() && pos < ChangeSprite.size()) return ChangeSprite[pos];
    engine::Node* item = Item(index);
    const auto* image = item ? item->GetComponent<engine::WorldImage>() : nullptr;
    return image ? image->sprite : std::string();
}

int SeekItemMgr::HitAt(engine::Vec2 world) const {
    const engine::Physics2D& physics = engine::Physics2D::Get();
    for (int i = 0; i < Count(); ++i) {
        engine::Node* item = Item(i);
        // Hidden objects let the tap through; where areas overlap, the lowest index wins.
        if (!item || !item->activeSelf()) continue;
        const auto* area = item->GetComponent<engine::Collider2D>();
        if (area && physics.OverlapPoint(*area, world)) return i;
    }
    return -1;
}

int SeekItemMgr::FirstShown() const {
    for (int i = 0; i < Count(); ++i)
        if (engine::Node* item = Item(i); item && item->activeSelf()) return i;
    return -1;
}

}  // namespace game
