/*
 * Spends the screw board's props, refreshes their buttons and plays the hammer blow; types 0, 1
 * and 2 are the hole, the hammer and the box. Hole and box go through TakeProp, which spends one
 * and raises the board's count at once, and a delayed routine then slides the row to its new
 * layout. The hammer is spent on arming board.IsEventHammer; HammerStartAnimation later finds
 * places for the struck plate's screws and ends the mode. Delayed steps hold handles, since the
 * panel or a node may be gone by the time they run.
 */
#include "events/puzzles/screw/ScrewPanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "ui/CanvasMgr.h"

namespace game {

// --- props, holes, boxes and the path

void ScrewPanel::PropInit(int type) {
    const int count = ScrewEvent::Prop(type);
    const auto t = static_cast<size_t>(type);
    NodeLookup::Show(PropAdd[t], count < 1);
    NodeLookup::Show(PropCountObj[t], count > 0);
    NodeLookup::Write(PropCountText[t], count);
    if (PropIcon[t]) {
        engine::Tweens::Kill(PropIcon[t]);
        PropIcon[t]->SetLocalScale({1, 1, 1});
    }
}

// --- buttons and props

void ScrewPanel::Toast(int row) const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(row);
}

void ScrewPanel::ShowTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
}

void ScrewPanel::HideTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void ScrewPanel::OnClickedQuitBtn() {
    if (board.IsEventHammer) return Toast(kDescRow);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewLifePanel(true);
}

void ScrewPanel::OnClickedAddLifeBtn() {
    if (board.IsEventHammer) return Toast(kDescRow);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewLifePanel(false);
}

// The checks every row-widening prop makes: hammer mode and the attempt's limit refuse with a
// toast, an empty stock opens the pack; else one is spent under the top mask.
bool ScrewPanel::TakeProp(int type, int& added, int limit) {
    if (board.IsEventHammer) {
        Toast(kDescRow);
        return false;
    }
    // The limit is tested before the stock, so a player at the limit gets the toast rather than an
    // offer to buy a prop this attempt can't use.
    if (added >= limit) {
        Toast(kLimitRow);
        return false;
    }
    if (ScrewEvent::Prop(type) < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewPackPanel(type);
        return false;
    }
    ShowTopMask();
    ScrewEvent::Prop(type) -= 1;
    // `added` refers to the board's own counter, so the caller's layout already includes the new
    // slot.
    added += 1;
    return true;
}

void ScrewPanel::OnClickedHoleBtn() {
    if (!TakeProp(0, board.HoleCount, ScrewBoard::kMaxExtraHoles)) return;
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    StartRoutine([](engine::Handle<ScrewPanel> me) -> engine::Routine {
        co_await engine::Seconds{kHoleDelay};
        ScrewPanel* panel = me.get();
        if (!panel) co_return;
        for (int i = 0; i < panel->board.HolesInUse(); ++i) {
            engine::Node* hole = panel->HoleItem(i);
            if (!hole) continue;
            hole->SetActive(true);
            engine::Tweens::Kill(hole);
            engine::Tweens::LocalMoveX(hole, ScrewBoard::HoleX(i, panel->board.HoleCount), kSlide)
                .SetEase(engine::Ease::Linear)
                .OnComplete([me, held = hole->handle()] {
                    if (engine::Node* h = held.get()) engine::Tweens::Kill(h);
                    if (ScrewPanel* p = me.get()) p->HideTopMask();
                });
        }
        panel->PropInit(0);
    }(self));
}

void ScrewPanel::OnClickedBoxBtn() {
    if (!TakeProp(2, board.BoxCount, ScrewBoard::kMaxExtraBoxes)) return;
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    StartRoutine([](engine::Handle<ScrewPanel> me) -> engine::Routine {
        co_await engine::Seconds{kBoxDelay};
        ScrewPanel* panel = me.get();
        if (!panel) co_return;
        const int added = panel->board.BoxCount;
        for (int i = 0; i < panel->board.BoxesInUse(); ++i) {
            engine::Node* box = panel->BoxItem(i);
            if (!box) continue;
            // TakeProp has already raised BoxCount, so the new box sits at index `added`: after
            // the first purchase that is index 1, and that box alone is set up afresh.
            if (i == added) panel->BoxItemInit(i);
            box->SetActive(true);
            engine::Tweens::Kill(box);
            box->SetLocalScale({1, 1, 1});
            engine::Tweens::LocalMoveX(box, ScrewBoard::BoxX(i, added), kSlide)
                .SetEase(engine::Ease::Linear)
                .OnComplete([me, held = box->handle(), i, added] {
                    if (engine::Node* b = held.get()) engine::Tweens::Kill(b);
                    ScrewPanel* p = me.get();
                    if (!p) return;
                    p->HideTopMask();
                    // The stored list is worked through when the new box has arrived, and just
                    // from that box's tween, so it happens once per purchase rather than once per
                    // box.
                    if (i == added) p->ReduceStoredList(i);
                });
        }
        panel->PropInit(2);
    }(self));
}

