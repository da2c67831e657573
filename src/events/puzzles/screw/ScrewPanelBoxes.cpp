/*
 * Moves screws from the plates into boxes and holes and swaps full boxes for new ones. EventNail
 * asks the board for a place first and then starts a flight; the landing shows the screw and
 * checks for a full box or the end of the attempt. A full box leaves, returns in a new colour and
 * draws in matching screws that were waiting, which may fill it again. So the board is always
 * ahead of the nodes, and a box is judged full by its visible slots, after the flights have
 * landed.
 */
#include "events/puzzles/screw/ScrewPanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

// Empties every hole's picture and lines the holes up as for no added ones. Only the first
// kBaseHoles show; the others stay hidden until added.
void ScrewPanel::HoleItemsInit() {
    for (int i = 0; i < ScrewBoard::kHoles; ++i) {
        engine::Node* hole = HoleItem(i);
        if (!hole) continue;
        NodeLookup::SetIcon(hole, ScrewEvent::Sprite(-1, 1));
        engine::Tweens::Kill(hole);
        hole->SetLocalPosition({ScrewBoard::HoleX(i, 0), hole->localPosition().y, 0});
        hole->SetActive(i < ScrewBoard::kBaseHoles);
    }
}

void ScrewPanel::BoxItemsInit() {
    const float y = canvasSize().y * 0.5f - kBoxTop;
    for (int i = 0; i < ScrewBoard::kBoxes; ++i) {
        engine::Node* box = BoxItem(i);
        if (!box) continue;
        engine::Tweens::Kill(box);
        box->SetLocalScale({1, 1, 1});
        // Two boxes would stand at -90 and 90. At the start only the first one shows, so it is
        // moved to the centre below.
        box->SetLocalPosition({180.0f * static_cast<float>(i) - 90, y, 0});
        box->SetActive(i == 0);
    }
    if (engine::Node* first = BoxItem(0)) {
        first->SetLocalPosition({0, y, 0});
        BoxItemInit(0);
    }
}

// Lists the colours on plates whose nails can be seen, with repeats kept. The grey layer is active
// as well, but its nail parents are hidden, so it adds nothing.
std::vector<int> ScrewPanel::ShownColours() const {
    std::vector<int> colours;
    for (engine::Node* layer : Layers()) {
        if (!layer->activeSelf()) continue;
        for (const auto& child : layer->children()) {
            const auto* piece = child->GetComponent<ScrewPiece>();
            if (!piece || !NodeLookup::IsShown(piece->NailParent)) continue;
            for (int colour : piece->GetList()) colours.push_back(colour);
        }
    }
    return colours;
}

void ScrewPanel::BoxItemInit(int i) {
    // The old colour is wiped before the draw, so RandomBox does not see this box as still holding
    // it.
    board.RandomList[static_cast<size_t>(i)] = -1;
    const int colour = board.RandomBox(ShownColours(), ScrewEvent::Data().IsGuide, engine::Random::Range(0, ScrewLevel::kColours));
    board.RandomList[static_cast<size_t>(i)] = colour;
    engine::Node* box = BoxItem(i);
    if (!box) return;
    NodeLookup::SetIcon(box, ScrewEvent::Sprite(colour, 3));
    for (int s = 0; s < box->childCount() && s < ScrewBoard::kBoxSize; ++s) {
        engine::Node* slot = box->GetChild(s);
        NodeLookup::SetIcon(slot, ScrewEvent::Sprite(colour, 1));
        // A slot stays hidden until its screw lands; CheckBoxAnimation reads exactly this state.
        slot->SetActive(false);
    }
}

// --- placing screws

