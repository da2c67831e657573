/*
 * Sells the VIP offer and pays out the track's rewards at the event's end, as one panel with two
 * faces. Init picks the face from its flag: the Vip node with two prices, or the View node with a
 * list of goods, which is either the payout owed or a preview of what VIP would add. IsVip in the
 * record and IsReward on the panel decide between those two. Purchases go through Buy, which
 * updates and saves the record before it touches the panel; collecting pays, records and saves
 * before the panel closes.
 */
#include "events/castle/CastleRewardPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/CastleData.h"
#include "core/schedule/CastleInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "events/castle/CastleText.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kRewardDescRow = 323;
constexpr int kPreviewTitleRow = 730;
constexpr int kPreviewDescRow = 731;
constexpr engine::Vec2 kCardIcon{128, 128};

std::string Price(int priceId) { return StoreTables::Shipped().PriceText(priceId); }

}  // namespace

void CastleRewardPanel::AwakeInit() {
    const engine::Node& root = *node();
    const std::string owner = row_->RewardPanel();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    Vip = NodeLookup::NodeAt(root, "bg/Vip", owner);
    View = NodeLookup::NodeAt(root, "bg/View", owner);
    VipBtn1Text = NodeLookup::TextAt(root, "bg/Vip/Buy1Btn/VipBtn1Text", owner);
    VipBtn2Text = NodeLookup::TextAt(root, "bg/Vip/Buy2Btn/VipBtn2Text", owner);
    RewardDescText = NodeLookup::TextAt(root, "bg/View/RewardDescText", owner);
    Content = NodeLookup::NodeAt(root, "bg/View/Scroll/Content", owner);
    Item = NodeLookup::NodeAt(root, "bg/View/Scroll/Content/Item", owner);
    ViewCollectBtn = NodeLookup::NodeAt(root, "bg/View/ViewCollectBtn", owner);
    ViewBuyBtn = NodeLookup::NodeAt(root, "bg/View/ViewBuyBtn", owner);
    ViewBuyBtnText = NodeLookup::TextAt(root, "bg/View/ViewBuyBtn/ViewBuyBtnText", owner);
    Confirm = NodeLookup::NodeAt(root, "Confirm", owner);
    ConfirmBg = NodeLookup::NodeAt(root, "Confirm/ConfirmBg", owner);
    NodeLookup::Write(TitleText, CastleText(row_->titleRow));
    // Labels that stay the same on both faces are written once here; the title, the description
    // and the offer's prices are written again as the face changes.
    const std::pair<const char*, int> texts[] = {
        {"bg/Vip/VipDesc1Text", 329}, {"bg/Vip/VipDesc2Text", 722}, {"bg/Vip/VipDesc3Text", 295},
        {"bg/Vip/VipDesc4Text", 295}, {"bg/Vip/VipDesc5Text", 720}, {"bg/Vip/VipDesc6Text", 721},
        {"bg/View/ViewCollectBtn/RewardBtnText", 239}, {"Confirm/ConfirmBg/ConfirmTitleText", row_->titleRow},
        {"Confirm/ConfirmBg/ConfirmDescText", 732}, {"Confirm/ConfirmBg/GiveUpBtn/ConfirmBtn1Text", 733},
        {"Confirm/ConfirmBg/CloseConfirmBtn/ConfirmBtn2Text", 219}};
    for (const auto& [path, row] : texts) NodeLookup::Write(NodeLookup::TextAt(root, path, owner), CastleText(row));
    NodeLookup::Write(ViewBuyBtnText, Price(row_->Info().Price1Id));
    StoreUi::OnClick(root.Find("bg/Vip/Buy1Btn"), [this] { OnClickedBuy1Btn(); });
    StoreUi::OnClick(root.Find("bg/Vip/Buy2Btn"), [this] { OnClickedBuy2Btn(); });
    StoreUi::OnClick(ViewBuyBtn, [this] { OnClickedBuyBtn(); });
    StoreUi::OnClick(ViewCollectBtn, [this] { OnClickedCollectBtn(); });
    StoreUi::OnClick(root.Find("Confirm/ConfirmBg/GiveUpBtn"), [this] { OnClickedGiveUpBtn(); });
    StoreUi::OnClick(root.Find("Confirm/ConfirmBg/CloseConfirmBtn"), [this] { OnClickedCloseConfirmBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void CastleRewardPanel::Init(const std::any& data) {
    ShowAni();
    // The pointer form of any_cast gives null for empty data or another type, so anything but a
    // true bool opens the collect face.
    const bool* flag = std::any_cast<bool>(&data);
    IsBuy = flag && *flag;
    NodeLookup::Show(Confirm, false);
    if (IsBuy) BuyInit();
    else CollectInit();
}

// The End second itself already counts as ended.
bool CastleRewardPanel::Ended() const { return NetworkMgr::GetTime() >= row_->Info().End; }

void CastleRewardPanel::BuyInit() {
    const CastleInfo& info = row_->Info();
    NodeLookup::Write(VipBtn1Text, Price(info.Price1Id));
    NodeLookup::Write(VipBtn2Text, Price(info.Price2Id));
    // After the end the offer is replaced by the collect face, yet IsBuy stays true;
    // OnClickedCloseBtn relies on Ended to handle that case.
    if (Ended()) return CollectInit();
    NodeLookup::Write(TitleText, CastleText(row_->titleRow));
    NodeLookup::Show(Vip, true);
    NodeLookup::Show(View, false);
}

// Fills the View face. With VIP, or once the player has given VIP up, it lists the payout beside
// the collect button; otherwise it previews the VIP goods beside the buy button.
void CastleRewardPanel::CollectInit() {
    NodeLookup::Show(Vip, false);
    NodeLookup::Show(View, true);
    const CastleData& data = row_->Data();
    const bool owed = data.IsVip || IsReward;
    NodeLookup::Write(TitleText, CastleText(owed ? row_->titleRow : kPreviewTitleRow));
    NodeLookup::Write(RewardDescText, CastleText(owed ? kRewardDescRow : kPreviewDescRow));
    NodeLookup::Show(ViewCollectBtn, owed);
    NodeLookup::Show(ViewBuyBtn, !owed);
    // Remembered so that the close button collects the goods instead of asking for confirmation.
    if (owed) IsReward = true;
    List = owed ? CastleRules::PayoutList(CastleEvent::Track(), data) : CastleRules::VipList(CastleEvent::Track(), data, Ended());
    ViewInit();
}

void CastleRewardPanel::ViewInit() {
    if (List.empty()) {
        // Nothing is owed: the end is over, so it is not offered again.
        if (IsReward && row_->Data().IsEnd) {
            row_->Data().IsEnd = false;
            PlayerDataManager::Save();
        }
        // An empty preview closes as well, but leaves IsEnd as it is.
        CloseSteps();
        return;
    }
    if (!Content || !Item) return;
    while (Content->children().size() < List.size()) engine::Node::Instantiate(*Item, Content)->SetLocalScale({1, 1, 1});
    const auto& cards = Content->children();
    // Cards are reused between fills, and the template Item is itself one of them. With five cards
    // and three goods, the first three are filled and the last two hidden.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i < List.size()) ItemInit(*cards[i], List[i]);
        else cards[i]->SetActive(false);
    }
}

void CastleRewardPanel::ItemInit(engine::Node& card, const CommodityItem& item) const {
    card.SetActive(true);
    engine::Image* icon = NodeLookup::At<engine::Image>(card, "icon", row_->RewardPanel());
    UtilTools::getInstance().SetSprite(icon, item);
    UtilTools::SetAdaptIconSize(icon, kCardIcon);
    UtilTools::SetText(NodeLookup::TextAt(card, "text", row_->RewardPanel()), item, "");
}

void CastleRewardPanel::ShowConfirm() {
    if (!Confirm) return;
    Confirm->SetActive(true);
    if (!ConfirmBg) return;
    // A second opening may come while the first pop still runs; the old tween has to stop before
    // the scale is set back to half.
    engine::Tweens::Kill(ConfirmBg);
    ConfirmBg->SetLocalScale({0.5f, 0.5f, 0.5f});
    const engine::NodeHandle held = ConfirmBg->handle();
    const engine::Vec3 end = InitScale;
    // The callback goes through a node handle, as the node may be gone by then. OutBack swings
    // past the end scale before settling, and the callback sets the exact value.
    engine::Tweens::Scale(ConfirmBg, end, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([held, end] {
        if (engine::Node* bg = held.get()) {
            engine::Tweens::Kill(bg);
            bg->SetLocalScale(end);
        }
    });
}

void CastleRewardPanel::OnClickedCloseConfirmBtn() { NodeLookup::Show(Confirm, false); }

// Declining VIP sets IsReward first, so CollectInit takes the owed branch even without VIP and the
// same panel now shows the payout.
void CastleRewardPanel::OnClickedGiveUpBtn() {
    NodeLookup::Show(Confirm, false);
    IsReward = true;
    CollectInit();
    ShowAni();
}

// The end pays once: the paid rows are recorded as claimed and the end flag goes down in the
// same save, so neither a second tap nor a quit and a new start pays them again; a kill
// before this leaves the end to be offered again.
void CastleRewardPanel::OnClickedCollectBtn() {
    CastleData& data = row_->Data();
    const CastleRules::Rows& track = CastleEvent::Track();
    // Taken afresh from the record instead of from List, and before RecordPayout marks the rows as
    // claimed.
    const std::vector<CommodityItem> paid = CastleRules::PayoutList(track, data);
    const CanvasMgr* mgr = canvasMgr();
    for (size_t i = 0; i < paid.size(); ++i) {
        // The i-th good flies from the i-th card. Without a card or canvas the start is the zero
        // point, and the good is still paid.
        const engine::Node* card = Content && i < Content->children().size() ? Content->children()[i].get() : nullptr;
        const engine::Vec3 from = mgr && card ? mgr->PrefabSpacePosition(card) : engine::Vec3{};
        UtilTools::getInstance().GetRewardCurrency(from, paid[i], 0);
    }
    CastleRules::RecordPayout(track, data);
    data.IsEnd = false;
    PlayerDataManager::Save();
    List.clear();
    CloseSteps();
}

// Plays the hide animation and only then deactivates the node, since deactivating it first would
// take the panel off screen before the animation could be seen. The handle covers a panel
// destroyed meanwhile.
void CastleRewardPanel::CloseSteps() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(row_->RewardPanel());
    const engine::Handle<CastleRewardPanel> held = handle<CastleRewardPanel>();
    HideAni([held] {
        CastleRewardPanel* panel = held.get();
        if (!panel) return;
        panel->DisableInit();
        panel->node()->SetActive(false);
    });
}

// What closing does depends on the face: an owed payout is collected, a preview asks for
// confirmation, and the offer simply closes while the event runs. Once the event has ended,
// closing the offer leads to the collect face instead.
void CastleRewardPanel::OnClickedCloseBtn() {
    if (!IsBuy) {
        if (IsReward) return OnClickedCollectBtn();
        return ShowConfirm();
    }
    if (!Ended()) return CloseSteps();
    // The panel stays open and changes face, so the stored call is dropped before Init(false)
    // clears IsBuy and fills the list.
    hideCall = nullptr;
    Init(false);
}

// A purchase reports its tag once it succeeded; a failed or cancelled one changes nothing.
// Paid is paid: the record takes the purchase and is saved whether or not the panel is still
// there; a panel that is goes on to its next face.
void CastleRewardPanel::Buy(int price, bool endOffer, void (*grant)(CastleData&),
                            std::function<void(CastleRewardPanel&)> shown) {
    const std::string tag = row_->Tag(price, endOffer);
    // The result can arrive after the panel is gone, so the callback holds the row pointer for the
    // record and only a handle for the panel.
    PlatfromMgr::getInstance()->Buy(price, tag, [held = handle<CastleRewardPanel>(), row = row_, tag, grant,
                                                 shown = std::move(shown)] {
        PlatfromMgr::getInstance()->SendUmengEvent(tag);
        CastleData& data = row->Data();
        data.IsVip = true;
        // Null for the purchases that bring VIP alone. It runs before the save, so VIP and the
        // extra points are stored together.
        if (grant) grant(data);
        PlayerDataManager::Save();
        CastleRewardPanel* panel = held.get();
        if (panel) shown(*panel);
    }, nullptr);
}

void CastleRewardPanel::OnClickedBuy1Btn() {
    // Success ends like a tap on close: during the event the panel closes, but if the event ended
    // while the purchase ran, it turns to the collect face, where IsVip now makes the payout owed.
    Buy(row_->Info().Price1Id, false, nullptr, [](CastleRewardPanel& panel) { panel.OnClickedCloseBtn(); });
}

// The 2000 points go straight into the record; the success panel's close flies them.
void CastleRewardPanel::OnClickedBuy2Btn() {
    // Captures nothing, so it converts to the plain function pointer Buy takes. Mul is overwritten
    // while Count is added to: 150 points become 2150.
    const auto grant = [](CastleData& data) {
        data.Mul = kBigMul;
        data.Count += kBigPoints;
    };
    Buy(row_->Info().Price2Id, false, grant, [](CastleRewardPanel& panel) {
        // Cleared before closing, so the close that follows has no stored call left to run
        // alongside the success panel.
        panel.hideCall = nullptr;
        if (CanvasMgr* mgr = panel.canvasMgr()) CastleEvent::ShowSuccessPanel(*mgr, *panel.row_);
        panel.OnClickedCloseBtn();
    });
}

// The purchase from the preview, tagged as an end offer. The panel stays open: with IsVip saved,
// CollectInit swaps the preview for the payout, and the player still has to collect it.
void CastleRewardPanel::OnClickedBuyBtn() {
    Buy(row_->Info().Price1Id, true, nullptr, [](CastleRewardPanel& panel) {
        // The confirm box may have been opened while the purchase was pending, and it would cover
        // the payout.
        NodeLookup::Show(panel.Confirm, false);
        panel.IsReward = true;
        panel.CollectInit();
        panel.ShowAni();
    });
}

}  // namespace game
