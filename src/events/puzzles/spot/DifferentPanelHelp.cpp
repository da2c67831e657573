/*
 * Spends a magnifier on the first area not yet found and shows where it is, and pays out gained
 * lives and magnifiers. A hint runs in steps: OnClickedHelpBtn pauses the level, puts up the top
 * mask and asks the first handler for the tip; CreateTrailingEffect flies a trail from the button
 * to the target, lifts the mask and leaves a circle there; HideTrailingEffect restarts the
 * countdown. The mask spans two methods, so a new way out of the hint has to lift it as well.
 * Moves and zooms are passed on to both handlers to keep the two pictures aligned.
 */
#include "events/puzzles/spot/DifferentPanel.h"

#include "events/puzzles/spot/SpotLifeBar.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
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
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

void Play(const char* sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

engine::Image* ImageOf(Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// Pauses first and then looks at the stock. With no magnifier left the pack panel opens, and its
// callback resumes the level through SetEventUpdate; otherwise one is spent and the hint begins.
void DifferentPanel::OnClickedHelpBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    SpotRecord record = SpotEvent::Record(twin());
    if (record.PropCount < 1) {
        // The callback may run after this panel is gone, so it holds a handle and checks it
        // instead of capturing this.
        const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
        return mgr->ShowDifferentPackPanel(twin().type, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
    }
    mgr->ShowTopMask();
    // The magnifier is taken and saved before the trail starts, so leaving during the flight does
    // not give it back.
    record.PropCount -= 1;
    PlayerDataManager::Save();
    HelpInit();
    const auto areas = Areas(false);
    // Finds are stored as indices into this list, so with finds {0, 2} out of 4 areas the hint
    // goes to area 1. The result is -1 when nothing is left, and the tip then falls back to the
    // origin.
    const int first = DifferentRules::FirstUnfound(static_cast<int>(areas.size()), play.FindList);
    const DifferentPoint target = first < 0 ? DifferentPoint{0, 0} : areas[static_cast<size_t>(first)].Position;
    if (EventScript[0]) EventScript[0]->GetTipPosition(target);
    else mgr->HideTopMask();
}

void DifferentPanel::EventMoveAnimation(Vec3 target) {
    for (DifferentEvent* h : EventScript)
        if (h) h->MoveAnimation(target);
}

void DifferentPanel::CreateTrailingEffect(Vec3 target) {
    Play("differentProp");
    Node* trail = Effect(TrailingEffect, "prefab/DifferentTrailingEffect");
    CanvasMgr* mgr = canvasMgr();
    // Without a trail or a parent to place it in there is no flight to end the hint, so the mask
    // is lifted here and the countdown restarted directly.
    if (!trail || !OtherEffectParent) {
        if (mgr) mgr->HideTopMask();
        return HideTrailingEffect();
    }
    // The trail and the circle are both children of OtherEffectParent, so the target is converted
    // to its space once and used for both.
    const Vec3 to = OtherEffectParent->InverseTransformPoint(target);
    // The trail node is reused, and a tween left from its last flight would pull against the new
    // one.
    engine::Tweens::Kill(trail);
    trail->SetActive(true);
    trail->SetLocalScale(Vec3::One());
    trail->SetLocalEulerAngles({});
    // The flight starts at the magnifier button, or at the parent's origin when there is no
    // button.
    trail->SetLocalPosition(HelpBtn ? OtherEffectParent->InverseTransformPoint(HelpBtn->position()) : Vec3{});
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    engine::Tweens::LocalMove(trail, to, kTrailSeconds).OnComplete([self, to] {
        DifferentPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->CreateCirEffect(to);
        // With goods, taps come back as soon as the trail lands, after 0.5 s. For the other twin
        // they wait for HideTrailingEffect, at about 1 s.
        if (panel->twin().goods) panel->Touch(true);
        if (!panel->TrailingEffect) return;
        // This moves the trail to the place it already occupies, so it serves as a 0.5 s pause
        // before hiding.
        engine::Tweens::LocalMove(panel->TrailingEffect, to, kTrailSeconds).OnComplete([self] {
            if (DifferentPanel* p = self.get()) p->HideTrailingEffect();
        });
    });
}

// The circle stays on the spot until HideCirEffect, which the next press of the magnifier button
// also calls.
void DifferentPanel::CreateCirEffect(Vec3 at) {
    Play("SeekProp");
    Node* circle = Effect(CirEffect, "prefab/DifferentCirEffect");
    if (!circle) return;
    engine::Tweens::Kill(circle);
    circle->SetActive(true);
    circle->SetLocalScale(Vec3::One());
    circle->SetLocalEulerAngles({});
    circle->SetLocalPosition(at);
}

// The countdown is switched on before the null check, so it resumes even when no trail was ever
// created.
void DifferentPanel::HideTrailingEffect() {
    IsUpdate = true;
    if (!twin().goods) Touch(true);
    if (!TrailingEffect) return;
    engine::Tweens::Kill(TrailingEffect);
    TrailingEffect->SetActive(false);
}

void DifferentPanel::HideCirEffect() { NodeLookup::Show(CirEffect, false); }

void DifferentPanel::UpdateIconPosition(Vec3 position) {
    for (DifferentEvent* h : EventScript)
        if (h) h->UpdateMove(position, false);
}

void DifferentPanel::UpdateIconScale(Vec3 scale) {
    for (DifferentEvent* h : EventScript)
        if (h) h->UpdateScale(scale);
}

// Shows either the stock or the add sign: 3 gives "x3" with the sign hidden, 0 hides the text and
// shows the sign. Call it after each change of PropCount, since nothing here watches the record.
void DifferentPanel::HelpInit() {
    const int count = SpotEvent::Record(twin()).PropCount;
    NodeLookup::Write(HelpText, "x" + std::to_string(count));
    NodeLookup::Show(HelpText ? HelpText->node() : nullptr, count > 0);
    NodeLookup::Show(HelpAdd, count < 1);
}

PuzzleLifeBar DifferentPanel::LifeBar() const { return SpotLifeBar(*this); }

void DifferentPanel::UpdateCall() { LifeBar().UpdateCall(); }

void DifferentPanel::LifeAnimation(Vec3 from, int count) {
    // With no canvas there is nothing to animate on, so the lives are added to the record
    // directly. The save below covers both branches.
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, from, count);
    else SpotEvent::Record(twin()).Life += count;
    PlayerDataManager::Save();
}

void DifferentPanel::FuncAnimation(Vec3 from, int count) {
    // The gain is counted and saved before the icons fly, so it does not depend on the animation
    // finishing.
    SpotEvent::Record(twin()).PropCount += count;
    PlayerDataManager::Save();
    HelpInit();
    IsUpdate = true;
    const engine::Image* image = ImageOf(HelpIcon);
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, from, HelpIcon, image ? image->sprite() : std::string(), kHelpScale, count,
                                HelpIcon, kHelpScale);
}

}  // namespace game
