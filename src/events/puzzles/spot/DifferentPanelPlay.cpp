/*
 * Judges taps and runs the countdown of a level through to its win, timeout or revival.
 * CheckEventResult sends a tap through DifferentRules and play, then draws the outcome; the last
 * find saves the win and returns to the map after a short pause. Seconds are lost both in
 * UpdateDownTime and on a miss, and both go through RefreshDownTime, so either can start the
 * warning or end the level. Finish pauses and opens the revive panel, and ReviveInit undoes that
 * state. Effects that outlive a call check handles in their callbacks.
 */
#include "events/puzzles/spot/DifferentPanel.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// Pause in seconds before SetEventUpdate gives back the countdown and the taps.
constexpr float kResume = 0.5f;
constexpr float kSuccessDelay = 0.5f;
constexpr float kErrorScale = 0.5f;

void Play(const char* sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

void Send(const std::string& code) {
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(code);
}

engine::Image* ImageOf(Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// Maps the tap to an area index and lets play decide the outcome. The first argument is ignored,
// so a tap counts the same whichever handler reports it. An area already found costs nothing and
// draws nothing.
void DifferentPanel::CheckEventResult(int, Vec3 local, Vec3 screen) {
    // A complete level takes no more taps while it waits to be won.
    if (play.FindList.size() >= static_cast<size_t>(play.Areas)) return;
    const auto areas = Areas(false);
    const int i = DifferentRules::HitIndex(areas, local.xy());
    const DifferentPlay::Tap outcome = play.OnTap(i);
    if (outcome == DifferentPlay::Tap::Again) return;
    if (outcome == DifferentPlay::Tap::Miss) {
        Play("warning");
        for (DifferentEvent* h : EventScript)
            if (h) h->CreateErrorResult(local, {kErrorScale, kErrorScale, kErrorScale});
        // The order matters. With 20 s left a miss leaves 10, which is in the warning range, so
        // this call starts the looping warning and sets IsFlicker; the single flash asked for
        // below is then skipped. With 60 s left no loop starts and the flash plays once.
        RefreshDownTime();
        ReduceTimeAnimation();
        return WarnAnimation(false);
    }
    // The goods twin hits and marks with different rectangles: a 30 x 80 good is hit in 50 x 80
    // but marked with 40 x 90. The index from the hit list is used in the mark list, so Areas must
    // return both in the same order.
    const auto marks = twin().goods ? Areas(true) : areas;
    const DifferentEventDataConfig& mark = marks[static_cast<size_t>(i)];
    for (DifferentEvent* h : EventScript)
        if (h) h->CreateRightResult(mark.Position, mark.Rect);
    UpdateProgressIcon();
    CreateTouchEffect(screen);
    if (outcome != DifferentPlay::Tap::Won) return;
    Success();
    CanvasMgr* mgr = canvasMgr();
    // BackToMap takes this mask down after the pause.
    if (mgr) mgr->ShowTopMask();
    ExtendTools::SetTimeOut(this, [this] { BackToMap(); }, kSuccessDelay);
}

// The win and its life are saved at the last find: the pause before the map only shows it, so a
// quit inside it keeps the level won.
void DifferentPanel::Success() {
    SpotRecord record = SpotEvent::Record(twin());
    // Sent before the level is raised, so the event carries the number of the level just won: at
    // Level 4 the code ends in "_4" and the record then moves to 5.
    Send(std::to_string(Id(twin().activity)) + "_" + std::to_string(record.Level));
    IsUpdate = false;
    record.Level += 1;
    record.Life += 1;
    PlayerDataManager::Save();
}

// Lifts the mask from the winning tap, then shows the map before closing this panel. Without a
// canvas it returns early and the panel stays open.
void DifferentPanel::BackToMap() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->HideTopMask();
    SpotEvent::ShowMap(*mgr, twin());
    OnClickedCloseBtn();
}

// Takes one second off per call, so it has to be called once a second for the display to match
// real time.
void DifferentPanel::UpdateDownTime() {
    if (!IsUpdate) return;
    play.Step();
    RefreshDownTime();
    if (play.Warning()) Pulse();
}

// Runs on each second from 15 down. The two scale steps take 0.4 s together, so a beat is over
// before the next one is due.
void DifferentPanel::Pulse() {
    Play("Countdown");
    if (!DownTimeText) return;
    Node* text = DownTimeText->node();
    // A beat cut short could leave the text enlarged; the new sequence still ends at scale 1.
    engine::Tweens::Kill(text);
    const engine::NodeHandle held = text->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(text, 1.3f, 0.2f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(text, 1.0f, 0.2f).SetEase(engine::Ease::InBack))
        .AppendCallback([held] {
            if (Node* t = held.get()) {
                engine::Tweens::Kill(t);
                t->SetLocalScale(Vec3::One());
            }
        })
        .SetTarget(text);
}

// Shows the time left and acts on it. With 8 s left a miss brings DownTime to 0, so the text
// becomes "0s" and Finish runs from the tap itself, without waiting for the next second.
void DifferentPanel::RefreshDownTime() {
    NodeLookup::Write(DownTimeText, UtilTools::TimeCountDown(play.DownTime));
    if (play.Warning()) WarnAnimation(true);
    if (!play.TimedOut()) return;
    play.DownTime = 0;
    NodeLookup::Write(DownTimeText, "0s");
    Finish();
}

// Both switches go off before the revive panel opens, so no second or tap is counted behind it.
void DifferentPanel::Finish() {
    IsUpdate = false;
    Touch(false);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDifferentRevivePanel(twin().type);
}

void DifferentPanel::ReviveInit() {
    // Has to be cleared by hand: while it is set WarnAnimation returns at once, and the warning
    // could not start again the next time the clock runs low.
    IsFlicker = false;
    play.Revive();
    StopWarnAnimation();
    UpdateDownTime();
    SetEventUpdate();
}

// Gives the player half a second after a panel closes before the countdown and the taps start
// again together.
void DifferentPanel::SetEventUpdate() {
    ExtendTools::SetTimeOut(this, [this] {
        IsUpdate = true;
        Touch(true);
    }, kResume);
}

void DifferentPanel::Touch(bool on) {
    for (DifferentEvent* h : EventScript)
        if (h) h->SetIsUpdate(on);
}

// Fades the warning image to 0.4 alpha and back in one second, either once or without end. A
// running loop wins over later calls, and a missing image leaves IsFlicker untouched.
void DifferentPanel::WarnAnimation(bool loop) {
    engine::Image* image = ImageOf(Warn);
    if (IsFlicker || !image) return;
    if (loop) IsFlicker = true;
    // Removes a flash still in progress, so two sequences never fight over the same image colour.
    StopWarnAnimation();
    Warn->SetActive(true);
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    auto seq = engine::Tweens::Sequence()
                   .Append(engine::Tweens::ColorTo(image, engine::Color{1, 1, 1, 0.4f}, 0.5f).SetEase(engine::Ease::Linear))
                   .Append(engine::Tweens::ColorTo(image, engine::Color::White(), 0.5f).SetEase(engine::Ease::Linear));
    // The sequence is tagged because StopWarnAnimation finds it by this id; killing the node's own
    // tweens is a separate step there.
    seq.SetId(twin().warnTag);
    if (loop) seq.SetLoops(-1);
    else
        seq.AppendCallback([self] {
            if (DifferentPanel* panel = self.get()) panel->StopWarnAnimation();
        });
}

void DifferentPanel::StopWarnAnimation() {
    engine::Tweens::Kill(twin().warnTag);
    if (!Warn) return;
    engine::Tweens::Kill(Warn);
    if (engine::Image* image = ImageOf(Warn)) {
        engine::Tweens::Kill(image);
        // A killed tween leaves the image at whatever alpha it had reached, so full white is
        // restored for the next showing.
        image->SetColor(engine::Color::White());
    }
    Warn->SetActive(false);
}

// Floats a copy of the countdown text upwards as the penalty label. The copy is needed because the
// real text goes on showing the time.
void DifferentPanel::ReduceTimeAnimation() {
    if (!DownTimeText || !TextParent) return;
    Node* copy = Node::Instantiate(*DownTimeText->node(), TextParent);
    copy->SetLocalScale(Vec3::One());
    copy->SetLocalEulerAngles({});
    copy->SetLocalPosition(TextParent->InverseTransformPoint(DownTimeText->node()->position()) + Vec3{0, 50, 0});
    auto* text = copy->GetComponent<engine::Text>();
    // A fixed label that matches kMissSeconds; change the two together.
    if (text) text->SetText("-10s");
    const engine::NodeHandle held = copy->handle();
    // The rise waits 0.5 s and takes 1 s, the fade below waits 1 s and takes 0.5 s, so both end at
    // 1.5 s, when the copy is destroyed.
    engine::Tweens::LocalMoveY(copy, copy->localPosition().y + 200, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (Node* n = held.get()) Node::Destroy(n);
    });
    if (text) engine::Tweens::ColorTo(text, engine::Color{1, 1, 1, 0}, 0.5f).SetDelay(1).SetEase(engine::Ease::Linear);
}