void ScrewPanel::SetHammerMode(bool on) {
    board.IsEventHammer = on;
    for (ScrewPiece* plate : Plates()) plate->SetIconRaycastTarget(on);
}

void ScrewPanel::OnClickedHammerBtn() {
    if (board.IsEventHammer) return Toast(kDescRow);
    if (ScrewEvent::Data().HammerCount < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewPackPanel(1);
        return;
    }
    // The hammer is paid for when armed, not when it lands. From here the quit, life and prop
    // buttons answer with a toast until the strike ends the mode.
    ScrewEvent::Data().HammerCount -= 1;
    PropInit(1);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    SetHammerMode(true);
}

// `colours` and `positions` are parallel copies taken before the blow, because onHit may remove
// the plate and its screws before they are read.
void ScrewPanel::HammerStartAnimation(engine::Vec3, engine::Vec2 pointer, std::vector<int> colours,
                                      std::vector<engine::Vec3> positions, std::function<void()> onHit) {
    ShowTopMask();
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    const engine::Vec3 at = Local({pointer.x, pointer.y, 0});
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    auto strike = [self, at, colours = std::move(colours), positions = std::move(positions), onHit = std::move(onHit)] {
        ScrewPanel* panel = self.get();
        if (!panel) return;
        if (engine::Node* effect = panel->pool_ && panel->EffectParent ? panel->pool_->GetPool(ConfigMgr::ScrewEffect) : nullptr) {
            effect->SetParent(panel->EffectParent, false);
            effect->SetActive(true);
            effect->SetLocalPosition(at);
            effect->SetLocalScale({1, 1, 1});
            effect->SetLocalEulerAngles({0, 0, 0});
            PoolMgr* pool = panel->pool_;
            // Scaling from 1 to 1 changes nothing to see; the tween is a timer that returns the
            // effect to the pool after kEffectSeconds.
            engine::Tweens::Scale(effect, 1.0f, kEffectSeconds).OnComplete([pool, held = effect->handle()] {
                if (engine::Node* e = held.get()) pool->PutPool(ConfigMgr::ScrewEffect, e);
            });
        }
        if (panel->Hammer) {
            engine::Tweens::Kill(panel->Hammer);
            panel->Hammer->SetLocalEulerAngles({0, 0, 0});
            panel->Hammer->SetActive(false);
        }
        if (onHit) onHit();
        // onHit runs the caller's code, which could take the panel down, so the handle is read
        // again before the panel is touched.
        panel = self.get();
        if (!panel) return;
        panel->SetHammerMode(false);
        for (size_t i = 0; i < colours.size() && i < positions.size(); ++i) {
            // Each screw is judged on its own: one that CheckHammerAbleEvent accepts goes to
            // EventHammerNail, and another joins StoredList and flies to DescText, or to its own
            // position when there is no text.
            if (panel->CheckHammerAbleEvent(colours[i])) {
                panel->EventHammerNail(colours[i], positions[i]);
                continue;
            }
            panel->board.StoredList.push_back(colours[i]);
            const engine::Vec3 desc = panel->DescText ? panel->DescText->node()->position() : positions[i];
            panel->NailAnimation(colours[i], positions[i], desc, nullptr);
        }
        panel->HideTopMask();
    };
    // Without a hammer node the blow lands at once, so the mask and the mode still end.
    if (!Hammer) return strike();
    Hammer->SetActive(true);
    Hammer->SetLocalPosition(at + engine::Vec3{110, -80, 0});
    Hammer->SetLocalEulerAngles({0, 0, -10});
    // The hammer goes from -10 to -30 degrees in 0.2 s, then swings to 0 in 0.3 s, so the strike
    // lands half a second after the sequence starts.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalRotate(Hammer, {0, 0, -30}, 0.2f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalRotate(Hammer, {0, 0, 0}, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback(std::move(strike))
        .SetTarget(Hammer);
}

// --- props and lives arriving

void ScrewPanel::FuncAnimation(engine::Vec3 position, int type, int count) {
    // When AddProp refuses, nothing flies; otherwise the stock and the button are brought up to
    // date before the icons set off.
    if (!ScrewEvent::AddProp(type, count)) return;
    PropInit(type);
    engine::Node* icon = PropIcon[static_cast<size_t>(type)];
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, position, icon, image ? image->sprite() : std::string(), 1, count, icon, 1);
}

void ScrewPanel::LifeAnimation(engine::Vec3 position, int count) {
    // Without a canvas there is nowhere to animate, so the lives go straight into the event data
    // and are not lost.
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, position, count);
    else ScrewEvent::Data().Life += count;
}

}  // namespace game
