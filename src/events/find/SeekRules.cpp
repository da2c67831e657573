/*
 * Works out strip positions, card names, scene ids and canvas points from the arguments alone,
 * with no state between calls.
 */
#include "events/find/SeekRules.h"

#include <algorithm>
#include <charconv>

namespace game {

float SeekRules::CardWidth(float canvasWidth, int count) {
    const float a = canvasWidth - kStripMargin;
    return std::max(kMinCardWidth, count > 0 ? a / static_cast<float>(count) : a);
}

float SeekRules::RestX(float stripWidth, float canvasWidth) { return stripWidth / 2 - canvasWidth / 2 - 10; }

float SeekRules::ScrollTarget(float cardX, float stripWidth, float canvasWidth) {
    const float h = RestX(stripWidth, canvasWidth);
    // With a strip of 1500 on a canvas of 1080 the limit is 200, so a card at 300 gives -200. A
    // narrow strip makes the limit negative, and the outer min then returns it for any card.
    return std::min(h, std::max(-h, -cardX));
}

std::string SeekRules::SegmentSprite(int k, int count) {
    if (k == count - 1) return "icon/progress_icon_3";
    return k == 0 ? "icon/progress_icon_1" : "icon/progress_icon_2";
}

SeekRules::CardName SeekRules::ReadName(const std::string& name) {
    CardName card;
    const size_t cut = name.find('_');
    const std::string head = name.substr(0, cut);
    // "12_1" gives row 12 with text; a name without leading digits keeps row 0.
    std::from_chars(head.data(), head.data() + head.size(), card.row);
    card.isText = cut != std::string::npos && cut + 1 < name.size() && name[cut + 1] == '1';
    return card;
}

std::optional<int> SeekRules::SceneId(int asked, const std::function<bool(int)>& exists) {
    if (asked <= 0 || !exists) return std::nullopt;
    const int floor = asked / 1000 * 1000;
    // Asked for 6003, it tries 6003, 6002, 6001 and 6000, then gives up.
    for (int id = asked; id >= floor && id > 0; --id)
        if (exists(id)) return id;
    return std::nullopt;
}

engine::Vec3 SeekRules::CanvasPoint(engine::Vec3 screen, engine::Vec2 canvas, float screenWidth, float screenHeight) {
    (void)screenHeight;
    const float k = screenWidth > 0 ? canvas.x / screenWidth : 1;
    return {screen.x * k - canvas.x / 2, screen.y * k - canvas.y / 2, 0};
}

}  // namespace game
