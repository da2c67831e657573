/*
 * Turns a tap on the scene into a find. Update tells a tap from a drag and passes it to
 * EventFinish, which hides the object, records its index and starts an icon's flight to the strip.
 * SeekSuccess then lights the progress bar and the card, and closes the panel once nothing is left
 * to find. IsCloseTopMask joins the two ends: it is false during a flight, and Update drops taps
 * until it is true again. Delayed callbacks hold handles rather than pointers, since the panel or
 * the node may be gone when they run.
 */
#include "events/find/SeekPanel.h"

#include <algorithm>
#include <utility>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kBarHeight = 34;
constexpr engine::Color kTextColour{143 / 255.0f, 86 / 255.0f, 72 / 255.0f, 1};
constexpr float kFoundAlpha = 0.5f;

engine::Color Alpha(engine::Color c, bool found) { return {c.r, c.g, c.b, found ? kFoundAlpha : 1.0f}; }

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

CameraMgr* Camera() { return CameraMgr::getInstance(); }

}  // namespace

void SeekPanel::Update() {
    // A second finger cancels the pending press, so lifting one finger after a pinch is not taken
    // as a tap.
    if (engine::Input::touchCount() > 1) {
        IsTouch = false;
        return;
    }
    const bool touch = engine::Input::touchCount() == 1;
    const engine::Vec2 pointer = touch ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    const engine::Vec3 at{pointer.x, pointer.y, 0};
    if (engine::Input::GetMouseButtonDown(0) || (touch && engine::Input::GetTouch(0).phase == engine::Input::TouchPhase::Began)) {
        // The hint circle has no timer of its own; the next press is what removes it.
        HideEffect(CirEffect);
        IsTouch = true;
        StartInputPosition = at;
    }
    const bool released =
        engine::Input::GetMouseButtonUp(0) || (touch && engine::Input::GetTouch(0).phase == engine::Input::TouchPhase::Ended);
    // A press may wander by kTapSlack, which is 5: from (100, 100) to (103, 104) is exactly 5 and
    // still a tap, while (104, 104) is about 5.7 and counts as a drag.
    if (released && IsCloseTopMask && IsTouch && SeekItem &&
        engine::Vec3::Distance(at, StartInputPosition) <= SeekRules::kTapSlack) {
        IsTouch = false;
        if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
        EventFinish(at);
        CreateTouchEffect(at);
    }
    // GuideFiveInit stores the starting size, so from 12 the last step comes at 17. The flag is
    // dropped first so that the step is shown once.
    if (IsGuideCheckorthOgraphic && Camera() && Camera()->BackMainCameraOrthoSize() - GuideOrthographic >= 5) {
        IsGuideCheckorthOgraphic = false;
        GuideSixInit();
    }
}

engine::Vec3 SeekPanel::CanvasPointOf(engine::Node& world) const {
    CameraMgr* camera = Camera();
    if (!camera || !camera->MainCamera) return {};
    const engine::Vec3 screen = camera->MainCamera->WorldToScreenPoint(world.position());
    return SeekRules::CanvasPoint(screen, Canvas(), static_cast<float>(engine::Camera::screenWidth()),
                                  static_cast<float>(engine::Camera::screenHeight()));
}

engine::Vec3 SeekPanel::PanelPointOf(const engine::Node& ui) const { return node()->InverseTransformPoint(ui.position()); }

void SeekPanel::EventFinish(engine::Vec3 screen) {
    CameraMgr* camera = Camera();
    SeekItemMgr* scene = SeekItem.get();
    if (!camera || !camera->MainCamera || !scene) return;
    const engine::Vec3 world = camera->MainCamera->ScreenToWorldPoint({screen.x, screen.y, -CameraMgr::kCameraZ});
    const int i = scene->HitAt({world.x, world.y});
    if (i < 0) return;
    engine::Node* item = scene->Item(i);
    camera->SetTarget(nullptr);
    // SeekSuccess counts finds by looking for inactive objects, so hiding this one is what moves
    // the bar on.
    item->SetActive(false);
    // Recorded at the hit, so a countdown that closes the scene mid-flight keeps the find.
    if (!Holds(Data().List, i)) Data().List.push_back(i);
    const engine::Vec3 p1 = CanvasPointOf(*item);
    // The tutorial advances by the object's index, not by how many have been found.
    if (i == 0) GuideThreeInit();
    if (i == 1) GuideFourInit();
    if (i == 2) GuideFiveInit();
    const float x = GetContentPositionX(i);
    engine::Vec3 p2{};
    // The strip has yet to scroll, so the landing point is the card's present place plus the
    // travel left: a strip at 100 bound for 40 shifts it by -60.
    if (Content && i < Content->childCount() && MoveContent)
        p2 = PanelPointOf(*Content->GetChild(i)) + engine::Vec3{x - MoveContent->localPosition().x, 0, 0};
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    SeekItemAnimation(i, p1, p2, [self, visit, i] {
        SeekPanel* panel = self.get();
        // SeekSuccess uses the scene without a null check, so it is tested here, together with the
        // visit in which the tap was made.
        if (panel && panel->visit_ == visit && panel->SeekItem) panel->SeekSuccess(i);
    });
    if (MoveContent) {
        engine::Tweens::Kill(MoveContent);
        engine::Tweens::LocalMoveX(MoveContent, x, 0.4f).SetEase(engine::Ease::OutBack);
    }
}

