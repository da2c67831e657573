#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
struct MergeItemInfoExcelItem;

// What the item and box tooltips of the information panel share: where they stand under the
// tapped entry, how they scale in, and their list of item icons.
class Tooltip {
public:
    static constexpr float kBelowEntry = 290;
    static constexpr float kArrowY = 201;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr engine::Vec2 kIconBox{128, 128};

    using FillEntry = std::function<void(engine::Node& entry, const MergeItemInfoExcelItem& row)>;

    // The tooltip at (0, p.y - 290) in its parent, its arrow at (p.x, 201) inside it.
    static void Place(engine::Node& tip, engine::Node* arrow, engine::Vec3 p);
    // Active, from scale 0 to 1; a close still running is dropped, so it never hides it again.
    static void ScaleIn(engine::Node& tip);
    // One entry per id from the template; an id without a row hides its entry.
    static void Fill(engine::Node* content, const engine::Node* item, const std::vector<int>& ids,
                     const CanvasMgr* mgr, const FillEntry& fill);
    // The panel manager of the panel the tooltip sits in, for rows and texts.
    static const CanvasMgr* Owner(const engine::Node& tip);
};

}  // namespace game
