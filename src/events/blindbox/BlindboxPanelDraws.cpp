/*
 * Runs the draws and the guarantee prize from the click to the closed result screen. BlindboxEvent
 * settles the draw, then a chain of tween callbacks shows it: arrow, lights, box flight, opening
 * box, prize card, confirm button. Closing the result plays the rewards and asks for a due
 * guarantee prize, which goes through flight and opening once more; without one, Refresh rolls a
 * new set. The top mask goes up when a show starts and comes down in ResultShown, so its branches
 * have to lead there. Callbacks hold handles, since the panel or a node may be gone when they run.
 */
#include "events/blindbox/BlindboxPanel.h"

#include <memory>

#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxLook.h"
#include "events/common/EventPool.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr const char* kBoxPrefab = "prefab/BlindboxBox";
constexpr const char* kBoxSkeleton = "skeleton/BlindboxBox.json";
constexpr float kArrowAngle = -40;
constexpr float kSwing = 0.3f;
constexpr float kBoxScale = 0.38f;
constexpr float kCardBoxScale = 0.44f;
constexpr float kFlight = 0.3f;
constexpr float kPrizeWait = 0.5f;
constexpr float kOpenWait = 1;
constexpr float kOpening = 0.5f;
constexpr float kCardGrow = 0.4f;
constexpr float kTenCardGrow = 0.3f;
constexpr float kTenStagger = 0.1f;
constexpr float kRibbonLife = 2;
constexpr float kPrizeIcon = 170;
constexpr float kTenPrizeIcon = 105;
const Vec3 kSingleBoxAt{0, 0, 0};
const Vec3 kGuaranteeBoxAt{0, -13, 0};
const Vec3 kTenOpenOffset{0, -5, 0};

// An empty interval serves as a timer. It is tied to the target node, so ending the tweens of that
// node drops the call as well; with a null target the call is not made.
void After(Node* target, float seconds, std::function<void()> call) {
    if (!target) return;
    Tweens::Sequence().AppendInterval(seconds).AppendCallback(std::move(call)).SetTarget(target);
}

std::shared_ptr<const engine::SkeletonData> BoxSkeleton() {
    // Parsed once and shared by the boxes. A failed load is remembered too, so the error is logged
    // once and not for each box.
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        const auto text = engine::Resources::LoadText(kBoxSkeleton);
        auto parsed = text ? engine::SkeletonData::Parse(*text, kBoxSkeleton) : nullptr;
        if (!parsed) engine::Log::Error(BlindboxEvent::kPanel, ": no ", kBoxSkeleton, "; the boxes open without moving");
        return parsed;
    }();
    return data;
}

// Digit 3 gives "stand3-1" for the opening clip and "stand3-2" for the closed wait.
std::string Clip(int digit, bool open) { return "stand" + std::to_string(digit) + (open ? "-1" : "-2"); }

void Play(Node* box, const std::string& clip) {
    auto* anim = box ? box->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // A missing skeleton or clip leaves the box still. The draw goes on regardless, because its
    // steps wait on timers and not on the end of a clip.
    if (anim && anim->data() && anim->HasAnimation(clip)) anim->SetAnimation(0, clip, false);
}

// A new opening box under `holder`, waiting closed.
Node* MakeBox(Node* holder, const std::string& sprite, int digit, Vec3 at, float scale) {
    Node* box = holder ? engine::Resources::Instantiate(kBoxPrefab, holder) : nullptr;
    if (!box) return nullptr;
    box->SetLocalPosition(at);
    box->SetLocalScale({scale, scale, 1});
    NodeLookup::SetIcon(box, sprite);
    auto* anim = box->GetComponent<engine::SkeletonAnimation>();
    // The component and its data are each added if the prefab came without them.
    if (!anim) anim = box->AddComponent<engine::SkeletonAnimation>();
    if (!anim->data()) anim->SetSkeletonData(BoxSkeleton());
    Play(box, Clip(digit, false));
    return box;
}

}  // namespace

// --- the single draw

void BlindboxPanel::OnClickedSingleBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!BlindboxEvent::StartSingle(mgr)) return;
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    // Without an arrow node the draw goes on at once, so a missing part costs the swing and not
    // the draw.
    if (!SingleArrow) return RandomLotteryIndex();
    Tweens::LocalRotate(SingleArrow, {0, 0, kArrowAngle}, kSwing).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BlindboxPanel* p = held.get()) p->RandomLotteryIndex();
    });
}

