/*
 * Carries a board event through the steps outside its board: laying out the first pieces, the
 * one-time start check, the shop stock and closing a showing board. An object holds just
 * references to the event's row and the tables; what lasts is written to the player's AliceData,
 * reached through the row. CheckGuide and RefreshStore both ask Running first, so they do nothing
 * until the HUD stage of this event is Ing. RefreshStore stores what DrawStock returns, while
 * DataInit checks no stage itself and saves the player at its end.
 */
#include "events/board_events/BoardEventLife.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/InitSceneInfo.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/board_events/AliceConfigs.h"
#include "events/board_events/BoardEventConfigs.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventPieceFactory.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// Subtracted from the finger's y to place the talk: a finger at y = 100 puts the talk at y = -250.
constexpr float kTalkDrop = 350;

}  // namespace

// Without a HUD the event counts as not running. The row's member pointer picks this event's own
// stage field.
bool BoardEventLife::Running() const {
    const Interface* hud = Interface::getInstance();
    return hud && hud->*spec_.stage == ActivityStage::Ing;
}

void BoardEventLife::DataInit() const {
    const InitSceneInfo board = LoadConfigAsset<InitSceneInfo>(spec_.firstBoard);
    const int now = EventBoardClock::Now();
    std::vector<PieceData> list;
    for (const InitSceneItemInfo& cell : board.list) {
        const MergeItemInfoExcelItem* row = tables_.MergeItemInfoExcelData.GetExcelItem(cell.ItemId);
        if (!row) {
            engine::Log::Error(spec_.firstBoard, ": item ", cell.ItemId, " has no merge row; its cell stays empty");
            continue;
        }
        // Make comes first; the asset's cell, item, box and status are then written over whatever
        // it set in those fields.
        PieceData piece = EventPieceFactory::Make(spec_, *row, now);
        piece.Index = cell.Index;
        piece.ItemId = cell.ItemId;
        piece.BoxIndex = cell.BoxIndex;
        piece.Status = cell.Status;
        list.push_back(std::move(piece));
    }
    AliceData& data = spec_.Data(Player());
    // The whole board is replaced, while the order lists below are appended to.
    data.PieceDataList = std::move(list);
    TaskData& task = RecordOf(data.TaskData);
    // One entry goes into both lists. The front id 0 also holds back the pick panel, which
    // BoardEventUpdaters opens for a front id above 1.
    task.List.push_back(0);
    task.Complete.push_back(0);
    PlayerDataManager::Save();
}

void BoardEventLife::CheckGuide(CanvasMgr& mgr) const {
    AliceData& data = spec_.Data(Player());
    // IsStart is the one-time latch: it is cleared below, so a second call returns here and the
    // energy is not filled again.
    if (!Running() || !data.IsStart) return;
    PlayerData& player = Player();
    // Sets the energy to 50 whatever it was and restarts the recovery time from now; the HUD is
    // refreshed after both are written.
    player.ActivityEnergy = kStartEnergy;
    player.ActivityEnergyRecoveryTime = EventBoardClock::Now();
    if (Interface* hud = Interface::getInstance()) hud->ActivityEnergyInit();
    if (PlatfromMgr* platform = PlatfromMgr::getInstance()) platform->SendUmengEvent(std::to_string(spec_.activity));
    data.IsStart = false;
    if (!data.IsGuide) {
        const std::string panel = spec_.startPanel;
        const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
        // The callback may run later, so it keeps its own copy of the panel name and a handle that
        // yields null once the manager is gone. For Alice it opens "ShowAliceStartPanel".
        mgr.InsertBulletBox(panel, [held, panel] {
            if (CanvasMgr* m = held.get()) EventOpeners::Open(*m, "Show" + panel, true, nullptr);
        });
        return;
    }
    mgr.InsertBulletBoxSham(spec_.panel);
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    // The delayed call captures the row and tables instead of this object, which may be gone 0.2
    // seconds later, and builds a new one. Both must outlive the delay; the rows are function
    // statics and do.
    const BoardEventRow* spec = &spec_;
    const GameDataMgr* tables = &tables_;
    ExtendTools::SetTimeOut(&mgr, [held, spec, tables] {
        if (CanvasMgr* m = held.get()) BoardEventLife(*spec, *tables).ShowGuide(*m);
    }, kGuideDelay);
}

