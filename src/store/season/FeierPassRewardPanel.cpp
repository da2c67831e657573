/*
 * Shows the pass's rewards in one of two views, the VIP offer or the final payout, and carries out
 * the purchase or the granting. Init picks the view, which fills List, and ShowEntries turns List
 * into nodes, reusing old ones and adding the rest on a timer. IsReward records the current view
 * and decides what closing means: a payout is granted, an offer simply closes or, after the pass
 * has ended, turns into the payout. Finish is the one place that clears the ended pass and saves.
 */
#include "store/season/FeierPassRewardPanel.h"

#include <string>

#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/schedule/FeierPassInfo.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassEvents.h"
#include "store/season/FeierPassRules.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"

namespace game {
namespace {

// Row 239 serves both as the VIP title and as the label of the payout button, so editing that text
// changes both.
constexpr int kVipTitleRow = 239;
constexpr int kVipDesc1Row = 295;
constexpr int kVipDesc2Row = 301;
constexpr int kRewardTitleRow = 291;
constexpr int kRewardDesc1Row = 299;
constexpr int kRewardDesc2Row = 300;
constexpr int kRewardBtnRow = 239;
constexpr engine::Vec2 kIconSize{128, 128};

FeierPassData& Pass() { return FeierPassEvents::Pass(); }

const FeierPassInfo& Schedule() { return FeierPassEvents::Schedule(); }

}  // namespace

const PartTable<FeierPassRewardPanel>& FeierPassRewardPanel::Parts() {
    using P = FeierPassRewardPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {NodePart("bg/Vip", &P::Vip), NodePart("bg/Reward", &P::Reward),
                ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/Vip/BuyBtn/VipBtnText", &P::VipBtnText, PartKind::Text),
                ComponentPart<Text>("bg/Reward/RewardBtn/RewardBtnText", &P::RewardBtnText, PartKind::Text),
                NodePart("bg/Content", &P::Content), NodePart("bg/Item", &P::Item),
                PathPart<P>("bg/Item/icon", PartKind::Image), PathPart<P>("bg/Item/text", PartKind::Text), PathPart<P>("bg/Item/tip"),
                ButtonPart("bg/Vip/BuyBtn", &P::OnClickedBuyBtn), ButtonPart("bg/Reward/RewardBtn", &P::OnClickedRewardBtn),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

std::string FeierPassRewardPanel::Tag(int priceId) { return kActivityPrefix<Activity::FeierPass> + std::to_string(priceId); }

void FeierPassRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(RewardBtnText, StoreUi::Text(*this, kRewardBtnRow));
}

void FeierPassRewardPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong or missing type instead of throwing, and
    // null falls through to the payout.
    const bool* isVip = std::any_cast<bool>(&data);
    if (!isVip) engine::Log::Warning(kName, ": opened without a view; it shows the payout");
    ShowAni();
    NodeLookup::Write(VipBtnText, StoreTables::Shipped().PriceText(Schedule().PriceId));
    if (isVip && *isVip) VipInit();
    else RewardInit();
}

void FeierPassRewardPanel::VipInit() {
    IsReward = false;
    NodeLookup::Show(Vip, true);
    NodeLookup::Show(Reward, false);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kVipTitleRow));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, kVipDesc1Row));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, kVipDesc2Row));
    List = FeierPassRules::VipList(FeierPassConfigs::Current().List, Pass(), Schedule(), StoreUi::Now());
    ShowEntries();
}

void FeierPassRewardPanel::RewardInit() {
    IsReward = true;
    NodeLookup::Show(Vip, false);
    NodeLookup::Show(Reward, true);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kRewardTitleRow));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, kRewardDesc1Row));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, kRewardDesc2Row));
    List = FeierPassRules::PayoutList(FeierPassConfigs::Current().List, Pass(), Schedule());
    // With nothing left to pay there is no view to show, but the record still has to be closed, so
    // it goes straight to Finish.
    if (List.empty()) return Finish();
    ShowEntries();
}

// Refills the nodes left from an earlier view and hides the surplus. With 3 nodes and 5 rewards, 0
// to 2 are refilled and the timer adds 3 and 4; with 5 nodes and 2 rewards, three are hidden and
// no timer starts.
void FeierPassRewardPanel::ShowEntries() {
    const int n = static_cast<int>(List.size());
    const int existing = Content ? Content->childCount() : 0;
    for (int i = 0; i < existing; ++i) {
        engine::Node* child = Content->GetChild(i);
        if (i < n) EntryInit(*child, i);
        else child->SetActive(false);
    }
    shown_ = existing;
    if (existing < n) ExtendTools::SetTimeOut(this, [this] { AddEntry(); }, kEntryInterval);
}