void ScrewPanel::EventNail(int colour, engine::Vec3 world) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    board.CompleteCount += 1;
    UpdateProgress();
    // The place is settled before the flight starts, so a second quick tap is judged against a
    // board that already counts this screw.
    const ScrewBoard::Place place = board.PlaceNail(colour);
    if (place.kind == ScrewBoard::Place::Box) return NailToBox(colour, world, place);
    if (place.kind != ScrewBoard::Place::Hole) return;
    engine::Node* hole = HoleItem(place.index);
    if (!hole) return;
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    const int at = place.index;
    NailAnimation(colour, world, hole->position(), [self, at, colour] {
        ScrewPanel* panel = self.get();
        if (!panel) return;
        // The hole is read again on landing, because a new box may have drawn the screw out during
        // the flight; a negative entry then shows the empty picture.
        const int held = panel->board.HoleList[static_cast<size_t>(at)];
        NodeLookup::SetIcon(panel->HoleItem(at), ScrewEvent::Sprite(held < 0 ? -1 : colour, 1));
        panel->CheckFinish();
    });
}

void ScrewPanel::EventHammerNail(int colour, engine::Vec3 world) {
    // The caller gets no answer when no box takes the colour: nothing is placed and nothing flies.
    const ScrewBoard::Place place = board.PlaceInBox(colour);
    if (place.kind == ScrewBoard::Place::Box) NailToBox(colour, world, place);
}

void ScrewPanel::NailToBox(int colour, engine::Vec3 from, ScrewBoard::Place place) {
    engine::Node* box = BoxItem(place.index);
    engine::Node* slot = box && place.slot < box->childCount() ? box->GetChild(place.slot) : nullptr;
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    const int b = place.index;
    const int s = place.slot;
    // If the slot node is missing, the screw flies back to its own start, so the landing still
    // runs and the box is still checked.
    NailAnimation(colour, from, slot ? slot->position() : from, [self, b, s] {
        if (ScrewPanel* panel = self.get()) panel->CheckBoxAnimation(b, s);
    });
}

// Flies a pooled screw picture from one world position to another and calls landed at the end. It
// first rises to a point 46 above the target, then turns and sinks into place.
void ScrewPanel::NailAnimation(int colour, engine::Vec3 from, engine::Vec3 to, std::function<void()> landed) {
    engine::Node* flight = pool_ && PrefabParent ? pool_->GetPool(ConfigMgr::ScrewMask) : nullptr;
    if (!flight) {
        // Without a pool or a parent there is no picture to fly, but the landing must still run,
        // or boxes would never fill.
        if (landed) landed();
        return;
    }
    flight->SetParent(PrefabParent, false);
    flight->SetLocalPosition(PrefabParent->InverseTransformPoint(from));
    flight->SetActive(true);
    engine::Tweens::Kill(flight);
    flight->SetLocalScale({1, 1, 1});
    flight->SetLocalEulerAngles({0, 0, 0});
    engine::Node* shank = flight->Find("icon1");
    engine::Node* head = flight->Find("icon2");
    if (shank) {
        shank->SetLocalPosition({0, -18, 0});
        NodeLookup::SetIcon(shank, ScrewEvent::Sprite(colour, 4));
    }
    if (head) {
        head->SetLocalEulerAngles({0, 0, 0});
        NodeLookup::SetIcon(head, ScrewEvent::Sprite(colour, 1));
    }
    const engine::Vec3 end = PrefabParent->InverseTransformPoint(to);
    // The callbacks hold a handle, because the node may be gone before the tween ends; in that
    // case landed is not called.
    const engine::NodeHandle held = flight->handle();
    PoolMgr* pool = pool_;
    engine::Tweens::LocalMove(flight, end + engine::Vec3{0, 46, 0}, kRise)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, end, landed = std::move(landed), pool] {
            engine::Node* f = held.get();
            if (!f) return;
            // The shank moves from -18 to 16, up behind the head, which looks like the screw going
            // in.
            if (engine::Node* s = f->Find("icon1"))
                engine::Tweens::LocalMove(s, {0, 16, 0}, kSettle).SetDelay(kTurnDelay).SetEase(engine::Ease::Linear);
            // Two steps of 180 degrees at 0.15 seconds each make one full turn in 0.3, the same
            // time as the sinking.
            if (engine::Node* h = f->Find("icon2"))
                engine::Tweens::LocalRotate(h, {0, 0, 180}, 0.15f, engine::RotateMode::FastBeyond360)
                    .SetDelay(kTurnDelay)
                    .SetLoops(2, engine::LoopType::Incremental)
                    .SetEase(engine::Ease::Linear);
            engine::Tweens::LocalMove(f, end, kSettle)
                .SetDelay(kTurnDelay)
                .SetEase(engine::Ease::Linear)
                .OnComplete([held, landed, pool] {
                    engine::Node* n = held.get();
                    if (!n) return;
                    // The parts have tweens of their own, so all three are stopped before the node
                    // goes back to the pool.
                    engine::Tweens::Kill(n);
                    if (engine::Node* s = n->Find("icon1")) engine::Tweens::Kill(s);
                    if (engine::Node* h = n->Find("icon2")) engine::Tweens::Kill(h);
                    if (landed) landed();
                    if (pool) pool->PutPool(ConfigMgr::ScrewMask, n);
                });
        });
}

