/*
 * Fills the three gift chests and hands them out for diamonds, for a video or for free. AwakeInit
 * must run first to set Script and Content; Refresh then refills the same slots. Both ways of
 * taking a chest record it through StoreOffers::TakeGift, save, and end in Taken, which redraws
 * the slot and shows the reward. ItemInit derives a slot's look from the player's record each
 * time, so the record has to change before the redraw.
 */
#include "store/GiftStore.h"

#include <string>

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreOffers.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/RecordOf.h"
#include "ui/PanelParts.h"
#include "store/StorePanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kSlots = 3;
constexpr int kTitleRow = 31018;
constexpr int kFreeRow = 14;
constexpr int kSoldRow = 1;
constexpr int kRewardTitleRow = 18;
constexpr int kGuideStep = 16;
constexpr float kSlotGap = 221;
constexpr float kSlotY = -5;


}  // namespace

void GiftStore::AwakeInit(StorePanel& owner, engine::Node& root) {
    Script = &owner;
    TitleText = NodeLookup::TextAt(root, "TitleText", "GiftStore");
    Content = NodeLookup::NodeAt(root, "Content", "GiftStore");
    NodeLookup::Write(TitleText, StoreUi::Text(owner, kTitleRow));
    for (int i = 0; i < kSlots; ++i) ItemInit(StoreUi::Slot(Content, i), i);
}

void GiftStore::Refresh() {
    for (int i = 0; i < kSlots; ++i) ItemInit(StoreUi::Slot(Content, i), i);
}

// Looks at the GiftVideo flag alone; no days or payments are counted here. A player without a
// store record yet counts as not having used the video.
bool GiftStore::IsPayOverThreeDay() {
    const auto& store = Player().StoreData;
    return !store || !store->GiftVideo;
}

// The index selects the price and the item without a range check, so it must be one of the kSlots
// slots.
void GiftStore::ItemInit(engine::Node* node, int index) {
    if (!node || !Script) return;
    const bool taken = StoreOffers::GiftTaken(Player(), index);
    // Centres the row on the middle slot: indexes 0, 1 and 2 give x -221, 0 and 221.
    node->SetLocalPosition({static_cast<float>(index) * kSlotGap - kSlotGap, kSlotY, 0});
    StoreUi::WriteAt(node, "video/text", StoreUi::Text(*Script, kFreeRow));
    StoreUi::WriteAt(node, "tip/text", StoreUi::Text(*Script, kSoldRow));
    StoreUi::WriteAt(node, "text", StoreUi::Left(*Script, taken ? "0 " : "1 "));
    const int price = StoreOffers::kGiftPrices[index];
    StoreUi::WriteAt(node, "btn/text",
                     index == StoreOffers::kFreeSlot ? StoreUi::Text(*Script, kFreeRow) : "<sprite=0> " + std::to_string(price));
    const MergeItemInfoExcelItem* row = PanelParts::Row(Script->canvasMgr(), StoreOffers::kGiftItems[index]);
    if (row) NodeLookup::SetIcon(node->Find("icon"), row->Icon);
    StoreUi::ShowAt(node, "tip", taken);
    engine::Node* video = node->Find("video");
    // Has to be set before videoOnScreen is read below, because that reading decides whether the
    // price button shows. A slot filled while the shop is hidden can thus get a different button
    // from one filled while it is open.
    NodeLookup::Show(video, !taken && index == StoreOffers::kVideoSlot && IsPayOverThreeDay());
    // A video button of a hidden shop is not on screen, so the price shows beside it.
    const bool videoOnScreen = video && video->activeInHierarchy();
    engine::Node* btn = node->Find("btn");
    NodeLookup::Show(btn, !taken && !videoOnScreen);
    StoreUi::OnClick(btn, [this, index] { OnClickedDiamondBtn(index); });
    StoreUi::OnClick(video, [this, index] { OnClickedVideoBtn(index); });
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = Script->canvasMgr();
    // Starts the shop guide once, at the free chest. The size test matters because step 16 needs
    // at least 17 rows. If a condition fails, firstStore stays set and a later fill tries again.
    if (index == StoreOffers::kFreeSlot && flags.firstStore && mgr && mgr->PrefabParent &&
        kGuideStep < static_cast<int>(mgr->GuideData.List.size())) {
        flags.firstStore = false;
        // A reference into the manager's own list, so the changes below stay in that row. Position
        // is copied after PointAt has run on the step.
        GuideItemConfigs& step = mgr->GuideData.List[kGuideStep];
        step.PointAt(*node, *mgr->PrefabParent);
        step.Position = {step.FingerPosition.x, step.FingerPosition.y};
        mgr->ShowGuidePanel(kGuideStep, step);
    }
}

// Serves the free chest as well: its price is zero, so no diamonds are deducted, and the rest of
// the path is the same.
void GiftStore::OnClickedDiamondBtn(int index) {
    if (!Script) return;
    CanvasMgr* mgr = Script->canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    Script->ScrollRectVerticalStatus(1);
    const int price = StoreOffers::kGiftPrices[index];
    // Leaves before anything is spent or recorded when diamonds are lacking.
    if (const int missing = StoreOffers::Missing(Player(), price); missing > 0) {
        if (mgr) mgr->ShowNotEnoughDiamondPanel(missing);
        return;
    }
    if (price > 0) StoreUi::ChangeDiamond(-price);
    // Spending and taking both come before Save, so one save covers the two. The false marks a
    // chest not taken by video.
    StoreOffers::TakeGift(Player(), index, false, StoreUi::Now());
    PlayerDataManager::Save();
    if (Interface* hud = Interface::getInstance()) hud->SetShopTip();
    Taken(index);
}

void GiftStore::OnClickedVideoBtn(int index) {
    if (!Script) return;
    StoreUi::SendEvent("3003");
    PlatfromMgr::getInstance()->ShowVideo(Script->Guarded([index](StorePanel& s) {
                                              // Sent from the callback, while "3003" goes out at
                                              // the click, so the two events tell started videos
                                              // from completed ones.
                                              StoreUi::SendEvent("3003_1");
                                              StoreOffers::TakeGift(Player(), index, true, StoreUi::Now());
                                              PlayerDataManager::Save();
                                              s.GiftStore.Taken(index);
                                          }),
                                          nullptr);
}

void GiftStore::Taken(int index) {
    // Runs after TakeGift, so the slot is drawn as taken.
    ItemInit(StoreUi::Slot(Content, index), index);
    ShowGetPiecePanel(StoreOffers::kGiftItems[index]);
}

void GiftStore::ShowGetPiecePanel(int itemId) const {
    CanvasMgr* mgr = Script ? Script->canvasMgr() : nullptr;
    if (mgr) mgr->ShowGetPiecePanel({{CommodityType::Piece, itemId, 1}}, nullptr, kRewardTitleRow);
}

}  // namespace game
