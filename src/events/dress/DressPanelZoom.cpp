/*
 * Applies zoom and pan to NodeParent and mirrors both into the event record, from which NodeInit
 * rebuilds the view. Gesture calls pass only while IsUpdateNodeParentPosition is set; the zoom
 * button bypasses that flag. Nothing here calls a save.
 */
#include "events/dress/DressPanel.h"

#include "core/data/DressData.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/dress/DressEvent.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressUIButtonAnimation.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// Fills an empty pointer in the record itself, so later reads find a default position instead of
// null.
PlayerVector3& Stored(std::shared_ptr<PlayerVector3>& value) {
    if (!value) value = std::make_shared<PlayerVector3>();
    return *value;
}

}  // namespace

// --- zoom and pan

float DressPanel::GetNodeScale() const { return NodeParent ? NodeParent->localScale().x : 1; }

void DressPanel::SetNodeScale(Vec3 scale) {
    if (IsUpdateNodeParentPosition) ButtonSetNodeScale(scale);
}

// Ignores the flag, so the button zooms even while gestures are off. The position stays as it is;
// the next pan clamps it to the new scale's range.
void DressPanel::ButtonSetNodeScale(Vec3 scale) {
    if (!NodeParent) return;
    NodeParent->SetLocalScale(scale);
    ChangeParentPositionScale(NodeParent->localPosition(), scale.x);
}

void DressPanel::UpdateNodeParentPosition(float dx, float dy) {
    if (!IsUpdateNodeParentPosition || !NodeParent) return;
    const engine::Vec2 canvas = DressFlight::Canvas();
    const Vec3 house = House ? House->localScale() : Vec3{1, 1, 1};
    const Vec3 zoom = NodeParent->localScale();
    const Vec3 at = NodeParent->localPosition();
    // The shown size is the icon size times both scales: 1000 wide at house scale 0.7 and zoom 1.2
    // shows 840, so on a canvas 800 wide the view may move 20 either way.
    const Vec3 next{DressRules::PanAxis(at.x, dx, IconWidth * house.x * zoom.x, canvas.x),
                    DressRules::PanAxis(at.y, dy, IconHeight * house.y * zoom.y, canvas.y), 0};
    NodeParent->SetLocalPosition(next);
    ChangeParentPositionScale(next, zoom.x);
}

void DressPanel::ChangeParentPositionScale(Vec3 position, float scale) const {
    DressData& record = DressHooks::Data();
    record.ParentPosition = std::make_shared<PlayerVector3>(PlayerVector3{position.x, position.y, 0});
    record.ParentScale = scale;
}

void DressPanel::NodeInit() {
    if (!NodeParent) return;
    DressData& record = DressHooks::Data();
    const PlayerVector3& at = Stored(record.ParentPosition);
    NodeParent->SetLocalPosition({at.x, at.y, 0});
    NodeParent->SetLocalScale({record.ParentScale, record.ParentScale, record.ParentScale});
}

void DressPanel::OnClickedScaleBtn() {
    const float next = DressRules::ZoomButton(DressHooks::Data().ParentScale);
    ButtonSetNodeScale({next, next, next});
    // Runs after the scale call, because the faces are chosen from the record's ParentScale, which
    // that call writes.
    AmplifyReduceInit();
}

void DressPanel::AmplifyReduceInit() {
    const bool in = DressRules::ZoomInFace(DressHooks::Data().ParentScale);
    NodeLookup::Show(Amplify, in);
    NodeLookup::Show(Reduce, !in);
}

void DressPanel::SetIsUpdateNodeParentPosition(bool value) {
    // Killing first drops a delayed re-enable still waiting on this node, so it cannot override
    // the value set here.
    engine::Tweens::Kill(node());
    IsUpdateNodeParentPosition = value;
}

void DressPanel::DelayIsUpdateNodeParentPosition() {
    engine::Tweens::Kill(node());
    // The callback holds a handle instead of `this`, so it does nothing if the panel is gone after
    // the half second.
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    After(node(), 0.5f, [held] {
        if (DressPanel* panel = held.get()) panel->SetIsUpdateNodeParentPosition(true);
    });
}

}  // namespace game
