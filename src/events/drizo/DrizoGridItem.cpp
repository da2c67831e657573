/*
 * Turns pointer events on one tile into state that DrizoPanel acts on. A press arms the tile,
 * dragging updates TargetPosition, and the panel's Update moves the node towards it while IsUpdate
 * is set. Release stops that and passes the tile to PositionCheckPiece, which pairs it or sends it
 * home. Init must run before a press, since it assigns the cell and clears the flags.
 */
#include "events/drizo/DrizoGridItem.h"

#include <string>

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "events/drizo/DrizoPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::PointerBit;
using engine::PointerEventKind;

constexpr engine::Vec2 kIconFit{70, 70};

DrizoPanel* Panel() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? dynamic_cast<DrizoPanel*>(mgr->GetPanel(DrizoPanel::kName)) : nullptr;
}

}  // namespace

DrizoGridItem::DrizoGridItem()
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) | PointerBit(PointerEventKind::BeginDrag) |
                     PointerBit(PointerEventKind::Drag)) {}

// Copies the base parts alone: a clone's own fields start at their defaults, so it needs Awake for
// Icon and Init for its cell.
DrizoGridItem::DrizoGridItem(const DrizoGridItem& other) : Behaviour(other), PointerHandler(other) {}

void DrizoGridItem::Awake() {
    engine::Node* icon = node()->Find("Icon");
    Icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
}

void DrizoGridItem::Init(int index, int type, engine::Node* parent) {
    Index = index;
    Type = type;
    Parent = parent;
    IsEvent = false;
    IsDestroy = false;
    IsUpdate = false;
    // A cell the level leaves empty shows no tile; its collider stays on.
    node()->SetActive(type > 0);
    if (!Icon || type <= 0) return;
    Icon->SetSprite("icon/triple_icon_" + std::to_string(type));
    Icon->SetNativeSize();
    Icon->node()->SetLocalScale(UtilTools::BackIconAutoSize(Icon->node()->size(), kIconFit));
}

// Reads the screen point as a world point and converts it to the grid's local space, the one
// DrizoRules::GetPosition uses; z is flattened to keep the tile in the grid's plane.
engine::Vec3 DrizoGridItem::GridPoint(engine::Vec2 screen) const {
    const engine::Node* space = Parent ? Parent : node()->parent();
    engine::Vec3 local = space ? space->InverseTransformPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    local.z = 0;
    return local;
}

void DrizoGridItem::OnPointerDown(engine::PointerEvent&) {
    if (IsDestroy) return;
    node()->SetSiblingIndex(kTopSibling);
    IsEvent = true;
}

void DrizoGridItem::OnBeginDrag(engine::PointerEvent& e) {
    if (!IsEvent || IsDestroy) return;
    IsUpdate = true;
    TargetPosition = GridPoint(e.position);
}

void DrizoGridItem::OnDrag(engine::PointerEvent& e) {
    if (IsEvent && !IsDestroy) TargetPosition = GridPoint(e.position);
}

void DrizoGridItem::OnPointerUp(engine::PointerEvent& e) {
    if (!IsEvent || IsDestroy) return;
    TargetPosition = GridPoint(e.position);
    IsUpdate = false;
    // The test uses where the tile is drawn, which may trail the finger, not TargetPosition.
    if (DrizoPanel* panel = Panel()) panel->PositionCheckPiece(*this, node()->localPosition());
}

}  // namespace game
