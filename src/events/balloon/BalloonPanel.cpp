/*
 * Runs the balloon wall: it hangs pooled balloons from the saved layout, flies darts at them,
 * shows what a hit paid and moves on to the next level. A tap goes from Throw to the dart's flight
 * and then to CheckReward, where BalloonEvent::Resolve pays and saves before any reward is
 * animated. A prize hit leads through the reward panel to Refresh, which rebuilds the wall or ends
 * the event. Data holds a copy of the level on show, while progress and darts are read from the
 * player's record. Delayed callbacks hold handles, because a node or the panel may be gone when
 * they run.
 */
#include "events/balloon/BalloonPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/BalloonData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonItem.h"
#include "events/balloon/BalloonRewardPanel.h"
#include "events/common/EventPool.h"
#include "events/common/EventStripCard.h"
#include "game/GameMgr.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// A hit is resolved when these three times have passed: 0.4 flying, 0.2 stuck in the balloon and
// 0.1 rising, 0.7 seconds in all after the tap.
constexpr float kDartFly = 0.4f;
constexpr float kDartStay = 0.2f;
constexpr float kDartRise = 0.1f;
constexpr float kDartLift = 85;
constexpr float kEffectScale = 0.7f;
constexpr float kEffectTime = 0.8f;
constexpr float kIconGrow = 0.2f;
constexpr float kStoreHoleMargin = 20;
constexpr float kIconStay = 0.6f;
constexpr int kMostDartIcons = 8;
constexpr float kDartIconScale = 0.6f;
constexpr float kDartIconFly = 0.4f;
constexpr float kDartIconGap = 0.1f;
constexpr float kPulse = 0.15f;
constexpr float kPulseScale = 0.84f;
constexpr float kPopIn = 0.3f;
constexpr float kPopGap = 0.05f;
constexpr float kTalkTime = 0.3f;
constexpr float kTalkStay = 3;
constexpr float kProgressWidth = 514;
constexpr float kProgressHeight = 32;
constexpr engine::Vec2 kPrizeFit{100, 100};
// The overlay's bubble with its speaker, and the steps it is moved by to stand clear.
constexpr engine::Vec2 kTalkSize{760, 300};
constexpr float kTalkStep = 10;

// The children are copied to a list first, because moving a node to the pool or destroying it can
// change the parent's child list during the walk. Without a pool the nodes are destroyed instead.
void ReturnTo(PoolMgr* pool, const std::string& name, Node* parent) {
    if (!parent) return;
    std::vector<Node*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    for (Node* child : children) {
        // A pooled node may be handed out again soon, and a tween still running would move or
        // scale it in its new place.
        Tweens::Kill(child);
        if (pool) pool->PutPool(name, child);
        else Node::Destroy(child);
    }
}

// A node's box in the space of `space` (the wall's, which the overlay shares).
engine::Rect BoxIn(const Node& space, const Node& n) {
    Vec3 corners[4];
    n.GetWorldCorners(corners);
    // Two opposite corners are enough for the box; the minimum and the absolute difference keep
    // its size positive even if the corners come out swapped.
    const Vec3 a = space.InverseTransformPoint(corners[0]);
    const Vec3 b = space.InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

const PartTable<BalloonPanel>& BalloonPanel::Parts() {
    using P = BalloonPanel;
    using engine::Image;
    using engine::Text;
    // Built once and shared by all panels of this class: it holds paths and member pointers, not
    // nodes, and Bind applies it to one panel.
    static const PartTable<P> table(
        BalloonEvent::kPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Talk/TalkText", &P::TalkText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/StoreBtn/StoreText", &P::StoreText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/ProgressBg/ProgressTop", &P::ProgressTop),
         ComponentPart<Text>("bg/Darts/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Image>("bg/Darts/DartsIcon", &P::DartsIcon, PartKind::Image),
         NodePart("bg/Prize/Content", &P::Content), NodePart("bg/Prize/Content/Item", &P::Item),
         PathPart<P>("bg/Prize/Content/Item/icon", PartKind::Image), PathPart<P>("bg/Prize/Content/Item/text", PartKind::Text),
         NodePart("BalloonPrefab", &P::BalloonPrefab), NodePart("EffectParent", &P::EffectParent),
         NodePart("PrefabParent", &P::PrefabParent), NodePart("DartesParent", &P::DartesParent),
         NodePart("DartesParent/DartesItem", &P::DartesItem), NodePart("bg/Talk", &P::Talk),
         NodePart("bg/StoreBtn", &P::StoreBtn), PathPart<P>("bg/img10"), PathPart<P>("bg/img7"),
         ButtonPart("bg/StoreBtn", &P::OnClickedStoreBtn), ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// May be null, so each use below checks it or passes it to ReturnTo, which copes with null.
PoolMgr* BalloonPanel::Pool() const { return EventPool::Of(*node()); }

void BalloonPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, 777));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, 780));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, 781));
    NodeLookup::Write(TalkText, StoreUi::Text(*this, 782));
    // DartesItem is the template that flying darts are copied from; it stays hidden and each copy
    // is switched on by itself.
    NodeLookup::Show(DartesItem, false);
    DataInit();
}

