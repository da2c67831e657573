#include "events/halloween/HalloweenPickPanel.h"

#include <string>
#include <utility>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/common/PickChain.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/halloween/HalloweenPick.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kPickPart = 2;  // "1007_2_" + price id
constexpr float kSlideSeconds = 0.4f;
constexpr float kRewardFit = 84;
constexpr const char* kClock = "<sprite=0> ";
constexpr float kIconScale = 0.6f;
constexpr engine::Vec3 kCoinStart{-215, 79, 0};
constexpr float kCoinStagger = 0.08f;
constexpr float kCoinLeg = 0.4f;
constexpr int kCoinPathPoints = 12;

float SlotY(int slot) { return HalloweenPickPanel::kSlotStep - HalloweenPickPanel::kSlotStep * static_cast<float>(slot); }

}  // namespace

const PartTable<HalloweenPickPanel>& HalloweenPickPanel::Parts() {
    using P = HalloweenPickPanel;
    static const PartTable<P> table("HalloweenPickPanel", {
        ComponentPart("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
        ComponentPart("bg/Progress/RewardCountText", &P::RewardCountText, PartKind::Text),
        ComponentPart("bg/Progress/RewardIcon", &P::RewardIcon, PartKind::Image),
        NodePart("bg/Progress/Icon", &P::Icon),
        NodePart("bg/Progress/ProgressBg/ProgressTop", &P::ProgressTop),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/View/Content/Item", &P::Item),
        ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

HalloweenPickPanel::HalloweenPickPanel(const HalloweenRow& row) : PickOfferPanel(row.activity, kPickPart), row_(&row) {}

const PickOfferLook& HalloweenPickPanel::Look(const HalloweenRow& row) {
    const auto make = [](const std::string& name) {
        PickOfferLook look;
        look.lockHome = {230, 120, 0};  // the card's top right, clear of every good's count
        look.freeBg = "icon/" + name + "_pick_";
        look.paidBg = "icon/" + name + "_pick_3";
        look.goodsShown = 3;
        look.places = {{{{{0, 45}, {}, {}}}, {{{-100, 45}, {100, 45}, {}}}, {{{-160, 45}, {0, 45}, {160, 45}}}}};
        look.firstBgIndex = 1;
        look.points = true;
        return look;
    };
    static const PickOfferLook halloween = make("halloween");
    static const PickOfferLook thanksGiving = make("thanksGiving");
    return row.type == 0 ? halloween : thanksGiving;
}

void HalloweenPickPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) NodeLookup::Write(TitleText, mgr->LanguageText(row_->pickTitleRow));
    if (Content && Item) MakeOffers(*Item, *Content, kSlots, Look(*row_));
}

void HalloweenPickPanel::Init(const std::any&) {
    RewardList.clear();
    UpdateCall();
    StartCountDown();
    // Milestones a changed track now reaches are paid on opening, as the game always did.
    RewardList = HalloweenPick::Reach(row_->Data(), HalloweenSideConfigs::Of(*row_).Pass.List);
    if (!RewardList.empty()) {
        for (const CommodityItem& item : RewardList) UtilTools::getInstance().GetRewardNoAnimation(item);
        PlayerDataManager::Save();
    }
    ProgressInit();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) ItemInit(*List[static_cast<size_t>(i)], i);
    const engine::Handle<HalloweenPickPanel> self = handle<HalloweenPickPanel>();
    ShowAni([self] {
        if (HalloweenPickPanel* panel = self.get()) panel->ShowRewardList();
    });
}

void HalloweenPickPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->IsUpdateWholeTime) return;
    const int left = row_->Data().PickTime - static_cast<int>(NetworkMgr::GetTime());
    if (left < 1) return OnClickedCloseBtn();
    NodeLookup::Write(TimeText, kClock + UtilTools::TimeCountDown(left));
}

void HalloweenPickPanel::ProgressInit() {
    const HalloweenPick::Bar bar = HalloweenPick::BarOf(row_->Data(), HalloweenSideConfigs::Of(*row_).Pass.List);
    if (ProgressTop) ProgressTop->SetSizeDelta({bar.fraction * kBarWidth, kBarHeight});
    NodeLookup::Write(ProgressText, bar.text);
    NodeLookup::Show(RewardIcon ? RewardIcon->node() : nullptr, bar.reward != nullptr);
    NodeLookup::Show(RewardCountText ? RewardCountText->node() : nullptr, bar.reward != nullptr);
    if (!bar.reward) return;
    UtilTools::getInstance().SetSprite(RewardIcon, *bar.reward);
    UtilTools::SetAdaptIconSize(RewardIcon, {kRewardFit, kRewardFit});
    UtilTools::SetText(RewardCountText, *bar.reward, "");
}

void HalloweenPickPanel::ItemInit(engine::Node& slot, int index) {
    const auto& chain = HalloweenSideConfigs::Of(*row_).Pick.List;
    auto* offer = slot.GetComponent<PickOfferItem>();
    if (chain.empty() || !offer) return;
    engine::Tweens::Kill(&slot);
    slot.SetLocalScale({1, 1, 1});
    slot.SetLocalPosition({0, SlotY(index), 0});
    const int row = PickChain::RowAt(row_->Data().PickIndex, index, static_cast<int>(chain.size()));
    offer->Init(chain[static_cast<size_t>(row)], index, Look(*row_));
}

// Paid after the panel went: the offer is still taken, once.
std::function<void()> HalloweenPickPanel::PaidAway() const {
    const HalloweenRow* row = row_;
    return [row] { HalloweenSides::TakePick(*row); };
}

