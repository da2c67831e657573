/*
 * Supplies the ball shop's goods, price ids and purchase tags to the shared pack panel, and books
 * bought balls. A pack is known by its number, from which the price id and then the tag are
 * derived. AddBalls updates the record first and then lets the card's panel, if there is one, show
 * the flight.
 */
#include "events/binggo/BinggoPickPanel.h"

#include "core/Activity.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Node.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

const std::vector<CommodityItem>& BinggoPickPanel::GoodsList() {
    static const std::vector<CommodityItem> goods = {
        {CommodityType::Ball, 0, 3},     {CommodityType::Diamond, 0, 80},  {CommodityType::Ball, 0, 6},
        {CommodityType::Diamond, 0, 120}, {CommodityType::Energy, 0, 100}, {CommodityType::Ball, 0, 12},
        {CommodityType::Diamond, 0, 280}, {CommodityType::Energy, 0, 250}, {CommodityType::Piece, 119, 1}};
    return goods;
}

int BinggoPickPanel::PriceId(int pack) {
    // Without a game manager or a schedule entry, the id is looked up in a default GardenInfo.
    const GameMgr* director = GameMgr::getInstance();
    const GardenInfo fallback;
    return EventPackPanel::PriceId(director && director->BinggoData ? *director->BinggoData : fallback, pack);
}

std::string BinggoPickPanel::Tag(int pack) { return kActivityPrefix<Activity::Binggo> + std::to_string(PriceId(pack)); }

EventPackPanel::Shop BinggoPickPanel::Kind() const {
    // The ball shop's own title: the Search board's name is not what this shop sells.
    constexpr int kTitleRow = 10961;
    return {Id(Activity::Binggo), kTitleRow, {90, 90}, CommodityType::Ball};
}

bool BinggoPickPanel::IsOpen() const { return BinggoEvent::IsShown(); }

void BinggoPickPanel::AddBalls(int count, engine::Vec3 start) {
    // Booked as bought: the balls can be used, but do not raise the earned count that sets the
    // points per ball.
    BinggoEvent::UpdateBinggoBall(count, true);
    const CanvasMgr* mgr = canvasMgr();
    // The flight starts in the card panel's own space, so the start point is converted to it. With
    // no card panel the balls are still added.
    if (BinggoPanel* binggo = mgr ? BinggoEvent::Panel(*mgr) : nullptr)
        binggo->BallPickAnimation(binggo->node()->InverseTransformPoint(start), count);
}

}  // namespace game
