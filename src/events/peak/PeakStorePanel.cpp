/*
 * Sells race points for gold and plays the show that follows a buy. OnClickedBuyBtn changes and
 * saves the record first; the animation and the network reply then only refresh what is seen. The
 * show runs as a chain, BuyAnimation to MedalFlight to FlyMedal to MedalLanded, with landed_
 * counting the landings that lead to its end. Callbacks that outlive a call hold handles, since
 * the panel, a medal or the pool may be gone when they run.
 */
#include "events/peak/PeakStorePanel.h"

#include <string>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/PeakData.h"
#include "core/data/UserOperateData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/common/PeakConfigs.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakPerson.h"
#include "events/peak/PeakRules.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kSlotFit = 64;
constexpr float kEffectScale = 5;
constexpr engine::Vec3 kEffectAt{0, 40, 0};
constexpr float kMedalScale = 0.25f;
constexpr float kGiftSeconds = 0.3f;
constexpr float kShowSeconds = 0.5f;
constexpr engine::Vec3 kEffectTo{0, 22, 0};
constexpr float kEffectSeconds = 2;
constexpr engine::Vec3 kMedalFrom{0, 22, 0};
constexpr int kPathPoints = 12;
constexpr float kGrowSeconds = 0.2f;
constexpr float kNextMedal = 0.1f;
constexpr float kFlySeconds = 0.4f;
constexpr float kPulseScale = 0.3f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kBurstSeconds = 2;
constexpr int kCoinType = 21;

// Gives null when the ranking is not active or the panel under that name has another class, so
// callers test the result and simply skip the refresh.
PeakPanel* OpenRanking() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsPanelActive(PeakPanel::kName)) return nullptr;
    return dynamic_cast<PeakPanel*>(mgr->GetPanel(PeakPanel::kName));
}

}  // namespace

