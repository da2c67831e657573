/*
 * Carries a tap on the ice through to the end of a level, and flies in hammers gained from the
 * pack. A tap updates the record first, then the hammer strikes, the tile breaks and newly found
 * gems fly to the wall. When a gem lands and the level's gems have been found, CompleteLevel
 * clears the remaining ice and hands over to PlayTopAnimation. Where a node or pooled object is
 * missing, most steps go straight to the next one, so the level can still finish. Callbacks hold
 * handles rather than pointers, because the panel or a node may be gone when they run.
 */
#include "events/treasure/TreasurePanel.h"

#include <algorithm>
#include <string>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/TreasureData.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureWall.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kBoardDrop = 200;  // the grid stands this far below the layers that fly over it
constexpr Vec3 kHammerOffset{64, 16, 0};

constexpr float kEffectScale = 0.7f;
constexpr float kEffectSeconds = 2;
constexpr float kEffectLift = 100;
constexpr float kCompleteWait = 0.5f;
constexpr const char* kHammerSprite = "icon/hammer_icon";

void Play(const std::string& sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

// "Ice1" or "Ice2".
void PlayIce() { Play("Ice" + std::to_string(engine::Random::Range(1, 3))); }

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// --- chiselling

void TreasurePanel::OnClickedChiselBtn(int index, int count) {
    TreasureData& data = Record();
    CanvasMgr* mgr = canvasMgr();
    if (data.Count < 1) {
        Play("ButtonClick");
        if (mgr) mgr->ShowTreasurePackPanel();
        return;
    }
    // A struck tile stays on screen until the hammer lands, so the record decides whether the cell
    // is already broken; a second tap must not cost another hammer.
    if (!IceParent || count < 0 || count >= IceParent->childCount() || Has(data.KnockedList, index)) return;
    PlayIce();
    data.Count -= 1;
    CountTextInit();
    TreasureEvent::RefreshCardCount();
    Node* tile = IceParent->GetChild(count);
    data.KnockedList.push_back(index);
    HammeraAnimation(tile->localPosition(), count);
    if (auto* button = tile->GetComponent<engine::Button>()) button->SetInteractable(false);
    // The first blow ends the tutorial for good, even when the second guide row is missing. It is
    // cleared before the save below, so the record stores it together with the blow.
    if (data.IsGuide) {
        data.IsGuide = false;
        if (mgr && mgr->GuideData.List.size() > static_cast<size_t>(kGuideSecond)) {
            GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kGuideSecond)];
            const Node* first = IceParent->GetChild(0);
            row.FingerPosition = node()->InverseTransformPoint(first->position());
            mgr->ShowGuidePanel(kGuideSecond, row);
        }
    }
    PlayerDataManager::Save();
}

void TreasurePanel::HammeraAnimation(Vec3 p, int k) {
    Node* hammer = Take(TreasureHammera::kPool, HammeraParent);
    auto* strike = hammer ? hammer->GetComponent<TreasureHammera>() : nullptr;
    // Without a hammer to show, the ice breaks at once; the blow is already paid for and recorded,
    // so its result must still appear.
    if (!strike) return IceEffectInit(p, k, true);
    // The hammer is drawn on another layer, hence the drop, plus an offset from the tile: a tile
    // at (100, 300) puts it at (164, 116). The strike itself gets the plain tile position, which
    // comes back in the callback for the effect.
    hammer->SetLocalPosition(p - Vec3{0, kBoardDrop, 0} + kHammerOffset);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    strike->Init([self](Vec3 at, int index, bool status) {
        if (TreasurePanel* panel = self.get()) panel->IceEffectInit(at, index, status);
    }, p, k, Pool());
}

// `status` is true for a player's blow, which redraws the edges and looks for gems. CompleteLevel
// passes false while it sweeps away leftover tiles, where the gems have been found already.
void TreasurePanel::IceEffectInit(Vec3 p, int k, bool status) {
    if (!IceParent || k < 0 || k >= IceParent->childCount()) return;
    IceParent->GetChild(k)->SetActive(false);
    if (status) {
        CheckIceShadow();
        CheckAllGem();
    }
    Node* effect = Take(ConfigMgr::TreasureIceEffectPool.c_str(), EffectParent);
    // The tile is already hidden and the gems checked by now, so an empty effect pool costs
    // nothing but the visual.
    if (!effect) return;
    effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    effect->SetLocalPosition({p.x, p.y - kBoardDrop, p.z + kEffectLift});
    const engine::NodeHandle held = effect->handle();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    // The two-second move doubles as the effect's lifetime: when it ends, the node goes back to
    // the pool.
    Tweens::LocalMove(effect, {p.x, p.y - kBoardDrop, 0}, kEffectSeconds).OnComplete([held, self] {
        if (TreasurePanel* panel = self.get()) panel->Put(ConfigMgr::TreasureIceEffectPool.c_str(), held.get());
    });
}

