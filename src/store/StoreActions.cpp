/*
 * Connects the store rules in StoreState, which get their data as arguments, with the running
 * game. Each action collects the player record, item tables and time, lets StoreState work on
 * them, and then updates the HUD or the store panel if they exist.
 */
#include "store/StoreActions.h"

#include "board/CheckerboardPanel.h"
#include "board/SpecialOrders.h"
#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "store/StorePanel.h"
#include "store/StoreState.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

const std::vector<MergeItemInfoExcelItem>& MergeItems() {
    // Static so that a reference to an empty list can be returned while there is no manager or
    // data.
    static const std::vector<MergeItemInfoExcelItem> none;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const GameDataMgr* data = mgr ? mgr->GetGameDataMgr() : nullptr;
    return data ? data->MergeItemInfoExcelData.items : none;
}

std::vector<int> Excluded() { return SpecialOrders::ShopExcludedChains(PlayerDataManager::playerData()); }

StorePanel* ExistingStore() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // Null when the panel does not exist, so callers change the record either way and redraw only
    // if they can.
    return mgr ? dynamic_cast<StorePanel*>(mgr->GetPanel("StorePanel")) : nullptr;
}

int StorePacks() { return static_cast<int>(StoreTables::Shipped().StoreData.List.size()); }

}  // namespace

void StoreActions::UpdateStoreData() {
    StoreState::UpdateStoreData(PlayerDataManager::playerData(), MergeItems(), StoreTables::Shipped().StoreData,
                                Excluded());
    // Both redraws come after the update, so they show the new data.
    if (Interface* hud = Interface::getInstance()) hud->SetShopTip();
    if (StorePanel* store = ExistingStore()) store->Refresh();
}

// Replaces the whole list but neither saves nor redraws; that is left to the caller, as in
// PieceStore::RefreshData.
void StoreActions::StorePieceListDataInit() {
    RecordOf(PlayerDataManager::playerData().StoreData).PieceList = StoreState::DrawPieces(MergeItems(), Excluded());
}

// The argument is ignored: the set is always drawn anew.
void StoreActions::RefreshStorePieceListData(const std::vector<int>&) {
    StorePieceListDataInit();
    if (StorePanel* store = ExistingStore()) store->PieceStore.Refresh();
}

void StoreActions::RefreshLimitPickData(int time) {
    StoreState::RefreshLimitPickData(PlayerDataManager::playerData(), time, StorePacks());
}

void StoreActions::CheckLimitedPick() {
    if (StorePacks() == 0) return;
    if (!StoreState::CheckLimitedPick(PlayerDataManager::playerData(), NetworkMgr::GetTime(), StorePacks())) return;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr) mgr->InsertBulletBox("LimitedPickPanel", [mgr] { mgr->ShowLimitedPickPanel(); });
}

void StoreActions::ShopGuideInit() {
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // Without a manager the flag stays set, so the guide can still run on a later call.
    if (!flags.firstClickShop || !mgr) return;
    mgr->ShowTopMask();
    flags.firstClickShop = false;
    if (mgr->IsCheckerboardPanelStatus())
        if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->ClosePanel();
    // With a HUD the mask stays up when this method returns. Without one nothing follows, so it is
    // lowered here, or it would go on blocking input.
    if (Interface* hud = Interface::getInstance()) hud->NoviceBtnAnimation();
    else mgr->HideTopMask();
}

void StoreActions::FeedSpentDiamonds(int value, engine::Vec3 position) {
    UtilTools::getInstance().eventFeeds.CollectionProgress(value, position);
}

void StoreActions::FlyToChest(const BasePanel& panel, const engine::Node* from, const std::string& sprite) {
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // Both routes are called below and may be unset. The flight is only for show: PieceStore has
    // added the item to the chest before it calls this.
    if (!routes.ItemBezier || !routes.BackTargetPosition) return;
    routes.ItemBezier(StoreUi::FlightFrom(panel, from), routes.BackTargetPosition(), sprite, 1, 0.3f, false, 0);
}

}  // namespace game