const PartTable<PeakStorePanel>& PeakStorePanel::Parts() {
    using P = PeakStorePanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/CoinText", &P::CoinText, PartKind::Text), NodePart("bg/Medal", &P::Medal),
         ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/RankingText", &P::RankingText, PartKind::Text),
         ComponentPart<Text>("bg/NameText", &P::NameText, PartKind::Text), ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/btn/BtnText", &P::BtnText, PartKind::Text), ComponentPart<Text>("bg/TipText", &P::TipText, PartKind::Text),
         ComponentPart<Image>("bg/Head", &P::Head, PartKind::Image), ComponentPart<Image>("bg/Frame", &P::Frame, PartKind::Image),
         PathPart<P>("bg/Icon0", PartKind::Image), PathPart<P>("bg/Icon1", PartKind::Image), PathPart<P>("bg/Icon2", PartKind::Image),
         NodePart("bg/btn/Gift", &P::Gift), NodePart("bg/EffectParent", &P::EffectParent),
         NodePart("bg/MedalParent", &P::MedalParent),
         ButtonPart("bg/btn", &P::OnClickedBuyBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PeakStorePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The paths run from "bg/Icon0" to "bg/Icon2"; raising kSlots needs matching nodes and entries
    // in Parts.
    for (int k = 0; k < kSlots; ++k) Icon[static_cast<size_t>(k)] = node()->Find("bg/Icon" + std::to_string(k));
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(TipText, PanelParts::Text(mgr, kTipRow));
    Effect = engine::Resources::Instantiate(kEffect, node());
    if (!Effect) return;
    Effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    Effect->SetLocalPosition(kEffectAt);
}

void PeakStorePanel::Init(const std::any&) {
    if (Effect) {
        // An earlier show may still be moving the light, and its completion would hide it in the
        // middle of a new one.
        engine::Tweens::Kill(Effect);
        Effect->SetActive(false);
    }
    if (Medal) {
        engine::Tweens::Kill(Medal);
        // A pulse stopped halfway would leave the medal too large, so its resting size is set
        // again.
        Medal->SetLocalScale({kMedalScale, kMedalScale, kMedalScale});
    }
    ShowAni();
    ItemInit();
    NodeLookup::Write(CoinText, Player().Gold);
    BtnTextInit();
    NodeInit();
    GuideInit();
}

// Drops the panel in from half a canvas height above the centre, overshooting a little before it
// settles; a height of 1920 starts it at y = 960. The callback runs even without a background, so
// a caller waiting for it is not left hanging.
void PeakStorePanel::ShowAni(std::function<void()> call) {
    engine::Node* bg = node()->Find("bg");
    if (!bg) {
        if (call) call();
        return;
    }
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920;
    engine::Tweens::Kill(bg);
    bg->SetLocalPosition({0, h / 2, 0});
    const engine::NodeHandle held = bg->handle();
    engine::Tweens::LocalMove(bg, {0, 0, 0}, kShowSeconds).SetEase(engine::Ease::OutBack).OnComplete([held, call] {
        if (engine::Node* b = held.get()) {
            engine::Tweens::Kill(b);
            b->SetLocalPosition({0, 0, 0});
        }
        if (call) call();
    });
}

void PeakStorePanel::ItemInit() {
    const PeakData& data = PeakEvent::Data();
    NodeLookup::Write(RankingText, data.Ranking);
    NodeLookup::Write(NameText, PeakPerson::Self().name);
    NodeLookup::Write(CountText, data.Count);
}

void PeakStorePanel::BtnTextInit() {
    const int price = PeakRules::Price(PeakEvent::Data().BuyCount);
    // A zero price shows the free text, and any other is written after the coin sprite.
    NodeLookup::Write(BtnText, price == 0 ? PanelParts::Text(canvasMgr(), kFreeRow) : "<sprite=0> " + std::to_string(price));
}

void PeakStorePanel::NodeInit() {
    PeakPerson::Self().ShowPictures(Head, Frame);
    ShowBandRewards(PeakEvent::Bands().Band(PeakEvent::Data().Ranking), Icon.data(), kSlots, kSlotFit);
}

void PeakStorePanel::GuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!flags.peakStore || !mgr) return;
    // Cleared and saved before the step is shown, so the guide does not return if the game ends
    // during it. Without a CanvasMgr the flag stays set for a later opening.
    flags.peakStore = false;
    PlayerDataManager::Save();
    PeakEvent::ShowStep(*mgr, kStoreGuide, node()->Find("bg/btn"));
}

// Gold, the buy count and the points change and are saved together; the join only refreshes.
void PeakStorePanel::OnClickedBuyBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Comes before the checks, so pressing the guided button ends the guide even when the buy is
    // refused.
    if (mgr) mgr->CloseGuidePanel();
    PeakData& data = PeakEvent::Data();
    // Taken before the count rises, so the player pays the price on the button. From a count of 0
    // successive buys cost 0, 20, 22 and 28.
    const int price = PeakRules::Price(data.BuyCount);
    Interface* hud = Interface::getInstance();
    // Checked before the record is touched: the gold is taken through the top bar, and points must
    // not be given without it.
    if (!hud) return engine::Log::Error(kName, ": no top bar; nothing is bought");
    if (Player().Gold < price) {
        if (mgr) mgr->ShowText(kPoorRow);
        return;
    }
    hud->ChangeGold(-price, true, false, false, true);
    data.BuyCount += 1;
    data.Count += PeakRules::kStorePoints;
    PlayerDataManager::Save();
    BuyAnimation();
    // The next price and the remaining gold show at once, while the points text waits for the last
    // medal or the join reply, whichever comes first.
    BtnTextInit();
    NodeLookup::Write(CoinText, Player().Gold);
    const engine::Handle<PeakStorePanel> held = handle<PeakStorePanel>();
    NetworkMgr::getInstance()->GetJoinWithBeat([held](const std::vector<WorldRankUser>& list) {
        if (PeakStorePanel* store = held.get()) store->ItemInit();
        // The ranking is looked up when the reply arrives, as it may have closed or opened since
        // the buy. The rows go through Clean before they are shown.
        if (PeakPanel* ranking = OpenRanking()) ranking->Refresh(PeakEvent::Clean(list));
    }, nullptr);
}

