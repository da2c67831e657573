/*
 * Shows a level's gems on the wall and plays its ending. Init sets each slot from the found list
 * and GemAppearAnimation reveals one more; a slot still hidden carries a placeholder effect
 * instead. PlayCompleteAnimation starts a clip whose events remove the door effect and send the
 * box flying. When the box lands, `Call` runs, then `Func`, and then the column drops and the wall
 * is destroyed if a level remains. The wall can go while tweens are running, so their callbacks
 * hold handles and test them.
 */
#include "events/treasure/TreasureWall.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/data/TreasureData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kMosaicSeconds = 2;
constexpr float kBoxScale = 1.3f;
constexpr float kBoxEndScale = 0.8f;
// The box's shrink and its flight share this length, so they end together.
constexpr float kBoxSeconds = 0.4f;
constexpr float kColumnDelay = 0.2f;
constexpr float kColumnSeconds = 1;
constexpr float kColumnScale = 2;
constexpr Vec3 kColumnDrop{0, -740, 0};
constexpr float kDoorScale = 2.2f;

void Play(const char* sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

}  // namespace

const TreasureItemsConfigs* TreasureWall::Data() {
    // Once all five levels are done `Level` is 5, and the cap keeps the wall on row 4, the last
    // one. The result can be null, so callers test it.
    return TreasureEvent::Row(std::min(TreasureEvent::Data().Level, TreasureRules::kLevels - 1));
}

void TreasureWall::Awake() { Bind(); }

void TreasureWall::Bind() {
    // Both Awake and Init come here, in either order; the flag keeps the clip events from being
    // hooked up twice.
    if (std::exchange(bound_, true)) return;
    const Node& root = *node();
    const char* owner = "TreasureWall";
    Wall = NodeLookup::NodeAt(root, "Wall", owner);
    Door = NodeLookup::NodeAt(root, "Door", owner);
    Effect = NodeLookup::NodeAt(root, "Effect", owner);
    Mosaic = NodeLookup::NodeAt(root, "Mosaic", owner);
    Icon = NodeLookup::At<engine::Image>(root, "Icon", owner);
    Mask = NodeLookup::NodeAt(root, "mask", owner);
    Column = NodeLookup::NodeAt(root, "Column", owner);
    Ani = node()->GetComponent<engine::ClipPlayer>();
    Gem.clear();
    if (Node* slots = NodeLookup::NodeAt(root, "Gem", owner))
        for (const auto& child : slots->children()) Gem.push_back(child.get());
    if (!Ani) return;
    const engine::Handle<TreasureWall> self = handle<TreasureWall>();
    Ani->OnEvent("PlayAnimationCall", [self](const engine::AnimationClip::Argument&) {
        if (TreasureWall* w = self.get()) w->PlayAnimationCall();
    }, this);
    Ani->OnEvent("RemoveDoorEffect", [self](const engine::AnimationClip::Argument&) {
        if (TreasureWall* w = self.get()) w->RemoveDoorEffect();
    }, this);
}

// Gives null for an index outside the slots, which callers have to allow for.
Node* TreasureWall::Slot(int index) const {
    return index >= 0 && static_cast<size_t>(index) < Gem.size() ? Gem[static_cast<size_t>(index)] : nullptr;
}

void TreasureWall::Init(const std::vector<int>& found) {
    Bind();
    if (Mosaic) {
        for (const auto& child : Mosaic->children()) {
            // Mosaics left from an earlier reveal lose their tween first, so nothing goes on
            // moving a destroyed node.
            Tweens::Kill(child.get());
            Node::Destroy(child.get());
        }
    }
    const TreasureItemsConfigs* row = Data();
    for (size_t i = 0; i < Gem.size(); ++i) {
        // A slot shows its gem as the board draws it, at the slot's size.
        auto* picture = Gem[i]->GetComponent<engine::Image>();
        if (picture && row && i < row->List.size()) picture->SetSprite(row->List[i].Icon);
        NodeLookup::Show(Gem[i], std::find(found.begin(), found.end(), static_cast<int>(i)) != found.end());
        // Has to follow the Show above, because LoadEffect reads the slot's active flag to decide
        // whether a placeholder belongs there.
        LoadEffect(static_cast<int>(i));
    }
    if (row && Icon) {
        Icon->SetSprite(row->Box);
        Icon->SetNativeSize();
    }
    NodeLookup::Show(Icon ? Icon->node() : nullptr, true);
    NodeLookup::Show(Mask, false);
}

// Brings the placeholder in line with the slot: a visible slot loses it, and a hidden one gets it
// unless a living one is already held. Calling it again is therefore harmless to the placeholders.
void TreasureWall::LoadEffect(int index) {
    Play("MergeCollectDiamond");
    Node* slot = Slot(index);
    if (!slot) return;
    const auto held = List.find(index);
    if (slot->activeSelf()) {
        if (held != List.end()) {
            if (Node* placeholder = held->second.get()) Node::Destroy(placeholder);
            List.erase(held);
        }
        return;
    }
    // An entry whose node has died doesn't count; a new placeholder is made and takes its place in
    // `List`.
    if (held != List.end() && held->second.get()) return;
    const TreasureItemsConfigs* row = Data();
    if (!row || !Effect || static_cast<size_t>(index) >= row->List.size()) return;
    Node* made = engine::Resources::Instantiate("prefab/" + row->List[static_cast<size_t>(index)].Effect, Effect);
    if (!made) return;
    made->SetActive(true);
    made->SetLocalPosition(slot->localPosition());
    List[index] = made->handle();
}

Vec3 TreasureWall::GetGemPosition(int index) const {
    const Node* slot = Slot(index);
    return slot ? slot->position() : node()->position();
}

