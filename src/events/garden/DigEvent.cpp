/*
 * Gives the dig boards one access point to the player's record, the schedule, the level rewards
 * and the live panels. A DigRow selects the event: its member pointers pick the record and the
 * schedule, so the same functions serve Garden and Search. Level rewards are the exception, being
 * one list shared by both. The card refreshes do nothing unless the main board is showing.
 */
#include "events/garden/DigEvent.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/GardenData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Random.h"
#include "events/common/BaileyActivityConfigs.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "events/garden/DigTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

bool BoardShows() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr && mgr->IsCheckerboardPanelStatus();
}

}  // namespace

GardenData& DigEvent::Data(const DigRow& row) { return RecordOf(Player().*row.record); }

const GardenInfo& DigEvent::Schedule(const DigRow& row) {
    static const GardenInfo fallback;
    const GameMgr* director = GameMgr::getInstance();
    const std::shared_ptr<GardenInfo>* held = director ? &(director->*row.schedule) : nullptr;
    // An empty default schedule stands in when there is no GameMgr or it holds none, so callers
    // get a valid reference either way. Otherwise the object belongs to GameMgr's shared_ptr, so
    // read it and don't keep the reference.
    return held && *held ? **held : fallback;
}

const BaileyActivityConfigs& DigEvent::Levels() {
    // Loaded on the first call and kept for the rest of the run.
    static const BaileyActivityConfigs levels = LoadConfigAsset<BaileyActivityConfigs>(kLevelsPath);
    return levels;
}

int DigEvent::Rows() { return static_cast<int>(Levels().List.size()); }

bool DigEvent::IsShown(const DigRow& row) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(row.activity);
}

bool DigEvent::Finished(const DigRow& row) { return Data(row).Level >= Rows(); }

void DigEvent::UpdateData(const DigRow& row) {
    DigRules::Draw(Data(row), row.search, [](int n) { return engine::Random::Range(0, n); });
    PlayerDataManager::Save();
}

std::vector<CommodityItem> DigEvent::RewardList(int level) {
    const auto& list = Levels().List;
    // Must come before the clamp: size() - 1 on an empty list would wrap round to a huge index.
    if (list.empty()) return {};
    // Levels outside the list use its nearest end. With 10 rows, level -3 reads index 0 and level
    // 12 reads index 9. The negative case is removed before the cast to an unsigned type.
    const size_t k = std::min(list.size() - 1, static_cast<size_t>(std::max(level, 0)));
    return DigRules::RewardList(list[k].Items, Player().Level);
}

void DigEvent::RefreshCardCount(const DigRow& row) {
    if (!BoardShows()) return;
    if (DigTaskItem* card = DigTaskItem::Find(row)) card->UpdateProgress();
}

void DigEvent::RefreshCardTime(const DigRow& row) {
    if (!BoardShows()) return;
    if (DigTaskItem* card = DigTaskItem::Find(row)) card->UpdateTime();
}

DigPanel* DigEvent::Panel(const DigRow& row, const CanvasMgr& mgr) {
    // Gives null both when there is no such panel and when the panel is of another type, so
    // callers have to test the result.
    return dynamic_cast<DigPanel*>(mgr.GetPanel(row.Panel()));
}

}  // namespace game
