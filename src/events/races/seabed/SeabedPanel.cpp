/*
 * Draws the dive map and swims the diver along it. Init stops leftover tweens, reads from the
 * record how far the dive has got, places everything and calls AnimationInit, which swims one leg.
 * The end of each leg calls Arrived, which has the node paid and starts the next leg, until
 * LastCount meets Count. AnimationFinish then hides the top mask and starts the bobbing, and for
 * an ended event it closes the map and queues the notice. walking_ marks a walk in progress, so a
 * close can stop it and an arrival after that is ignored.
 */
#include "events/races/seabed/SeabedPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/SeabedData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WorldFind.h"
#include "events/common/EventStripCard.h"
#include "events/common/PanelSteps.h"
#include "events/races/seabed/SeabedEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr engine::Vec3 kBubblePlace{471, 0, 0};
constexpr float kPhotoLimit = 1991;
constexpr float kMountainLimit = 4522;
constexpr engine::Vec2 kNodeSize{170, 170};
constexpr engine::Vec2 kSmallSize{110, 110};
constexpr engine::Vec2 kLastSize{300, 300};
constexpr float kSmallIconScale = 0.64f;
constexpr float kLastIconScale = 1.7f;
// The milestone value that gets the largest node and icon. It is fixed, so a configuration of
// another length does not move the large node to its new end.
constexpr int kLastPlace = 9;
constexpr float kFingerBelow = 20;
constexpr float kGoneSeconds = 0.3f;

engine::Vec3 At(engine::Vec2 p) { return {p.x, p.y, 0}; }

void ShowReward(engine::Node* node, const CommodityItem& item, float scale) {
    engine::Node* icon = node ? node->Find("icon") : nullptr;
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The sprite is set before the native size, which is taken from it; the scale then shrinks or
    // enlarges the icon for its kind of node.
    UtilTools::getInstance().SetSprite(image, item);
    image->SetNativeSize();
    icon->SetLocalScale({scale, scale, 1});
}

}  // namespace

