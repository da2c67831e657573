/*
 * Takes pooled icon nodes, sends them along tweened paths to a counter or card, and returns them
 * to the pool on landing. IconBezier and ActivityBezier stagger up to kMaxIcons icons through
 * TakeIcon and Fly, while ItemBezier moves a single icon in a straight line; landings go through
 * CoinEffect and PutBack. Experience runs on top of IconBezier: ExpDue starts a wait, ExpAnimation
 * splits the gain into stars, and ExpStarLanded counts them down. Tween callbacks hold handles
 * rather than pointers, so a component destroyed mid-flight is noticed when the callback runs.
 */
#include "ui/RewardFlights.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "ui/Appear.h"

namespace game {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

namespace {

constexpr float kIconStagger = 0.08f;
constexpr float kLegTime = 0.4f;
constexpr int kLegPoints = 12;
constexpr float kEdgeMargin = 64;
constexpr float kBurstTime = 2;
constexpr float kExpStarDelay = 0.6f;
constexpr double kExpWaitLimit = 6;  // the HUD's slide-in, the stars' flight and their delay, with room
const Vec3 kExpStartOffset{0, 217, 0};

struct CardFlight {
    int activity = 0;
    int item = 0;
};

// Shared by all RewardFlights instances. The map is built on the first call, so a registration
// made during static initialisation finds it ready.
std::map<int, CardFlight>& CardFlights() {
    static std::map<int, CardFlight> flights;
    return flights;
}

}  // namespace

void RewardFlights::AddCardFlight(int type, int activity, int item) { CardFlights()[type] = {activity, item}; }

void RewardFlights::SetPool(PoolMgr* pool) { pool_ = pool ? pool->handle<PoolMgr>() : engine::Handle<PoolMgr>{}; }

PoolMgr* RewardFlights::pool() const { return pool_.get(); }

Node* RewardFlights::PrefabParent() const {
    if (Node* parent = prefabParent_.get()) return parent;
    return node();
}

// A type registered through AddCardFlight leaves early: `interval` and `func` are not used for it,
// and `call` runs when the last icon lands instead of up front.
void RewardFlights::IconBezier(Vec3 p1, int type, int num, Callback call, float interval, IconCall func) {
    if (const auto card = CardFlights().find(type); card != CardFlights().end())
        return FlyToCard(p1, targets_.CardAt(card->second.activity), card->second.item, num, call);
    // Runs before the pool is asked for anything, so a missing pool or a num of 0 costs only the
    // animation, not the payment.
    if (call) call();
    const Vec3 p2 = targets_.CurrencyPosition(type);
    const int count = std::min(num, kMaxIcons);
    const std::string sprite = targets_.CurrencySprite(type);
    auto self = handle<RewardFlights>();
    for (int i = 0; i < count; ++i) {
        Node* icon = TakeIcon(p1, sprite, 0.7f);
        if (!icon) return;
        const float side = ExtendTools::RandomFloat() >= 0.5f ? 1.0f : -1.0f;
        // Counted on the capped number: a num of 12 flies five icons, `func` gets 0 to 4, and the
        // fifth landing refreshes the coin text.
        const bool last = i == count - 1;
        Fly(icon, p1, p2, side, i * kIconStagger + interval, [self, icon = icon->handle(), p2, type, i, last, func] {
            RewardFlights* me = self.get();
            if (!me) return;
            me->CoinEffect(p2);
            if (func) func(i);
            me->targets_.IconAnimation(type);
            me->targets_.IconPlaySound(type);
            me->PutBack(ConfigMgr::OrdinaryIcon, icon.get());
            if (last) me->targets_.UpdateCoinText();
        });
    }
}

void RewardFlights::FlyToCard(Vec3 p1, Vec3 target, int itemId, int num, Callback call) {
    ActivityBezier(p1, target, num, targets_.MergeItemIcon(itemId), std::move(call));
}

void RewardFlights::ActivityBezier(Vec3 p1, Vec3 p2, int num, std::string sprite, Callback call) {
    const int count = std::min(num, kMaxIcons);
    // One side for the whole batch. With the target to the left of the start, side is 1 and
    // TurningPoint subtracts side * a, which pulls the bend left, towards the target.
    const float side = p1.x > p2.x ? 1.0f : -1.0f;
    auto self = handle<RewardFlights>();
    for (int i = 0; i < count; ++i) {
        Node* icon = TakeIcon(p1, sprite, 0.7f);
        if (!icon) return;
        const bool last = i == count - 1;
        Fly(icon, p1, p2, side, i * kIconStagger, [self, icon = icon->handle(), p2, last, call] {
            RewardFlights* me = self.get();
            if (!me) return;
            me->CoinEffect(p2);
            SoundManager::getInstance()->PlaySound("CoinHud");
            me->PutBack(ConfigMgr::OrdinaryIcon, icon.get());
            if (last && call) call();
        });
    }
}

void RewardFlights::ItemBezier(Vec3 p1, Vec3 p2, std::string sprite, float scale, float time, bool isEffect,
                               float interval) {
    Node* icon = TakeIcon(p1, sprite, 0.8f);
    if (!icon) return;
    Tweens::Scale(icon, scale, time).SetDelay(interval).SetEase(engine::Ease::Linear);
    auto self = handle<RewardFlights>();
    // The move outlasts the scaling by 0.05 s, so the icon has its final size before it lands and
    // goes back to the pool.
    Tweens::LocalMove(icon, p2, time + 0.05f)
        .SetDelay(interval)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, icon = icon->handle(), p2, isEffect] {
            RewardFlights* me = self.get();
            if (!me || !icon) return;
            Tweens::Kill(icon.get());
            if (isEffect) me->CoinEffect(p2);
            me->PutBack(ConfigMgr::OrdinaryIcon, icon.get());
        });
}

