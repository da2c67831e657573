/*
 * Gives the treasure event's panels and cards one way to reach its saved record, schedule, configs
 * and open board. Schedule and Configs return references to objects that outlive the call, while
 * Row and Panel may return null and must be checked. RewardList joins a level's configured reward
 * with the prize from the schedule. Pack describes the hammer pack, whose purchase comes back
 * through PackHammers to the record and then to the board or the card.
 */
#include "events/treasure/TreasureEvent.h"

#include <string>

#include "core/Activity.h"
#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "core/data/TreasureData.h"
#include "core/schedule/EventSchedules.h"
#include "core/schedule/TreasureInfo.h"
#include "engine/Log.h"
#include "events/common/ToolPackPanel.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasurePanel.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

bool BoardShows() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr && mgr->IsCheckerboardPanelStatus();
}

std::array<int, ToolPackPanel::kPacks> PackPrices() {
    const TreasureInfo& info = TreasureEvent::Schedule();
    // The order is the pack order, so pack 1 takes Price1Id.
    return {info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
}

// The pack credits the hammers first; the board's counter changes when the burst lands.
void PackHammers(engine::Vec3 from, int count) {
    TreasureEvent::Data().Count += count;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // With no treasure board open there is no burst to wait for, so the strip's card is refreshed
    // at once.
    if (TreasurePanel* board = mgr ? TreasureEvent::Panel(*mgr) : nullptr) board->TreasurePickAnimation(from, count);
    else TreasureEvent::RefreshCardCount();
}

}  // namespace

TreasureData& TreasureEvent::Data() { return RecordOf(Player().TreasureData); }

const TreasureInfo& TreasureEvent::Schedule() {
    // Static, so the reference returned stays valid when there is no director or no schedule.
    static const TreasureInfo fallback;
    const GameMgr* director = GameMgr::getInstance();
    return director && director->TreasureData ? *director->TreasureData : fallback;
}

const TreasureConfigs& TreasureEvent::Configs() {
    // Loaded on the first call and kept for the rest of the process.
    static const TreasureConfigs configs = LoadConfigAsset<TreasureConfigs>(kConfigsPath);
    return configs;
}

const TreasureItemsConfigs* TreasureEvent::Row(int level) {
    const auto& list = Configs().List;
    // With 5 rows, level 4 is the last; -1 and 5 both give null.
    return level >= 0 && static_cast<size_t>(level) < list.size() ? &list[static_cast<size_t>(level)] : nullptr;
}

bool TreasureEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Treasure));
}

// The comparison is strict, so the event still runs in the second equal to End.
bool TreasureEvent::Ended() { return Schedule().End < NetworkMgr::GetTime(); }

CommodityItem TreasureEvent::Prize() {
    const CommodityItem& prize = Schedule().Item;
    const UtilTools& tools = UtilTools::getInstance();
    std::string why;
    const CommodityItem paid = TreasureRules::PayablePrize(
        prize, [&tools](int id) { return tools.MergeItemInfo && tools.MergeItemInfo(id) != nullptr; }, &why);
    // Logged on each call, so a RewardList for an existing level can repeat the warning.
    if (!why.empty())
        engine::Log::Warning("Treasure: the prize ", prize.ItemId, " x ", prize.Count, " has ", why, "; it pays piece 115 x 1");
    return paid;
}

std::vector<CommodityItem> TreasureEvent::RewardList(int level) {
    const TreasureItemsConfigs* row = Row(level);
    return row ? TreasureRules::GetCommodityItemList(row->Reward, Prize()) : std::vector<CommodityItem>{};
}

const ToolPackRow& TreasureEvent::Pack() {
    // The row is built once, but prices and tools are function pointers, so the price ids are read
    // from the current schedule at each call.
    static const ToolPackRow row{.name = kPackPanel, .activity = Id(Activity::Treasure), .tool = CommodityType::Hammer,
                                 .prices = &PackPrices, .tagPrefix = "1008_", .analytics = false, .titleRow = 468,
                                 .desc1Row = 467, .desc2Row = 629, .buttonDescRow = 851, .toolIcon = {100, 100},
                                 .otherIcon = {100, 100}, .countdown = true, .tools = &PackHammers};
    return row;
}

void TreasureEvent::RefreshCardCount() {
    if (!BoardShows()) return;
    if (TreasureTaskItem* card = TreasureTaskItem::Find()) card->UpdateProgress();
}

void TreasureEvent::RefreshCardTime() {
    if (!BoardShows()) return;
    if (TreasureTaskItem* card = TreasureTaskItem::Find()) card->UpdateTime();
}

// Gives null if no panel is found under that name or if it is of another type.
TreasurePanel* TreasureEvent::Panel(const CanvasMgr& mgr) { return dynamic_cast<TreasurePanel*>(mgr.GetPanel(kPanel)); }

}  // namespace game