// Data changes only here, so between a prize hit and the next Refresh it still describes the
// finished level, although the record has moved on. When there is no current level the old copy
// stays.
void BalloonPanel::DataInit() {
    if (const BalloonItemConfigs* row = BalloonRules::Current(BalloonEvent::Configs(), BalloonEvent::Data())) Data = *row;
    const CanvasMgr* mgr = canvasMgr();
    // The layout must exist before BalloonInit, which reads it to hang the balloons. 1080 by 1920
    // stands in when there is no canvas to ask.
    BalloonEvent::EnsureLayout(mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920});
    BalloonInit();
}

void BalloonPanel::BalloonInit() {
    PoolMgr* pool = Pool();
    const auto& list = BalloonEvent::Data().List;
    // The smaller count guards against a saved layout shorter than the configured level.
    const int count = std::min(BalloonRules::BalloonCount(Data), static_cast<int>(list.size()));
    for (int index = 0; pool && BalloonPrefab && index < count; ++index) {
        // Entries marked IsEvent get no balloon, so child order and layout index can differ: with
        // entry 0 skipped, the first child has Index 1. Code that walks the children must
        // therefore compare Index.
        if (list[static_cast<size_t>(index)].IsEvent) continue;
        Node* made = pool->GetPool(ConfigMgr::BalloonItem);
        auto* balloon = made ? made->GetComponent<BalloonItem>() : nullptr;
        if (!balloon) break;
        made->SetActive(true);
        made->SetParent(BalloonPrefab, false);
        made->SetLocalScale({1, 1, 1});
        made->SetLocalEulerAngles({0, 0, 0});
        made->SetName("Balloon" + std::to_string(index));
        balloon->Init(index);
    }
}

// Runs on opening and refreshes the texts and the prize row, but hangs no balloons: the wall was
// built in AwakeInit or by the last Refresh. The bubble and the dart icon are reset first, as
// closing the panel does not stop their tweens.
void BalloonPanel::Init(const std::any&) {
    if (Talk) {
        Tweens::Kill(Talk);
        Talk->SetActive(false);
    }
    if (DartsIcon) {
        Tweens::Kill(DartsIcon->node());
        DartsIcon->node()->SetLocalScale({kDartsScale, kDartsScale, 1});
    }
    StartCountDown();
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    // The guide waits for the opening animation to finish, because GuideInit measures where nodes
    // are on the panel.
    ShowAni([held] {
        if (BalloonPanel* p = held.get()) p->GuideInit();
    });
    ProgressInit();
    CountInit();
    ContentInit();
    BalloonContentInit();
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
}

// Until the GameMgr reports a whole time step the texts are left as they are. The store button
// repeats the finished countdown text, so the two cannot differ.
void BalloonPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->GetUpdateWholeTime()) return;
    EventStripCard::WriteTime(TimeText, Id(BalloonRules::kActivity));
    if (TimeText) NodeLookup::Write(StoreText, TimeText->text());
}

// ClosePanel destroys darts in flight before they land, which leaves their balloons hanging with
// IsTouch off. This makes them tappable again at the next opening.
void BalloonPanel::BalloonContentInit() {
    for (int i = 0; BalloonPrefab && i < BalloonPrefab->childCount(); ++i)
        if (auto* balloon = BalloonPrefab->GetChild(i)->GetComponent<BalloonItem>()) balloon->IsTouch = true;
}

