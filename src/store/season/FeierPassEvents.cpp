/*
 * Ties the pass record in the player's save to the town's event buttons, the board and the pop-up
 * queue. CheckFeierPass uses up the IsStart flag, showing either the panel or, after a short
 * delay, a guide on the event button. Collected points go through the task card when there is one,
 * else straight into the record, and the end's clean-up likewise prefers a live board over the
 * save.
 */
#include "store/season/FeierPassEvents.h"

#include "board/CheckerboardPanel.h"
#include "board/SpecialOrders.h"
#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceType.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRules.h"
#include "store/season/FeierPassTaskItem.h"
#include "ui/CanvasMgr.h"

namespace game {
FeierPassData& FeierPassEvents::Pass() { return RecordOf(Player().FeierPassData); }

// The static default keeps the returned reference valid when there is no GameMgr or no schedule.
const FeierPassInfo& FeierPassEvents::Schedule() {
    static const FeierPassInfo none;
    const GameMgr* director = GameMgr::getInstance();
    return director && director->FeierPassData ? *director->FeierPassData : none;
}

void FeierPassEvents::CheckFeierPass(CanvasMgr& mgr) {
    Interface* hud = Interface::getInstance();
    FeierPassData& pass = Pass();
    // IsStart is cleared only past this test, so while the button is not shown the flag stays set
    // for a later check.
    if (!hud || !hud->eventButtons().IsShown(Id(Activity::FeierPass)) || !pass.IsStart) return;
    pass.IsStart = false;
    if (!pass.IsGuide) {
        mgr.InsertBulletBox(FeierPassPanel::kName, [&mgr] { mgr.ShowFeierPassPanel(); });
        return;
    }
    PlatfromMgr::getInstance()->SendUmengEvent(kStartCode);
    // Held without a call: the guide leads the player to the pass and the card takes it out.
    mgr.InsertBulletBox(FeierPassPanel::kName, nullptr);
    // The manager is held by handle and the button looked up again, because either may be gone
    // once the delay has passed.
    ExtendTools::SetTimeOut(&mgr, [held = mgr.handle<CanvasMgr>()] {
        CanvasMgr* m = held.get();
        const Interface* bar = Interface::getInstance();
        engine::Node* button = bar ? bar->eventButtons().Button(Id(Activity::FeierPass)) : nullptr;
        if (!m || !button || m->GuideData.List.size() <= static_cast<size_t>(kStartGuide)) return;
        // The player set off for a board meanwhile, which slides the button off the screen: the
        // guide waits for the town, where the check runs again once the board has closed.
        if (m->CheckCheckerboardPanelStatus || m->BoardShowing()) {
            // Undoes the start: the flag is set again and the empty queue entry removed, so a
            // later check begins afresh.
            Pass().IsStart = true;
            m->DropQueuedPopUp(FeierPassPanel::kName);
            return;
        }
        GuideItemConfigs& row = m->GuideData.List[kStartGuide];
        row.PointAt(*button, m->PanelParent ? *m->PanelParent : *m->node());
        m->ShowGuidePanel(kStartGuide, row);
    }, kGuideDelay);
}

bool FeierPassEvents::DropAllowed() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->IsInFeierPass() && FeierPassRules::WholeComplete(FeierPassConfigs::Current().List, Pass());
}

// Without a card, a negative count adds nothing.
void FeierPassEvents::CollectPoints(int count) {
    if (FeierPassTaskItem* card = FeierPassTaskItem::Find()) card->ChangeFeierPassCount(count);
    else Pass().Count += count > 0 ? count : 0;
}

void FeierPassEvents::PointsLanded() { FeierPassTaskItem::RefreshOnBoard(); }

void FeierPassEvents::FeierPieceDestory() {
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) {
        board->CompleteFeierDestoryPiece();
        return;
    }
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables) {
        engine::Log::Error("FeierPass: no tables; the pass items stay in the save");
        return;
    }
    // No board was found, so the items are changed in the player record, which is then saved here.
    SpecialOrders::DestroyInSave(Player(), *tables, {PieceType::WateringCan}, false);
    PlayerDataManager::Save();
}

}  // namespace game
