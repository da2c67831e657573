/*
 * Draws one climber of the Sand race and, in the player's lane, carries the race to its end. Init
 * places a rival at once, while the player starts from the last shown score and climbs to the
 * current one. StartAnimation, CheckFinish and Finished then follow in that order, with the top
 * mask up during the climb and during the pause before the reward. SandData supplies the player's
 * scores, and callbacks that run later hold the lane by handle because it may be gone by then.
 */
#include "events/races/SandItem.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SandData.h"
#include "core/data/SettingData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventSkeleton.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceRules.h"
#include "events/races/SandPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr const char* kOwner = "SandItem";
constexpr int kRewardTitleRow = 18;
constexpr const char* kFigure = "SandRole";

void Picture(engine::Image* image, const std::string& sprite, bool native) {
    if (!image) return;
    image->SetSprite(sprite);
    if (native) image->SetNativeSize();
}

// The climber's clip: "stand1" while it stands, "stand2" while it climbs.
void Pose(engine::Node* lane, const char* clip) {
    engine::SkeletonAnimation* figure = EventSkeleton::On(lane, kFigure, kOwner);
    if (figure && figure->HasAnimation(clip)) figure->SetAnimation(0, clip, true);
}

void ClosePanel() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (auto* panel = mgr ? dynamic_cast<SandPanel*>(mgr->GetPanel(SandPanel::kName)) : nullptr) panel->OnClickedCloseBtn();
}

}  // namespace

void SandItem::Awake() {
    const engine::Node& root = *node();
    Head = NodeLookup::NodeAt(root, "Head", kOwner);
    HeadIcon = NodeLookup::At<engine::Image>(root, "Head/HeadIcon", kOwner);
    Mask = NodeLookup::At<engine::Image>(root, "Head/Mask", kOwner);
    Photo = NodeLookup::At<engine::Image>(root, "Head/Photo", kOwner);
    Count1Text = NodeLookup::TextAt(root, "Head/Count1Text", kOwner);
    Count2Text = NodeLookup::TextAt(root, "Head/Count2Text", kOwner);
}

void SandItem::Stand(float y) {
    // Index 0 stands at x -300 and Index 2 at 0, so Index must be set before the first Init. The
    // marker gets its own offset for the same height.
    node()->SetLocalPosition({static_cast<float>(Index) * kLaneGap + kFirstLane, y, 0});
    if (Head) Head->SetLocalPosition({0, RaceRules::MarkerOffset(y), 0});
}

void SandItem::Init(const SailboatItemInfo& entry, int target) {
    // Tweens left from an earlier Init would go on moving the lane and its marker after Stand has
    // placed them.
    engine::Tweens::Kill(node());
    if (Head) engine::Tweens::Kill(Head);
    const bool player = RaceRules::IsPlayer(entry);
    Pose(node(), "stand1");
    NodeLookup::Show(Count1Text ? Count1Text->node() : nullptr, !player);
    NodeLookup::Show(Count2Text ? Count2Text->node() : nullptr, player);
    if (!player) {
        Picture(HeadIcon, "icon/head_icon_" + std::to_string(entry.json_userid), false);
        Picture(Mask, "icon/sand_icon_1", false);
        Picture(Photo, "icon/sand_photo_1", false);
        NodeLookup::Write(Count1Text, entry.integral);
        Stand(RaceRules::ClimberY(entry.integral, target));
        return;
    }
    Picture(HeadIcon, "icon/head_icon_" + std::to_string(RecordOf(Player().SettingData).HeadIndex), false);
    Picture(Mask, "icon/sand_icon_2", false);
    Picture(Photo, "icon/sand_photo_2", false);
    SandData& data = RecordOf(Player().SandData);
    NodeLookup::Write(Count2Text, data.Count);
    // No climb is owed, but the score may already be at the target, so the finish is checked here
    // too.
    if (data.Last == data.Count) {
        Stand(RaceRules::ClimberY(data.Count, target));
        return CheckFinish(target);
    }
    Stand(RaceRules::ClimberY(data.Last, target));
    // Last is moved up before the climb starts, so the next Init stands at the new height instead
    // of replaying the climb. With Last 3 and Count 5 the lane stands at the height for 3 and
    // climbs to the one for 5.
    data.Last = data.Count;
    StartAnimation(RaceRules::ClimberY(data.Count, target), target);
}

void SandItem::StartAnimation(float y, int target) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr) mgr->ShowTopMask();
    Pose(node(), "stand2");
    // The time depends on the present height, so Stand must have run first. Marker and lane share
    // it: the marker leaves at 0.4 and the lane at 0.5, so the marker also arrives 0.1 ahead.
    const float seconds = RaceRules::MoveSeconds(node()->localPosition().y, y);
    if (Head) engine::Tweens::LocalMoveY(Head, RaceRules::MarkerOffset(y), seconds).SetDelay(kMarkerDelay).SetEase(engine::Ease::Linear);
    const engine::Handle<SandItem> held = handle<SandItem>();
    engine::Tweens::LocalMoveY(node(), y, seconds).SetDelay(kClimbDelay).SetEase(engine::Ease::Linear).OnComplete([held, target] {
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->HideTopMask();
        SandItem* lane = held.get();
        if (!lane) return;
        Pose(lane->node(), "stand1");
        lane->CheckFinish(target);
    });
}

void SandItem::CheckFinish(int target) {
    // Without the first test a target of 0 would count as reached with no points at all.
    if (target <= 0 || RecordOf(Player().SandData).Count < target) return;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // Paying comes before the delay, so the reward does not depend on this lane surviving the
    // wait.
    const std::vector<CommodityItem> paid = RaceEvent::FinishAndPay(RaceRows::Sand());
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<SandItem> held = handle<SandItem>();
    ExtendTools::SetTimeOut(this, [held, paid] {
        if (SandItem* lane = held.get()) lane->Finished(paid);
    }, RaceRows::Sand().finishDelay);
}

// The reward was granted and saved with the finish; the panel only shows it.
void SandItem::Finished(const std::vector<CommodityItem>& paid) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    mgr->HideTopMask();
    // With nothing to show, the card is refreshed and the panel closed at once; otherwise both
    // wait for the reward panel's callback.
    if (paid.empty()) {
        UpdateCheckboardSandProgress();
        return ClosePanel();
    }
    mgr->ShowGetPiecePanel(paid, [] {
        RaceEvent::RefreshCard(RaceRows::Sand().activity);
        ClosePanel();
    }, kRewardTitleRow);
}

void SandItem::UpdateCheckboardSandProgress() const { RaceEvent::RefreshCard(RaceRows::Sand().activity); }

}  // namespace game