void BlindboxPanel::RandomLotteryIndex() {
    if (SingleArrow) Tweens::Kill(SingleArrow);
    // From here the outcome is decided and saved, and the rest just shows it. Set must stay
    // unchanged until the result is closed, because LotteryIndex points into it.
    LotteryIndex = BlindboxEvent::SettleSingle(Set);
    DrawBlink();
    ShowTipAnimation(0, BlindboxRules::LightSteps(LotteryIndex));
}

// Each call lights marker i, darkens the one before it (marker 9 when i is 0) and books the next
// call with n lowered by one. Starting at marker 0, the light ends on (n - 1) % 10: 24 steps stop
// at marker 3. At n = 0 that marker stays lit and the prize follows.
void BlindboxPanel::ShowTipAnimation(int i, int n) {
    if (n < 1) return SingleDrawPrize();
    NodeLookup::Show(Marker(i), true);
    NodeLookup::Show(Marker(i == 0 ? BlindboxRules::kBoxes - 1 : i - 1), false);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    const int next = (i + 1) % BlindboxRules::kBoxes;
    // The delay is looked up by the steps still to go, which lets the light change its pace toward
    // the end.
    After(node(), BlindboxRules::LightDelay(n), [held, next, n] {
        if (BlindboxPanel* p = held.get()) p->ShowTipAnimation(next, n - 1);
    });
}

void BlindboxPanel::SingleDrawPrize() {
    NormalBlink();
    BlindboxLook::StopLight(PurpleLight, ConfigMgr::BlindboxPurpleLightAnimationId);
    NodeLookup::Show(PurpleLight ? PurpleLight->node() : nullptr, false);
    Node* box = Box(LotteryIndex);
    NodeLookup::Show(box ? box->Find("light") : nullptr, true);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    After(node(), kPrizeWait, [held] {
        BlindboxPanel* p = held.get();
        if (!p) return;
        const int k = p->LotteryIndex;
        const size_t at = static_cast<size_t>(k);
        // A negative index turns into a huge size_t, so one test covers both ends. With no prize
        // to show, ResultShown is called directly so that the mask still comes down.
        if (at >= p->Set.List.size()) return p->ResultShown();
        p->FlyBox(k, kSingleBoxAt, 1, 0, [held, at] {
            if (BlindboxPanel* q = held.get())
                q->ShowLotterySingle(q->Set.List[at], BlindboxRules::BoxDigit(q->Set.TypeList[at]), kSingleBoxAt);
        });
    });
}

// A pooled box icon flies from box k (or the guarantee box, k < 0) to `to` in the flight layer.
void BlindboxPanel::FlyBox(int k, Vec3 to, float scale, float delay, std::function<void()> landed) {
    Node* slot = Box(k);
    Node* from = k < 0 ? BlindboxPhoto : (slot ? slot->Find("icon") : nullptr);
    // A box hides its icon so that it seems to lift off; the guarantee picture stays visible under
    // its flying copy.
    if (k >= 0) NodeLookup::Show(from, false);
    PoolMgr* pool = EventPool::Of(*node());
    Node* icon = pool && PrefabParent ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!icon) {
        // Without a pool, a flight layer or an icon there is no flight, yet the callback still
        // runs, at once, because the rest of the show hangs on it.
        if (landed) landed();
        return;
    }
    icon->SetParent(PrefabParent, false);
    icon->SetActive(true);
    // The source's world position is converted into the flight layer's space, so the copy starts
    // right over it.
    icon->SetLocalPosition(from ? PrefabParent->InverseTransformPoint(from->position()) : Vec3{});
    icon->SetLocalEulerAngles({0, 0, 0});
    // A normal box grows from 0 up to the given scale, while the guarantee copy starts at 0.38.
    const float start = k < 0 ? kBoxScale : 0;
    icon->SetLocalScale({start, start, 1});
    NodeLookup::SetIcon(icon, k < 0 ? BlindboxRules::GuaranteeSprite() : BlindboxRules::BoxSprite(Set.TypeList[static_cast<size_t>(k)]));
    // Scaling and moving share delay and length, so they end together. The callback hangs on the
    // move alone and so runs once.
    Tweens::Scale(icon, scale, kFlight).SetDelay(delay).SetEase(engine::Ease::Linear);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    const engine::NodeHandle flying = icon->handle();
    Tweens::LocalMove(icon, to, kFlight).SetDelay(delay).SetEase(engine::Ease::Linear).OnComplete([held, flying, landed] {
        BlindboxPanel* p = held.get();
        Node* n = flying.get();
        PoolMgr* pools = p ? EventPool::Of(*p->node()) : nullptr;
        // The flying copy is returned before the callback puts the real box or card in its place.
        // With the panel gone, neither step runs.
        if (n && pools) pools->PutPool(ConfigMgr::OrdinaryIcon, n);
        if (p && landed) landed();
    });
}