// Shows slot s and closes the box if every slot is now visible. With s = -1 no slot is shown and
// only the check is made. While another screw is still in the air its slot is hidden, so the box
// waits for it.
void ScrewPanel::CheckBoxAnimation(int b, int s) {
    engine::Node* box = BoxItem(b);
    if (!box) return;
    if (s >= 0 && s < box->childCount()) box->GetChild(s)->SetActive(true);
    for (int i = 0; i < box->childCount() && i < ScrewBoard::kBoxSize; ++i)
        if (!box->GetChild(i)->activeSelf()) return;
    BoxComplete(b);
}

void ScrewPanel::BoxComplete(int b) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ModuleClose");
    // NailCount drops by a whole box at a time, so screws waiting in holes or half-full boxes
    // still count as left.
    board.NailCount -= ScrewBoard::kBoxSize;
    engine::Node* box = BoxItem(b);
    const float top = canvasSize().y * 0.5f;
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    // CheckBoxAnimation, the caller, has already returned on a missing box, so box is not null
    // here.
    const engine::NodeHandle held = box->handle();
    engine::Tweens::LocalMoveY(box, top + kBoxAway, kBoxMove)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, held, b, top] {
            ScrewPanel* panel = self.get();
            engine::Node* n = held.get();
            if (!panel || !n) return;
            // The new colour and the cleared list come only once the box is out of sight, so the
            // player does not see the change.
            panel->BoxItemInit(b);
            panel->board.BoxList[static_cast<size_t>(b)].clear();
            engine::Tweens::Kill(n);
            n->SetLocalPosition({n->localPosition().x, top - kBoxTop, 0});
            n->SetLocalScale({0, 0, 0});
            engine::Tweens::Scale(n, 1.0f, kBoxMove).SetEase(engine::Ease::Linear).OnComplete([self, held, b] {
                ScrewPanel* p = self.get();
                if (engine::Node* m = held.get()) m->SetLocalScale({1, 1, 1});
                if (!p) return;
                // The waiting screws are drawn in before the end is checked, since they may free
                // holes and so avert a loss.
                p->ReduceStoredList(b);
                p->CheckFinish();
                p->GuideTwoInit();
            });
        });
}

// Fills a new box from the screws that were waiting. Those from storage appear in their slots at
// once, while those from holes fly there and are shown on landing.
void ScrewPanel::ReduceStoredList(int b) {
    const ScrewBoard::Pull pull = board.ReduceStoredList(b);
    engine::Node* box = BoxItem(b);
    if (box)
        for (int slot : pull.stored)
            if (slot < box->childCount()) box->GetChild(slot)->SetActive(true);
    // Storage alone may have filled the box, and then no flight would follow to make the check.
    CheckBoxAnimation(b, -1);
    const int colour = board.RandomList[static_cast<size_t>(b)];
    for (const auto& [hole, slot] : pull.moved) {
        engine::Node* from = HoleItem(hole);
        if (!from) continue;
        // The hole looks empty as soon as its screw takes off, as the board has already given the
        // screw a slot.
        NodeLookup::SetIcon(from, ScrewEvent::Sprite(-1, 1));
        engine::Node* target = box && slot < box->childCount() ? box->GetChild(slot) : nullptr;
        const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
        const int s = slot;
        NailAnimation(colour, from->position(), target ? target->position() : from->position(), [self, b, s] {
            if (ScrewPanel* panel = self.get()) panel->CheckBoxAnimation(b, s);
        });
    }
}

}  // namespace game
