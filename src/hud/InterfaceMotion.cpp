/*
 * Slides and folds the top bar through its motion object, and runs the guide arrow and the novice
 * pack's flight. The arrow goes away before the bar slides out and comes back only after a full
 * slide in. Callbacks that run later hold a handle to the HUD and look it up again, since it may
 * be gone by then.
 */
#include "hud/Interface.h"

#include <algorithm>
#include <utility>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

// --- slide, expand and guide arrow

namespace {

constexpr float kArrowSeconds = 0.5f;
constexpr float kArrowLift = 157;
constexpr float kArrowBob = 30;

}  // namespace

void Interface::ShowNodeAnimation(std::function<void()> call, bool isOnlyTop) {
    const engine::Handle<Interface> self = handle<Interface>();
    motion_.SlideIn(CanvasSize(), isOnlyTop, [self, call = std::move(call), isOnlyTop] {
        // The caller's callback runs even if the HUD is gone; only the arrow needs the HUD.
        if (call) call();
        if (Interface* hud = self.get(); hud && !isOnlyTop) hud->ArrowStatus(true);
    });
}

void Interface::HideNodeAnimation(std::function<void()> call) {
    ArrowStatus(false);
    motion_.SlideOut(CanvasSize(), std::move(call));
}

engine::Vec2 Interface::CanvasSize() const { return canvasMgr() ? canvasMgr()->GetCanvasSize() : engine::Vec2{}; }
void Interface::SetNodeStatus(bool status) { motion_.SetShown(status, CanvasSize()); }
void Interface::KillUpdownAnimation(bool status) { motion_.KillFold(status); }
void Interface::ExpandAnimation() { motion_.Expand(); }
void Interface::RecoverAnimation() { motion_.Recover(); }

void Interface::ArrowStatus(bool status) {
    // The bobbing loop never ends by itself, so it is stopped here by its id before another
    // starts; otherwise two loops would move the same arrow. A true status is only a request, as
    // ArrowAnimation may still hide the arrow.
    engine::Tweens::Kill(ConfigMgr::GuideCanvasArrowAnimationId);
    if (Arrow) engine::Tweens::Kill(Arrow);
    if (status) ArrowAnimation();
    else NodeLookup::Show(Arrow, false);
}

void Interface::ArrowAnimation() {
    PlayerData& player = Player();
    const auto& missions = RecordOf(player.MissionData).CompleteList;
    const bool storyDone = std::find(missions.begin(), missions.end(), GameMgr::kFirstMission) != missions.end();
    const CanvasMgr* mgr = canvasMgr();
    const bool editing = mgr && mgr->IsPanelActive("MissionEditPanel");
    const bool firstBoardAhead = player.OperateData && player.OperateData->firstCheckerboard;
    const int cost = MissionCost();
    // A cost of -1 means there is no mission row. Without that test, Gold would never be below the
    // cost and the arrow would point at the mission button.
    if (!Arrow || player.Level > 2 || editing || !storyDone || firstBoardAhead || cost < 0) {
        NodeLookup::Show(Arrow, false);
        return;
    }
    // With 3 gold and a cost of 5 the arrow sends the player to play; with 5 gold it points at the
    // mission button.
    engine::Node* target = player.Gold < cost ? PlayBtn : MissionBtn;
    if (!target) return;
    const engine::Vec3 p = node()->InverseTransformPoint(target->position());
    NodeLookup::Show(Arrow, true);
    Arrow->SetLocalPosition({p.x, p.y + kArrowLift, p.z});
    // Rises from 157 to 187 above the target and back, half a second each way.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift + kArrowBob, p.z}, kArrowSeconds))
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift, p.z}, kArrowSeconds))
        .SetLoops(-1)
        .SetId(ConfigMgr::GuideCanvasArrowAnimationId);
}

namespace {

constexpr int kShopGuideStep = 15;
constexpr float kShopGuideDelay = 0.3f;
}  // namespace

void Interface::NoviceBtnAnimation() {
    const engine::Handle<Interface> self = handle<Interface>();
    offers_.FlyNoviceIcon([self] {
        if (Interface* hud = self.get())
            ExtendTools::SetTimeOut(hud, [self] {
                Interface* h = self.get();
                CanvasMgr* mgr = h ? h->canvasMgr() : nullptr;
                // The mask is lifted before the next check, so it also goes when the guide cannot
                // be shown.
                if (mgr) mgr->HideTopMask();
                if (!mgr || !h->StoreBtn || !mgr->PrefabParent) return;
                // The step gets its target before its panel opens.
                mgr->GuideData.List[kShopGuideStep].PointAt(*h->StoreBtn, *mgr->PrefabParent);
                mgr->ShowGuidePanel(kShopGuideStep);
            }, kShopGuideDelay);
    });
}

}  // namespace game