void RewardFlights::CoinEffect(Vec3 p) {
    PoolMgr* pool = pool_.get();
    Node* burst = pool ? pool->GetPool(ConfigMgr::CoinPool) : nullptr;
    if (!burst) {
        engine::Log::Warning("RewardFlights: no landing burst to show");
        return;
    }
    burst->SetParent(PrefabParent(), false);
    burst->SetActive(true);
    burst->SetLocalScale({1, 1, 1});
    burst->SetLocalPosition(p);
    auto self = handle<RewardFlights>();
    // A move to where the burst already stands serves as a timer: it holds the node for
    // kBurstTime, then hands it back.
    Tweens::LocalMove(burst, p, kBurstTime).OnComplete([self, burst = burst->handle()] {
        if (RewardFlights* me = self.get()) me->PutBack(ConfigMgr::CoinPool, burst.get());
    });
}

std::vector<int> RewardFlights::ExpShares(int gained) {
    // Nothing gained (or the HUD ahead of the player) flies nothing rather than dividing by zero.
    const int n = std::min(gained, kMaxIcons);
    if (n < 1) return {};
    // For 13 gained, n is 5 and c is 2, so four stars carry 2 and the last 13 + 2 - 10 = 5. For 3
    // gained, three stars carry 1 each.
    const int c = std::max(1, static_cast<int>(std::floor(static_cast<float>(gained) / static_cast<float>(n))));
    std::vector<int> shares(static_cast<size_t>(n), c);
    shares.back() = gained + c - n * c;
    return shares;
}

void RewardFlights::ExpDue() {
    expDue_ = true;
    expSince_ = engine::Time::unscaledTimeAsDouble();
}

// The time limit ends the state even if a star never lands and starsToLand_ stays above zero.
// ExpAnimation restarts the clock, so the wait and the flight each get the full limit. The clock
// is unscaled, so slowing or pausing game time does not stretch it.
bool RewardFlights::ExpUnderWay() const {
    return (expDue_ || starsToLand_ > 0) && engine::Time::unscaledTimeAsDouble() - expSince_ < kExpWaitLimit;
}

void RewardFlights::ExpAnimation() {
    expDue_ = false;
    // The gain is what the player has beyond what the bar shows, so it covers all experience not
    // yet displayed.
    const int gained = Player().Exp - targets_.ShowExp();
    const std::vector<int> shares = ExpShares(gained);
    if (shares.empty()) return;
    // Set before the flight starts, so the count stands before any star can land.
    starsToLand_ = static_cast<int>(shares.size());
    expSince_ = engine::Time::unscaledTimeAsDouble();
    const Vec3 start = targets_.MissionButtonPosition() + kExpStartOffset;
    auto self = handle<RewardFlights>();
    // There are at most kMaxIcons shares, so IconBezier flies one star per share and its index
    // picks the share. `call` is null because the experience is already in the player's data; the
    // stars only move the display.
    IconBezier(start, Star, static_cast<int>(shares.size()), nullptr, 0, [self, shares](int i) {
        RewardFlights* me = self.get();
        if (!me || i < 0 || i >= static_cast<int>(shares.size())) return;
        const int share = shares[static_cast<size_t>(i)];
        ExtendTools::SetTimeOut(me, [self, share] {
            if (RewardFlights* flights = self.get()) flights->ExpStarLanded(share);
        }, kExpStarDelay);
    });
}

// The count drops first, so ExpUnderWay no longer includes this star when ExpShown runs.
void RewardFlights::ExpStarLanded(int share) {
    if (starsToLand_ > 0) --starsToLand_;
    targets_.HideTopMask();
    targets_.ChangeShowExp(share);
    targets_.ShowNodeAnimation();
    targets_.ExpShown();
}

