/*
 * Lays out the level track with its markers and reward bubble, and plays the change from a
 * finished level to the next. The change is a chain: the floor shrinks and is cleared, the track
 * fills, the reached marker shakes, the rewards show, and then the next level is built or the
 * event ends. Timers and tween callbacks link the steps, and they hold a handle instead of the
 * panel, so the chain stops if the panel is gone. The record's Level must already count the
 * finished level when the chain starts.
 */
#include "events/garden/DigPanel.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/common/RewardBubble.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kStep = 0.3f;
constexpr float kShakeStep = 0.04f;
constexpr int kShakes = 8;
constexpr float kTrackHeight = 130;
constexpr float kTrackOffset = 300;
constexpr engine::Vec2 kLastBubbleAt{306, 380};
constexpr float kBubbleBelow = 120;
constexpr int kLastBubbleLevel = 13;

}  // namespace

// --- the track

void DigPanel::ProgressContentInit() {
    if (!ProgressContent || !ItemsContent || !ProgressItem) return;
    const int rows = DigEvent::Rows();
    const float w = DigRules::kMarker * static_cast<float>(rows);
    ProgressContent->SetSizeDelta({w, kTrackHeight});
    // With 14 rows w is 1680 and this gives 540, which is also the furthest right that
    // SetProgressContentPosition lets the track go.
    ProgressContent->SetLocalPosition({w / 2 - kTrackOffset, 0, 0});
    int made = 0;
    // The last level gets no marker, since the box stands for it, hence rows - 1. Testing the
    // child count also means that a second call adds nothing once the strip is full.
    while (ItemsContent->childCount() < rows - 1) {
        Node* marker = Node::Instantiate(*ProgressItem, ItemsContent);
        if (!marker) break;
        marker->SetLocalScale({1, 1, 1});
        marker->SetLocalEulerAngles({0, 0, 0});
        // The template takes the first place at 120 - w / 2, so the copies begin one marker
        // further on. With w at 1680 the template stands at -720, the first copy at -600 and the
        // box at 840.
        marker->SetLocalPosition({240 - w / 2 + DigRules::kMarker * static_cast<float>(made++), 0, 0});
    }
    ProgressItem->SetLocalPosition({DigRules::kMarker - w / 2, 0, 0});
    // Taken from the real child count, so the index checks on markers_ still hold when a copy
    // could not be made.
    markers_ = ItemsContent->childCount();
    if (Box) Box->SetLocalPosition({w / 2, 0, 0});
    if (ProgressBottom) {
        ProgressBottom->SetSizeDelta({w, 38});
        ProgressBottom->SetLocalPosition({0, -3, 0});
    }
    if (ProgressTop) {
        ProgressTop->SetSizeDelta({0, 16});
        ProgressTop->SetLocalPosition({-w / 2, ProgressTop->localPosition().y, 0});
    }
    if (Box) ListenTo(*Box, [this] { RewardInit(kLastBubbleLevel); });
}

void DigPanel::UpdateProgress() {
    if (!ProgressTop) return;
    // A width tween left running would overwrite the size set on the next line.
    Tweens::Kill(ProgressTop);
    ProgressTop->SetSizeDelta({DigRules::Fill(Data()), 16});
}

void DigPanel::SetProgressContentPosition() {
    if (!ProgressContent || markers_ <= 0) return;
    Tweens::Kill(ProgressContent);
    // Level can reach the number of rows, which is past the last marker, so the index is held to
    // the markers that exist.
    const int k = std::min(markers_ - 1, Data().Level);
    const Node* marker = ItemsContent->children()[static_cast<size_t>(std::max(k, 0))].get();
    // For 14 rows a is 540: the marker at -720 asks for x = 720 and is held at 540, while a marker
    // at 0 is centred. For 4 rows a is -60, and the abs calls below keep the lower bound under the
    // upper one, as std::clamp requires.
    const float a = DigRules::kMarker / 2 * static_cast<float>(DigEvent::Rows()) - kTrackOffset;
    const float x = std::clamp(-marker->localPosition().x, -std::abs(a), std::abs(a));
    ProgressContent->SetLocalPosition({x, ProgressContent->localPosition().y, 0});
}

void DigPanel::RewardInit(int index) {
    if (!Reward || DigEvent::Rows() <= 0) return;
    // The box passes a fixed 13, so with fewer rows it still shows the last row's rewards; with 10
    // rows k becomes 9.
    const int k = std::min(DigEvent::Rows() - 1, index);
    RewardBubble::Fill(*Reward, DigEvent::RewardList(k));
    if (index == kLastBubbleLevel || k >= markers_) {
        Reward->SetLocalPosition({kLastBubbleAt.x, kLastBubbleAt.y, 0});
    } else if (Node* parent = Reward->parent()) {
        // The marker and the bubble may have different parents, so the place goes through world
        // space into the space of the bubble's parent.
        const Vec3 at = parent->InverseTransformPoint(ItemsContent->children()[static_cast<size_t>(k)]->position());
        Reward->SetLocalPosition({at.x, at.y - kBubbleBelow, 0});
    }
    RewardBubble::Pop(Reward);
}

