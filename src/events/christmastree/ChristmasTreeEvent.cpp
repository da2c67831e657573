/*
 * Gathers the event's operations that do not belong to one panel: counting coins, announcing the
 * start and clearing leftover coin pieces. Nothing is stored here; the record, the top bar and the
 * board are asked on each call. IsStart links the two ends of the event: the announcement clears
 * it, and the cleanup after the end acts only while it is still set.
 */
#include "events/christmastree/ChristmasTreeEvent.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/SpecialOrders.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ChristmasTreeData.h"
#include "core/data/PieceType.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/WorldFind.h"
#include "engine/World.h"
#include "events/christmastree/ChristmasTreeTaskItem.h"
#include "events/common/HudButtonGuide.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

ChristmasTreeData& ChristmasTreeEvent::Data() { return RecordOf(Player().ChristmasTreeData); }

const ChristmasTreeConfigs& ChristmasTreeEvent::Configs() { return ChristmasTreeConfigs::Shipped(); }

CommodityItem ChristmasTreeEvent::Network() {
    const GameMgr* director = engine::FindInWorld<GameMgr>();
    const auto info = director ? director->GetChristmasTreeData() : nullptr;
    return info ? info->Item : CommodityItem{};
}

// Zero means that no end is known, and CleanUpUnstarted relies on that.
int ChristmasTreeEvent::End() {
    const GameMgr* director = engine::FindInWorld<GameMgr>();
    const auto info = director ? director->GetChristmasTreeData() : nullptr;
    return info ? info->End : 0;
}

bool ChristmasTreeEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(ChristmasTreeRules::kActivity);
}

void ChristmasTreeEvent::Collected(int value) {
    // Zero and negative amounts are ignored, so the count cannot fall through this call.
    if (value < 1) return;
    Data().Count += value;
}

void ChristmasTreeEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (ChristmasTreeTaskItem* card = ChristmasTreeTaskItem::Find()) card->UpdateProgress();
}

void ChristmasTreeEvent::CheckChristmasTree(CanvasMgr& mgr) {
    ChristmasTreeData& data = Data();
    if (!IsShown() || !data.IsStart) return;
    // Cleared before either branch, so a second call returns early and nothing is queued twice for
    // one start.
    data.IsStart = false;
    if (!data.IsGuide) {
        const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
        return mgr.InsertBulletBox(kPanel, [held] {
            if (CanvasMgr* m = held.get()) m->ShowChristmasTreePanel();
        });
    }
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(std::to_string(ChristmasTreeRules::kActivity));
    // Queued without an opener, as here the guide on the top bar's button follows instead of the
    // panel opening by itself.
    mgr.InsertBulletBox(kPanel, nullptr);
    HudButtonGuide::ShowSoon(mgr, ChristmasTreeRules::kActivity, kHudGuideStep);
}

void ChristmasTreeEvent::ChristmasTreeDestory() {
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) {
        board->CompleteChristmasTreeDestoryPiece();
    } else {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
        if (!tables) {
            engine::Log::Error("ChristmasTree: no tables; the coins stay in the save");
            // Leaves before the save below, as nothing has been removed.
            return;
        }
        SpecialOrders::DestroyInSave(Player(), *tables, {PieceType::ChristmasTree}, false);
    }
    PlayerDataManager::Save();
}

void ChristmasTreeEvent::CleanUpUnstarted(int time) {
    const int end = End();
    // Without the test for a positive end, an unknown end of 0 would count as long past and the
    // coins would be destroyed. HasCoins goes last because it is the costly test, and it spares a
    // removal and a save when there is nothing to clear.
    if (end <= 0 || time < end || !Data().IsStart || !HasCoins()) return;
    ChristmasTreeDestory();
}

// An open board without coins does not settle the answer: the search goes on through the saved
// pieces and the knapsack, where coins can also lie.
bool ChristmasTreeEvent::HasCoins() {
    // An item without a table row counts as no coin.
    const auto coin = [](const MergeItemInfoExcelItem* row) {
        return row && row->MergeType == static_cast<int>(PieceType::ChristmasTree);
    };
    if (const CheckerboardPanel* board = CheckerboardPanel::Find()) {
        for (const int cell : board->Pieces.Keys())
            if (const Piece* piece = board->Pieces.Find(cell); piece && coin(piece->MergeInfo)) return true;
    }
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // Without tables the stored items cannot be identified, so the answer is no and the cleanup
    // leaves them alone.
    if (!tables) return false;
    const auto stored = [&](const PieceData& entry) { return coin(tables->MergeItemInfoExcelData.GetExcelItem(entry.ItemId)); };
    PlayerData& player = Player();
    return std::any_of(player.PieceDataList.begin(), player.PieceDataList.end(), stored) ||
           std::any_of(RecordOf(player.KnapsackData).List.begin(), RecordOf(player.KnapsackData).List.end(), stored);
}

}  // namespace game
