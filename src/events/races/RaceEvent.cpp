/*
 * Carries points, refreshes and finishes between the race rules and the saved records, for the
 * series a RaceRow stands for. AddPoints counts into the record, then Refresh works out the lanes
 * and updates the card. A finish goes through FinishAndPay, which refreshes for the next race and
 * saves. A target of 0 or less means there is no race to run, and each of these paths stops on it.
 */
#include "events/races/RaceEvent.h"

#include <any>
#include <map>

#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/SailboatData.h"
#include "core/data/SandData.h"
#include "engine/Log.h"
#include "events/races/BaileyEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceTaskItem.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

// Rows are told apart by address, so pass the object RaceRows hands out; a copy of Sand's row
// would get Sailboat's record.
RaceRecord RaceEvent::Record(const RaceRow& row) {
    PlayerData& player = Player();
    if (&row == &RaceRows::Sand()) return RaceRecord::Of(RecordOf(player.SandData));
    return RaceRecord::Of(RecordOf(player.SailboatData));
}

const RaceRules::Rows& RaceEvent::Races(const RaceRow& row) {
    // Each row's config is loaded once, at first use. Later inserts leave a map's elements in
    // place, so the returned reference stays valid.
    static std::map<const RaceRow*, SailboatConfigs> loaded;
    auto found = loaded.find(&row);
    if (found == loaded.end()) found = loaded.emplace(&row, LoadConfigAsset<SailboatConfigs>(row.configs)).first;
    return found->second.List;
}

int RaceEvent::Target(const RaceRow& row) { return RaceRules::Target(Races(row), Record(row).Level); }

bool RaceEvent::Running(const RaceRow& row) {
    const Interface* hud = Interface::getInstance();
    return hud && row.stage && hud->*row.stage == ActivityStage::Ing;
}

int RaceEvent::Now() {
    // The clock can be unset, and the time is then 0.
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : 0;
}

int RaceEvent::PlayerId() {
    const auto& login = Player().UserLoginSave;
    return login ? RaceRules::PlayerId(login->userid) : 0;
}

void RaceEvent::AddPoints(const RaceRow& row, int amount) {
    if (!Running(row)) return;
    const int target = Target(row);
    if (target <= 0) {
        engine::Log::Error(row.name, ": ", row.configs, " has no race with a target; points are not counted");
        return;
    }
    RaceRecord record = Record(row);
    RaceRules::AddPoints(record, target, amount, Now());
    Refresh(row, false);
}

RaceRules::Lanes RaceEvent::Refresh(const RaceRow& row, bool isFirst) {
    RaceRecord record = Record(row);
    const int target = Target(row);
    if (target <= 0) return {};
    RaceRules::Lanes lanes = RaceRules::Refresh(row, record, target, Now(), isFirst, PlayerId());
    RefreshCard(row.activity);
    return lanes;
}

std::vector<CommodityItem> RaceEvent::FinishAndPay(const RaceRow& row) {
    RaceRecord record = Record(row);
    // A second call for one race (a lane drawn twice while the first finish waits) finds the
    // next race under way and pays nothing.
    const int target = Target(row);
    if (target <= 0 || record.Count < target) {
        engine::Log::Warning(row.name, ": race ", record.Level, " is not at its target; nothing finishes");
        return {};
    }
    // Finish hands back the race and place it closed, and the reward is looked up by those, since
    // the record has moved on by then. A place without a reward yields an empty list, yet the move
    // is still saved.
    const RaceRules::Finished finished = RaceRules::Finish(row, record);
    const SailboatItemConfigs* paying = RaceRules::Paying(row, Races(row), finished.race);
    const std::vector<CommodityItem>* reward = paying ? RaceRules::PlaceReward(*paying, finished.place) : nullptr;
    std::vector<CommodityItem> paid = reward ? *reward : std::vector<CommodityItem>{};
    UtilTools::getInstance().GetRewardList(paid);
    // The refresh comes before the save, so that one save covers the reward, the move and whatever
    // the refresh changed.
    Refresh(row, true);
    PlayerDataManager::Save();
    return paid;
}

void RaceEvent::UpdateSailboatData(int amount) {
    AddPoints(RaceRows::Sailboat(), amount);
    BaileyEvent::AddPoints(amount);
    AddPoints(RaceRows::Sand(), amount);
}

void RaceEvent::RefreshSailboatListData(CanvasMgr& mgr, bool isOpen, bool isFirst) {
    // The refresh runs even when the panel is not to open.
    const RaceRules::Lanes lanes = Refresh(RaceRows::Sailboat(), isFirst);
    if (!isOpen) return;
    mgr.WaitStatus(false);
    EventOpeners::Open(mgr, RaceRows::Sailboat().panel, false, {}, lanes);
}

void RaceEvent::ShowSailboatPanel(CanvasMgr& mgr, bool isStart) {
    if (!isStart) return RefreshSailboatListData(mgr, true, false);
    mgr.WaitStatus(false);
    EventOpeners::Open(mgr, RaceRows::Sailboat().panel, true, {});
}

void RaceEvent::RefreshCard(int activity) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (RaceTaskItem* card = RaceTaskItem::Find(activity)) card->UpdateProgress();
}

}  // namespace game