void BlindboxPanel::ShowLotterySingle(const BlindboxItemRewardConfigs& reward, int digit, Vec3 at) {
    NodeLookup::Show(LotteryPanel, true);
    NodeLookup::Show(LotteryPanelSingle, true);
    NodeLookup::Show(LotteryPanelConsecutive, false);
    NodeLookup::Show(LotteryPanelBanner, false);
    NodeLookup::Show(LotteryPanelBtn, false);
    NodeLookup::Show(LotteryPanel ? LotteryPanel->Find("black") : nullptr, true);
    Node* holder = LotteryPanelSingle ? LotteryPanelSingle->Find("prefab") : nullptr;
    Node* card = LotteryPanelSingle ? LotteryPanelSingle->Find("item") : nullptr;
    // The guarantee box has a sprite of its own; otherwise the colour of the chosen box decides.
    const std::string sprite = digit == BlindboxRules::kGuaranteeDigit ? BlindboxRules::GuaranteeSprite()
                                                                       : BlindboxRules::BoxSprite(Set.TypeList[static_cast<size_t>(LotteryIndex)]);
    Node* box = MakeBox(holder, sprite, digit, at, 1);
    // A guarantee card stays hidden until its box has opened.
    NodeLookup::Show(card, !IsGuarantee);
    // At width 0 a normal card is active but not visible; the tween back to 1 unfolds it sideways.
    if (card) card->SetLocalScale({0, 1, 1});
    BlindboxLook::DressCard(card, card, reward, kPrizeIcon);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    const engine::NodeHandle opening = box ? box->handle() : engine::NodeHandle();
    const engine::NodeHandle shown = card ? card->handle() : engine::NodeHandle();
    // The box waits closed for 1 second, the opening clip gets 0.5, then the box is destroyed and
    // the card unfolds in 0.4. The confirm button thus comes about 1.9 seconds after this call.
    After(node(), kOpenWait, [held, opening, shown, digit] {
        Play(opening.get(), Clip(digit, true));
        BlindboxPanel* p = held.get();
        if (!p) return;
        After(p->node(), kOpening, [held, opening, shown] {
            BlindboxPanel* q = held.get();
            if (!q) return;
            Node::Destroy(opening.get());
            q->CreateColoredRibbon(kGuaranteeBoxAt, 0.5f);
            Node* c = shown.get();
            // Without a card there is no tween to wait for, so the chain goes straight to its end.
            if (!c) return q->ResultShown();
            NodeLookup::Show(c, true);
            Tweens::Scale(c, 1, kCardGrow).OnComplete([held] {
                if (BlindboxPanel* r = held.get()) r->ResultShown();
            });
        });
    });
}

// The common end of the single, ten and guarantee shows: until this runs, the result screen has no
// button to close it and the mask stays up.
void BlindboxPanel::ResultShown() {
    NodeLookup::Show(LotteryPanelBanner, true);
    NodeLookup::Show(LotteryPanelBtn, true);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

// --- the ten-draw

void BlindboxPanel::OnClickedConsecutiveBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Charged, paid and saved right at the click, unlike the single draw, which settles after the
    // swing.
    if (!BlindboxEvent::SettleTen(mgr, Set)) return;
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    if (!ConsecuitiveArrow) return OpenConsecutiveReward();
    Tweens::LocalRotate(ConsecuitiveArrow, {0, 0, kArrowAngle}, kSwing).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BlindboxPanel* p = held.get()) p->OpenConsecutiveReward();
    });
}

void BlindboxPanel::OpenConsecutiveReward() {
    DrawBlink();
    for (Node* marker : markers_) NodeLookup::Show(marker, true);
    for (Node* box : boxes_) NodeLookup::Show(box ? box->Find("light") : nullptr, true);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    After(node(), kPrizeWait, [held] {
        BlindboxPanel* p = held.get();
        if (!p) return;
        p->NormalBlink();
        BlindboxLook::StopLight(p->PurpleLight, ConfigMgr::BlindboxPurpleLightAnimationId);
        NodeLookup::Show(p->PurpleLight ? p->PurpleLight->node() : nullptr, false);
        p->ShowLotteryConsecutive();
    });
}