void DifferentPanel::CreateTouchEffect(Vec3 screen) {
    if (!pool_ || !EffectParent) return;
    // A borrowed node may come with another parent, place or scale, so these are set again before
    // it is shown.
    Node* effect = pool_->GetPool(SpotEvent::kTouchEffect);
    if (!effect) return;
    const engine::Vec2 q = ExtendTools::GetPosOnUI(screen, EffectParent, nullptr);
    effect->SetParent(EffectParent, false);
    effect->SetLocalPosition({q.x, q.y, 0});
    effect->SetLocalScale(Vec3::One());
    effect->SetLocalEulerAngles({});
    effect->SetActive(true);
    PoolMgr* pool = pool_;
    const engine::NodeHandle held = effect->handle();
    // The scale is already 1, so this tween changes nothing visible and just times one second
    // before the node goes back to the pool. The callback holds the pool and a node handle, not
    // the panel.
    engine::Tweens::Scale(effect, 1.0f, 1).OnComplete([pool, held] {
        if (Node* e = held.get()) pool->PutPool(SpotEvent::kTouchEffect, e);
    });
}

// Creates the effect on the first request and returns the same node afterwards. The result is null
// while there is no parent to create it under, so callers have to check it.
Node* DifferentPanel::Effect(Node*& slot, const char* prefab) {
    if (!slot && OtherEffectParent) slot = engine::Resources::Instantiate(prefab, OtherEffectParent);
    return slot;
}

}  // namespace game
