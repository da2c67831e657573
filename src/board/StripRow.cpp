#include "board/StripRow.h"

#include <algorithm>
#include <string_view>

#include "engine/Node.h"

namespace game {
namespace {

// Left of the orders, at their places in the strip's asset.
bool KeepsItsPlace(std::string_view name) {
    for (std::string_view fixed : {"Content", "SpecityContent", "MissionBtn", "SpecialBtn", "Chest", "MonopolyBtn", "FeierPass"})
        if (name == fixed) return true;
    return false;
}

}  // namespace

void StripRow::LayOut(engine::Node& band, float least_width, float reserved) {
    const engine::Node* content = band.Find("Content");
    if (!content) return;
    float x = content->localPosition().x + (1 - content->pivot().x) * content->size().x + reserved + kGap;
    for (const auto& child : band.children()) {
        engine::Node& widget = *child;
        if (!widget.activeSelf() || KeepsItsPlace(widget.name())) continue;
        const float width = widget.size().x;
        if (width <= 0) continue;
        const engine::Vec3 at = widget.localPosition();
        const float wanted = x + widget.pivot().x * width;
        if (at.x != wanted || at.y != 0) widget.SetLocalPosition({wanted, 0, at.z});
        x += width + kGap;
    }
    const engine::Vec2 size = band.sizeDelta();
    const float width = std::max(least_width, x);
    if (size.x != width) band.SetSizeDelta({width, size.y});
}

}  // namespace game
