/*
 * Carries out a dig and the animations that follow from it. EventGardenItem changes the record
 * first; CheckAnimal then looks for a newly uncovered picture, and AnimalAnimation flies it to the
 * strip and ends in AnimalArrived, which either frees the input or starts the level change. The
 * record runs ahead of the screen: LevelComplete may already have moved it to the next level while
 * old nodes are still flying. Delayed callbacks therefore hold handles to panel and node and test
 * them before use.
 */
#include "events/garden/DigPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/GardenData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/TreasureHammera.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr const char* kPictures = "OrdinaryIcon";
constexpr const char* kHits = "IceEffect";
constexpr float kStep = 0.3f;
constexpr const char* kDigEffect = "GardenDigEffect";
constexpr const char* kDigSound = "GardenItem";
constexpr const char* kDigClip = "stand-a2";
constexpr float kDigEffectSeconds = 1;
constexpr float kHitScale = 0.7f;
constexpr float kEffectSeconds = 2;
constexpr Vec3 kHammerOffset{64, 16, 0};
constexpr int kToolFlights = 8;
constexpr float kToolSeconds = 0.4f;
constexpr float kToolGap = 0.1f;
constexpr float kToolScale = 0.6f;
constexpr engine::Color kFound{1, 1, 1, 1};

}  // namespace

// --- digging

void DigPanel::EventGardenItem(int index) {
    // Expects at least one tool and a tile not yet in GetList; neither is tested here.
    GardenData& data = Data();
    data.Count -= 1;
    data.GetList.push_back(index);
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    // Needs the new entry in GetList, and comes before the save so that a found picture is stored
    // with the dig that uncovered it.
    CheckAnimal();
    FourGuideInit();
    PlayerDataManager::Save();
    NodeLookup::Write(CountText, "x" + std::to_string(data.Count));
    // Only the visuals are left. The tile is found by its node name, so this works even if the
    // record has just moved to the next level.
    DigTile(index);
}

void DigPanel::DigTile(int index) {
    if (row_->search) return HammeraAnimation(index);
    Node* tile = Tile(index);
    if (!tile) return;
    auto* item = tile->GetComponent<DigItem>();
    const engine::NodeHandle held = tile->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    // Runs when the tile's own animation ends, or at once for a tile without a DigItem. By then
    // the panel or the tile may be gone, in which case nothing is returned.
    const auto back = [held, self] {
        DigPanel* panel = self.get();
        if (Node* t = held.get(); t && panel) panel->Put(panel->row_->tilePool, t);
    };
    if (item) item->DestoryAnimation(back);
    else back();
    CreateGardenDigEffect(tile->position());
}

void DigPanel::CreateGardenDigEffect(Vec3 world) {
    if (SoundManager* sounds = SoundManager::getInstance()) sounds->PlaySound(kDigSound);
    Node* effect = DigEffectParent ? Take(kDigEffect, DigEffectParent) : nullptr;
    if (!effect) return;
    // The layer has its own coordinates, so the tile's world position is converted; z is flattened
    // to keep the effect in the layer's plane.
    const Vec3 at = DigEffectParent->InverseTransformPoint(world);
    effect->SetLocalPosition({at.x, at.y, 0});
    effect->SetLocalScale({1, 1, 1});
    if (auto* clips = effect->GetComponent<engine::ClipPlayer>(); clips && clips->GetClip(kDigClip)) clips->Play(kDigClip);
    PutAfter(kDigEffect, effect, kDigEffectSeconds);
}

// The wait is a tween on the object itself: putting it back kills it, so an object the close
// already returned is never put back twice (and then handed out twice).
void DigPanel::PutAfter(const char* pool, Node* made, float seconds) {
    const engine::NodeHandle held = made->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    // Scales the node to the size it already has, so nothing moves and the tween serves as a
    // timer. Callers must set the final scale beforehand, because the target is read here.
    Tweens::Scale(made, made->localScale(), seconds).OnComplete([self, held, pool] {
        if (DigPanel* p = self.get()) p->Put(pool, held.get());
    });
}

