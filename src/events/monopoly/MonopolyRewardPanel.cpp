/*
 * Runs one panel in two modes over the same cells. Init picks the mode from the VIP flag, the mode
 * fills List from MonopolyPassRewards, and CellsInit lays the list out, reusing old cells and
 * creating lacking ones over time. An offer with nothing to sell falls through to collect mode,
 * and an empty collect list closes the panel. showsPaid_ travels with List: it decides whether the
 * collect button credits the rewards or only animates them. A purchase goes through the platform
 * bridge and comes back in Bought.
 */
#include "events/monopoly/MonopolyRewardPanel.h"

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/schedule/MonopolyInfo.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyPassPanel.h"
#include "events/monopoly/MonopolyPassRewards.h"
#include "events/monopoly/MonopolyUi.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 457;
constexpr int kBtnRow = 239;
constexpr int kCollectRow = 31020;  // 323 "Missions" stays the mission panel's
constexpr int kOfferRow = 295;
constexpr float kIcon = 128;
constexpr int kPerLine = 4;
constexpr float kCellPitch = 150;
constexpr float kLinePitch = 160;
constexpr float kFirstLineY = 80;

MonopolyData& Data() { return RecordOf(Player().MonopolyData); }
const std::vector<FeierPassItemConfigs>& Rows() { return MonopolyConfigs::Shipped().Vip; }

}  // namespace

const PartTable<MonopolyRewardPanel>& MonopolyRewardPanel::Parts() {
    using P = MonopolyRewardPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/BuyBtn/BuyText", &P::BuyText, PartKind::Text),
                ComponentPart<Text>("bg/CollectBtn/BtnText", &P::BtnText, PartKind::Text),
                NodePart("bg/BuyBtn", &P::Buy), NodePart("bg/CollectBtn", &P::Btn), NodePart("bg/CloseBtn", &P::Close),
                NodePart("bg/Content", &P::Content), NodePart("bg/Item", &P::Item),
                ButtonPart("bg/BuyBtn", &P::OnClickedBuyBtn), ButtonPart("bg/CollectBtn", &P::OnClickedCollectBtn),
                ButtonPart("bg/CloseBtn", &P::OnClickedRewardBtn)});
    return table;
}

void MonopolyRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, MonopolyUi::Text(kTitleRow));
    NodeLookup::Write(BtnText, MonopolyUi::Text(kBtnRow));
}

bool MonopolyRewardPanel::IsActivityIng() { return MonopolyUi::IsActivityIng(); }

void MonopolyRewardPanel::Init(const std::any&) {
    // The label and the purchase take the same price id, read now: a new edition may bring another.
    priceId_ = MonopolyUi::Schedule().PassPriceId;
    NodeLookup::Write(BuyText, MonopolyUi::Price(priceId_));
    ShowAni();
    if (Data().IsVip) RewardInit();
    else VipInit();
}

// Collect mode has no close button, so the collect button is the way out.
void MonopolyRewardPanel::RewardInit() {
    // The running routine fills cells from List, which is about to be replaced; CellsInit starts a
    // new one if cells are still lacking.
    if (creating_) StopRoutine(creating_);
    creating_ = {};
    NodeLookup::Show(Btn, true);
    NodeLookup::Show(Buy, false);
    NodeLookup::Show(Close, false);
    NodeLookup::Write(DescText, MonopolyUi::Text(kCollectRow));
    RewardListInit();
    if (List.empty()) return OnClickedCloseBtn();
    CellsInit();
}

void MonopolyRewardPanel::RewardListInit() {
    const std::vector<CommodityItem>& paid = MonopolyPassRewards::PaidAtEnd();
    // While the event runs, the list is what is still owed. After it, the paid list wins, and an
    // empty one falls back to the owed rewards, which the collect button then credits.
    showsPaid_ = !IsActivityIng() && !paid.empty();
    List = showsPaid_ ? paid : MonopolyPassRewards::Owed(Rows(), Data());
}

void MonopolyRewardPanel::VipInit() {
    NodeLookup::Show(Btn, false);
    NodeLookup::Show(Close, true);
    NodeLookup::Show(Buy, true);
    NodeLookup::Write(DescText, MonopolyUi::Text(kOfferRow));
    VipListInit();
    // With no VIP reward to offer, the player still gets the free ones through collect mode.
    if (List.empty()) return RewardInit();
    CellsInit();
}

void MonopolyRewardPanel::VipListInit() {
    showsPaid_ = false;
    List = MonopolyPassRewards::Offer(Rows(), Data(), IsActivityIng());
}

void MonopolyRewardPanel::CellsInit() {
    // Cells left over from a longer list are hidden, not destroyed, so a later list can use them
    // again.
    for (int i = 0; Content && i < Content->childCount(); ++i) {
        engine::Node* cell = Content->GetChild(i);
        if (i < static_cast<int>(List.size())) ItemInit(cell, i);
        else cell->SetActive(false);
    }
    ContentInit();
}

