/*
 * Connects the race to the player's record, the item tables, the pictures and skeletons and the
 * strip's card. UpdateRacingData writes a new race into the record and saves it, and RacingPanel
 * then reads it through Data. Item is the lookup behind TaskCoin and SetItemIcon, so both cope
 * with an id that has no row and with tables that are not there.
 */
#include "events/racing/RacingEvent.h"

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/RacingData.h"
#include "core/data/SettingData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "events/common/EventRunning.h"
#include "events/racing/RacingConfigs.h"
#include "events/racing/RacingTaskItem.h"
#include "hud/Interface.h"
#include "hud/account/HeadFrameConfigs.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

RacingData& RacingEvent::Data() { return RecordOf(Player().RacingData); }

const RacingRules::Rows& RacingEvent::Rows() { return RacingConfigs::Shipped().List; }

bool RacingEvent::IsShown() { return EventRunning(Id(Activity::Racing)); }

// Asks for activity in the hierarchy, so a button under a hidden parent counts as not showing, as
// does a missing top bar.
bool RacingEvent::PeakShows() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
}

int RacingEvent::Now() { return NetworkMgr::GetTime(); }

// Replaces the rival's times, name and head and the items to hand in, with as many rounds as the
// level asks for. Level must already be that of the new race, and Index is not touched here.
void RacingEvent::UpdateRacingData() {
    RacingData& data = Data();
    const int rounds = RacingRules::GetRound(data.Level);
    data.Times = RacingRules::RivalTimes(Now(), data.Difficulty, rounds, [](float max) { return engine::Random::Range(0.0f, max); });
    const GameDataMgr* tables = EventTables();
    const std::vector<int> candidates =
        tables ? RacingRules::Candidates(tables->MergeItemInfoExcelData.items, Player().Level) : std::vector<int>{};
    const RacingRules::Pick pick = [](int n) { return engine::Random::Range(0, n); };
    data.Items = RacingRules::DrawItems(candidates, rounds, pick);
    data.Name = UtilTools::GetRandomName();
    data.Head = RacingRules::DrawHead(static_cast<int>(HeadFrameConfigs::Shipped().Head.size()),
                                      RecordOf(Player().SettingData).HeadIndex, pick);
    // Put back to -1 so a finish time from the race before does not carry over.
    data.FinishTime = -1;
    PlayerDataManager::Save();
}

const MergeItemInfoExcelItem* RacingEvent::Item(int id) {
    const GameDataMgr* tables = EventTables();
    return tables ? tables->MergeItemInfoExcelData.GetExcelItem(id) : nullptr;
}

int RacingEvent::TaskCoin(int itemId) {
    const MergeItemInfoExcelItem* row = Item(itemId);
    return row ? row->TaskCoin : 0;
}

void RacingEvent::SetItemIcon(engine::Image* icon, int itemId, float box) {
    if (!icon) return;
    const MergeItemInfoExcelItem* row = Item(itemId);
    icon->SetSprite(row ? row->Icon : std::string());
    if (box > 0) UtilTools::SetAdaptIconSize(icon, {box, box});
    else icon->SetNativeSize();
}

std::string RacingEvent::HeadSprite(int head) { return "icon/head_icon_" + std::to_string(head); }

engine::SkeletonAnimation* RacingEvent::Skeleton(engine::Node* at, const char* name) {
    if (!at) return nullptr;
    auto* skeleton = at->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = at->AddComponent<engine::SkeletonAnimation>();
    // Data already present means an earlier call loaded it. A failed load is logged, leaves the
    // component without data and is tried again on the next call.
    if (skeleton->data()) return skeleton;
    const std::string path = std::string("skeleton/") + name + ".json";
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error("Racing: the skeleton ", path, " is missing or unreadable");
    else skeleton->SetSkeletonData(std::move(data));
    return skeleton;
}

void RacingEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    RacingTaskItem* card = RacingTaskItem::Find();
    // Without the board on screen or a card in its strip there is nothing to redraw, so callers
    // need not check first.
    if (!mgr || !mgr->IsCheckerboardPanelStatus() || !board || !card) return;
    card->Init(CheckerboardTasks::GetCheckerboardItemCount(*board));
    card->UpdateTime();
}

}  // namespace game
