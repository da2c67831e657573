/*
 * Gives the contest's other code one place to read its record, table rows and clock, and to make
 * its random draws. It keeps no state: each call goes back to the player's record, the loaded
 * tables or the live managers. The draws come back as results for the caller to store, and Current
 * later finds its row through the stored TaskId list.
 */
#include "events/sports/SportsEvent.h"

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PKTaskItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SettingData.h"
#include "core/data/SportsData.h"
#include "core/schedule/BaileyInfo.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/sports/SportsRules.h"
#include "events/sports/SportsTaskItem.h"
#include "game/GameMgr.h"
#include "hud/account/HeadFrameConfigs.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// A plain function, so that its address can be handed to SportsRules, which then needs no tie to
// the engine's random numbers.
int Draw(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }

}  // namespace

SportsData& SportsEvent::Data() { return RecordOf(Player().SportsData); }

bool SportsEvent::IsShown() { return EventRunning(Id(Activity::Sports)); }

int SportsEvent::Now() { return NetworkMgr::GetTime(); }

// Not clamped: with an End of 1000, a Now of 940 gives 60 and a Now of 1010 gives -10. Without a
// schedule it is 0.
int SportsEvent::Remaining() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->SportsData ? director->SportsData->End - Now() : 0;
}

const PKTaskItemInfoExcelItem* SportsEvent::Row(int id) {
    const GameDataMgr* tables = EventTables();
    return tables ? tables->PKTaskItemInfoExcelData.GetExcelItem(id) : nullptr;
}

const PKTaskItemInfoExcelItem* SportsEvent::Current() {
    const SportsData& data = Data();
    // Level is the position in TaskId, so an empty list or a Level past its end gives null, and
    // callers must check for it.
    if (data.Level < 0 || data.Level >= static_cast<int>(data.TaskId.size())) return nullptr;
    return Row(data.TaskId[static_cast<size_t>(data.Level)]);
}

std::vector<int> SportsEvent::GetSportsTaskId() {
    const GameDataMgr* tables = EventTables();
    if (!tables) return {};
    // This is the player's own level, not the contest's Level that Current uses.
    return SportsRules::DrawTaskIds(tables->PKTaskItemInfoExcelData.items, Player().Level, &Draw);
}

std::vector<SportsItemData> SportsEvent::DrawContestants() {
    const SettingData& setting = RecordOf(Player().SettingData);
    const HeadFrameConfigs& heads = HeadFrameConfigs::Shipped();
    return SportsRules::DrawContestants(setting.FrameIndex, setting.HeadIndex, static_cast<int>(heads.Frame.size()),
                                        static_cast<int>(heads.Head.size()), &Draw);
}

int SportsEvent::DrawPeople(int level) { return SportsRules::DrawPeople(level, &Draw); }

std::string SportsEvent::HeadSprite(int head) { return "icon/head_icon_" + std::to_string(head); }

void SportsEvent::QueuePreview() {
    // The queued callback fetches the manager again instead of keeping this pointer, which could
    // be stale when it runs.
    if (CanvasMgr* mgr = CanvasMgr::getInstance())
        mgr->InsertBulletBox(kPreviewPanel, [] {
            if (CanvasMgr* m = CanvasMgr::getInstance()) m->ShowSportsPreviewPanel();
        });
}

void SportsEvent::RefreshTaskItem(bool withBackpack) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    SportsTaskItem* card = SportsTaskItem::Find();
    // Does nothing unless the board is showing and the card exists, so callers needn't check
    // first.
    if (!mgr || !mgr->IsCheckerboardPanelStatus() || !board || !card) return;
    card->Init(withBackpack ? CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(*board)
                            : CheckerboardTasks::GetCheckerboardItemCount(*board));
    card->UpdateTime();
}

}  // namespace game