// Level counts finished levels from 0. With 5 levels and Level 2 the text is "3/5" and the bar is
// 514 * 2 / 5 = 205.6 wide; after the last level both are capped, at "5/5" and the full 514.
void BalloonPanel::ProgressInit() {
    const int rows = BalloonEvent::Configs().Rows();
    const int level = BalloonEvent::Data().Level;
    NodeLookup::Write(ProgressText, std::to_string(std::min(level + 1, rows)) + "/" + std::to_string(rows));
    const float part = rows > 0 ? std::min(1.0f, static_cast<float>(level) / static_cast<float>(rows)) : 0.0f;
    if (ProgressTop) ProgressTop->SetSize({kProgressWidth * part, kProgressHeight});
}

void BalloonPanel::CountInit() { NodeLookup::Write(CountText, "x" + std::to_string(BalloonEvent::Data().DartsCount)); }

void BalloonPanel::ContentInit() { BalloonRewardPanel::ShowRows(Content, Item, Data.Last, kPrizeFit); }

// The dart is taken at the tap, not at the landing, so quick taps on several balloons cannot throw
// more darts than the player holds.
void BalloonPanel::Throw(BalloonItem& balloon) {
    if (!balloon.IsTouch) return;
    BalloonData& data = BalloonEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // This check comes before IsTouch is cleared, so the balloon can still be tapped after a visit
    // to the store.
    if (data.DartsCount < 1) {
        if (mgr) mgr->ShowBalloonStorePanel();
        return;
    }
    if (mgr && data.IsGuide) mgr->CloseGuidePanel();
    balloon.IsTouch = false;
    data.DartsCount -= 1;
    CountInit();
    // The level is read now and travels with the dart; by the landing another dart may have ended
    // it.
    EventAnimation(balloon.node()->localPosition(), balloon.Index, data.Level);
}

// The dart carries its level: landing after that level ended, it pays nothing, and its balloon
// (already back in the pool, maybe on the next wall) is left alone.
void BalloonPanel::EventAnimation(Vec3 p, int index, int level) {
    // The dart is already paid for, so when it cannot be drawn the hit is resolved at once instead
    // of being dropped.
    if (!DartesItem || !DartesParent) return CheckReward(index, level, p);
    Node* dart = Node::Instantiate(*DartesItem, DartesParent);
    if (!dart) return CheckReward(index, level, p);
    dart->SetName("Dart");
    dart->SetActive(true);
    dart->SetLocalScale({1, 1, 1});
    dart->SetLocalEulerAngles({0, 0, 0});
    dart->SetLocalPosition(DartesItem->localPosition());
    const engine::NodeHandle flying = dart->handle();
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    ++flying_;
    // The flight has two legs: straight to the balloon, then after a short stay a rise of 85. If
    // the dart node is destroyed on the way, the chain stops and no hit is resolved.
    Tweens::LocalMove(dart, p, kDartFly).SetEase(engine::Ease::Linear).OnComplete([flying, held, p, index, level] {
        Node* d = flying.get();
        if (!d) return;
        Tweens::LocalMove(d, p + Vec3{0, kDartLift, 0}, kDartRise)
            .SetDelay(kDartStay)
            .SetEase(engine::Ease::Linear)
            .OnComplete([flying, held, p, index, level] {
                if (Node* landed = flying.get()) Node::Destroy(landed);
                if (BalloonPanel* panel = held.get()) {
                    // ClosePanel sets the counter to 0, so the floor keeps a late landing from
                    // making it negative.
                    panel->flying_ = std::max(0, panel->flying_ - 1);
                    panel->CheckReward(index, level, p);
                }
            });
    });
}