void DigPanel::OnClickedRewardBtn() { HideReward(); }

void DigPanel::HideReward() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    Reward->SetActive(false);
}

// --- the level change

void DigPanel::BoxAnimation() {
    NodeLookup::Show(Bottom, false);
    // On the search board the strip entries swap their text for the complete mark before the strip
    // shrinks away.
    if (row_->search && AnimalContent)
        for (const auto& entry : AnimalContent->children()) {
            NodeLookup::Show(entry->Find("text"), false);
            NodeLookup::Show(entry->Find("complete"), true);
        }
    for (Node* part : {Content, AnimalContent, BottomLay, Bg})
        if (part) {
            Tweens::Kill(part);
            Tweens::Scale(part, 0.0f, kStep).SetEase(engine::Ease::Linear);
        }
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    // Clearing waits for the shrink to end, so the tiles do not vanish at full size. The track is
    // moved before MoveProgress so that the filling part is in view.
    ExtendTools::SetTimeOut(this, [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->ClearContent();
        panel->ClearFloor();
        panel->SetProgressContentPosition();
        panel->MoveProgress();
    }, kStep);
}

void DigPanel::MoveProgress() {
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const auto shake = [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        const int level = panel->Data().Level;
        NodeLookup::Write(panel->DescText, level);
        Node* target = panel->Box;
        // Markers count from 0 and levels from 1: with Level at 3 the marker at index 2 shakes.
        // Reaching the last level, or a level without a marker, shakes the box instead.
        if (level < DigEvent::Rows() && level >= 1 && level - 1 < panel->markers_)
            target = panel->ItemsContent->children()[static_cast<size_t>(level - 1)].get();
        panel->ShakeAnimation(0, target);
    };
    // Without a bar there is no tween to wait for, so the shake starts at once and the chain goes
    // on.
    if (!ProgressTop) return shake();
    Tweens::Kill(ProgressTop);
    Tweens::SizeDelta(ProgressTop, {DigRules::kMarker * static_cast<float>(Data().Level), 16}, kStep).OnComplete(shake);
}

void DigPanel::ShakeAnimation(int count, Node* target) {
    // A missing target ends the shake early but still moves on to the rewards, so a marker
    // destroyed during the shake does not hold up the level change.
    if (count >= kShakes || !target) return LevelUpAnimationFinish();
    // The angles run 3, 0, -3, 0 and repeat; eight steps make two full swings and leave the marker
    // upright.
    const float angle = count % 4 == 0 ? 3.0f : count % 4 == 2 ? -3.0f : 0.0f;
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const engine::NodeHandle held = target->handle();
    Tweens::LocalRotateZ(target, angle, kShakeStep).SetEase(engine::Ease::Linear).OnComplete([self, held, count] {
        if (DigPanel* panel = self.get()) panel->ShakeAnimation(count + 1, held.get());
    });
}

void DigPanel::LevelUpAnimationFinish() {
    ProgressInit();
    UpdateProgress();
    CanvasMgr* mgr = canvasMgr();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const auto next = [self] {
        if (DigPanel* panel = self.get()) panel->LevelUpAnimationFinishCall();
    };
    // With no canvas there is no reward panel to call back, so the next step is called directly.
    if (!mgr) return next();
    // Level has already moved on, so the rewards just earned are in the row before it.
    mgr->ShowGetPiecePanel(DigEvent::RewardList(Data().Level - 1), next, kRewardTitleRow);
}

void DigPanel::LevelUpAnimationFinishCall() {
    // This test comes before ContentInit because a finished event has no further level to build.
    if (DigEvent::Finished(*row_)) return EndEvent();
    ContentInit();
    for (Node* part : {Content, BottomLay, Bg})
        if (part) {
            Tweens::Kill(part);
            Tweens::Scale(part, 1.0f, kStep).SetEase(engine::Ease::Linear);
        }
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    // The animals, the floor and the bottom area are filled in once the containers are back at
    // full size. The top mask goes last, when the new level is ready.
    ExtendTools::SetTimeOut(this, [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->AnimalInit();
        panel->BottomInit();
        panel->FloorInit();
        panel->BottomLayInit();
        NodeLookup::Show(panel->Bottom, true);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
    }, kStep);
    DigEvent::RefreshCardTime(*row_);
}

// The end panel pays and clears the end flag itself, so a quit before its tap offers it again.
void DigPanel::EndEvent() {
    // A missing canvas skips the mask and the end panel, but the card is still refreshed and the
    // board still closes.
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    DigEvent::RefreshCardTime(*row_);
    if (mgr) {
        if (row_->search) mgr->ShowSearchEndPanel();
        else mgr->ShowGardenEndPanel();
    }
    OnClickedCloseBtn();
}

}  // namespace game