void MonopolyRewardPanel::ItemInit(engine::Node* cell, int index) {
    cell->SetActive(true);
    const float column = static_cast<float>(index % kPerLine) - (kPerLine - 1) / 2.0f;
    cell->SetLocalPosition({kCellPitch * column, kFirstLineY - kLinePitch * static_cast<float>(index / kPerLine), 0});
    MonopolyUi::ShowGood(cell, List[static_cast<size_t>(index)], kIcon);
}

void MonopolyRewardPanel::ContentInit() {
    // Enough cells exist already, so no routine is needed; CellsInit has filled them.
    if (!Content || !Item || Content->childCount() >= static_cast<int>(List.size())) return;
    creating_ = StartRoutine(CreateItem());
}

engine::Routine MonopolyRewardPanel::CreateItem() {
    // The child count is both the progress and the next index, so creation goes on after the
    // reused cells, and List's size is read anew on each turn.
    while (Content->childCount() < static_cast<int>(List.size())) {
        co_await engine::Seconds{kCellEvery};
        engine::Node* cell = engine::Node::Instantiate(*Item, Content);
        cell->SetLocalScale(engine::Vec3::One());
        cell->SetName("Item" + std::to_string(Content->childCount() - 1));
        ItemInit(cell, Content->childCount() - 1);
    }
    // Clears the handle so that later code does not stop a routine that has ended.
    creating_ = {};
}

void MonopolyRewardPanel::OnClickedCollectBtn() {
    const CanvasMgr* mgr = canvasMgr();
    // Gives the start point of reward i's flight in the pop-up layer's space.
    const auto from = [this, mgr](size_t i) {
        const engine::Node* cell = Content && static_cast<int>(i) < Content->childCount()
                                       ? Content->GetChild(static_cast<int>(i)) : nullptr;
        const engine::Node* layer = mgr ? mgr->PrefabParent : nullptr;
        // A click can come before the routine has made every cell; such a reward starts from a
        // fixed point and is still paid.
        if (!cell || !layer) return engine::Vec3{1, 1, 1};
        return layer->InverseTransformPoint(cell->position());
    };
    UtilTools& tools = UtilTools::getInstance();
    if (showsPaid_) {
        // Paid by the end step: the icons fly, nothing is credited again.
        for (size_t i = 0; i < List.size(); ++i) tools.GetRewardAnimation(from(i), List[i], 0);
        MonopolyPassRewards::PaidAtEnd().clear();
    } else {
        // Takes the claims afresh from the record instead of paying the list on show, so what is
        // credited is exactly what is recorded. The save follows the credits and so holds both.
        List = MonopolyPassRewards::Claim(Rows(), Data());
        for (size_t i = 0; i < List.size(); ++i) tools.GetRewardCurrency(from(i), List[i], 0);
        PlayerDataManager::Save();
    }
    OnClickedCloseBtn();
}

// Handles the close button. After the event, declining the offer leads on to collect mode, so the
// free rewards are still shown or claimed.
void MonopolyRewardPanel::OnClickedRewardBtn() {
    if (IsActivityIng()) return OnClickedCloseBtn();
    ShowAni();
    RewardInit();
}

void MonopolyRewardPanel::OnClickedBuyBtn() {
    const std::string tag = kActivityPrefix<Activity::Monopoly> + std::to_string(priceId_);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    // The answer to a purchase can arrive after the panel is gone, so the callback holds a handle
    // and not `this`.
    const engine::Handle<MonopolyRewardPanel> self = handle<MonopolyRewardPanel>();
    bridge->Buy(priceId_, tag, [self, tag] {
        if (PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        Bought(self);
    }, nullptr);
}

void MonopolyRewardPanel::Bought(const engine::Handle<MonopolyRewardPanel>& panel) {
    MonopolyData& data = Data();
    // Set before PayOwed, which counts VIP rewards as owed only with the pass.
    data.IsVip = true;
    const bool running = IsActivityIng();
    if (!running) {
        // The end has paid the rest already; the pass bought after it pays its rewards now.
        const std::vector<CommodityItem> paid = MonopolyPassRewards::PayOwed(Rows(), data);
        std::vector<CommodityItem>& shown = MonopolyPassRewards::PaidAtEnd();
        // Merged, not assigned: rewards the end paid that have not been shown yet stay in the
        // list.
        MonopolyPassRewards::Merge(shown, paid);
    }
    // The pass is saved before the panel is looked up, so a closed panel does not lose the
    // purchase.
    PlayerDataManager::Save();
    MonopolyRewardPanel* p = panel.get();
    if (!p) return;
    // After the end the same panel turns to collect mode and shows the merged list. While the
    // event runs nothing is paid here; the pass panel, if found, only refreshes its button and
    // locks.
    if (!running) {
        p->ShowAni();
        return p->RewardInit();
    }
    p->OnClickedCloseBtn();
    const CanvasMgr* mgr = p->canvasMgr();
    if (auto* pass = dynamic_cast<MonopolyPassPanel*>(mgr ? mgr->GetPanel(MonopolyPassPanel::kName) : nullptr)) {
        pass->VipBtnInit();
        pass->UnLockItemInit();
    }
}

void MonopolyRewardPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void MonopolyRewardPanel::ClosePanel() {
    // Stopped first, so that no cells are added to a closing panel.
    if (creating_) StopRoutine(creating_);
    creating_ = {};
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
}

}  // namespace game