// By the time anything is drawn here, Resolve has recorded the hit and paid it, so closing the
// panel during the animations loses no reward.
void BalloonPanel::CheckReward(int index, int level, Vec3 p) {
    // Read before the hit is handled, because ThreeGuideInit clears the flag. A dart that comes
    // back as Gone does not end the tutorial.
    const bool guide = BalloonEvent::Data().IsGuide;
    const BalloonHit hit = BalloonEvent::Resolve(level, index);
    if (hit == BalloonHit::Gone) return;
    if (guide) ThreeGuideInit();
    CountInit();
    // The balloon is found by Index, since popped balloons leave gaps in the child order. It goes
    // back to the pool with its tweens killed.
    for (int i = 0; BalloonPrefab && i < BalloonPrefab->childCount(); ++i) {
        Node* child = BalloonPrefab->GetChild(i);
        auto* balloon = child->GetComponent<BalloonItem>();
        if (!balloon || balloon->Index != index) continue;
        Tweens::Kill(child);
        if (PoolMgr* pool = Pool()) pool->PutPool(ConfigMgr::BalloonItem, child);
        break;
    }
    CanvasMgr* mgr = canvasMgr();
    if (hit == BalloonHit::Prize) {
        const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
        // The next wall is not built here but in the callback given to the reward panel, so the
        // finished wall stays behind it until then.
        if (mgr) mgr->ShowBalloonRewardPanel([held] {
            if (BalloonPanel* panel = held.get()) panel->Refresh();
        });
        return;
    }
    // A prize hit has returned by now, so the level has not changed and both Data and the list
    // still belong to this wall. A null item means the balloon was empty, and the player gets a
    // text instead of an icon.
    const auto& list = BalloonEvent::Data().List;
    const CommodityItem* item = index < static_cast<int>(list.size()) ? BalloonRules::RewardOf(Data, list[static_cast<size_t>(index)]) : nullptr;
    if (!item) {
        if (mgr) mgr->ShowText(BalloonEvent::kEmptyRow);
        return;
    }
    const Vec3 at = p + Vec3{0, kHitLift, 0};
    CreateEffect(at);
    RewardAnimation(at, *item);
}

void BalloonPanel::CreateEffect(Vec3 p) {
    PoolMgr* pool = Pool();
    Node* effect = pool && EffectParent ? pool->GetPool(ConfigMgr::BalloonEffect) : nullptr;
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(EffectParent, false);
    effect->SetLocalPosition(p);
    effect->SetLocalScale({kEffectScale, kEffectScale, 1});
    effect->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle kept = effect->handle();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    // The effect is already at angle 0, so this rotation moves nothing; it serves as a 0.8 second
    // timer that sends the node back to the pool.
    Tweens::LocalRotateZ(effect, 0, kEffectTime).SetEase(engine::Ease::Linear).OnComplete([kept, pools] {
        if (Node* done = kept.get(); done && pools.get()) pools.get()->PutPool(ConfigMgr::BalloonEffect, done);
    });
}

// Shows one reward icon that grows for 0.2 seconds and stays for 0.6. The callbacks capture info
// by value, because the item passed in lives inside Data, which a Refresh may replace meanwhile.
void BalloonPanel::RewardAnimation(Vec3 p, const CommodityItem& info) {
    PoolMgr* pool = Pool();
    Node* icon = pool && PrefabParent ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!icon) return;
    icon->SetActive(true);
    icon->SetParent(PrefabParent, false);
    icon->SetLocalPosition(p);
    icon->SetLocalScale({0, 0, 1});
    UtilTools::getInstance().SetSprite(icon->GetComponent<engine::Image>(), info);
    const engine::NodeHandle kept = icon->handle();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    Tweens::Scale(icon, 1.0f, kIconGrow).SetEase(engine::Ease::Linear).OnComplete([kept, pools, held, info] {
        Node* shown = kept.get();
        if (!shown) return;
        // Scaling from 1 to 1 changes nothing on screen and is used as the waiting time.
        Tweens::Scale(shown, 1.0f, kIconStay).OnComplete([kept, pools, held, info] {
            Node* done = kept.get();
            if (!done) return;
            // Both positions are read before the icon goes back to the pool, as the node may be
            // moved or reused after that.
            const Vec3 world = done->position();
            CanvasMgr* mgr = CanvasMgr::getInstance();
            const Vec3 from = mgr ? mgr->PrefabSpacePosition(done) : world;
            if (PoolMgr* back = pools.get()) back->PutPool(ConfigMgr::OrdinaryIcon, done);
            // Darts fly to this panel's own counter; other rewards take the game's common reward
            // animation.
            if (info.Type == CommodityType::Darts) {
                if (BalloonPanel* panel = held.get()) panel->ItemAnimation(world, info.Count);
            } else {
                UtilTools::getInstance().GetRewardAnimation(from, info, 0);
            }
        });
    });
}