// The list grows by one entry every 0.05 s until it covers the rewards.
void FeierPassRewardPanel::AddEntry() {
    // List can shrink or be emptied while a timer is pending, so the index is checked again when
    // it fires.
    if (!Content || !Item || shown_ >= static_cast<int>(List.size())) return;
    engine::Node* entry = engine::Node::Instantiate(*Item, Content);
    entry->SetName("Item" + std::to_string(shown_));
    entry->SetLocalScale({1, 1, 1});
    EntryInit(*entry, shown_);
    ++shown_;
    if (shown_ < static_cast<int>(List.size())) ExtendTools::SetTimeOut(this, [this] { AddEntry(); }, kEntryInterval);
}

void FeierPassRewardPanel::EntryInit(engine::Node& entry, int index) {
    const CommodityItem& item = List[static_cast<size_t>(index)];
    entry.SetActive(true);
    if (auto* icon = NodeLookup::At<engine::Image>(entry, "icon", kName)) {
        UtilTools::getInstance().SetSprite(icon, item);
        UtilTools::SetAdaptIconSize(icon, kIconSize);
    }
    UtilTools::SetText(NodeLookup::TextAt(entry, "text", kName), item, "");
    const bool piece = item.Type == CommodityType::Piece;
    NodeLookup::Show(entry.Find("tip"), piece);
    // Nodes are reused, so an entry that is no piece is given an empty handler; skipping the call
    // would leave the handler of an earlier piece in place.
    StoreUi::OnClick(&entry, piece ? std::function<void()>([this, index] { OnClickedItemBtn(index); }) : std::function<void()>());
}

void FeierPassRewardPanel::OnClickedItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    // The entries stay on screen after the payout has emptied List, so a late tap can carry an
    // index that no longer exists.
    if (mgr && index >= 0 && index < static_cast<int>(List.size())) InfoPanel::Show(*mgr, List[static_cast<size_t>(index)].ItemId, 1);
}

void FeierPassRewardPanel::OnClickedBuyBtn() {
    const int priceId = Schedule().PriceId;
    const std::string tag = Tag(priceId);
    // The purchase may complete after the panel is gone, so the VIP flag is set without it and
    // only the closing depends on the handle. That closing leads on to the payout if the pass has
    // ended, now with the VIP flag set.
    PlatfromMgr::getInstance()->Buy(priceId, tag, [held = handle<FeierPassRewardPanel>(), tag] {
        StoreUi::SendEvent(tag);
        Pass().IsVip = true;
        if (FeierPassRewardPanel* panel = held.get()) panel->OnClickedCloseBtn();
    }, nullptr);
}

// A payout cannot be dismissed without being granted: closing it does the same as its button.
void FeierPassRewardPanel::OnClickedCloseBtn() {
    if (IsReward) return OnClickedRewardBtn();
    if (StoreUi::Now() < Schedule().End) return BasePanel::OnClickedCloseBtn();
    // After the end, declining (or buying) the VIP track leads to the payout.
    hideCall = nullptr;
    // The literal matters: Init looks for a bool, and an int 0 would miss the cast and log the
    // warning.
    Init(false);
}

// The payout and the end of the pass's record are saved in one step, so a quit before it
// offers the payout again and a quit after it cannot pay twice.
void FeierPassRewardPanel::OnClickedRewardBtn() {
    if (!IsReward) return;
    // Cleared before anything is granted, so a second tap on the button returns at the check
    // above.
    IsReward = false;
    const CanvasMgr* mgr = canvasMgr();
    for (size_t i = 0; i < List.size(); ++i) {
        // The node only supplies the position of the reward. An entry the timer has not added yet
        // is still granted, from the zero position.
        const engine::Node* from = Content && static_cast<int>(i) < Content->childCount() ? Content->GetChild(static_cast<int>(i)) : nullptr;
        const engine::Vec3 at = mgr && from ? mgr->PrefabSpacePosition(from) : engine::Vec3{};
        UtilTools::getInstance().GetRewardCurrency(at, List[i], static_cast<int>(i));
    }
    List.clear();
    Finish();
}

void FeierPassRewardPanel::Finish() {
    IsReward = false;
    Pass().IsEnd = false;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    // Calls the base class by name. The override here, with IsReward false and the pass over,
    // would call Init(false) and open the payout again instead of closing.
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