const PartTable<SeabedPanel>& SeabedPanel::Parts() {
    using P = SeabedPanel;
    using engine::Text;
    // "bg/Btn" is listed twice on purpose: as a node, which the guide step lifts, and as a button,
    // which takes the click.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<engine::Image>("bg/Progress/Icon", &P::Icon, PartKind::Image),
         NodePart("bg/Progress/Top", &P::Top), NodePart("bg/Photo", &P::Photo), NodePart("bg/Mountain", &P::Mountain),
         NodePart("bg/Content", &P::Content), NodePart("bg/Content/Items", &P::Items), NodePart("bg/Content/Item", &P::Item),
         NodePart("bg/Content/Role", &P::Role), NodePart("bg/Effects", &P::Effects), NodePart("bg/Btn", &P::Btn),
         ButtonPart("bg/Btn", &P::OnClickedStartBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void SeabedPanel::AwakeInit() {
    // Fills the pointers that the rest of this method uses, so it comes first.
    Parts().Bind(*this, *node());
    if (engine::Node* bg = node()->Find("bg")) {
        if (engine::Node* bubble = engine::Resources::Instantiate("prefab/SeabedBubble", bg)) {
            bubble->SetLocalPosition(kBubblePlace);
            bubble->SetLocalScale({1, 1, 1});
        } else {
            engine::Log::Warning(kName, ": no prefab/SeabedBubble");
        }
    }
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    ItemsInit();
    DiverInit();
}

// The diver's picture stays on its node; its skeleton carries the swim's clips.
void SeabedPanel::DiverInit() {
    if (!Role) return;
    Diver = Role->GetComponent<engine::SkeletonAnimation>();
    if (!Diver) Diver = Role->AddComponent<engine::SkeletonAnimation>();
    const std::string path = std::string("skeleton/") + kDiverSkeleton + ".json";
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Warning(kName, ": the diver's skeleton ", path, " is missing or unreadable");
    else Diver->SetSkeletonData(std::move(data));
}

void SeabedPanel::PlayDiver(const char* clip) {
    // Without skeleton data no clip plays, but the walk goes on, as it moves the node and not the
    // skeleton.
    if (Diver && Diver->data()) Diver->SetAnimation(0, clip, true);
}

void SeabedPanel::ItemsInit() {
    if (!Items || !Item) return;
    // Children are made in the order of Nodes(), so a child's index is its node's index as long as
    // Items starts empty. NodeAt, CountInit and the walk depend on this; a failed copy ends the
    // loop rather than skipping one, which would shift the later indices.
    for (const SeabedNode& n : SeabedEvent::Nodes()) {
        engine::Node* made = engine::Node::Instantiate(*Item, Items);
        if (!made) break;
        made->SetActive(true);
        made->SetName(n.name);
        made->SetLocalPosition(At(n.place));
        made->SetLocalScale({1, 1, 1});
        const bool last = n.isMilestone && n.milestone == kLastPlace;
        // Small rewards are 110 wide, milestones 170 and the last one 300; the icon's scale is
        // chosen by the same cases.
        made->SetSizeDelta(!n.isMilestone ? kSmallSize : last ? kLastSize : kNodeSize);
        ShowReward(made, MilestoneClaim::Resolve(n.reward, SeabedEvent::Network()),
                   !n.isMilestone ? kSmallIconScale : last ? kLastIconScale : 1.0f);
    }
}

engine::Node* SeabedPanel::NodeAt(int index) const {
    // Callers may pass any index: -1 and one past the last child both give null.
    if (!Items || index < 0 || index >= static_cast<int>(Items->childCount())) return nullptr;
    return Items->children()[static_cast<size_t>(index)].get();
}

void SeabedPanel::Init(const std::any&) {
    // A reopened panel may still have tweens from before. They are killed before anything is
    // placed, or an old swim would pull the diver away from its new start.
    if (Effects) engine::Tweens::Kill(Effects);
    if (Role) engine::Tweens::Kill(Role);
    if (Content) engine::Tweens::Kill(Content);
    walking_ = false;
    PlayDiver("Stand");
    // Read once per opening, so the whole walk keeps one answer even if the event ends during it.
    IsSeabedFinish = SeabedEvent::After();
    const engine::Handle<SeabedPanel> held = handle<SeabedPanel>();
    ShowAni([held] {
        SeabedPanel* panel = held.get();
        CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
        // Closed while it opened: its tutorial would stand over whatever is under it.
        if (!mgr || !panel->node()->activeInHierarchy() || !SeabedEvent::Data().IsGuide || panel->IsSeabedFinish) return;
        mgr->ShowGuidePanel(kGuideStep);
    });
    StartCountDown();
    // The order matters: CountInit sets Count and LastCount, RoleInit and ProgressInit read them,
    // and AnimationInit measures its first leg from where RoleInit put the diver.
    CountInit();
    RoleInit();
    ProgressInit();
    AnimationInit();
}

void SeabedPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, SeabedRules::kActivity); }

void SeabedPanel::Update() {
    if (!Content) return;
    const float y = Content->localPosition().y;
    // The photo moves at half the content's rate, which gives depth, and stops at 1991, reached
    // when the content is at 3982. The mountain keeps the content's pace up to 4522.
    if (Photo) Photo->SetLocalPosition({0, std::clamp(y * 0.5f, -kPhotoLimit, kPhotoLimit), 0});
    if (Mountain) Mountain->SetLocalPosition({0, std::clamp(y, -kMountainLimit, kMountainLimit), 0});
}

