/*
 * Sets up a screw on its plate and turns a tap into a move: the panel says whether it may leave,
 * finds it a place, and then the node goes back to the pool and the plate is told where it sat.
 */
#include "events/puzzles/screw/ScrewNail.h"

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"

namespace game {

void ScrewNail::Init(ScrewPiece* plate, int type, int index) {
    Mgr = plate;
    Type = type;
    Index = index;
    Angle = node()->localEulerAngles();
    Collider2D = node()->GetComponent<engine::Collider2D>();
    ScrewEvent::SetLayer(*node(), ScrewEvent::kNailLayer);
    if (auto* button = node()->GetComponent<engine::Button>()) {
        // The node comes from a pool, so a listener from its last use may still be there; without
        // this, one tap could run twice.
        button->onClick().RemoveAll();
        const engine::Handle<ScrewNail> self = handle<ScrewNail>();
        button->onClick().Add([self] {
            if (ScrewNail* nail = self.get()) nail->OnClickedEventBtn();
        });
    }
}

void ScrewNail::OnClickedEventBtn() {
    ScrewPanel* board = Mgr ? Mgr->board() : nullptr;
    if (!board || !Collider2D || board->GetIsEventHammer()) return;
    if (!board->CheckColliderStatus(*Collider2D, Mgr->Index) || !board->CheckAbleEvent(Type)) return;
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ScrewClicked");
    TriggerPanel();
    // The position and the plate are copied before PutPool, because the node no longer belongs to
    // this plate afterwards.
    const engine::Vec3 local = node()->localPosition();
    ScrewPiece* plate = Mgr;
    if (PoolMgr* pool = board->pool()) pool->PutPool(ConfigMgr::ScrewNail, node());
    plate->CheckCollider2DStatus(local);
}

void ScrewNail::TriggerPanel() {
    if (ScrewPanel* board = Mgr ? Mgr->board() : nullptr) board->EventNail(Type, node()->position());
}

}  // namespace game
