/*
 * Takes a good from the box to its slot and keeps the record in step on the way. CreateGoods
 * copies the slot's node, gives it a place to float and notes it in the record; a drop or a Tip
 * then goes through CheckCoincide to CompleteAnimation. There the rules and the save come first
 * and the tween after, so the tween's callback only changes what is seen: slot art, masks and, for
 * a full house, Success. Positions are compared in the local space of GoodsParent, and a good that
 * is moving or already placed is refused.
 */
#include "events/dress/DressMapStatus.h"
#include "events/dress/DressPanel.h"

#include <algorithm>
#include <string>

#include "core/Bezier.h"
#include "core/PoolMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressEvent.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressUIButtonAnimation.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kGoodScale = 0.8f;
// A good shrinks from 0.8 to this on landing, just before the slot's own art replaces it.
constexpr float kPlacedScale = 0.7f;
constexpr float kPlaceTime = 0.25f;
constexpr float kBarWidth = 300;
constexpr float kBarHeight = 30;

// Accepts a name only if the whole of it is a number: "7" gives 7, "7_a" gives -1. Empty or too
// large text makes std::stoi throw, which also gives -1, a value that matches no slot.
int SlotNumber(const std::string& name) {
    try {
        size_t used = 0;
        const int n = std::stoi(name, &used);
        return used == name.size() ? n : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

engine::Image* ImageOf(Node* node) { return node ? node->GetComponent<engine::Image>() : nullptr; }

}  // namespace

void DressPanel::CreateGoods(int slot, Vec3 position) {
    Node* source = Slot(slot);
    if (!source || !GoodsParent) return;
    Node* good = Node::Instantiate(*source, GoodsParent);
    good->SetActive(true);
    if (engine::Image* image = ImageOf(good)) {
        // The copy starts in whatever state the slot node has, hidden or not, so drawing and touch
        // are switched on explicitly.
        image->SetEnabled(true);
        image->SetRaycastTarget(true);
    }
    const float sign = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    // Tilts the good 10 to 15 degrees to either side, so it never rests nearly upright.
    const Vec3 angle{0, 0, sign * engine::Random::Range(10.0f, 15.0f)};
    good->SetLocalEulerAngles(angle);
    good->SetLocalScale({kGoodScale, kGoodScale, kGoodScale});
    NodeLookup::Show(good->Find("mask"), false);
    const bool fresh = position.x == 0 && position.y == 0;
    Vec3 rest = position;
    if (fresh) {
        const float width = DressFlight::Canvas().x;
        // Half the free width around the centre: on a canvas 1080 wide, a good 200 wide takes 160,
        // and (1080 - 160 - 120) / 2 lets x run from -400 to 400. The floor of 0 keeps the range
        // from turning inside out for a very wide good.
        const float r = std::max(0.0f, (width - good->size().x * kGoodScale - 120) / 2);
        rest = {engine::Random::Range(-r, r), engine::Random::Range(-350.0f, 100.0f), 0};
    }
    good->SetLocalPosition(rest);
    auto* item = good->AddComponent<DressItem>();
    // Init comes first because GoodGuide and ChangeAdriftData read the item's slot and place.
    // FlyOut comes last because it moves the good out of GoodsParent, the space GoodGuide converts
    // from.
    item->Init(slot, this, rest, angle);
    GoodGuide(*item);
    ChangeAdriftData(*item);
    if (fresh) FlyOut(good, rest);
    else item->LoogAnimation();
}

// Out of the box on a curve, growing with the view's zoom, then it floats where it rests.
void DressPanel::FlyOut(Node* good, Vec3 rest) {
    auto* item = good->GetComponent<DressItem>();
    // Keeps CheckCoincide from placing the good, by Tip for example, while it is in the air.
    item->SetIsMove(true);
    const Vec3 start = node()->InverseTransformPoint(Lanunch ? Lanunch->position() : good->position());
    const Vec3 end = node()->InverseTransformPoint(GoodsParent->TransformPoint(rest));
    const float zoom = GetNodeScale();
    // For the flight the good hangs under the panel, outside the zoomed view, so its scale has to
    // carry the zoom itself. At zoom 1.5 it grows from 0.3 to 1.2, which looks the same as the
    // plain 0.8 it gets back under GoodsParent.
    good->SetParent(node(), false);
    good->SetLocalPosition(start);
    good->SetLocalEulerAngles({0, 0, 0});
    good->SetLocalScale({0.2f * zoom, 0.2f * zoom, 0.2f * zoom});
    // Bends the path 200 right of the middle and 200 above the higher end: from (0, -600) to (100,
    // 0) the control point is (250, 200).
    const Vec3 control{(start.x + end.x) / 2 + 200, std::max(start.y, end.y) + 200, 0};
    auto path = Bezier::GetBeizerPointList(12, start, control, end);
    const engine::NodeHandle held = good->handle();
    const engine::Handle<DressPanel> panel = handle<DressPanel>();
    engine::Tweens::Sequence()
        .AppendInterval(0.1f)
        .Append(engine::Tweens::LocalPath(good, std::move(path), 0.3f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(good, kGoodScale * zoom, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback([held, panel, rest] {
            Node* n = held.get();
            DressPanel* p = panel.get();
            if (!n || !p || !p->GoodsParent) return;
            n->SetParent(p->GoodsParent, false);
            n->SetLocalPosition(rest);
            n->SetLocalScale({kGoodScale, kGoodScale, kGoodScale});
            n->SetLocalEulerAngles({0, 0, 0});
            if (auto* good = n->GetComponent<DressItem>()) {
                good->LoogAnimation();
                // Released last, when the good is back in the space that CheckCoincide compares
                // in.
                good->SetIsMove(false);
            }
        })
        .SetTarget(good);
}

engine::Vec3 DressPanel::GetPosition(engine::Vec2 screenPoint) const {
    if (!GoodsParent) return {screenPoint.x, screenPoint.y, 0};
    // The screen point is taken as a world position with z 0, so this relies on a canvas where the
    // two agree.
    Vec3 local = GoodsParent->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    local.z = 0;
    return local;
}

// Icon size as the house's own scale shows it; without a house the scale counts as 1.
engine::Vec2 DressPanel::GetRangeSize() const {
    const Vec3 scale = House ? House->localScale() : Vec3{1, 1, 1};
    return {IconWidth * scale.x, IconHeight * scale.y};
}

// The children of a slot's "parent" node are named after the slots that matter before it: children
// "2" and "5" give the list {2, 5} to check against CompleteList. A slot without that node is free
// from the start.
bool DressPanel::CheckPlace(int slot) const {
    const Node* target = Slot(slot);
    const Node* parents = target ? target->Find("parent") : nullptr;
    if (!target) return false;
    if (!parents) return true;
    std::vector<int> needed;
    for (const auto& child : parents->children()) needed.push_back(SlotNumber(child->name()));
    return DressRules::PrerequisitesPlaced(needed, CompleteList);
}

bool DressPanel::CheckCoincide(Node* good, Vec3 position, int slot) {
    const auto* item = good ? good->GetComponent<DressItem>() : nullptr;
    Node* target = Slot(slot);
    if (!item || !target || !GoodsParent || item->GetIsMove() || item->GetIsDestroy() || Has(CompleteList, slot)) return false;
    Vec3 s = GoodsParent->InverseTransformPoint(target->position());
    s.z = 0;
    // A close drop on a slot that still waits for others fails just like a miss, and the caller
    // gets the same false for both.
    if (!DressRules::Coincides({position.x - s.x, position.y - s.y}) || !CheckPlace(slot)) return false;
    CompleteAnimation(good, s, slot);
    return true;
}

// The last slot counts the house, resets it and pays its row in one save, before any
// animation: a quit during the reward panel neither loses nor repeats the house.
void DressPanel::CompleteAnimation(Node* good, Vec3 target, int slot) {
    auto* item = good->GetComponent<DressItem>();
    if (engine::Image* image = ImageOf(good)) image->SetRaycastTarget(false);
    // The node lives on until the tween ends, so the flag is what stops a second placement and
    // makes Tip and Help skip it.
    item->SetIsDestroy(true);
    CompleteList.push_back(slot);
    const bool finished = static_cast<int>(CompleteList.size()) >= Slots();
    // The placement joins the record before the save, so the saved house has it.
    ChangeCompleteData();
    // A finished house is not saved here, since that would store a full house whose reward is not
    // yet paid; the save further down covers both.
    RemoveAdrift(slot, !finished);
    UpdateProgress();
    PlacedGuide();
    // Filling some other slot leaves the Help circle and its blink in place.
    if (CirIndex == slot) {
        FinishHouseAnimation();
        CirIndex = -1;
        if (CirItem) {
            engine::Tweens::Kill(CirItem);
            CirItem->SetColor(engine::Color::White());
            CirItem->node()->SetActive(false);
        }
    }
    if (finished) {
        IsUpdate = false;
        StopRoutine(countdown_);
        DressData& record = DressHooks::Data();
        // After this the record is already reset while CompleteList still holds the full house,
        // which the landing callback needs for its masks.
        if (const DressItemConfigs* row = DressRules::FinishHouse(record, DressHooks::Configs()))
            UtilTools::getInstance().GetRewardList(row->Reward);
        PlayerDataManager::Save();
        engine::Tweens::Kill(node());
        SetIsUpdateNodeParentPosition(false);
    }
    // Ends the floating motion, which would pull against the landing. It has to come before the
    // new sequence, which is bound to the same good and would be killed with it.
    engine::Tweens::Kill(good);
    const engine::NodeHandle held = good->handle();
    const engine::Handle<DressPanel> panel = handle<DressPanel>();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(good, target, kPlaceTime).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalRotate(good, {0, 0, 0}, kPlaceTime).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(good, kPlacedScale, kPlaceTime).SetEase(engine::Ease::Linear))
        .AppendCallback([held, panel, slot, finished] {
            DressPanel* p = panel.get();
            if (!p) return;
            // The slot's art appears before the good is destroyed, so the place is not empty in
            // between.
            p->ShowPlaced(slot);
            if (Node* n = held.get()) {
                const EventIconFlight::Space space{EventPool::Of(*p->node()), p->TripleParent, {}, 0};
                EventIconFlight::Burst(space, n->position());
                Node::Destroy(n);
            }
            p->HouseMaskInit();
            if (finished) p->Success();
        })
        .SetTarget(good);
}

// Art is named by level and slot, so level 3 and slot 12 give "3_12". The slot's own image is
// switched off only when that art exists; otherwise it stays as the visible piece.
void DressPanel::ShowPlaced(int slot) {
    Node* target = Slot(slot);
    if (!target) return;
    target->SetActive(true);
    Node* art = target->Find(std::to_string(ArtLevel) + "_" + std::to_string(slot));
    if (!art) return;
    art->SetActive(true);
    if (engine::Image* own = ImageOf(target)) own->SetEnabled(false);
}

// One placement can change the masks of other slots, so all are gone through. A mask child shows
// once the slot it is named after is filled, and one whose name is not a number stays hidden.
void DressPanel::HouseMaskInit() {
    for (int s = 1; s <= Slots(); ++s) {
        const Node* mask = Slot(s)->Find("mask");
        if (!mask) continue;
        for (const auto& child : mask->children()) child->SetActive(Has(CompleteList, SlotNumber(child->name())));
    }
}

void DressPanel::Success() {
    IsUpdate = false;
    StopRoutine(countdown_);
    engine::Tweens::Kill(node());
    SetIsUpdateNodeParentPosition(false);
    CanvasMgr* mgr = canvasMgr();
    const DressItemConfigs* row = DressRules::RewardRow(DressHooks::Configs(), DressHooks::Data().Level);
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    const auto done = [held] {
        DressPanel* panel = held.get();
        // The manager is fetched before the panel closes, because it is still needed afterwards to
        // open the map.
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (!panel || !m) return;
        panel->OnClickedCloseBtn();
        m->ShowDressMapPanel(DressMapStatus::Success);
    };
    constexpr int kRewardTitleRow = 18;
    // With no reward row to show, the closing step runs at once instead of after the reward panel.
    if (row && mgr) return mgr->ShowGetPiecePanel(row->Reward, done, kRewardTitleRow);
    done();
}

void DressPanel::UpdateProgress() {
    const int placed = static_cast<int>(CompleteList.size());
    const int slots = Slots();
    NodeLookup::Write(ProgressText, "<color=#FFFF42>" + std::to_string(placed) + "<color=#FFFFFF>/" + std::to_string(slots));
    // With 3 of 12 placed the bar is 0.25 * 300 = 75 wide; a house without slots gives 0 and
    // avoids the division.
    if (Rect) Rect->SetSizeDelta({slots > 0 ? static_cast<float>(placed) / static_cast<float>(slots) * kBarWidth : 0, kBarHeight});
}

// --- the saved state

void DressPanel::ChangeAdriftData(const DressItem& good) const {
    // Keeps one entry per slot: an existing one gets a new position object, so a holder of the old
    // pointer keeps the old value, and a missing one is added. Nothing is saved here.
    std::vector<DressAdriftItemData>& adrift = DressHooks::Data().Adrift;
    const PlayerVector3 at = good.GetPosition();
    for (DressAdriftItemData& entry : adrift) {
        if (entry.Index != good.GetIndex()) continue;
        entry.Position = std::make_shared<PlayerVector3>(at);
        return;
    }
    DressAdriftItemData entry;
    entry.Index = good.GetIndex();
    entry.Position = std::make_shared<PlayerVector3>(at);
    adrift.push_back(std::move(entry));
}

// A slot that has no entry is no error, and the save still runs if asked for.
void DressPanel::RemoveAdrift(int slot, bool save) const {
    std::vector<DressAdriftItemData>& adrift = DressHooks::Data().Adrift;
    const auto found = std::find_if(adrift.begin(), adrift.end(), [slot](const DressAdriftItemData& e) { return e.Index == slot; });
    if (found != adrift.end()) adrift.erase(found);
    if (save) PlayerDataManager::Save();
}

// Replaces the record's whole list, so it must run after CompleteList changes and before the save
// meant to hold the change.
void DressPanel::ChangeCompleteData() const { DressHooks::Data().CompleteList = CompleteList; }

}  // namespace game
