/*
 * Connects the reward flights to the HUD through callbacks that look the HUD up again on each
 * call. A flight that lands after the HUD has gone gets a default value in place of a dead
 * pointer.
 */
#include "hud/HudFlights.h"

#include "engine/Node.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/FlightTargets.h"

namespace game {

engine::Vec3 HudFlights::InFlightSpace(const CanvasMgr* mgr, const engine::Node* target) {
    if (!target) return {};
    const engine::Node* space = mgr ? mgr->PrefabParent : nullptr;
    // Without a manager or its layer the position is returned unconverted.
    return space ? space->InverseTransformPoint(target->position()) : target->position();
}

// The handle is copied into each hook, so the caller's own may go away.
void HudFlights::Connect(FlightTargets& targets, const engine::Handle<Interface>& hud) {
    // The flights outlive no scene, but they may outlive the HUD node.
    auto with = [self = hud](auto step) {
        // R is deduced without running the step, so both returns agree in type; for a void step
        // R() is valid as well.
        return [self, step](auto... args) {
            using R = decltype(step(*self.get(), args...));
            if (Interface* h = self.get()) return step(*h, args...);
            return R();
        };
    };
    targets.CurrencyPosition = with([](Interface& h, int type) { return h.CurrencyPosition(type); });
    targets.CurrencySprite = with([](Interface& h, int type) { return h.CurrencySprite(type); });
    targets.IconAnimation = with([](Interface& h, int type) { h.IconAnimation(type); });
    targets.IconPlaySound = with([](Interface& h, int type) { h.IconPlaySound(type); });
    targets.UpdateCoinText = with([](Interface& h) { h.UpdateCoinText(); });
    targets.ShowExp = with([](Interface& h) { return h.GetShowExp(); });
    targets.ChangeShowExp = with([](Interface& h, int amount) { h.ChangeShowExp(amount); });
    targets.MissionButtonPosition = with([](Interface& h) { return h.GetMissionBtnPosition(); });
    targets.ShowNodeAnimation = with([](Interface& h) { h.ShowNodeAnimation(nullptr, false); });
    targets.ExpShown = with([](Interface& h) {
        // This hook may be empty, so it is tested first.
        if (h.seams().expShown) h.seams().expShown();
    });
}

}  // namespace game
