/*
 * Supplies the shared pack shop with the ball table's goods, price ids and currency, and puts
 * bought balls into the event's data.
 */
#include "events/pinball/PinballPickPanel.h"

#include "core/Activity.h"
#include "core/data/PinballData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Node.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

const std::vector<CommodityItem>& PinballPickPanel::GoodsList() {
    // The list is built once and lives until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CommodityItem> goods = {
        {CommodityType::Pinball, 0, 20},  {CommodityType::Diamond, 0, 80},  {CommodityType::Pinball, 0, 30},
        {CommodityType::Diamond, 0, 100}, {CommodityType::Energy, 0, 100},  {CommodityType::Pinball, 0, 50},
        {CommodityType::Diamond, 0, 300}, {CommodityType::Energy, 0, 250},  {CommodityType::Piece, 119, 1}};
    return goods;
}

int PinballPickPanel::PriceId(int pack) {
    const GameMgr* director = GameMgr::getInstance();
    // A default GardenInfo stands in when there is no game manager or no event data, so a price id
    // can still be asked for.
    const GardenInfo fallback;
    return EventPackPanel::PriceId(director && director->PinballData ? *director->PinballData : fallback, pack);
}

std::string PinballPickPanel::Tag(int pack) { return kActivityPrefix<Activity::Pinball> + std::to_string(PriceId(pack)); }

EventPackPanel::Shop PinballPickPanel::Kind() const {
    constexpr int kTitleRow = 496;
    return {Id(Activity::Pinball), kTitleRow, {128, 128}, CommodityType::Pinball};
}

// The balls are added first and count even when the table isn't open; only the flight needs the
// panel. The start is a world position.
void PinballPickPanel::AddBalls(int count, engine::Vec3 start) {
    PinballEvent::Data().Count += count;
    const CanvasMgr* mgr = canvasMgr();
    if (PinballPanel* table = mgr ? PinballEvent::Panel(*mgr) : nullptr)
        table->PinballPickAnimation(table->node()->InverseTransformPoint(start), count);
    PinballEvent::RefreshTaskItem();
}

}  // namespace game
