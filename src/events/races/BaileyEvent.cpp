/*
 * Joins Bailey's saved record, its configured steps and the top bar's stage, so that points reach
 * the record while the event runs and claims find their steps and track here.
 */
#include "events/races/BaileyEvent.h"

#include "core/Activity.h"
#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/BaileyData.h"
#include "events/races/RaceEvent.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"

namespace game {

BaileyData& BaileyEvent::Data() { return RecordOf(Player().BaileyData); }

const MilestoneClaim::Rows& BaileyEvent::Steps() {
    static const BaileyActivityConfigs configs = LoadConfigAsset<BaileyActivityConfigs>("configs/BaileyConfigs");
    return configs.List;
}

MilestoneClaim::Track BaileyEvent::Track() {
    BaileyData& data = Data();
    return {data.Count, data.Last, data.GetList};
}

CommodityItem BaileyEvent::Network() {
    // Without a director or schedule data the caller gets a default item.
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetBaileyData() : nullptr;
    return info ? info->Item : CommodityItem{};
}

bool BaileyEvent::Running() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->BaileyStage == ActivityStage::Ing;
}

// Points that arrive outside the Ing stage are dropped. The card is refreshed after the sum, so
// that it can show the new count.
void BaileyEvent::AddPoints(int amount) {
    if (!Running()) return;
    Data().Count += amount;
    RaceEvent::RefreshCard(Id(Activity::Bailey));
}

}  // namespace game