void HalloweenPickPanel::Reward(int priceId) {
    SendTaken(priceId);
    HalloweenPick::Taken taken = HalloweenSides::TakePick(*row_);
    if (!taken.offer) return;
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    const engine::Handle<HalloweenPickPanel> self = handle<HalloweenPickPanel>();
    mgr->ShowGetPiecePanel(taken.offer->Items, [self, milestones = std::move(taken.milestones)] {
        if (HalloweenPickPanel* panel = self.get()) panel->Disapper(milestones);
    }, kRewardTitleRow);
}

// The position and the points moved on with the payment; the column follows them now.
void HalloweenPickPanel::Disapper(std::vector<CommodityItem> milestones) {
    RewardList = std::move(milestones);
    if (!node()->activeInHierarchy()) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    ItemAnimation();
}

void HalloweenPickPanel::ItemAnimation() {
    const auto& chain = HalloweenSideConfigs::Of(*row_).Pick.List;
    CoinAnimation();
    if (List.size() < 2 || chain.empty()) return UpdateItem();
    const engine::Handle<HalloweenPickPanel> self = handle<HalloweenPickPanel>();
    for (size_t i = 0; i < List.size(); ++i) {
        engine::Node* slot = List[i];
        engine::Tweens::Kill(slot);
        auto move = engine::Tweens::LocalMove(slot, slot->localPosition() + engine::Vec3{0, kSlotStep, 0}, kSlideSeconds)
                        .SetEase(engine::Ease::Linear);
        if (i == 0) {
            move.OnComplete([self] {
                HalloweenPickPanel* panel = self.get();
                if (!panel) return;
                engine::Node* top = panel->List.front();
                const auto& rows = HalloweenSideConfigs::Of(*panel->row_).Pick.List;
                const int row = PickChain::RowAt(panel->row_->Data().PickIndex, kSlots - 1, static_cast<int>(rows.size()));
                if (auto* offer = top->GetComponent<PickOfferItem>()) offer->Init(rows[static_cast<size_t>(row)], kSlots - 1, Look(*panel->row_));
                engine::Tweens::Kill(top);
                top->SetLocalPosition({0, SlotY(kSlots), 0});
            });
        } else if (i == 1) {
            move.OnComplete([self] {
                HalloweenPickPanel* panel = self.get();
                PickOfferItem* next = panel ? panel->Offer(1) : nullptr;
                if (!next) return;
                next->LockAnimation([self] {
                    if (HalloweenPickPanel* p = self.get()) p->UpdateItem();
                });
            });
        }
    }
}

void HalloweenPickPanel::CoinAnimation() {
    CanvasMgr* mgr = canvasMgr();
    PoolMgr* pool = EventPool::Of(*node());
    const auto* image = Icon ? Icon->GetComponent<engine::Image>() : nullptr;
    if (!mgr || !mgr->PrefabParent || !pool || !image) return ProgressInit();
    const engine::Vec3 start = mgr->PrefabParent->InverseTransformPoint(node()->TransformPoint(kCoinStart));
    const engine::Vec3 end = mgr->PrefabSpacePosition(Icon);
    const auto path = Bezier::GetBeizerPointList(kCoinPathPoints, start, Bezier::CalcControlPos(start, end, 0, 2), end);
    const engine::Handle<HalloweenPickPanel> self = handle<HalloweenPickPanel>();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    for (int j = 0; j < kCoins; ++j) {
        engine::Node* coin = EventPool::Take(pool, ConfigMgr::OrdinaryIcon, mgr->PrefabParent, "HalloweenPickPanel");
        // Without coins the points still show.
        if (!coin) return ProgressInit();
        coin->SetLocalPosition(start);
        coin->SetLocalScale({kIconScale, kIconScale, kIconScale});
        if (auto* sprite = coin->GetComponent<engine::Image>()) {
            sprite->SetSprite(image->sprite());
            sprite->SetNativeSize();
        }
        const engine::NodeHandle held = coin->handle();
        const bool last = j == kCoins - 1;
        engine::Tweens::Sequence()
            .AppendInterval(kCoinStagger * static_cast<float>(j))
            .Append(engine::Tweens::Scale(coin, 0.8f, kCoinLeg))
            .Append(engine::Tweens::LocalPath(coin, path, kCoinLeg).SetEase(engine::Ease::Linear))
            .Join(engine::Tweens::Scale(coin, 0.5f, kCoinLeg))
            .AppendCallback([self, pools, held, last] {
                if (engine::Node* landed = held.get()) {
                    engine::Tweens::Kill(landed);
                    if (PoolMgr* back = pools.get()) back->PutPool(ConfigMgr::OrdinaryIcon, landed);
                }
                HalloweenPickPanel* panel = self.get();
                if (!panel) return;
                if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("GemHud");
                PuzzleLifeBar::IconAnimation(panel->Icon, kIconScale);
                if (last) panel->ProgressInit();
            })
            .SetTarget(coin);
    }
}

void HalloweenPickPanel::UpdateItem() {
    Rotate();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) ItemInit(*List[static_cast<size_t>(i)], i);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    ShowRewardList();
}

void HalloweenPickPanel::ShowRewardList() {
    CanvasMgr* mgr = canvasMgr();
    if (RewardList.empty() || !mgr) return;
    const engine::Handle<HalloweenPickPanel> self = handle<HalloweenPickPanel>();
    mgr->ShowGetPiecePanel(RewardList, [self] {
        if (HalloweenPickPanel* panel = self.get()) panel->RewardList.clear();
    }, kRewardTitleRow);
}

// Closed by its countdown mid-slide, it takes the mask down with it.
void HalloweenPickPanel::ClosePanel() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->RemoveBulletBox(row_->PickPanel());
        mgr->HideTopMask();
    }
}

void HalloweenPickPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