// DisappearList remembers which gems have set off, so a gem flies once although later blows report
// it as uncovered again. An index is added before its flight starts, because GemAnimation can
// finish at once and GemAnimationFinish compares the list's size.
void TreasurePanel::CheckAllGem() {
    if (!Data) return;
    for (const int i : TreasureRules::Uncovered(Record(), *Data)) {
        if (Has(DisappearList, i)) continue;
        DisappearList.push_back(i);
        GemAnimation(i);
    }
    if (DisappearList.size() == Data->List.size())
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
}

// --- the level change

void TreasurePanel::GemAnimation(int index) {
    Node* icon = GemParent && index < GemParent->childCount() ? GemParent->GetChild(index) : nullptr;
    TreasureWall* wall = Wall.get();
    if (!icon || !PhotoParent) return GemAnimationFinish(index);
    icon->SetActive(false);
    // The wall's slot is a world position and has to be converted into the copy's parent space.
    // Without a wall the gem grows and shrinks where its icon lies.
    const Vec3 target = PhotoParent->InverseTransformPoint(wall ? wall->GetGemPosition(index) : icon->position());
    Node* copy = Node::Instantiate(*icon, PhotoParent);
    if (!copy) return GemAnimationFinish(index);
    copy->SetActive(true);
    copy->SetLocalPosition(icon->localPosition() - Vec3{0, kBoardDrop, 0});
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle held = copy->handle();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    // The gem swells for 0.4 s, rests for 0.2 s and flies for 0.25 s, so it lands after 0.85 s.
    Tweens::Sequence()
        .Append(Tweens::Scale(copy, 1.5f, 0.4f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMove(copy, target, 0.25f).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(copy, 0.5f, 0.25f).SetEase(engine::Ease::OutCirc))
        .AppendCallback([held, self, index] {
            if (Node* c = held.get()) {
                Tweens::Kill(c);
                Node::Destroy(c);
            }
            TreasurePanel* panel = self.get();
            if (!panel) return;
            panel->GemAnimationFinish(index);
            if (TreasureWall* w = panel->Wall.get()) w->GemAppearAnimation(index);
        })
        .SetTarget(copy);
}

void TreasurePanel::GemAnimationFinish(int) {
    // The list counts gems found, not gems landed: if two are in flight when the last is found,
    // the first to land starts the level change.
    if (Data && DisappearList.size() == Data->List.size()) CompleteLevel();
}

// Runs once per level: two gems landing after the last was found must not move it on twice.
void TreasurePanel::CompleteLevel() {
    if (completing_ || !IceParent) return;
    completing_ = true;
    int broke = 0;
    // Stops at the grid's own tiles, as spare children may follow them. Tiles already hidden are
    // skipped, and the sound plays once for the whole sweep.
    for (int k = 0; k < std::min(IceParent->childCount(), Grid() * Grid()); ++k) {
        Node* tile = IceParent->GetChild(k);
        if (!tile->activeSelf()) continue;
        IceEffectInit(tile->localPosition(), k, false);
        ++broke;
    }
    if (broke > 0) PlayIce();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    // This tween is used as a half-second timer. It runs on the panel node, so Init's kill cancels
    // it; the record has not moved on yet, and Init then finds the level complete and starts the
    // change again.
    Tweens::Scale(node(), 1.0f, kCompleteWait).OnComplete([self] {
        if (TreasurePanel* panel = self.get()) panel->PlayTopAnimation();
    });
}

// --- hammers from the pack

void TreasurePanel::TreasurePickAnimation(Vec3 from, int count) {
    TreasureEvent::RefreshCardCount();
    if (!HammerIcon) return CountTextInit();
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), PrefabParent ? PrefabParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    // Both ends are converted from world to panel space. The icons grow on the way, from 0.8 of
    // the counter icon's scale to its full scale.
    const Vec3 a = node()->InverseTransformPoint(from);
    const Vec3 e = node()->InverseTransformPoint(HammerIcon->position());
    const float scale = HammerIcon->localScale().x;
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    EventIconFlight::ItemAnimation(space, a, e, count, scale * 0.8f, scale, kHammerSprite, [self] {
        if (TreasurePanel* panel = self.get()) panel->IconAnimation();
    });
}

void TreasurePanel::IconAnimation() {
    CountTextInit();
    ScaleAnimation(HammerIcon, {1, 1, 1});
}

// Grows the target by a tenth and back, 0.15 s each way. The resting scale is written at the end,
// so repeated bounces cannot leave it slightly off.
void TreasurePanel::ScaleAnimation(Node* target, Vec3 rest) {
    if (!target) return;
    const engine::NodeHandle held = target->handle();
    Tweens::Scale(target, rest * 1.1f, 0.15f).OnComplete([held, rest] {
        Node* t = held.get();
        if (!t) return;
        Tweens::Kill(t);
        Tweens::Scale(t, rest, 0.15f).OnComplete([held, rest] {
            if (Node* u = held.get()) {
                Tweens::Kill(u);
                u->SetLocalScale(rest);
            }
        });
    });
}

}  // namespace game