// Sends at most 8 icons to the dart counter, however many darts were paid. With 20 darts the last
// icon starts at 0.7 seconds and lands at 1.1. When the flight cannot be shown, the count is just
// rewritten.
void BalloonPanel::ItemAnimation(Vec3 start, int count) {
    CanvasMgr* mgr = canvasMgr();
    PoolMgr* pool = Pool();
    if (!mgr || !mgr->PrefabParent || !pool || !DartsIcon) return CountInit();
    const Vec3 target = DartsIcon->node()->position();
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    for (int i = 0; i < std::min(kMostDartIcons, count); ++i) {
        Node* icon = pool->GetPool(ConfigMgr::OrdinaryIcon);
        if (!icon) break;
        icon->SetActive(true);
        icon->SetParent(mgr->PrefabParent, false);
        icon->SetPosition(start);
        icon->SetLocalScale({kDartIconScale, kDartIconScale, 1});
        NodeLookup::SetIcon(icon, DartsIcon->sprite());
        const engine::NodeHandle kept = icon->handle();
        Tweens::Move(icon, target, kDartIconFly).SetDelay(kDartIconGap * static_cast<float>(i)).OnComplete([kept, pools, held] {
            // The count in the record is already final, so each landing writes the same number and
            // the pulse marks the arrival. The icon goes back to its pool even if the panel is
            // gone.
            if (BalloonPanel* panel = held.get()) {
                panel->IconAnimation();
                panel->CountInit();
            }
            if (Node* done = kept.get(); done && pools.get()) pools.get()->PutPool(ConfigMgr::OrdinaryIcon, done);
        });
    }
}

void BalloonPanel::IconAnimation() {
    if (!DartsIcon) return;
    Node* icon = DartsIcon->node();
    // Icons land 0.1 seconds apart while a pulse takes 0.3, so pulses overlap. Stopping the old
    // one and restoring the full scale makes each pulse start from the same size.
    Tweens::Kill(icon);
    icon->SetLocalScale({kDartsScale, kDartsScale, 1});
    const engine::NodeHandle held = icon->handle();
    Tweens::Scale(icon, kPulseScale, kPulse).OnComplete([held] {
        if (Node* n = held.get()) Tweens::Scale(n, kDartsScale, kPulse);
    });
}

void BalloonPanel::ReturnBalloons() { ReturnTo(Pool(), ConfigMgr::BalloonItem, BalloonPrefab); }

// Runs after a level's prize has been shown. If levels remain, the wall is rebuilt for the next
// one; after the last, the final reward is shown and the event's start panel opens with false.
void BalloonPanel::Refresh() {
    CanvasMgr* mgr = canvasMgr();
    if (BalloonRules::AllLevelsDone(BalloonEvent::Configs(), BalloonEvent::Data())) {
        if (!mgr) return;
        const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
        // The wall is cleared and the panel closed in this callback rather than at once, so the
        // final reward appears over it.
        mgr->ShowGetPiecePanel(BalloonEvent::Configs().Reward, [held] {
            BalloonPanel* panel = held.get();
            if (!panel) return;
            panel->ReturnBalloons();
            panel->OnClickedCloseBtn();
            if (CanvasMgr* canvas = CanvasMgr::getInstance()) canvas->ShowBalloonStartPanel(false);
        }, BalloonEvent::kFinalTitleRow);
        return;
    }
    // The old balloons must leave before DataInit hangs new ones under the same parent, or both
    // levels would share the wall. The progress and prize rows come after it because the prize row
    // reads the new Data.
    ReturnBalloons();
    DataInit();
    ProgressInit();
    ContentInit();
    for (int i = 0; BalloonPrefab && i < BalloonPrefab->childCount(); ++i) {
        Node* balloon = BalloonPrefab->GetChild(i);
        // Init has just set the scale to 1, so it is put back to 0 for the entrance. Balloons
        // start 0.05 seconds apart: the tenth starts at 0.45 and is full size at 0.75.
        balloon->SetLocalScale({0, 0, 1});
        Tweens::Scale(balloon, 1.0f, kPopIn).SetDelay(kPopGap * static_cast<float>(i)).SetEase(engine::Ease::Linear);
    }
}

void BalloonPanel::OnClickedStoreBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBalloonStorePanel();
}

void BalloonPanel::OnClickedInfoBtn() {
    if (NodeLookup::IsShown(Talk)) CloseTalk();
    else ShowTalk();
}

// Opens the bubble in 0.3 seconds, leaves it for 3 and shrinks it in 0.3, so it is hidden after
// 3.6 seconds unless it is tapped away sooner.
void BalloonPanel::ShowTalk() {
    if (!Talk) return;
    Tweens::Kill(Talk);
    Talk->SetActive(true);
    Talk->SetLocalScale({0, 0, 1});
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    Tweens::Scale(Talk, 1.0f, kTalkTime).SetEase(engine::Ease::OutBack).OnComplete([held] {
        BalloonPanel* p = held.get();
        if (!p || !p->Talk) return;
        Tweens::Scale(p->Talk, 0.0f, kTalkTime).SetDelay(kTalkStay).SetEase(engine::Ease::InBack).OnComplete([held] {
            if (BalloonPanel* q = held.get()) NodeLookup::Show(q->Talk, false);
        });
    });
}

