/*
 * Passes the physics contacts of ball, gate and arrow markers on to the table's panel. The ball
 * forwards the name of what it hits, the gate turns itself solid after a delay, and a marker
 * offers its own node as the one to light.
 */
#include "events/pinball/PinballBall.h"

#include "core/ExtendTools.h"
#include "engine/Node.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kBall = "ball";
constexpr const char* kCloseTimeOut = "PinballWallClose";

}  // namespace

void PinballBall::Awake() { Script = node()->GetComponentInParent<PinballPanel>(); }

void PinballBall::OnContactEnter2D(const std::string& other) {
    if (Script) Script->OnBallContact(other);
}

void PinballWall::Awake() { Collider = node()->GetComponent<engine::Collider2D>(); }

void PinballWall::OnTriggerEnter2D(const std::string& other) {
    if (other != kBall) return;
    // The timer may fire after the gate is destroyed, so it holds a handle and not the pointer.
    const engine::Handle<PinballWall> held = handle<PinballWall>();
    ExtendTools::SetTimeOut(this, [held] {
        if (PinballWall* wall = held.get()) wall->SetColliderTrigger(false);
    }, kCloseDelay, kCloseTimeOut);
}

// A reset opens the gate again, and a close still pending for the last ball is dropped.
void PinballWall::SetColliderTrigger(bool on) {
    if (on) ExtendTools::UnsetTimeOut(this, kCloseTimeOut);
    if (Collider) Collider->SetTrigger(on);
}

// Each marker reports each pass; the panel's SetArrowCollider drops those after the first.
void PinballStar::OnTriggerEnter2D(const std::string& other) {
    if (other != kBall) return;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (PinballPanel* panel = mgr ? PinballEvent::Panel(*mgr) : nullptr) panel->SetArrowCollider(node());
}

}  // namespace game