void BlindboxPanel::ShowLotteryConsecutive() {
    NodeLookup::Show(LotteryPanel, true);
    NodeLookup::Show(LotteryPanelConsecutive, true);
    NodeLookup::Show(LotteryPanelSingle, false);
    NodeLookup::Show(LotteryPanelBanner, false);
    NodeLookup::Show(LotteryPanelBtn, false);
    // The dark backdrop stays off while the boxes fly in; ConsecutiveAnimationFinish turns it on.
    NodeLookup::Show(LotteryPanel ? LotteryPanel->Find("black") : nullptr, false);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    for (int k = 0; k < BlindboxRules::kBoxes; ++k) {
        const size_t at = static_cast<size_t>(k);
        Node* card = LotteryPanelConsecutive ? LotteryPanelConsecutive->Find("Card" + std::to_string(k)) : nullptr;
        if (!card || at >= Set.List.size()) {
            // The last slot triggers the next step, so it has to do so even when its card or prize
            // is missing.
            if (k == BlindboxRules::kBoxes - 1) ConsecutiveAnimationFinish();
            continue;
        }
        MakeBox(card->Find("box"), BlindboxRules::BoxSprite(Set.TypeList[at]), BlindboxRules::BoxDigit(Set.TypeList[at]), {}, kCardBoxScale);
        Node* photo = card->Find("photo");
        BlindboxLook::DressCard(photo ? photo->Find("bg") : nullptr, photo, Set.List[at], kTenPrizeIcon);
        if (photo) photo->SetLocalScale({0, 1, 1});
        // The photo waits for its box to open, and the card for its flying copy to land.
        NodeLookup::Show(photo, false);
        NodeLookup::Show(card, false);
        const Vec3 to = PrefabParent ? PrefabParent->InverseTransformPoint(card->position()) : Vec3{};
        const engine::NodeHandle landing = card->handle();
        // Box k starts 0.1 * k seconds late. Box 9 starts at 0.9 and lands at 1.2, after the
        // others, which is why its landing can start the opening for all ten.
        FlyBox(k, to, kCardBoxScale, kTenStagger * static_cast<float>(k), [held, landing, k] {
            NodeLookup::Show(landing.get(), true);
            BlindboxPanel* p = held.get();
            if (p && k == BlindboxRules::kBoxes - 1) p->ConsecutiveAnimationFinish();
        });
    }
}

void BlindboxPanel::ConsecutiveAnimationFinish() {
    NodeLookup::Show(LotteryPanel ? LotteryPanel->Find("black") : nullptr, true);
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    for (int k = 0; k < BlindboxRules::kBoxes; ++k) {
        Node* card = LotteryPanelConsecutive ? LotteryPanelConsecutive->Find("Card" + std::to_string(k)) : nullptr;
        Node* holder = card ? card->Find("box") : nullptr;
        // The last child is the box that MakeBox added most recently.
        Node* box = holder && !holder->children().empty() ? holder->children().back().get() : nullptr;
        const bool last = k == BlindboxRules::kBoxes - 1;
        const engine::NodeHandle shown = card ? card->handle() : engine::NodeHandle();
        // Runs at the end of the opening move, or directly when there is no box. The `last` flag
        // limits ResultShown to card 9, so the result is announced once.
        auto opened = [held, shown, last, opening = box ? box->handle() : engine::NodeHandle()] {
            BlindboxPanel* p = held.get();
            if (!p) return;
            Node::Destroy(opening.get());
            Node* c = shown.get();
            // Ribbons lie under a different parent than the cards, so the card's world position is
            // converted into that parent's space.
            if (c && p->LotteryPanelPrefab)
                p->CreateColoredRibbon(p->LotteryPanelPrefab->InverseTransformPoint(c->position()) + kTenOpenOffset, 0.25f);
            Node* photo = c ? c->Find("photo") : nullptr;
            NodeLookup::Show(photo, true);
            if (!photo) return last ? p->ResultShown() : void();
            Tweens::Scale(photo, 1, kTenCardGrow).OnComplete([held, last] {
                BlindboxPanel* q = held.get();
                if (q && last) q->ResultShown();
            });
        };
        if (!box) {
            opened();
            continue;
        }
        Play(box, Clip(BlindboxRules::BoxDigit(Set.TypeList[static_cast<size_t>(k)]), true));
        // Besides moving the box, this tween is the 0.5 second timer for the opening clip that was
        // just started.
        Tweens::LocalMove(box, kTenOpenOffset, kOpening).OnComplete(opened);
    }
}