void SeabedPanel::CountInit() {
    const SeabedData& data = SeabedEvent::Data();
    const SeabedRules::Reach reach = SeabedRules::ReachOf(SeabedEvent::Nodes(), data.Count, data.Last);
    // Both are node indices: Count is the furthest node the oxygen reaches and LastCount the last
    // one recorded, -1 for none. With Count 5 and LastCount 2 the diver still has nodes 3, 4 and 5
    // to swim to.
    Count = reach.count;
    LastCount = reach.last;
    for (int i = 0; Items && i < static_cast<int>(Items->childCount()); ++i) {
        engine::Node* n = NodeAt(i);
        engine::Tweens::Kill(n);
        // A node can be left shrunk by an arrival or stopped in the middle of a bob, so its scale
        // is set back to full.
        n->SetLocalScale({1, 1, 1});
        // Nodes already taken are hidden: with LastCount 2, children 0 to 2 go and child 3 is the
        // first shown.
        n->SetActive(i > LastCount);
    }
}

void SeabedPanel::RoleInit() {
    const auto& nodes = SeabedEvent::Nodes();
    // Before the first node the diver starts at the surface, and -1 must not be used as an index.
    const engine::Vec2 start = LastCount >= 0 ? nodes[static_cast<size_t>(LastCount)].place : SeabedRules::kSurface;
    if (Role) {
        Role->SetLocalPosition(At(start));
        // At the last node there is nothing to turn towards, so the angle is 0.
        const bool next = LastCount + 1 < static_cast<int>(nodes.size());
        const float angle = next ? UtilTools::GetAngle(At(start), At(nodes[static_cast<size_t>(LastCount + 1)].place)) : 0.0f;
        Role->SetLocalEulerAngles({0, 0, angle});
    }
    // The walk uses the same function for its scroll targets, so the first leg starts without a
    // jump.
    if (Content) Content->SetLocalPosition({0, SeabedRules::ContentY(start.y), 0});
}