void BoardEventLife::ShowGuide(CanvasMgr& mgr) const {
    Interface* hud = Interface::getInstance();
    engine::Node* button = hud ? hud->eventButtons().Button(spec_.activity) : nullptr;
    const int step = spec_.guideStep;
    // The step is used as an index below, so Alice's step 178 needs a guide list of at least 179
    // entries.
    if (!button || !mgr.PanelParent || step >= static_cast<int>(mgr.GuideData.List.size())) {
        engine::Log::Warning(spec_.name, ": the start guide has no button to point at; it is not shown");
        return;
    }
    GuideItemConfigs& row = mgr.GuideData.List[static_cast<size_t>(step)];
    // Has to run before the next line, which takes the talk's height from FingerPosition. The
    // entry is changed in place, so ShowGuidePanel finds the new positions by index.
    row.PointAt(*button, *mgr.PanelParent);
    row.TalkPosition = {0, row.FingerPosition.y - kTalkDrop, 0};
    mgr.ShowGuidePanel(step);
}

// Draws without repeats: the lead item first, if the row has one, then random picks from the
// candidates. Wizard gets at most 1 + 8 = 9 entries; Easter has no lead and gets at most 9.
std::vector<StoreSavePieceData> BoardEventLife::DrawStock() const {
    std::vector<StoreSavePieceData> stock;
    if (spec_.stockLead > 0) stock.push_back({.Count = 1, .ItemId = spec_.stockLead});
    std::vector<int> candidates;
    for (const MergeItemInfoExcelItem& row : tables_.MergeItemInfoExcelData.items) {
        const bool inShop = std::find(row.Shop.begin(), row.Shop.end(), spec_.stockShop) != row.Shop.end();
        // The lead item already heads the list; drawing it again would show it twice.
        if (inShop && row.Id != spec_.stockLead && row.ShopGems >= kMinShopGems && row.ShopGems <= kMaxShopGems)
            candidates.push_back(row.Id);
    }
    if (static_cast<int>(candidates.size()) < spec_.stockDraws)
        engine::Log::Warning(spec_.name, ": only ", candidates.size(), " shop candidates for ", spec_.stockDraws, " draws");
    // Stops early when the candidates run out: 5 candidates for 8 draws give 5 entries after the
    // lead.
    for (int i = 0; i < spec_.stockDraws && !candidates.empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        stock.push_back({.Count = kStockCount, .ItemId = candidates[static_cast<size_t>(at)]});
        // Removing the drawn entry keeps it from being picked again in a later turn.
        candidates.erase(candidates.begin() + at);
    }
    return stock;
}

void BoardEventLife::RefreshStore(CanvasMgr* mgr, bool isRefresh) const {
    if (spec_.stockShop == 0 || !Running()) return;
    AliceData& data = spec_.Data(Player());
    data.StoreList = DrawStock();
    // Without isRefresh the stock changes but the video flag and refresh count stay as they were,
    // and an open shop is not reopened.
    if (!isRefresh) return;
    data.RefreshVideo = false;
    data.RefreshCount = 0;
    if (mgr && mgr->IsPanelActive(spec_.storePanel)) EventOpeners::Open(*mgr, "Show" + spec_.storePanel, {}, nullptr);
}

const AliceConfigs& BoardEventLife::Exchange(const BoardEventRow& spec) {
    // The asset is cached by activity number, not by path, and the reference stays valid because
    // std::map does not move its elements.
    return BoardEventConfig<AliceConfigs>(spec, spec.exchangeConfigs);
}

bool BoardEventLife::IsCheckPanelStatus(const CanvasMgr& mgr, const BoardEventRow& spec) {
    return mgr.IsPanelActive(spec.panel);
}

void BoardEventLife::CheckClose(CanvasMgr& mgr, const BoardEventRow& spec) {
    if (!IsCheckPanelStatus(mgr, spec)) return;
    if (BasePanel* panel = mgr.GetPanel(spec.panel)) panel->OnClickedCloseBtn();
}

}  // namespace game
