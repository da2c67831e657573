/*
 * Supplies the shared pack shop with the Baby track's goods, price ids and token delivery, while
 * EventPackPanel runs the shop itself.
 */
#include "events/races/baby/BabyPickPanel.h"

#include "core/data/BabyData.h"
#include "core/schedule/GardenInfo.h"
#include "events/races/baby/BabyEvent.h"
#include "events/races/baby/BabyPanel.h"
#include "ui/CanvasMgr.h"

namespace game {

const std::vector<CommodityItem>& BabyPickPanel::Shipped() {
    using T = CommodityType;
    // Built once on the first call, so the returned reference stays valid.
    static const std::vector<CommodityItem> goods = {
        {T::Baby, 0, 8}, {T::Diamond, 0, 80}, {T::Baby, 0, 22}, {T::Diamond, 0, 150}, {T::Energy, 0, 100},
        {T::Baby, 0, 40}, {T::Diamond, 0, 280}, {T::Energy, 0, 300}, {T::Piece, 119, 1},
    };
    return goods;
}

EventPackPanel::Shop BabyPickPanel::Kind() const { return {BabyRules::kActivity, kTitleRow, {100, 100}, CommodityType::Baby}; }

int BabyPickPanel::PriceIdOf(int pack) const {
    const GardenInfo* info = BabyEvent::Schedule();
    // Without a schedule there is no price to look up, and 0 is returned.
    return info ? PriceId(*info, pack) : 0;
}

void BabyPickPanel::AddBalls(int count, engine::Vec3 start) {
    // The count goes up first, because the open panel and the card are both refreshed after it. A
    // closed track panel is simply passed over.
    BabyEvent::Data().Count += count;
    CanvasMgr* mgr = canvasMgr();
    if (auto* panel = mgr ? dynamic_cast<BabyPanel*>(mgr->GetPanel(BabyEvent::kPanel)) : nullptr) panel->BabyPickAnimation(start, count);
    BabyEvent::RefreshCard();
}

}  // namespace game