void SeabedPanel::ProgressInit() {
    const SeabedData& data = SeabedEvent::Data();
    const SeabedRules::Reach reach{Count, LastCount};
    const SeabedRules::Progress at = SeabedRules::ProgressOf(SeabedEvent::Configs(), SeabedEvent::Nodes(), reach, data.Count);
    const auto& milestones = SeabedEvent::Configs().List;
    // The milestone index can equal the list's size when none is left ahead; the icon then stays
    // as it is.
    if (Icon && at.milestone < static_cast<int>(milestones.size())) {
        UtilTools::getInstance().SetSprite(Icon, MilestoneClaim::Resolve(milestones[static_cast<size_t>(at.milestone)].Reward,
                                                                         SeabedEvent::Network()));
        UtilTools::SetAdaptIconSize(Icon, {kIconFit, kIconFit});
    }
    if (Top) Top->SetSizeDelta({at.part * kBarWidth, kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(at.have) + "/" + std::to_string(at.need));
}

void SeabedPanel::AnimationInit() {
    const auto& nodes = SeabedEvent::Nodes();
    // The walk ends when the reached node is already recorded or no node follows; this is also the
    // path of an opening with nothing due.
    if (LastCount >= Count || LastCount + 1 >= static_cast<int>(nodes.size())) return AnimationFinish();
    // Only the panel's own count moves here; the record changes in Arrived. A close during the
    // swim therefore loses nothing, as the next CountInit reads the record again.
    LastCount += 1;
    walking_ = true;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    const engine::Vec3 target = At(nodes[static_cast<size_t>(LastCount)].place);
    const int index = LastCount;
    const engine::Handle<SeabedPanel> held = handle<SeabedPanel>();
    if (Content) {
        const float y = SeabedRules::ContentY(target.y);
        // Both tweens run at kSpeed, but the content covers only its vertical way. If the diver
        // swims 300 across and 400 down, its path is 500, and a content move of 400 ends after
        // four fifths of that time.
        engine::Tweens::LocalMoveY(Content, y, std::abs(y - Content->localPosition().y) / kSpeed).SetEase(engine::Ease::Linear);
    }
    // Without a diver there is no swim to wait for, so the node is reached at once and the legs
    // follow each other directly.
    if (!Role) return Arrived(index);
    const engine::Vec3 from = Role->localPosition();
    Role->SetLocalEulerAngles({0, 0, UtilTools::GetAngle(from, target)});
    PlayDiver("MoveBubbles");
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    engine::Tweens::LocalMove(Role, target, distance / kSpeed).SetEase(engine::Ease::Linear).OnComplete([held, index] {
        if (SeabedPanel* panel = held.get()) panel->Arrived(index);
    });
}

// The node is recorded, paid and saved before anything shows it; the flight and the bubble
// only show what is already kept.
void SeabedPanel::Arrived(int index) {
    // ClosePanel clears the flag, so an arrival that comes after the close pays nothing here.
    if (!walking_) return;
    PlayDiver("Move");
    engine::Node* reached = NodeAt(index);
    // One world position serves both the reward's flight and the burst; a missing node leaves it
    // at zero.
    const engine::Vec3 from = reached ? reached->TransformPoint({0, 0, 0}) : engine::Vec3{};
    const auto arrival = SeabedEvent::ArriveAndPay(from, IsSeabedFinish);
    // ArriveAndPay takes the next due node from the record, not the index drawn here. A difference
    // is only logged and the walk goes on.
    if (arrival && arrival->index != index)
        engine::Log::Warning(kName, ": the diver reached node ", index, " but node ", arrival->index, " was paid");
    ExplosionAnimation(from);
    if (reached) {
        engine::Tweens::Kill(reached);
        // The node shrinks while the next leg is already starting, and is switched off only when
        // the shrink ends. Its handle covers the node being destroyed in between.
        engine::Tweens::Scale(reached, 0, kGoneSeconds).OnComplete([h = reached->handle()] {
            if (engine::Node* n = h.get()) n->SetActive(false);
        });
    }
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    AnimationInit();
}

void SeabedPanel::AnimationFinish() {
    walking_ = false;
    PlayDiver("Stand");
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    if (IsSeabedFinish) SeabedEvent::ArriveAndPay({}, true);  // nothing left due: the end is over
    BubbleAnimation();
    // The strip's chest icon, its orders and the event card are brought up to date only while the
    // board is showing.
    if (mgr && mgr->IsCheckerboardPanelStatus()) {
        if (TaskMgr* strip = TaskMgr::Find()) {
            strip->ChestIconInit(true);
            strip->UpdateTaskItem();
        }
        SeabedEvent::RefreshCard();
    }
    if (!IsSeabedFinish || !mgr) return;
    // The manager was fetched before this close, and the queued callback holds the manager's
    // handle rather than the panel's, so the notice does not need the closed map.
    OnClickedCloseBtn();
    mgr->InsertBulletBox(SeabedEvent::kNotice, [held = mgr->handle<CanvasMgr>()] {
        if (CanvasMgr* m = held.get()) m->ShowSeabedNoticePanel();
    });
}

// A burst where the diver arrived, drifting to the middle of the effects layer.
void SeabedPanel::ExplosionAnimation(engine::Vec3 world) {
    PoolMgr* pool = engine::FindInWorld<PoolMgr>();
    engine::Node* burst = Effects && pool ? pool->GetPool(ConfigMgr::ExplosionPool) : nullptr;
    if (!burst) return;
    // The parent is set before the position, because InverseTransformPoint gives the place in the
    // effects layer's own space.
    burst->SetParent(Effects, false);
    burst->SetActive(true);
    burst->SetLocalPosition(Effects->InverseTransformPoint(world));
    burst->SetLocalScale({1, 1, 1});
    engine::Tweens::LocalMove(burst, {0, 0, 0}, kBurstSeconds).OnComplete([h = burst->handle()] {
        PoolMgr* back = engine::FindInWorld<PoolMgr>();
        if (engine::Node* n = h.get(); n && back) back->PutPool(ConfigMgr::ExplosionPool, n);
    });
}

// The bursts still drifting go back to their pool.
void SeabedPanel::ReturnBursts() {
    PoolMgr* pool = engine::FindInWorld<PoolMgr>();
    if (!Effects || !pool) return;
    // The bursts are gathered first, since returning one to the pool may take it out of the child
    // list being walked.
    std::vector<engine::Node*> bursts;
    for (const auto& child : Effects->children())
        if (child->name().rfind(ConfigMgr::ExplosionPool, 0) == 0) bursts.push_back(child.get());
    for (engine::Node* n : bursts) {
        // The drift is stopped before the return, so its end cannot put the same burst back a
        // second time.
        engine::Tweens::Kill(n);
        pool->PutPool(ConfigMgr::ExplosionPool, n);
    }
}

// Every few seconds each node still ahead may bob; the wait is a tween of the effects layer,
// which stays at scale 1, so it never fights the panel's own show animation.
void SeabedPanel::BubbleAnimation() {
    if (!Effects) return;
    const engine::Handle<SeabedPanel> held = handle<SeabedPanel>();
    // Drops a wait already running, so there is one chain of bobs and not several.
    engine::Tweens::Kill(Effects);
    engine::Tweens::Scale(Effects, 1, kBubbleSeconds).OnComplete([held] {
        SeabedPanel* panel = held.get();
        // A closed map ends the chain here; the next opening starts it again through
        // AnimationFinish.
        if (!panel || !panel->node()->activeInHierarchy()) return;
        // Starts just past the furthest node the oxygen reaches: with Count 5 the first to bob is
        // node 6.
        for (int i = panel->Count + 1; panel->Items && i < static_cast<int>(panel->Items->childCount()); ++i) {
            engine::Node* n = panel->NodeAt(i);
            // Each visible node has about an even chance: a draw of 0.3 leaves it still, and 0.7
            // makes it swell to 1.08 and back in 0.8 seconds.
            if (!n->activeSelf() || engine::Random::Value() < 0.5f) continue;
            engine::Tweens::Kill(n);
            auto seq = engine::Tweens::Sequence();
            seq.Append(engine::Tweens::Scale(n, 1.08f, 0.4f));
            seq.Append(engine::Tweens::Scale(n, 1, 0.4f));
        }
        panel->BubbleAnimation();
    });
}

void SeabedPanel::FinishGuide() {
    CanvasMgr* mgr = canvasMgr();
    // Reached through the guide operation that SeabedModule::Connect registers; it moves the
    // tutorial on to the play button.
    if (mgr && Btn) ShowLiftedStep(*mgr, kPlayGuideStep, *Btn, kFingerBelow);
}

void SeabedPanel::OnClickedStartBtn() {
    if (CanvasMgr* mgr = canvasMgr()) CloseToBoard(*this, *mgr, kName, &BoardGuide::SeabedGuideInit);
}

// A walk cut short by the close leaves the rest due: the next opening walks on from the last
// node recorded.
void SeabedPanel::ClosePanel() {
    SeabedData& data = SeabedEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    if (walking_) {
        // Cleared before the tweens are killed, so nothing they set off can count as an arrival.
        // The mask is hidden here because Arrived will not run to do it.
        walking_ = false;
        if (Role) engine::Tweens::Kill(Role);
        if (Content) engine::Tweens::Kill(Content);
        if (mgr) mgr->HideTopMask();
    }
    if (Effects) engine::Tweens::Kill(Effects);
    ReturnBursts();
    if (mgr) CloseOwnSteps(*mgr, {kGuideStep, kPlayGuideStep});
    // Tested before the next line clears the flag: the close that ends the first guide leaves the
    // queued pop-up in place, and later closes remove it.
    if (mgr && !data.IsGuide) mgr->RemoveBulletBox(kName);
    data.IsGuide = false;
    StopCountDown();
}

void SeabedPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