void TreasureWall::GemAppearAnimation(int index) {
    NodeLookup::Show(Slot(index), true);
    // The slot is already visible here, so this call removes the placeholder.
    LoadEffect(index);
    LoadMosaic(index);
}

void TreasureWall::LoadMosaic(int index) {
    const TreasureItemsConfigs* row = Data();
    const Node* slot = Slot(index);
    if (!row || !slot || !Mosaic || static_cast<size_t>(index) >= row->List.size()) return;
    Node* made = engine::Resources::Instantiate("prefab/" + row->List[static_cast<size_t>(index)].Mosaic, Mosaic);
    if (!made) return;
    made->SetActive(true);
    made->SetLocalPosition(slot->localPosition());
    const engine::NodeHandle held = made->handle();
    // The target is where the mosaic already stands, so the tween serves as a two-second timer
    // that ends in its removal.
    Tweens::LocalMove(made, slot->localPosition(), kMosaicSeconds).OnComplete([held] {
        if (Node* m = held.get()) {
            Tweens::Kill(m);
            Node::Destroy(m);
        }
    });
}

void TreasureWall::PlayCompleteAnimation() {
    Play("Door");
    AddDoorEffect();
    if (Ani && Ani->GetClip(kCompleteClip)) {
        // Stopping first makes the clip start from the beginning if it was already playing.
        Ani->Stop();
        Ani->Play(kCompleteClip);
        return;
    }
    // Without the clip the box leaves at once, so the level change never stalls.
    engine::Log::Warning("TreasureWall: no clip ", kCompleteClip, "; the box flies at once");
    RemoveDoorEffect();
    PlayAnimationCall();
}

void TreasureWall::AddDoorEffect() {
    // Clears an earlier door effect first, since `DoorEffect` can hold only one and the older node
    // would otherwise be left behind.
    RemoveDoorEffect();
    Node* made = engine::Resources::Instantiate(kDoor, node());
    if (!made) return;
    made->SetLocalPosition(Door ? Door->localPosition() : Vec3{});
    made->SetLocalScale({kDoorScale, kDoorScale, kDoorScale});
    made->SetLocalEulerAngles({0, 0, 0});
    DoorEffect = made->handle();
}

void TreasureWall::RemoveDoorEffect() {
    if (Node* door = DoorEffect.get()) Node::Destroy(door);
    DoorEffect = {};
}

// Flies a pooled copy of the box to `BoxPosition` and, on landing, lets the level change go on
// through `Call` and ColumnAnimation.
void TreasureWall::PlayAnimationCall() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    Node* layer = mgr && mgr->PrefabParent ? mgr->PrefabParent : node();
    PoolMgr* pool = EventPool::Of(*layer);
    Node* icon = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    const Vec3 from = Icon ? Icon->node()->position() : node()->position();
    // The wall's own box is hidden because the pooled icon takes over its picture and place.
    NodeLookup::Show(Icon ? Icon->node() : nullptr, false);
    const engine::Handle<TreasureWall> self = handle<TreasureWall>();
    const auto arrive = [self] {
        TreasureWall* wall = self.get();
        if (!wall) return;
        if (wall->Call) wall->Call();
        wall->ColumnAnimation();
    };
    // With no icon to fly, the landing steps run at once, so the level change still takes place.
    if (!icon) return arrive();
    icon->SetParent(layer, false);
    icon->SetActive(true);
    // A pooled icon may still carry a tween from its last use, which would fight the new ones.
    Tweens::Kill(icon);
    if (auto* image = icon->GetComponent<engine::Image>(); image && Icon) {
        image->SetSprite(Icon->sprite());
        image->SetNativeSize();
    }
    icon->SetLocalScale({kBoxScale, kBoxScale, kBoxScale});
    // The icon now hangs under another parent, so the world position is turned into that layer's
    // local space.
    icon->SetLocalPosition(layer->InverseTransformPoint(from));
    icon->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle held = icon->handle();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    Tweens::Scale(icon, kBoxEndScale, kBoxSeconds);
    Tweens::LocalMove(icon, layer->InverseTransformPoint(BoxPosition), kBoxSeconds).OnComplete([held, pools, arrive] {
        Node* done = held.get();
        // Ends the scale tween as well, so it can't go on changing the icon once it is back in the
        // pool.
        if (done) Tweens::Kill(done);
        arrive();
        // The landing callbacks have run by now and may have torn things down, so the pool is
        // tested again through its handle; the icon's handle was tested before them.
        if (PoolMgr* back = pools.get(); back && done) back->PutPool(ConfigMgr::OrdinaryIcon, done);
    });
}

void TreasureWall::ColumnAnimation() {
    // Runs a copy, so the callable stays alive even if the call replaces `Func`.
    if (std::function<void()> func = Func) func();
    // `Level` is read after the callbacks, so a change they make counts. At 5 no level follows and
    // the wall stays; at 4 or less the column drops.
    if (TreasureEvent::Data().Level > TreasureRules::kLevels - 1 || !Column) return;
    const engine::NodeHandle root = node()->handle();
    Tweens::Scale(Column, kColumnScale, kColumnSeconds).SetDelay(kColumnDelay);
    // Destroys the whole wall node, not just the column, once the drop has ended.
    Tweens::LocalMove(Column, kColumnDrop, kColumnSeconds).SetDelay(kColumnDelay).OnComplete([root] {
        if (Node* old = root.get()) Node::Destroy(old);
    });
}

void TreasureWall::GameOver() {
    // Without the clip the wall simply stays as it is.
    if (Ani && Ani->GetClip(kOverClip)) Ani->Play(kOverClip);
}

}  // namespace game
