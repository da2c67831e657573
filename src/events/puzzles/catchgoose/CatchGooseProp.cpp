/*
 * Handles one item of the pile, from its spawn point to its pick by touch or by a prop. A touch
 * needs a down and then an up before it calls OnClickedItemBtn, which asks the round to take the
 * item and removes the node only on success. Update watches the height and returns items that rise
 * too far.
 */
#include "events/puzzles/catchgoose/CatchGooseProp.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "ui/CanvasMgr.h"

namespace game {

CatchGooseProp::CatchGooseProp()
    : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                             engine::PointerBit(engine::PointerEventKind::Up)) {}

// A copy keeps the type but not a touch in progress, so an up event alone cannot pick it.
CatchGooseProp::CatchGooseProp(const CatchGooseProp& other)
    : engine::Behaviour(other), engine::PointerHandler(other), IsTouch(false), Type(other.Type) {}

engine::Vec3 CatchGooseProp::SpawnPoint() {
    const float x = engine::Random::Range(-kSpawnSpread, kSpawnSpread);
    const float z = engine::Random::Range(-kSpawnSpread, kSpawnSpread);
    return {x, kSpawnHeight, z};
}

void CatchGooseProp::Update() {
    if (node()->localPosition().y >= kRespawnHeight) node()->SetLocalPosition(SpawnPoint());
}

void CatchGooseProp::OnPointerDown(engine::PointerEvent&) { IsTouch = true; }

void CatchGooseProp::OnPointerUp(engine::PointerEvent&) {
    if (!IsTouch) return;
    // Cleared before the offer, which may destroy this node.
    IsTouch = false;
    OnClickedItemBtn(true);
}

bool CatchGooseProp::OnClickedItemBtn(bool status) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    CatchGoosePanel* round = mgr ? CatchGooseEvent::Round(*mgr) : nullptr;
    // A prop's pick starts its flight where the item is seen, as a tap's does.
    const engine::Vec3 world = node()->position();
    if (!round || !round->OnClickedItemBtn(Type, status ? world : round->WorldToPanel(world), status)) return false;
    // Gone at once, so the next frame tops the pile up again.
    engine::Node* self = node();
    engine::Node::Destroy(self);
    self->SetParent(nullptr);
    return true;
}

}  // namespace game