// The goods shrink, the light rises, twenty medals fly one after another into the medal and the
// goods come back once the last has landed. Input waits for the whole show.
void PeakStorePanel::BuyAnimation() {
    // Without the goods there is no show, so the texts are refreshed directly and no mask is
    // raised.
    if (!Gift) return ItemInit();
    // Lowered again by the last MedalLanded, or by the callback below if the panel is gone when
    // the goods have shrunk.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // Also stops the goods growing back from the previous buy, which can still be running.
    engine::Tweens::Kill(Gift);
    const engine::Handle<PeakStorePanel> held = handle<PeakStorePanel>();
    engine::Tweens::Scale(Gift, 0, kGiftSeconds).SetEase(engine::Ease::InBack).OnComplete([held] {
        PeakStorePanel* store = held.get();
        if (!store) {
            if (CanvasMgr* m = CanvasMgr::getInstance()) m->HideTopMask();
            return;
        }
        if (engine::Node* effect = store->Effect) {
            effect->SetActive(true);
            effect->SetLocalPosition(kEffectAt);  // each buy rises from the top again
            const engine::NodeHandle light = effect->handle();
            engine::Tweens::LocalMove(effect, kEffectTo, kEffectSeconds).OnComplete([light] {
                if (engine::Node* e = light.get()) e->SetActive(false);
            });
        }
        store->MedalFlight();
    });
}

void PeakStorePanel::MedalFlight() {
    landed_ = 0;
    if (!Medal || !MedalParent) {
        // With nothing to fly, the count is set to 19 so that a single landing makes it 20 and
        // runs the normal ending, mask included.
        landed_ = kMedals - 1;
        return MedalLanded({});
    }
    // The medals move in MedalParent's space, so the target's world position is converted into it
    // once for the whole flight.
    FlyMedal(0, MedalParent->InverseTransformPoint(Medal->position()));
}