void BalloonPanel::CloseTalk() {
    if (!Talk) return;
    // Cancels the delayed shrink that ShowTalk may have queued, so two scale tweens do not work on
    // the bubble together.
    Tweens::Kill(Talk);
    const engine::Handle<BalloonPanel> held = handle<BalloonPanel>();
    Tweens::Scale(Talk, 0.0f, kTalkTime).SetEase(engine::Ease::InBack).OnComplete([held] {
        if (BalloonPanel* p = held.get()) NodeLookup::Show(p->Talk, false);
    });
}

// First tutorial step, shown while IsGuide is set. The store button is hidden here and comes back
// in ThreeGuideInit.
void BalloonPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !BalloonEvent::Data().IsGuide) return;
    NodeLookup::Show(StoreBtn, false);
    auto& rows = mgr->GuideData.List;
    const auto step = static_cast<size_t>(BalloonEvent::kPanelGuideStep);
    // The guide rows are indexed by step number, so a list that is too short ends the step here
    // instead of being read past its end.
    if (rows.size() <= step) return;
    if (const Node* at = node()->Find("bg/img10")) {
        // The position is converted to the panel's space and written into the CanvasMgr's own row,
        // so each showing replaces what the last one stored.
        const Vec3 p = node()->InverseTransformPoint(at->position());
        rows[step].Position = {p.x, p.y};
    }
    PlaceTalk(rows[step]);
    mgr->ShowGuidePanel(BalloonEvent::kPanelGuideStep, rows[step]);
}

// Second step, reached through the guide table in BalloonModule: it points the finger at a balloon
// the player can pop.
void BalloonPanel::TwoGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto& list = BalloonEvent::Data().List;
    const auto step = static_cast<size_t>(BalloonEvent::kBalloonGuideStep);
    if (!mgr || !BalloonPrefab || list.empty() || mgr->GuideData.List.size() <= step) return;
    auto& rows = mgr->GuideData.List;
    // The first balloon on the wall, or the next when it holds the prize: the first dart
    // teaches without ending the level. Chosen by the balloon's own place in the layout, as a
    // balloon already hit has left the wall.
    Node* balloon = nullptr;
    for (int i = 0; !balloon && i < BalloonPrefab->childCount(); ++i) {
        Node* child = BalloonPrefab->GetChild(i);
        const auto* item = child->activeSelf() ? child->GetComponent<BalloonItem>() : nullptr;
        if (item && item->Index >= 0 && item->Index < static_cast<int>(list.size()) && !list[static_cast<size_t>(item->Index)].IsLast)
            balloon = child;
    }
    if (!balloon) return;
    const Node* btn = balloon->Find("btn");
    // Aims at the tap area when the balloon has one, since the balloon's own origin may lie
    // elsewhere.
    const Vec3 p = node()->InverseTransformPoint((btn ? btn : balloon)->position());
    rows[step].Position = {p.x, p.y};
    rows[step].FingerPosition = p;
    rows[step].UpTransfrom = balloon->handle();
    mgr->ShowGuidePanel(BalloonEvent::kBalloonGuideStep, rows[step]);
}

void BalloonPanel::ThreeGuideInit() {
    NodeLookup::Show(StoreBtn, true);
    // The tutorial is marked done and saved before the guide row is looked up, so it ends even
    // when the last step cannot be shown.
    BalloonEvent::Data().IsGuide = false;
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(BalloonEvent::kLastGuideStep);
    if (!mgr || mgr->GuideData.List.size() <= step) return;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    if (const Node* at = node()->Find("bg/img7")) {
        const Vec3 p = node()->InverseTransformPoint(at->position());
        row.Position = {p.x, p.y};
    }
    // The step says where more darts are: the store button shows through the dim.
    if (StoreBtn) row.Size = StoreBtn->sizeDelta() + engine::Vec2{kStoreHoleMargin, kStoreHoleMargin};
    PlaceTalk(row);
    mgr->ShowGuidePanel(BalloonEvent::kLastGuideStep, row);
}

