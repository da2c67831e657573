/*
 * Describes the dart pack to the shared pack panel and credits the darts it gives. AddDarts is the
 * row's hook for the game's own goods.
 */
#include "events/balloon/BalloonStorePanel.h"

#include "core/Activity.h"
#include "core/data/BalloonData.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kFlownDarts = 2;

void AddDarts(int count, engine::Vec3 start) {
    // Credited first, so the refresh below reads the new total, and the darts are kept even when
    // no wall panel is there to animate them.
    BalloonEvent::Data().DartsCount += count;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (BalloonPanel* panel = mgr ? BalloonEvent::Panel(*mgr) : nullptr) panel->ItemAnimation(start, kFlownDarts);
    BalloonEvent::RefreshTaskItem();
}

}  // namespace

const PaidFreePackRow& BalloonStorePanel::PackRow() {
    // The explicit bool& on isBuy matters: without it the lambda would return a copy, and a write
    // through it would miss the record.
    static const PaidFreePackRow row{
        .owner = BalloonEvent::kStorePanel,
        .activity = Id(Activity::Balloon),
        .titleRow = 146,
        .descRow = 783,
        .goods = {{{CommodityType::Energy, 0, 100}, {CommodityType::Diamond, 0, 150}, {CommodityType::Darts, 0, 2},
                   {CommodityType::Energy, 0, 50}, {CommodityType::Diamond, 0, 50}, {CommodityType::Darts, 0, 2}}},
        .own = CommodityType::Darts,
        .priceId = &BalloonEvent::PriceId,
        .isBuy = []() -> bool& { return BalloonEvent::Data().IsBuy; },
        .lockHome = {81, 6, 0},
        .lockShape = {.jitterMin = 1, .jitterMax = 3, .hop = 80},
        .freeDeadBeforeBuy = true,
        .addOwn = &AddDarts,
    };
    return row;
}

}  // namespace game
