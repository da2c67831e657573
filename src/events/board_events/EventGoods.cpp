/*
 * Puts paid goods into the player's data and shows pieces flying to the event board's chest.
 * Credit changes data and calls no save itself, so its caller has to save afterwards. FlyToChest
 * is display only: the caller fills the chest first, and a hidden board just means no flight.
 */
#include "events/board_events/EventGoods.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/common/EventIconFlight.h"
#include "hud/Interface.h"

namespace game {

void EventGoods::Credit(const CommodityItem& good) {
    Interface* hud = Interface::getInstance();
    // Energy is added directly when there is no top bar or it reports the energy as not live. The
    // return keeps the same good from being credited twice.
    if (good.Type == CommodityType::AliceEnergy && !(hud && hud->IsActivityEnergyLive())) {
        Player().ActivityEnergy += good.Count;
        return;
    }
    UtilTools::getInstance().GetRewardNoAnimation(good);
}

void EventGoods::FlyToChest(const BoardEventRow& spec, const engine::Node* from, int itemId, int count) {
    EventBoardPanel* board = EventBoardPanel::Find(spec);
    if (!board || !board->node()->activeInHierarchy()) return;
    // Runs before the checks below, so the icon is set up even when a null start point or unknown
    // item rules out the flight.
    if (board->parts.chestIconInit) board->parts.chestIconInit(true);
    const MergeItemInfoExcelItem* row = board->Row(itemId);
    if (!from || !row || !board->parts.chestIconPosition) return;
    const engine::Vec3 start = board->node()->InverseTransformPoint(from->position());
    EventIconFlight::ItemAnimation(board->FlightSpace(), start, board->parts.chestIconPosition(), count, 1, 1, row->Icon, nullptr);
}

bool EventGoods::Running(const BoardEventRow& spec) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->*spec.stage == ActivityStage::Ing;
}

}  // namespace game