// The bubble moves up or down from its row's height to the nearest place where it covers no
// balloon, none of the wall's headings and counters and not the hole it speaks of; failing that,
// clear of the balloons and headings alone; failing both, it stays.
void BalloonPanel::PlaceTalk(GuideItemConfigs& row) const {
    // The boxes are collected in order of importance: those that must stay clear first, then those
    // that may be covered if there is no room. All are in the panel's space.
    std::vector<engine::Rect> keep;
    const engine::Vec2 hole = row.Size;
    // Turns a centre and size into a corner and size: a 200 by 100 hole centred on (0, 300)
    // becomes a box starting at (-100, 250).
    if (hole.x > 0 && hole.y > 0) keep.push_back({row.Position.x - hole.x / 2, row.Position.y - hole.y / 2, hole.x, hole.y});
    for (const char* path : {"bg/TitleText", "bg/TimeText", "bg/ProgressBg"})
        if (const Node* n = node()->Find(path)) keep.push_back(BoxIn(*node(), *n));
    for (int i = 0; BalloonPrefab && i < BalloonPrefab->childCount(); ++i) {
        const Node* balloon = BalloonPrefab->GetChild(i);
        if (!balloon->activeSelf()) continue;
        for (const char* part : {"Icon", "Pole"})
            if (const Node* n = balloon->Find(part)) keep.push_back(BoxIn(*node(), *n));
    }
    // Marks where the must-keep boxes end. The second pass tests this many, so a box pushed above
    // this line is respected in both passes.
    const size_t needed = keep.size();
    for (const char* path : {"bg/Darts", "bg/Prize", "bg/Desc1Text", "bg/Desc2Text"})
        if (const Node* n = node()->Find(path)) keep.push_back(BoxIn(*node(), *n));
    const CanvasMgr* mgr = canvasMgr();
    const GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
    const engine::Vec2 talk = guide && guide->Talk ? guide->Talk->sizeDelta() : kTalkSize;
    const float screen = (mgr ? mgr->GetCanvasSize().y : 1920.0f) / 2;
    const float from = row.TalkPosition.y;
    // The first pass asks for all boxes to be clear, the second for the first `needed` alone.
    for (const size_t count : {keep.size(), needed}) {
        const auto clear = [&](float y) {
            const engine::Rect box{row.TalkPosition.x - talk.x / 2, y - talk.y / 2, talk.x, talk.y};
            // The whole bubble must also stay on the screen: with a height of 1920 and a bubble
            // 300 high, y may run from -810 to 810.
            return box.y >= -screen && box.yMax() <= screen &&
                   std::none_of(keep.begin(), keep.begin() + static_cast<std::ptrdiff_t>(count),
                                [&](const engine::Rect& r) { return r.Overlaps(box); });
        };
        // Tries the row's own height first, then 10 up, 10 down, 20 up and so on, so the first
        // clear place is the nearest one in these steps, and up wins a tie.
        for (float d = 0; d <= 2 * screen; d += kTalkStep)
            for (const float y : {from + d, from - d})
                if (clear(y)) {
                    row.TalkPosition.y = y;
                    return;
                }
    }
}


// Stops what is in flight and tidies the layers above the wall, but leaves the balloons hanging
// for the next opening.
void BalloonPanel::ClosePanel() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->RemoveBulletBox(BalloonEvent::kStartPanel);
        // Init switched this hook to false; it is set back to true unless the board is showing.
        if (!mgr->IsCheckerboardPanelStatus() && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    }
    PoolMgr* pool = Pool();
    ReturnTo(pool, ConfigMgr::BalloonEffect, EffectParent);
    ReturnTo(pool, ConfigMgr::OrdinaryIcon, PrefabParent);
    for (int i = 0; DartesParent && i < DartesParent->childCount(); ++i) {
        Node* dart = DartesParent->GetChild(i);
        // The template sits beside its copies and must survive, or later throws would have nothing
        // to copy.
        if (dart == DartesItem) continue;
        // Killing the tween also drops its landing callback, so a dart in flight resolves no hit
        // after the panel closes.
        Tweens::Kill(dart);
        Node::Destroy(dart);
    }
    flying_ = 0;
    // Darts and level may have changed while the panel was open, so the board card is updated on
    // the way out.
    BalloonEvent::RefreshTaskItem();
    StopCountDown();
}

void BalloonPanel::OnClickedCloseBtn() {
    // The clean-up comes before the base class closes the panel, while its nodes are still there
    // to be returned.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
