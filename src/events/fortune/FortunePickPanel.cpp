/*
 * Describes the shooter's pack as one row of data and functions that PaidFreePackPanel works from
 * through Row(). The functions read and change the event record when they are called, so the row
 * itself holds no player state.
 */
#include "events/fortune/FortunePickPanel.h"

#include "core/Activity.h"
#include "core/data/FortuneData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Node.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

int PriceId() {
    const GameMgr* director = GameMgr::getInstance();
    // Falls back to id 1 when the game manager or its fortune data is absent.
    return director && director->FortuneData ? director->FortuneData->Price1Id : 1;
}

void AddShots(int count, engine::Vec3 start) {
    // The record gets the shots first, so they count even when the board is not open; the
    // animation is extra. The start point is converted from world space to the board's own space.
    FortuneEvent::Data().Count += count;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (FortunePanel* board = mgr ? FortuneEvent::Panel(*mgr) : nullptr)
        board->PickAnimation(board->node()->InverseTransformPoint(start), count);
    FortuneEvent::RefreshTaskItem();
}

}  // namespace

const PaidFreePackRow& FortunePickPanel::PackRow() {
    static const PaidFreePackRow row{
        .owner = "FortunePickPanel",
        .activity = Id(Activity::Fortune),
        .titleRow = 146,
        .descRow = 783,
        .goods = {{{CommodityType::Fortune, 0, 3}, {CommodityType::Diamond, 0, 100}, {CommodityType::Energy, 0, 80},
                   {CommodityType::Fortune, 0, 1}, {CommodityType::Diamond, 0, 30}, {CommodityType::Energy, 0, 50}}},
        .own = CommodityType::Fortune,
        .priceId = &PriceId,
        .welfareCount = []() -> int& { return FortuneEvent::Data().WelfareCount; },
        .addOwn = &AddShots,
    };
    return row;
}

}  // namespace game
