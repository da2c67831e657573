/*
 * Gives the event's panels and hooks static access to its level table, schedule, saved record and
 * find count. CheckFind draws on these to decide whether to queue the start pop-up, which opens
 * the panel later through a handle.
 */
#include "events/find/FindEvent.h"

#include "core/Activity.h"
#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/FindData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/FindInfo.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

const BaileyActivityConfigs& FindEvent::Table() {
    static const BaileyActivityConfigs table = LoadConfigAsset<BaileyActivityConfigs>(kTablePath);
    return table;
}

std::vector<int> FindEvent::Counts() {
    std::vector<int> counts;
    for (const BaileyActivityItemConfigs& row : Table().List) counts.push_back(row.Count);
    return counts;
}

FindInfo& FindEvent::Schedule() {
    // Returned when there is no director or schedule, so callers get a reference they can read
    // without a null check.
    static FindInfo none;
    GameMgr* director = GameMgr::getInstance();
    return director && director->FindData ? *director->FindData : none;
}

FindData& FindEvent::Record() { return RecordOf(Player().FindData); }

int FindEvent::Found() {
    const int scene = Schedule().ItemId;
    std::vector<SeekItemData>& all = Player().SeekItemData;
    for (const SeekItemData& entry : all)
        if (entry.ItemId == scene) return static_cast<int>(entry.List.size());
    // The new entry can move the vector's storage, so don't hold references into SeekItemData
    // across a call.
    all.push_back(SeekItemData{scene, {}});
    return 0;
}

bool FindEvent::Running() { return NetworkMgr::GetTime() < Schedule().End; }

void FindEvent::CheckFind(CanvasMgr& mgr) {
    const Interface* hud = Interface::getInstance();
    FindData& record = Record();
    if (!hud || !hud->eventButtons().IsShown(Id(Activity::Find)) || !record.IsStart || Player().Level < Schedule().Level)
        return;
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(std::to_string(Id(Activity::Find)));
    // Cleared before queueing, so a later check in the same run queues nothing; a check that fails
    // the conditions above leaves it set for another try.
    record.IsStart = false;
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox("FindPanel", [held] {
        if (CanvasMgr* m = held.get()) m->ShowFindPanel();
    });
}

}  // namespace game
