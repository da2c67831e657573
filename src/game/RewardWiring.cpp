/*
 * Points the reward routes at the live HUD, canvas, flights and director, with the default routes
 * as the way out when one of them is absent. The target is looked up at each call, so the same
 * routes keep working as scenes come and go. For each call either the live target or the default
 * runs, not both.
 */
#include "game/RewardWiring.h"

#include <utility>

#include "core/RewardRoutes.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

RewardFlights* Flights() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->node()->GetComponentInChildren<RewardFlights>(true) : nullptr;
}

// Searches the world at each call instead of keeping a pointer that could outlive its scene.
GameMgr* Director() {
    return engine::FindInWorld<GameMgr>();
}

}  // namespace

void ConnectRewardRoutes(RewardRoutes& routes) {
    // The defaults come from a fresh RewardRoutes, not from the routes passed in, so connecting
    // twice adds no layers. Each lambda copies its function, since this local ends with the call.
    // The copies are called without an empty test, so a default RewardRoutes must have them
    // filled.
    const RewardRoutes fallback;
    // The else matters: with a HUD present, running f as well would apply the same value a second
    // time.
    routes.ChangeGold = [f = fallback.ChangeGold](int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate) {
        if (Interface* hud = Interface::getInstance()) hud->ChangeGold(value, isArrow, isRevoke, isPeak, isUpdate);
        else f(value, isArrow, isRevoke, isPeak, isUpdate);
    };
    routes.ChangeDiamond = [f = fallback.ChangeDiamond](int value, bool isUpdate) {
        if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(value, isUpdate);
        else f(value, isUpdate);
    };
    routes.ChangeEnergy = [f = fallback.ChangeEnergy](int value, bool isUp, bool isUpdate) {
        if (Interface* hud = Interface::getInstance()) hud->ChangeEnergy(value, isUp, isUpdate);
        else f(value, isUp, isUpdate);
    };
    routes.ChangeActivityEnergy = [f = fallback.ChangeActivityEnergy](int value, bool isUp, bool isUpdate) {
        if (Interface* hud = Interface::getInstance()) hud->ChangeActivityEnergy(value, isUp, isUpdate);
        else f(value, isUp, isUpdate);
    };

    // The return keeps the default from running after the flight has taken call, which is moved
    // from by then. The closing 0 and nullptr fill parameters that this route does not carry.
    routes.IconBezier = [f = fallback.IconBezier](engine::Vec3 p1, int type, int num, RewardRoutes::Callback call) {
        if (RewardFlights* flights = Flights()) return flights->IconBezier(p1, type, num, std::move(call), 0, nullptr);
        f(p1, type, num, std::move(call));
    };
    routes.ItemBezier = [f = fallback.ItemBezier](engine::Vec3 p1, engine::Vec3 p2, std::string sprite, float scale,
                                                  float time, bool isEffect, float interval) {
        if (RewardFlights* flights = Flights())
            return flights->ItemBezier(p1, p2, std::move(sprite), scale, time, isEffect, interval);
        f(p1, p2, std::move(sprite), scale, time, isEffect, interval);
    };
    routes.ShowText = [f = fallback.ShowText](int languageId) {
        if (CanvasMgr* mgr = CanvasMgr::getInstance()) return mgr->ShowText(languageId);
        f(languageId);
    };
    // The list and the callback are moved in one branch only, so the default still receives them
    // whole when there is no canvas.
    routes.ShowGetPiecePanel = [f = fallback.ShowGetPiecePanel](std::vector<CommodityItem> list,
                                                                RewardRoutes::Callback call, int languageId) {
        if (CanvasMgr* mgr = CanvasMgr::getInstance())
            return mgr->ShowGetPiecePanel(std::move(list), std::move(call), languageId);
        f(std::move(list), std::move(call), languageId);
    };
    routes.SetNewlyBuild = [f = fallback.SetNewlyBuild](int itemId) {
        if (GameMgr* director = Director()) return director->SetNewlyBuild(itemId);
        f(itemId);
    };
}

}  // namespace game
