/*
 * Runs the store's timed offer. The pick in the player's data names the current row and its end
 * time, and Current looks that row up anew each time. Bind must come first, as it sets the panel
 * and nodes that the other methods use. UpdateCall counts down and goes to Refresh when time is
 * up; a purchase leads to GetReward.
 */
#include "store/DailyStore.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreActions.h"
#include "store/StorePanel.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

LimitedPickData& Pick() { return RecordOf(PlayerDataManager::playerData().LimitedPickData); }

}  // namespace

const StoreItem* DailyStore::Current() { return StoreTables::Shipped().StoreRow(Pick().Type); }

void DailyStore::Bind(StorePanel& owner, engine::Node& root) {
    Script = &owner;
    constexpr const char* kOwner = "DailyStore";
    Content = NodeLookup::NodeAt(root, "Content", kOwner);
    TitleText = NodeLookup::TextAt(root, "TitleText", kOwner);
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    BtnText = NodeLookup::TextAt(root, "BuyBtn/BtnText", kOwner);
    // The handler captures this object by pointer, so the object must stay in place while the
    // button can be clicked.
    StoreUi::OnClick(root.Find("BuyBtn"), [this] { OnClickedBuyBtn(); });
}

void DailyStore::AwakeInit() {
    const int now = StoreUi::Now();
    // A negative type or a past end time asks for a new pick before anything is drawn.
    if (Pick().Type < 0 || Pick().Time < now) StoreActions::RefreshLimitPickData(now);
    TextInit();
    ContentInit();
}

void DailyStore::TextInit() {
    const StoreItem* row = Current();
    if (!row || !Script) return;
    NodeLookup::Write(TitleText, StoreUi::Text(*Script, row->Name));
    NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(row->PriceId));
}

void DailyStore::ContentInit() {
    if (const StoreItem* row = Current()) StoreUi::ShowRewards(Content, row->List);
}

void DailyStore::UpdateCall(int time) {
    const int left = Pick().Time - time;
    // With an end time of 1000, a call at 1000 still shows zero left and one at 1001 refreshes.
    if (left < 0) Refresh();
    else NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(left));
}

void DailyStore::Refresh() {
    const int now = StoreUi::Now();
    StoreActions::RefreshLimitPickData(now);
    ContentInit();
    TextInit();
    // This draws the new countdown at once. The new pick must not end before now, or UpdateCall
    // and Refresh would call each other without end.
    UpdateCall(now);
}

void DailyStore::OnClickedBuyBtn() {
    const StoreItem* row = Current();
    if (!row || !Script) return;
    // A price id of 7 sends "19_7" as the second argument. Nothing is paid out here; that waits
    // for the callback.
    PlatfromMgr::getInstance()->Buy(row->PriceId, "19_" + std::to_string(row->PriceId),
                                    Script->Guarded([](StorePanel& s) { s.DailyStore.GetReward(); }), nullptr);
}

void DailyStore::GetReward() {
    const StoreItem* row = Current();
    if (!row || !Script || !Content) return;
    for (size_t i = 0; i < row->List.size(); ++i) {
        const int at = static_cast<int>(i);
        // Rewards and child nodes are matched by position, and a reward without a node is still
        // paid, with null in its place.
        StoreUi::Pay(*Script, at < Content->childCount() ? Content->GetChild(at) : nullptr, row->List[i]);
    }
    // Refreshing comes last because it renews the pick and redraws the nodes the loop has just
    // used.
    Refresh();
}

}  // namespace game