void SeekPanel::SeekItemAnimation(int i, engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    IsCloseTopMask = false;
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* icon = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    // Runs the landing first and looks the panel up only afterwards, because the landing may close
    // it. The mask comes down before the icon is checked, so a lost icon cannot leave the panel
    // deaf to taps.
    auto finish = [self, held = icon ? icon->handle() : engine::NodeHandle(), call = std::move(call)] {
        if (call) call();
        SeekPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->IsCloseTopMask = true;
        engine::Node* n = held.get();
        if (!n) return;
        engine::Tweens::Kill(n);
        if (PoolMgr* p = EventPool::Of(*panel->node())) p->PutPool(ConfigMgr::OrdinaryIcon, n);
    };
    if (!icon) {
        engine::Log::Warning("SeekPanel: no pooled icon to fly; the find lands at once");
        return finish();
    }
    icon->SetParent(PrefabParent ? PrefabParent : node());
    engine::Tweens::Kill(icon);
    Place(icon, p1);
    if (auto* image = icon->GetComponent<engine::Image>()) {
        if (SeekItemMgr* scene = SeekItem.get()) image->SetSprite(scene->GetSprite(i));
        image->SetNativeSize();
    }
    const engine::Vec3 q = p1 + engine::Vec3{0, 1.5f, 0};
    // The sign of the offset depends on whether the icon starts to the right of its card.
    const engine::Vec3 control = Bezier::CalcControlPos(q, p2, p1.x > p2.x ? 101.0f : -101.0f, 2);
    std::vector<engine::Vec3> path = Bezier::GetBeizerPointList(12, q, control, p2);
    // The rise takes 0.3 s, the pause 0.3 s and the path 0.5 s, which makes 1.1 s, the value of
    // kFlightSeconds. Naming the icon as target lets a Kill on it stop the whole sequence.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, 1.2f, 0.3f))
        .Join(engine::Tweens::LocalMove(icon, q, 0.3f))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::LocalPath(icon, std::move(path), 0.5f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(icon, 0.5f, 0.5f))
        .AppendCallback(finish)
        .SetTarget(icon);
}

void SeekPanel::SeekSuccess(int i) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("SeekItem");
    SeekItemMgr* scene = SeekItem.get();
    int n = 0;
    // A missing object counts as found, so a gap in the scene cannot keep it from finishing.
    for (int k = 0; k < scene->Count(); ++k)
        if (engine::Node* item = scene->Item(k); !item || !item->activeSelf()) ++n;
    // Segments light in the order of finding, whichever object was hit. With 7 objects the third
    // find widens child 2 from 0 to 658 / 7 = 94.
    if (ProgressIconContent && n >= 1 && n - 1 < ProgressIconContent->childCount()) {
        engine::Node* segment = ProgressIconContent->GetChild(n - 1);
        segment->SetActive(true);
        engine::Tweens::Kill(segment);
        segment->SetSize({0, kBarHeight});
        engine::Tweens::Size(segment, {SeekRules::SegmentWidth(Count), kBarHeight}, 0.3f);
    }
    if (Content && i < Content->childCount()) {
        engine::Node* card = Content->GetChild(i);
        engine::Node* icon = card->Find("icon");
        // A card shows either a picture or a text, and the one in use is faded.
        if (icon && icon->activeSelf()) {
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor(Alpha(engine::Color::White(), true));
        } else if (engine::Node* text = card->Find("text")) {
            if (auto* t = text->GetComponent<engine::Text>()) t->SetColor(Alpha(kTextColour, true));
        }
        NodeLookup::Show(card->Find("complete"), true);
    }
    if (n >= scene->Count()) OnClickedCloseBtn();
}

void SeekPanel::CreateTouchEffect(engine::Vec3 screen) {
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* effect = pool ? pool->GetPool(ConfigMgr::SeekTouchEffect) : nullptr;
    if (!effect) return;
    effect->SetParent(EffectParent ? EffectParent : node());
    const engine::Vec3 at = SeekRules::CanvasPoint(screen, Canvas(), static_cast<float>(engine::Camera::screenWidth()),
                                                   static_cast<float>(engine::Camera::screenHeight()));
    engine::Tweens::Kill(effect);
    Place(effect, at);
    const engine::NodeHandle held = effect->handle();
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    engine::Tweens::Sequence()
        .AppendInterval(1)
        .AppendCallback([self, held] {
            SeekPanel* panel = self.get();
            engine::Node* n = held.get();
            // Only an effect still under EffectParent goes back to the pool; one that has been
            // moved since is left alone.
            if (!panel || !n || n->parent() != panel->EffectParent) return;
            if (PoolMgr* p = EventPool::Of(*panel->node())) p->PutPool(ConfigMgr::SeekTouchEffect, n);
        })
        .SetTarget(effect);
}

}  // namespace game