// --- the close and the guarantee

void BlindboxPanel::OnClickedCloseLotteryPanelBtn() {
    if (PoolMgr* pool = LotteryPanelPrefab ? EventPool::Of(*node()) : nullptr) {
        // The children are copied into a list first, because returning a ribbon to the pool can
        // take it out of the holder while that is being walked.
        std::vector<Node*> ribbons;
        for (const auto& child : LotteryPanelPrefab->children()) ribbons.push_back(child.get());
        for (Node* ribbon : ribbons) {
            // Ends the ribbon's own 2 second timer, which would otherwise return it to the pool a
            // second time.
            Tweens::Kill(ribbon);
            pool->PutPool(ConfigMgr::ColoredRibbon, ribbon);
        }
    }
    NodeLookup::Show(LotteryPanel, false);
    const UtilTools& tools = UtilTools::getInstance();
    // A closed guarantee result ends the chain in Refresh without asking for another prize; a
    // meter still past its goal is looked at again after the next draw.
    if (IsGuarantee) {
        IsGuarantee = false;
        tools.GetRewardAnimation({}, GuaranteeConfig.Item, 0);
        return Refresh();
    }
    // Each show turns the other draw's screen off, so the single screen's visibility tells which
    // draw is being closed.
    if (NodeLookup::IsShown(LotteryPanelSingle)) {
        if (static_cast<size_t>(LotteryIndex) < Set.List.size()) tools.GetRewardAnimation({}, Set.List[static_cast<size_t>(LotteryIndex)].Item, 0);
    } else {
        for (int k = 0; k < static_cast<int>(Set.List.size()); ++k) {
            const Node* card = LotteryPanelConsecutive ? LotteryPanelConsecutive->Find("Card" + std::to_string(k)) : nullptr;
            tools.GetRewardAnimation(card ? card->localPosition() : Vec3{}, Set.List[static_cast<size_t>(k)].Item, k);
        }
    }
    // The guarantee comes after the draw's own result is closed, because it is shown on the same
    // single screen.
    CheckBlindboxReward();
}

void BlindboxPanel::CheckBlindboxReward() {
    std::optional<BlindboxItemRewardConfigs> due = BlindboxEvent::SettleGuarantee();
    if (!due) return Refresh();
    // Kept in a member because it is needed twice later: when the box opens and when the result is
    // closed.
    GuaranteeConfig = *due;
    GuaranteeReward();
}

void BlindboxPanel::GuaranteeReward() {
    // The flag has to be up before ShowLotterySingle, which reads it to hide the card, and it
    // stays up until the close button is clicked.
    IsGuarantee = true;
    // The draw's ResultShown has already lowered the mask, so it is raised again for this second
    // show.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    // The -1 stands for the guarantee box: the copy starts from BlindboxPhoto after a wait of 0.5
    // seconds.
    FlyBox(-1, {}, 1, kPrizeWait, [held] {
        if (BlindboxPanel* p = held.get()) p->ShowLotterySingle(p->GuaranteeConfig, BlindboxRules::kGuaranteeDigit, kGuaranteeBoxAt);
    });
}

void BlindboxPanel::CreateColoredRibbon(Vec3 position, float scale) {
    PoolMgr* pool = LotteryPanelPrefab ? EventPool::Of(*node()) : nullptr;
    Node* ribbon = pool ? pool->GetPool(ConfigMgr::ColoredRibbon) : nullptr;
    if (!ribbon) return;
    ribbon->SetParent(LotteryPanelPrefab, false);
    ribbon->SetActive(true);
    ribbon->SetLocalPosition(position);
    ribbon->SetLocalScale({scale, scale, 1});
    ribbon->SetLocalEulerAngles({0, 0, 0});
    Play(ribbon, "stand1");
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    const engine::NodeHandle shown = ribbon->handle();
    // Turning from 0 to 0 moves nothing; the tween is a 2 second timer tied to the ribbon, so
    // ending the ribbon's tweens cancels it.
    Tweens::LocalRotate(ribbon, {0, 0, 0}, kRibbonLife).OnComplete([held, shown] {
        BlindboxPanel* p = held.get();
        Node* n = shown.get();
        PoolMgr* pools = p ? EventPool::Of(*p->node()) : nullptr;
        // The parent test leaves alone a ribbon that has since been moved out of this holder, for
        // example by being returned already.
        if (n && pools && n->parent() == p->LotteryPanelPrefab) pools->PutPool(ConfigMgr::ColoredRibbon, n);
    });
}

}  // namespace game