// One node serves all calls: it is created when the handle is empty and otherwise reused. Unlike
// the flights' positions, p1 is not yet local to the prefab parent, so it is converted first.
// Returns null when the prefab cannot be created, and then `call` is dropped.
Node* RewardFlights::CreateAppear(engine::Vec2 p1, Callback call) {
    const engine::Vec2 local = ExtendTools::GetPosOnUI(Vec3{p1.x, p1.y, 0}, PrefabParent(), targets_.UiCamera());
    if (!appear_) {
        Node* created = engine::Resources::Instantiate("prefab/Appear", PrefabParent());
        if (!created) return nullptr;
        appear_ = created->handle();
    }
    Node* node = appear_.get();
    // The asset may carry the component; a bare tree gets one here.
    game::Appear* effect = node->GetComponent<game::Appear>();
    if (!effect) effect = node->AddComponent<game::Appear>();
    node->SetActive(true);
    node->SetLocalPosition({local.x, local.y, 0});
    effect->SetDestoryCall(std::move(call));
    effect->Init();
    return node;
}

// Stops the effect and hides its node but keeps it, so the next CreateAppear can reuse it.
void RewardFlights::DestroyAppear() {
    Node* node = appear_.get();
    if (!node) return;
    if (auto* effect = node->GetComponent<game::Appear>()) effect->StopAllAni();
    node->SetActive(false);
}

std::string RewardFlights::HudSound(int type) {
    switch (type) {
        case Coin: return "CoinHud";
        case Gem: return "GemHud";
        case Energy:
        case AliceEnergy: return "EnergyReplenish";
        case Star: return "ExperienceHud";
        default: return {};
    }
}

Vec3 RewardFlights::TurningPoint(Vec3 p1, float side, float a, float b) const {
    // Held at zero or above because std::clamp needs its low bound not to exceed the high one; a
    // canvas narrower than 128 would otherwise turn them round.
    const float hx = std::max(0.0f, canvasSize_.x * 0.5f - kEdgeMargin);
    const float hy = std::max(0.0f, canvasSize_.y * 0.5f - kEdgeMargin);
    // On the default canvas the limits are 476 and 896. From (100, 200) with side 1, a 50 and b 60
    // the bend is (150, 340); from (400, -500) it would be (750, -1060) and is held to (476,
    // -896).
    const Vec3 m = p1 + Vec3{p1.x - side * a, p1.y - b, 0};
    return {std::clamp(m.x, -hx, hx), std::clamp(m.y, -hy, hy), 0};
}

Node* RewardFlights::TakeIcon(Vec3 p1, const std::string& sprite, float scale) {
    PoolMgr* pool = pool_.get();
    Node* icon = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!icon) {
        engine::Log::Warning("RewardFlights: no icon to fly");
        return nullptr;
    }
    icon->SetParent(PrefabParent(), false);
    icon->SetActive(true);
    // Stopped before the position and scale are set, so a tween left on the node cannot overwrite
    // them.
    Tweens::Kill(icon);
    icon->SetLocalPosition(p1);
    icon->SetLocalScale({scale, scale, scale});
    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    return icon;
}

// Tweens stop before the node is pooled, or they would go on moving it for its next user. A null
// node or a missing pool is ignored, so callers can pass an expired handle's result.
void RewardFlights::PutBack(const std::string& poolName, Node* node) {
    PoolMgr* pool = pool_.get();
    if (!node || !pool) return;
    Tweens::Kill(node);
    pool->PutPool(poolName, node);
}

// The icon goes from its starting scale to 0.8 at the bend and 0.5 at the target, 0.8 s after
// `wait` ends. The control offsets of the two legs have opposite signs, and both flip with `side`.
void RewardFlights::Fly(Node* icon, Vec3 p1, Vec3 p2, float side, float wait, Callback arrive) {
    const float a = ExtendTools::RandomFloat(-37, 111);
    const float b = ExtendTools::RandomFloat(55.5f, 111);
    const Vec3 m = TurningPoint(p1, side, a, b);
    auto first = Bezier::GetBeizerPointList(kLegPoints, p1, Bezier::CalcControlPos(p1, m, side * -139, 2), m);
    auto second = Bezier::GetBeizerPointList(kLegPoints, m, Bezier::CalcControlPos(m, p2, side * 101, 2), p2);
    Tweens::Sequence()
        .AppendInterval(wait)
        .Append(Tweens::LocalPath(icon, std::move(first), kLegTime).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(icon, 0.8f, kLegTime))
        .Append(Tweens::LocalPath(icon, std::move(second), kLegTime).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(icon, 0.5f, kLegTime))
        .AppendCallback(std::move(arrive))
        .SetTarget(icon);
}

}  // namespace game
