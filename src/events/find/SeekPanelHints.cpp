/*
 * Runs the magnifier: a press spends one use, flies the camera to the first object still shown and
 * marks it with a trail and a circle. The count in the player's data has three meanings, which the
 * button and the spending rule share: below zero is the free use, zero offers a purchase, and
 * above zero is the stock. The trail and circle nodes are made once and then hidden and reused
 * through their handles.
 */
#include "events/find/SeekPanel.h"

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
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
#include "ui/MagnifierType.h"

namespace game {
namespace {

constexpr float kCameraFlight = 0.2f;

CameraMgr* Camera() { return CameraMgr::getInstance(); }

}  // namespace

// Exactly one of the three marks is shown: -1 shows the free tip, 0 the add tip and 3 the text
// "x3". It must be called again whenever the count changes.
void SeekPanel::SeekBtnInit() {
    const int count = Player().AutoSeekCount;
    NodeLookup::Show(FreeTip, count < 0);
    NodeLookup::Write(SeekBtnText, "x" + std::to_string(count));
    NodeLookup::Show(SeekBtnText ? SeekBtnText->node() : nullptr, count > 0);
    NodeLookup::Show(HelpAddTip, count == 0);
}

void SeekPanel::OnClickedSeenBtn() {
    SeekItemMgr* scene = SeekItem.get();
    if (!scene) return;
    // In the tutorial the magnifier waits until object 0 has been found, the find that leads to
    // GuideThreeInit.
    if (Tutorial()) {
        engine::Node* first = scene->Item(0);
        if (first && first->activeSelf()) return;
    }
    PlayerData& player = Player();
    CanvasMgr* mgr = canvasMgr();
    // Zero has to leave here: AfterUse(0) would give -1, which stands for a free use. Nothing is
    // spent on this path, and the purchase panel's callback only redraws the button.
    if (player.AutoSeekCount == 0) {
        if (mgr)
            mgr->ShowBuyMagnifierPanel(MagnifierType::SeekPanel, [self = handle<SeekPanel>()] {
                if (SeekPanel* panel = self.get()) panel->SeekBtnInit();
            });
        return;
    }
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    // A free use at -1 leaves 3, and a paid one at 3 leaves 2.
    player.AutoSeekCount = SeekRules::AfterUse(player.AutoSeekCount);
    SeekBtnInit();
    FlyToTarget(kCameraFlight);
}

void SeekPanel::FlyToTarget(float seconds) {
    SeekItemMgr* scene = SeekItem.get();
    CameraMgr* camera = Camera();
    const int target = scene ? scene->FirstShown() : -1;
    if (target < 0 || !camera) return;
    engine::Node* item = scene->Item(target);
    const engine::Vec3 world = item->position();
    const engine::Vec3 goal = camera->GetAdaptPosition(world.x, world.y);
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->ShowTopMask();
        mgr->CloseGuidePanel();
    }
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    camera->MainCameraMoveAnimation(goal, camera->BackMainCameraOrthoSize(), 0,
                                    [self, visit, held = item->handle()] {
                                        SeekPanel* panel = self.get();
                                        if (!panel) return;
                                        // While a found icon is in flight IsCloseTopMask is false,
                                        // and the mask is left for the end of that flight to
                                        // lower.
                                        if (panel->IsCloseTopMask)
                                            if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
                                        engine::Node* target = held.get();
                                        // The scene may have closed or changed during the flight,
                                        // so the effects need the same visit and a living object.
                                        if (panel->visit_ != visit || !panel->SeekItem || !target) return;
                                        if (CameraMgr* c = Camera()) c->SetTarget(target);
                                        panel->CreateTrailingEffect(panel->CanvasPointOf(*target));
                                        panel->Outline(target);
                                    },
                                    seconds);
}

void SeekPanel::Outline(engine::Node* item) const {
    if (ItemId != SeekRules::kStoryScene || !item) return;
    NodeLookup::Show(item->Find("outline"), true);
}

void SeekPanel::CreateTrailingEffect(engine::Vec3 p) {
    if (!TrailingEffect) {
        engine::Node* made = engine::Resources::Instantiate("prefab/SeekTrailingEffect", OtherEffectParent);
        // Without the trail the circle appears at once, so the object is still marked.
        if (!made) return CreateCirEffect(p);
        TrailingEffect = made->handle();
    }
    engine::Node* trail = TrailingEffect.get();
    // Stops a trail left from an earlier hint, whose callbacks would otherwise hide this one
    // midway.
    engine::Tweens::Kill(trail);
    // The trail starts at the help button, or at the origin if that node is not found.
    engine::Node* help = node()->Find("bg/bottom/help");
    Place(trail, help ? help->localPosition() : engine::Vec3{});
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    engine::Tweens::LocalMove(trail, p, 0.5f).OnComplete([self, p] {
        SeekPanel* panel = self.get();
        engine::Node* t = panel ? panel->TrailingEffect.get() : nullptr;
        if (!t) return;
        panel->CreateCirEffect(p);
        // A move to the place it already holds is a half-second wait, so the trail is hidden about
        // one second after it set out.
        engine::Tweens::LocalMove(t, p, 0.5f).OnComplete([self] {
            if (SeekPanel* me = self.get()) me->HideEffect(me->TrailingEffect);
        });
    });
}

// The circle stays until the next press, when Update hides it. The sound plays even if the effect
// cannot be made.
void SeekPanel::CreateCirEffect(engine::Vec3 p) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("SeekProp");
    if (!CirEffect) {
        engine::Node* made = engine::Resources::Instantiate("prefab/SeekCirEffect", OtherEffectParent);
        if (!made) return;
        CirEffect = made->handle();
    }
    engine::Node* circle = CirEffect.get();
    engine::Tweens::Kill(circle);
    Place(circle, p);
}

// Keeps the node and its handle, so the next hint can use them again; an empty handle is ignored.
void SeekPanel::HideEffect(engine::NodeHandle& effect) {
    if (engine::Node* n = effect.get()) {
        engine::Tweens::Kill(n);
        n->SetActive(false);
    }
}

}  // namespace game
