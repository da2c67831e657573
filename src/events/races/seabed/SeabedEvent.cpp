/*
 * Ties the dive's rules to the saved record, the schedule and the game clock. Handed-in orders add
 * to Count while the stage is Ing; later ArriveAndPay takes one due node per call, so a walk over
 * several nodes calls it once for each. When the event has ended and nothing is left due, Settled
 * clears IsEnd, and its callers save the change.
 */
#include "events/races/seabed/SeabedEvent.h"

#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/SeabedData.h"
#include "events/races/RaceEvent.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Clears IsEnd when the end is due and no node is left to pay; whether it did.
bool Settled(SeabedData& data) {
    if (!data.IsEnd || SeabedRules::Due(SeabedEvent::Nodes(), data)) return false;
    data.IsEnd = false;
    return true;
}

}  // namespace

SeabedData& SeabedEvent::Data() { return RecordOf(Player().SeabedData); }

const SeabedConfigs& SeabedEvent::Configs() {
    // Loaded at the first use and kept; Nodes and Milestones are each worked out from it once, so
    // the three stay in step.
    static const SeabedConfigs configs = LoadConfigAsset<SeabedConfigs>("configs/SeabedConfigs");
    return configs;
}

const std::vector<SeabedNode>& SeabedEvent::Nodes() {
    static const std::vector<SeabedNode> nodes = SeabedRules::Nodes(Configs());
    return nodes;
}

const MilestoneClaim::Rows& SeabedEvent::Milestones() {
    static const MilestoneClaim::Rows rows = SeabedRules::Milestones(Configs());
    return rows;
}

CommodityItem SeabedEvent::Network() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetSeabedData() : nullptr;
    return info ? info->Item : CommodityItem{};
}

bool SeabedEvent::Running() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->SeabedStage == ActivityStage::Ing;
}

bool SeabedEvent::After() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetSeabedData() : nullptr;
    // Without a schedule this is false, so missing data does not count as an ended event.
    return info && NetworkMgr::GetTime() >= info->End;
}

void SeabedEvent::UpdateSeabedData(int count) {
    if (!Running()) return;
    Data().Count += count;
    RefreshCard();
}

// The badge goes once GetList has an entry for each milestone: with 10 milestones it shows at 9
// entries and not at 10.
bool SeabedEvent::BadgeShown() { return Running() && Data().GetList.size() < Configs().List.size(); }

std::optional<SeabedRules::Arrival> SeabedEvent::ArriveAndPay(engine::Vec3 from, bool ended) {
    SeabedData& data = Data();
    std::optional<SeabedRules::Arrival> arrival = SeabedRules::Arrive(Nodes(), data, Network());
    if (arrival) UtilTools::getInstance().GetReward(from, arrival->reward, 0);
    // Checked after the arrival, so paying the last due node can also close the end, and one save
    // covers both. When neither happened nothing is written.
    const bool closed = ended && Settled(data);
    if (arrival || closed) PlayerDataManager::Save();
    return arrival;
}

void SeabedEvent::SettleEnd() {
    if (Settled(Data())) PlayerDataManager::Save();
}

void SeabedEvent::RefreshCard() { RaceEvent::RefreshCard(SeabedRules::kActivity); }

}  // namespace game