void DigPanel::HammeraAnimation(int index) {
    Node* tile = Tile(index);
    Node* hammer = tile && HammeraParent ? Take(TreasureHammera::kPool, HammeraParent) : nullptr;
    auto* strike = hammer ? hammer->GetComponent<TreasureHammera>() : nullptr;
    // With no hammer to strike, the tile goes at once; otherwise it would stay visible although
    // the record has it as dug.
    if (!strike) return RemoveTile(index);
    const Vec3 at = HammeraParent->InverseTransformPoint(tile->position());
    hammer->SetLocalPosition(at + kHammerOffset);
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    // The world position is copied into the callback because RemoveTile gives the tile away before
    // the hit effect is placed.
    strike->Init([self, world = tile->position()](Vec3, int i, bool) {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->RemoveTile(i);
        Node* hit = panel->TapParent ? panel->Take(kHits, panel->TapParent) : nullptr;
        if (!hit) return;
        hit->SetPosition(world);
        hit->SetLocalScale({kHitScale, kHitScale, kHitScale});
        panel->PutAfter(kHits, hit, kEffectSeconds);
    }, at, index, Pool());
}

// Does nothing if the tile is no longer there, since Put ignores null.
void DigPanel::RemoveTile(int index) { Put(row_->tilePool, Tile(index)); }

Node* DigPanel::Tile(int index) const { return Content ? Content->Find(std::to_string(index)) : nullptr; }

// Takes a position in Animal, not an id. In Search equal ghosts share an entry: with Animal {4, 2,
// 4}, positions 0 and 2 both lead to the node named "4".
Node* DigPanel::StripEntry(int animal) const {
    if (!AnimalContent) return nullptr;
    const GardenData& data = Data();
    if (!row_->search) return AnimalContent->Find("AnimalItem" + std::to_string(animal));
    if (animal < 0 || static_cast<size_t>(animal) >= data.Animal.size()) return nullptr;
    return AnimalContent->Find(std::to_string(data.Animal[static_cast<size_t>(animal)]));
}

void DigPanel::CheckAnimal() {
    const int i = DigRules::NewlyUncovered(Data());
    // A negative result means that this dig uncovered nothing.
    if (i < 0) return;
    // Recorded before the animation starts, because LevelDone is asked there and must see this
    // picture as found.
    Data().GetAnimal.push_back(i);
    AnimalAnimation(i);
}

void DigPanel::AnimalAnimation(int index) {
    CanvasMgr* mgr = canvasMgr();
    // Input stays blocked until AnimalArrived lifts the mask or the level change takes over, so no
    // further tile is dug during the flight.
    if (mgr) mgr->ShowTopMask();
    Node* picture = Floor ? Floor->Find(std::to_string(index)) : nullptr;
    // Looked up before LevelComplete, which can replace the Animal list that StripEntry reads in
    // Search.
    Node* entry = StripEntry(index);
    // The picture leaves Floor only later, so a child count of 1 means that it is the last one.
    const bool last = picture && Floor->childCount() == 1;
    // The record moves on at once; what follows only shows the old level leaving.
    if (last || DigRules::LevelDone(Data())) LevelComplete();
    // Arrival is still reported without a picture; otherwise the mask would stay up and block the
    // board.
    if (!picture) {
        engine::Log::Warning(row_->Panel(), ": animal ", index, " has no picture; it counts as arrived");
        return AnimalArrived(index, nullptr);
    }
    const Vec3 from = picture->position();
    // Without a strip entry the picture grows and shrinks where it lies.
    const Vec3 to = entry ? entry->position() : from;
    const float scale = entry ? entry->localScale().x : 1;
    Tweens::Kill(picture);
    picture->SetLocalScale({1, 1, 1});
    const engine::NodeHandle held = picture->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const DigRow& r = *row_;
    // Another scale from 1 to 1 used as a wait. The lambda captures by value, so it holds its own
    // copy of the row and no pointer to the panel beyond the handle.
    Tweens::Scale(picture, 1.0f, r.uncoverWait).SetEase(engine::Ease::Linear).OnComplete([=] {
        Node* p = held.get();
        DigPanel* panel = self.get();
        if (!p || !panel) return;
        // Leaves Floor but keeps its place on screen. AnimalArrived depends on this, as it takes
        // an empty Floor for the end of the level.
        p->SetParent(panel->node(), true);
        p->SetPosition(from);
        p->SetLocalEulerAngles({0, 0, 0});
        // Wait, grow, fly, shrink to the entry's scale, then report the arrival. The sequence is
        // bound to the picture, so killing the picture's tweens, as Put does, stops all of it.
        Tweens::Sequence()
            .AppendInterval(r.growDelay)
            .Append(Tweens::Scale(p, r.growScale, kStep).SetEase(engine::Ease::Linear))
            .Append(Tweens::Move(p, to, kStep).SetEase(engine::Ease::Linear))
            .Append(Tweens::Scale(p, scale, r.shrinkSeconds).SetEase(engine::Ease::Linear))
            .AppendCallback([held, self, index] {
                if (DigPanel* q = self.get()) q->AnimalArrived(index, held.get());
            })
            .SetTarget(p);
    });
}