// Medal k waits a tenth of a second (the first grows in first), sets the next one off and flies
// a curve bent to alternate sides, shrinking to the medal's size.
void PeakStorePanel::FlyMedal(int k, engine::Vec3 p) {
    if (k >= kMedals) return;
    PoolMgr* pools = EventPool::Of(*node());
    engine::Node* medal = EventPool::Take(pools, ConfigMgr::OrdinaryIcon, MedalParent, kName);
    // A medal that cannot be had counts as landed, so the total still reaches 20 and the show
    // ends. The next is tried at once, without the pause.
    if (!medal) {
        MedalLanded(p);
        return FlyMedal(k + 1, p);
    }
    const auto* from = Medal->GetComponent<engine::Image>();
    if (auto* image = medal->GetComponent<engine::Image>(); image && from) {
        image->SetSprite(from->sprite());
        image->SetNativeSize();
    }
    medal->SetLocalPosition(kMedalFrom);
    medal->SetLocalScale(k == 0 ? engine::Vec3{} : engine::Vec3{1, 1, 1});
    const float r = engine::Random::Range(0.0f, 75.0f);
    const float side = k % 2 == 0 ? 1.0f : -1.0f;
    // The sideways bend is 75 to 150 units: medal 3 with r = 30 gets -105, medal 4 with the same r
    // gets 105. Its height is midway between start and target.
    const engine::Vec3 bend{side * (r + 75), (p.y + kMedalFrom.y) * 0.5f, 0};
    const std::vector<engine::Vec3> path = Bezier::GetBeizerPointList(kPathPoints, kMedalFrom, bend, p);
    const engine::Handle<PeakStorePanel> held = handle<PeakStorePanel>();
    const engine::NodeHandle flying = medal->handle();
    const engine::Handle<PoolMgr> pool = pools ? pools->handle<PoolMgr>() : engine::Handle<PoolMgr>{};
    auto sequence = engine::Tweens::Sequence();
    // The first medal lands after 0.2 + 0.1 + 0.4 = 0.7 seconds and each later one 0.1 after the
    // one before, so the twentieth lands at about 2.6 seconds.
    if (k == 0) sequence.Append(engine::Tweens::Scale(medal, 1, kGrowSeconds).SetEase(engine::Ease::Linear));
    sequence.AppendInterval(kNextMedal)
        .AppendCallback([held, k, p] {
            // Runs before this medal's own flight is due, which is why several are in the air
            // together.
            if (PeakStorePanel* store = held.get()) store->FlyMedal(k + 1, p);
        })
        .Append(engine::Tweens::LocalPath(medal, path, kFlySeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(medal, kMedalScale, kFlySeconds).SetEase(engine::Ease::Linear))
        .SetTarget(medal)
        .OnComplete([held, flying, pool, p] {
            if (engine::Node* m = flying.get()) {
                // Tweens are stopped before the node goes back, so none acts on it when it is
                // taken again. If the pool is gone, the node is destroyed instead.
                engine::Tweens::Kill(m);
                if (PoolMgr* back = pool.get()) back->PutPool(ConfigMgr::OrdinaryIcon, m);
                else engine::Node::Destroy(m);
            }
            if (PeakStorePanel* store = held.get()) store->MedalLanded(p);
        });
}

// Each landing bursts coins at the medal, pulses it and rings; the last brings the goods back.
void PeakStorePanel::MedalLanded(engine::Vec3 p) {
    PoolMgr* pools = EventPool::Of(*node());
    if (engine::Node* burst = EffectParent && MedalParent ? EventPool::Take(pools, ConfigMgr::CoinPool, EffectParent, kName) : nullptr) {
        // The point p is local to MedalParent, so it goes through world space to reach
        // EffectParent's.
        burst->SetLocalPosition(EffectParent->InverseTransformPoint(MedalParent->TransformPoint(p)));
        const engine::NodeHandle made = burst->handle();
        const engine::Handle<PoolMgr> pool = pools ? pools->handle<PoolMgr>() : engine::Handle<PoolMgr>{};
        // A move to the place where it already stands serves as a two-second timer, after which
        // the burst goes back to its pool.
        engine::Tweens::LocalMove(burst, burst->localPosition(), kBurstSeconds).OnComplete([made, pool] {
            engine::Node* b = made.get();
            if (!b) return;
            if (PoolMgr* back = pool.get()) back->PutPool(ConfigMgr::CoinPool, b);
            else engine::Node::Destroy(b);
        });
    }
    if (Medal) {
        // Landings come 0.1 seconds apart but a pulse takes 0.3, so the one in progress is stopped
        // and a new one starts from the current size.
        engine::Tweens::Kill(Medal);
        const engine::NodeHandle medal = Medal->handle();
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(Medal, kPulseScale, kPulseSeconds))
            .Append(engine::Tweens::Scale(Medal, kMedalScale, kPulseSeconds))
            .SetTarget(Medal)
            .OnComplete([medal] {
                if (engine::Node* m = medal.get()) m->SetLocalScale({kMedalScale, kMedalScale, kMedalScale});
            });
    }
    if (const Interface* hud = Interface::getInstance()) hud->IconPlaySound(kCoinType);
    // The first 19 landings end here; the twentieth goes on to refresh the points and close the
    // show.
    if (++landed_ < kMedals) return;
    ItemInit();
    const engine::Handle<PeakStorePanel> held = handle<PeakStorePanel>();
    if (Gift)
        engine::Tweens::Scale(Gift, 1, kGiftSeconds).SetEase(engine::Ease::OutBack).OnComplete([held] {
            if (PeakStorePanel* s = held.get(); s && s->Gift) {
                engine::Tweens::Kill(s->Gift);
                s->Gift->SetLocalScale({1, 1, 1});
            }
        });
    // The mask goes as the goods begin to grow, not when they reach full size.
    if (CanvasMgr* m = canvasMgr()) m->HideTopMask();
}

void PeakStorePanel::OnClickedCloseBtn() {
    // Lets an open ranking update its store part before this panel closes.
    if (PeakPanel* ranking = OpenRanking()) ranking->StroeInit();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
