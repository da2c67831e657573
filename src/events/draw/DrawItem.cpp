/*
 * Shows one row of the guessing board from the saved data. Init lays the row out at rest and
 * stores Index, which HandleEvent and ErrorAnimation then use to find their row in Data().List, so
 * Init has to come first. Figures are copies of the hidden Item, made by Slot on demand and reused
 * by later layouts. The row only reads the data; the panel changes and saves it beforehand.
 */
#include "events/draw/DrawItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Bezier.h"
#include "core/ExtendTools.h"
#include "core/data/DrawData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tweens.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawRules.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kBgPad = 164;
constexpr float kBgHeight = 130;
constexpr float kFlight = 0.4f;
constexpr float kLand = 0.2f;
// Shorter than the 1 s the panel waits in ShowResult, so wrong figures have slumped before the
// next row slides in.
constexpr float kShake = 0.7f;
constexpr float kBendX = 30;
constexpr float kBendY = 120;
constexpr int kPoints = 12;

}  // namespace

// Centres n slots on x = 0. For n = 4 the x values are -141, -47, 47 and 141.
engine::Vec3 DrawItem::SlotPosition(int n, int slot) {
    return {kSlotStep / 2 - static_cast<float>(n) * kSlotStep / 2 + static_cast<float>(slot) * kSlotStep, kSlotY, 0};
}

std::string DrawItem::RowSprite(int n) {
    return "icon/draw_row_" + std::to_string(std::clamp(n, DrawRules::GetCount(0), DrawRules::kColours));
}

void DrawItem::Awake() {
    const engine::Node& root = *node();
    Bg = NodeLookup::NodeAt(root, "Bg", "DrawItem");
    Content = NodeLookup::NodeAt(root, "Content", "DrawItem");
    Item = NodeLookup::NodeAt(root, "Item", "DrawItem");
    NodeLookup::Show(Item, false);
}

// Fills Content up to the index asked for: slot 2 in an empty Content makes three copies.
engine::Node* DrawItem::Slot(int slot) const {
    if (!Content || !Item) return nullptr;
    while (static_cast<int>(Content->children().size()) <= slot) engine::Node::Instantiate(*Item, Content);
    return Content->children()[static_cast<size_t>(slot)].get();
}

void DrawItem::Init(int index) {
    Index = index;
    const DrawData& data = DrawEvent::Data();
    const int n = static_cast<int>(data.Random.size());
    if (Bg) {
        // Four slots give 4 * 94 + 164 = 540 wide.
        Bg->SetSize({static_cast<float>(n) * kSlotStep + kBgPad, kBgHeight});
        if (auto* image = Bg->GetComponent<engine::Image>()) image->SetSprite(RowSprite(n));
    }
    if (index < 0 || index >= static_cast<int>(data.List.size())) return;
    const std::vector<int>& row = data.List[static_cast<size_t>(index)].List;
    // The last row is still being guessed, so all its figures stand; slumping one here would give
    // away a wrong colour before the row is full.
    const bool current = index + 1 == static_cast<int>(data.List.size());
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        engine::Node* figure = Slot(i);
        if (!figure) return;
        const int colour = row[static_cast<size_t>(i)];
        figure->SetActive(colour != -1);
        // A reused figure may still be in flight, and the old tween would drag it off its slot.
        engine::Tweens::Kill(figure);
        figure->SetLocalPosition(SlotPosition(n, i));
        figure->SetLocalScale({1, 1, 1});
        if (colour == -1) continue;
        // The check on i comes first, so a row longer than the code never reads past Random.
        const bool right = i < n && colour == data.Random[static_cast<size_t>(i)];
        DrawEvent::Dress(figure, colour, right || current ? "stand5" : "stand4");
    }
    if (Content)
        for (size_t i = row.size(); i < Content->children().size(); ++i) Content->children()[i]->SetActive(false);
}

// Every exit calls `landed`, even when the slot or the figure is gone, because the panel judges
// the row and lifts its mask from there.
void DrawItem::HandleEvent(engine::Vec3 start, int slot, std::function<void()> landed) {
    const DrawData& data = DrawEvent::Data();
    engine::Node* figure = Slot(slot);
    if (!figure || Index >= static_cast<int>(data.List.size()) || slot >= static_cast<int>(data.List[static_cast<size_t>(Index)].List.size())) {
        if (landed) landed();
        return;
    }
    const int n = static_cast<int>(data.Random.size());
    const engine::Vec3 end = SlotPosition(n, slot);
    const engine::Vec3 from = Content ? Content->InverseTransformPoint(start) : start;
    figure->SetActive(true);
    engine::Tweens::Kill(figure);
    figure->SetLocalPosition(from);
    DrawEvent::Dress(figure, data.List[static_cast<size_t>(Index)].List[static_cast<size_t>(slot)], "stand5");
    // Bends the path in from the side the figure starts on. From x = 200 to a slot at (-141, -55)
    // the control point is (-111, 65).
    const engine::Vec3 control{from.x >= end.x ? end.x + kBendX : end.x - kBendX, end.y + kBendY, 0};
    const engine::NodeHandle held = figure->handle();
    engine::Tweens::LocalPath(figure, Bezier::GetBeizerPointList(kPoints, from, control, end), kFlight)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, landed] {
            engine::Node* f = held.get();
            if (!f) {
                if (landed) landed();
                return;
            }
            if (engine::SkeletonAnimation* s = DrawEvent::Figure(f); s && s->data()) s->SetAnimation(0, "stand2", false);
            // Init left the scale at 1, so this tween changes nothing visible and only times the
            // landing pose.
            engine::Tweens::Scale(f, 1.0f, kLand).SetEase(engine::Ease::Linear).OnComplete([held, landed] {
                if (engine::Node* g = held.get())
                    if (engine::SkeletonAnimation* s = DrawEvent::Figure(g); s && s->data()) s->SetAnimation(0, "stand5", true);
                if (landed) landed();
            });
        });
}

void DrawItem::ErrorAnimation(int slot) {
    engine::Node* figure = Slot(slot);
    const DrawData& data = DrawEvent::Data();
    if (!figure || Index < 0 || Index >= static_cast<int>(data.List.size())) return;
    const std::vector<int>& row = data.List[static_cast<size_t>(Index)].List;
    if (slot < 0 || slot >= static_cast<int>(row.size())) return;
    if (auto* picture = figure->GetComponent<engine::Image>())
        picture->SetSprite(DrawEvent::FigurePicture(row[static_cast<size_t>(slot)], true));
    engine::SkeletonAnimation* s = DrawEvent::Figure(figure);
    if (!s || !s->data()) return;
    s->SetAnimation(0, "stand3", false);
    const engine::NodeHandle held = figure->handle();
    // Ends in the looping pose that Init gives a wrong figure in a past row, so the row needs no
    // new Init.
    ExtendTools::SetTimeOut(this, [held] {
        if (engine::Node* f = held.get())
            if (engine::SkeletonAnimation* g = DrawEvent::Figure(f); g && g->data()) g->SetAnimation(0, "stand4", true);
    }, kShake);
}

}  // namespace game
