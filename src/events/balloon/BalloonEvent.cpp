/*
 * Joins the balloon rules to the player's record, the shipped levels and the hud. Spent energy
 * goes through the rules into the record and then to the board card. A thrown dart comes back
 * through Resolve, which judges the hit, pays it and saves before the panel shows anything. The
 * layout has to exist before a dart can be resolved, as hits refer to balloons by their index in
 * it.
 */
#include "events/balloon/BalloonEvent.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BalloonData.h"
#include "engine/Log.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

BalloonData& BalloonEvent::Data() { return RecordOf(Player().BalloonData); }

const BalloonConfigs& BalloonEvent::Configs() { return BalloonConfigs::Shipped(); }

bool BalloonEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(BalloonRules::kActivity));
}

// Gives 0 while there is no GameMgr or it holds no balloon data.
int BalloonEvent::PriceId() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->BalloonData ? director->BalloonData->PriceId : 0;
}

// Energy spent while the button is hidden earns nothing and is not kept for later.
void BalloonEvent::UpdateBalloonProgressData(int count) {
    if (!IsShown()) return;
    BalloonRules::AddSpent(Data(), count);
    RefreshTaskItem();
}

void BalloonEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (BalloonTaskItem* card = BalloonTaskItem::Find()) card->UpdateProgress();
}

void BalloonEvent::EnsureLayout(engine::Vec2 canvas) {
    BalloonData& data = Data();
    const BalloonItemConfigs* row = BalloonRules::Current(Configs(), data);
    // A layout already stored is left alone, so reopening the panel shows the same wall with the
    // same indexes.
    if (!row || !data.List.empty() || BalloonRules::AllLevelsDone(Configs(), data)) return;
    data.List = BalloonRules::Layout(BalloonRules::BalloonCount(*row), static_cast<int>(row->Items.size()) + 1, canvas);
    PlayerDataManager::Save();
}

// The level is passed in because the record may have moved on while the dart was flying. Reward
// and Prize reach the save at the end; Gone and Empty return before it.
BalloonHit BalloonEvent::Resolve(int level, int index) {
    BalloonData& data = Data();
    const BalloonConfigs& configs = Configs();
    const BalloonItemConfigs* row = BalloonRules::Current(configs, data);
    // With no current level there is no row to pay from, so the dart counts as Gone; the cases
    // below can then use row without a null check.
    const BalloonHit hit = row ? BalloonRules::Hit(data, level, index) : BalloonHit::Gone;
    const UtilTools& tools = UtilTools::getInstance();
    switch (hit) {
        case BalloonHit::Gone:
            engine::Log::Debug(kPanel, ": a dart of level ", level, " landed after its level; it pays nothing");
            return hit;
        case BalloonHit::Reward:
            if (const CommodityItem* item = BalloonRules::RewardOf(*row, data.List[static_cast<size_t>(index)]))
                tools.GetRewardNoAnimation(*item);
            break;
        case BalloonHit::Empty: return hit;  // nothing paid: the mark goes with the next save
        case BalloonHit::Prize:
            // The row was fetched before Finish moves the record on, so row->Last is still the
            // prize of the level that was just won.
            BalloonRules::Finish(data);
            tools.GetRewardList(row->Last);
            // The final reward goes with the last prize (the one step that reaches the end), so
            // no close in between can lose it.
            if (BalloonRules::AllLevelsDone(configs, data)) {
                data.IsEnd = false;
                tools.GetRewardList(configs.Reward);
            }
            break;
    }
    PlayerDataManager::Save();
    return hit;
}

BalloonPanel* BalloonEvent::Panel(const CanvasMgr& mgr) { return dynamic_cast<BalloonPanel*>(mgr.GetPanel(kPanel)); }

}  // namespace game
