/*
 * Draws the numbered nodes of a level path and adds missing ones a copy at a time. Style gives a
 * node its passed, current or ahead look by comparing its index with the current level, and sets
 * the arrow bobbing on the current one. Grow makes a copy and hands it to the caller's style call.
 */
#include "events/common/PuzzleLevelNode.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Turns 0 to 255 channels into the 0 to 1 range, fully opaque.
constexpr engine::Color Outline(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}
constexpr engine::Color kCurrentOutline = Outline(47, 119, 171);
constexpr engine::Color kPassedOutline = Outline(39, 112, 165);
constexpr engine::Color kAheadOutline = Outline(98, 98, 98);

}  // namespace

engine::Node* PuzzleLevelNode::Style(engine::Node& item, int index, int current, const std::array<std::string, 3>& images,
                                     const Numbers& numbers, engine::Vec3 position, int arrowTween, std::string_view owner) {
    item.SetName("Item" + std::to_string(index));
    item.SetLocalPosition(position);
    engine::Text* text = NodeLookup::TextAt(item, "text", owner);
    NodeLookup::Write(text, index + 1);
    const bool passed = index < current;
    // Index into both images and numbers: 0 passed, 1 current, 2 ahead. With current 3, node 2
    // gets 0, node 3 gets 1 and node 4 gets 2.
    const size_t look = index == current ? 1 : passed ? 0 : 2;
    NodeLookup::SetIcon(item.Find("icon"), images[look]);
    NodeLookup::Show(item.Find("piece"), passed);
    if (text) {
        text->SetOutlineColor(index == current ? kCurrentOutline : passed ? kPassedOutline : kAheadOutline);
        text->SetColor(numbers[look]);
    }
    engine::Node* arrow = item.Find("arrow");
    if (index == current) {
        NodeLookup::Show(arrow, true);
        ArrowAnimation(arrow, arrowTween);
    } else if (arrow) {
        // Stops the bob before hiding, so a node that was current does not keep a tween on a
        // hidden arrow.
        engine::Tweens::Kill(arrow);
        arrow->SetActive(false);
    }
    return arrow;
}

bool PuzzleLevelNode::Grow(engine::Node* parent, const engine::Node* item, int count, const StyleCall& style,
                           bool& complete) {
    complete = false;
    // False means nothing was added. A parent that is already full also leaves complete false; it
    // is true only on the call that adds the last node.
    if (!parent || !item || parent->childCount() >= count) return false;
    engine::Node* copy = engine::Node::Instantiate(*item, parent);
    // The copy is already counted: with 3 children before, it is the fourth and gets index 3.
    style(copy, parent->childCount() - 1);
    complete = parent->childCount() >= count;
    return true;
}

void PuzzleLevelNode::ArrowAnimation(engine::Node* arrow, int arrowTween) {
    if (!arrow) return;
    // Killed by id and by target, so neither a bob on another arrow under this id nor an older
    // tween on this arrow runs on beside the new one.
    engine::Tweens::Kill(arrowTween);
    engine::Tweens::Kill(arrow);
    arrow->SetLocalPosition(kArrowRest);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMoveY(arrow, kBobTop, kBobSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalMoveY(arrow, kArrowRest.y, kBobSeconds).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetId(arrowTween)
        .SetTarget(arrow);
}

}  // namespace game