void DigPanel::LevelComplete() {
    GardenData& data = Data();
    // The reward belongs to the level just finished, so it is paid before Level goes up: at Level
    // 3 this pays entry 3, then Level becomes 4.
    UtilTools::getInstance().GetRewardList(DigEvent::RewardList(data.Level));
    data.Level += 1;
    // After the last level there is no next layout to make, so only the record is saved.
    if (data.Level < DigRules::kLevels) DigEvent::UpdateData(*row_);
    else PlayerDataManager::Save();
}

void DigPanel::AnimalArrived(int index, Node* picture) {
    // Read before Put, after which the node may be reset or destroyed.
    const Vec3 at = picture ? picture->position() : Vec3{};
    Put(kPictures, picture);
    if (!row_->search) {
        Node* entry = StripEntry(index);
        if (auto* icon = entry ? entry->GetComponent<engine::Image>() : nullptr) icon->SetColor(kFound);
    }
    Sparkle(at);
    // The mask is deliberately left up on this path, since the level change is still to play.
    if (!Floor || Floor->childCount() == 0) return BoxAnimation();
    // Only valid below the return above: after the last picture the record already describes the
    // next level, and its counts would not fit the strip on screen.
    if (row_->search) UpdateAnimalData();
    FiveGuideInit();
    UpdateProgress();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void DigPanel::Sparkle(Vec3 at) {
    // ClosePanel picks the pool by these layers, so the choice here must match the one there.
    Node* layer = row_->search ? EffectParent : PrefabParent;
    const CanvasMgr* mgr = canvasMgr();
    EventIconFlight::Burst({Pool(), layer ? layer : node(), mgr ? mgr->GetCanvasSize() : engine::Vec2{}}, at);
}

// --- tools from the pack

void DigPanel::ItemAnimation(Vec3 from, int count) {
    if (!row_->search) Data().Count += count;
    // The counter shows the new total at once and does not wait for the icons to land.
    NodeLookup::Write(CountText, "x" + std::to_string(Data().Count));
    if (!Icon || count < 1) return;
    const CanvasMgr* mgr = canvasMgr();
    if (row_->search) {
        const EventIconFlight::Space space{Pool(), PrefabParent ? PrefabParent : node(),
                                           mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
        const float scale = Icon->localScale().x;
        // This flight works in the panel's local space, so both ends are converted from world
        // positions.
        EventIconFlight::ItemAnimation(space, node()->InverseTransformPoint(from), node()->InverseTransformPoint(Icon->position()),
                                       count, 0.5f, scale, "icon/search_icon", nullptr);
        return;
    }
    const auto* sprite = Icon->GetComponent<engine::Image>();
    Node* layer = mgr && mgr->PrefabParent ? mgr->PrefabParent : node();
    // One icon per tool, at most eight: 3 tools send 3, 20 send 8. They start 0.1 s apart, so the
    // eighth lands after 0.7 + 0.4 = 1.1 s.
    for (int k = 0; k < std::min(kToolFlights, count); ++k) {
        Node* icon = Take(kPictures, layer);
        if (!icon) return;
        icon->SetPosition(from);
        icon->SetLocalScale({kToolScale, kToolScale, kToolScale});
        if (auto* image = icon->GetComponent<engine::Image>(); image && sprite) {
            // The pooled icon may still carry another picture, so it takes the sprite of the
            // counter's icon.
            image->SetSprite(sprite->sprite());
            image->SetNativeSize();
        }
        const engine::NodeHandle held = icon->handle();
        const engine::Handle<DigPanel> self = handle<DigPanel>();
        Tweens::Move(icon, Icon->position(), kToolSeconds).SetDelay(kToolGap * static_cast<float>(k)).OnComplete([held, self] {
            if (DigPanel* panel = self.get()) panel->Put(kPictures, held.get());
        });
    }
}

}  // namespace game
