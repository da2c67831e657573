/*
 * Refreshes the strip's mission and special-order buttons, scrolls and sizes the row of cards, and
 * flies reward icons across the effect layer. The buttons are set from the player's records
 * whenever their init method runs, and the mission one may also start a delayed tutorial step.
 * MoveView and SetContentPosition drive the same node, so both kill its running tween before
 * moving it.
 */
#include "board/TaskMgr.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/CheckerboardPanel.h"
#include "board/SpecialOrders.h"
#include "board/TaskItemMgr.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kMissionGuideDelay = 0.1f;
constexpr size_t kMissionGuideStep = 6;
constexpr int kMaxIcons = 7;
constexpr float kIconStagger = 0.08f;
constexpr float kIconLegSeconds = 0.4f;
constexpr int kBezierPoints = 12;

}  // namespace

// --- buttons

void TaskMgr::TipInit() {
    const GameDataMgr* t = tables();
    const PlayerData& player = Player();
    const int missionId = RecordOf(PlayerDataManager::playerData().MissionData).MissionId;
    const MissionInfoExcelItem* mission = t ? t->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    // The button needs a table row for the current mission as well as enough Gold for its
    // CostStar, so an id without a row hides it.
    NodeLookup::Show(MissionBtn, mission && player.Gold >= mission->CostStar);
    NodeLookup::Show(MissionBtnTip, missionId < ConfigMgr::MaxMissionId);
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    CanvasMgr* mgr = canvasMgr();
    // A button under another panel, a wipe or another step is not one the player sees: the step
    // waits for the board to be theirs again.
    if (!(MissionBtn && MissionBtn->activeInHierarchy()) || !flags.firstMission || !mgr) return;
    if (!GuidePanel::MayStart(*mgr, board_)) return;
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent("2005");
    mgr->ShowTopMask();
    // Cleared before the timer runs, so another TipInit within the 0.1 seconds returns at the
    // firstMission test instead of queuing the step twice.
    flags.firstMission = false;
    ExtendTools::SetTimeOut(this, [this] {
        CanvasMgr* m = canvasMgr();
        if (!m || !MissionBtn) return;
        m->HideTopMask();
        // Panels may have changed during the delay, so the check is repeated; when it fails the
        // flag goes back to true and a later TipInit can try again.
        if (!GuidePanel::MayStart(*m, board_)) {
            RecordOf(PlayerDataManager::playerData().OperateData).firstMission = true;
            return;
        }
        if (m->GuideData.List.size() <= kMissionGuideStep) {
            engine::Log::Error("TaskMgr: the tutorial has no step ", kMissionGuideStep, "; the mission button shows none");
            return;
        }
        GuideItemConfigs& step = m->GuideData.List[kMissionGuideStep];
        step.UpTransfrom = MissionBtn->handle();
        // The finger presses the button's centre; below it stand the strip's other cards.
        step.FingerPosition = EffectPosition(MissionBtn);
        m->ShowGuidePanel(static_cast<int>(kMissionGuideStep), step);
    }, kMissionGuideDelay);
}

// The same as the top bar's mission button: the next mission, or the ranking race after the last.
void TaskMgr::OnClickedMissionBtn() {
    if (Interface* hud = Interface::getInstance()) hud->OnClickedMissionBtn();
}

void TaskMgr::OnClickedMonopolyBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMonopolyPanel();
}

void TaskMgr::ButtonFlight(int activity, engine::Vec3 from, int count) {
    const auto found = hooks.buttonFlights.find(activity);
    // An activity without an entry does nothing, and neither does an entry holding an empty
    // function, which would throw if called.
    if (found != hooks.buttonFlights.end() && found->second) found->second(*this, from, count);
}

void TaskMgr::SpecialInit() {
    PlayerData& player = Player();
    const bool offered = SpecialOrders::Offered(player);
    NodeLookup::Show(SpecialBtn, offered);
    if (offered && SpecialIcon) SpecialIcon->SetSprite(SpecialOrders::Current(player)->Icon);
}

// --- scrolling

void TaskMgr::MoveView(float x) {
    if (!ContentSize) return;
    engine::Tweens::Kill(ContentSize);
    const CanvasMgr* mgr = canvasMgr();
    const float canvas = mgr ? mgr->GetCanvasSize().x : 1080;
    // Lower limit of the local x: content 1476 wide on a 1080 canvas gives -396, so MoveView(500)
    // stops at -396. Content narrower than the canvas gives a positive value, and the min with 0
    // then holds the strip at 0.
    const float least = -(ContentSize->size().x - canvas);
    engine::Tweens::LocalMoveX(ContentSize, std::min(std::max(-x, least), 0.0f), kMoveSeconds);
}

// Jumps without animation, and x is used as given, not clamped as in MoveView. A tween still
// running would overwrite the new position, hence the kill.
void TaskMgr::SetContentPosition(float x) {
    if (!ContentSize) return;
    engine::Tweens::Kill(ContentSize);
    engine::Vec3 p = ContentSize->localPosition();
    p.x = -x;
    ContentSize->SetLocalPosition(p);
}

void TaskMgr::MoveStatus(bool enabled) {
    if (scroll_) scroll_->SetHorizontal(enabled);
}

void TaskMgr::ContentSizeFitter() {
    if (!Content) return;
    Content->SetSizeDelta({static_cast<float>(Content->childCount()) * kCardWidth, kCardHeight});
}

void TaskMgr::UpdateTime(int time) {
    for (TaskItemMgr* card : Cards())
        if (!card->IsDestory) card->UpdateTime(time);
}

void TaskMgr::UpdateRole(float distance) {
    for (TaskItemMgr* card : Cards()) card->SetRoleStatus(distance);
}

// Sends min(count, 7) pooled icons from `from` to `to`, both in the local space of PrefabParent.
// Icon i waits i * 0.08 seconds and then flies two legs of 0.4, so the seventh starts at 0.48 and
// arrives at 1.28.
void TaskMgr::OxygenAnimation(engine::Vec3 from, engine::Vec3 to, const std::string& sprite, int count) {
    CanvasMgr* mgr = canvasMgr();
    if (count < 1 || !board_ || !mgr || !mgr->PrefabParent) return;
    for (int i = 0; i < std::min(count, kMaxIcons); ++i) {
        engine::Node* icon = board_->TakeFromPool(ConfigMgr::OrdinaryIcon);
        if (!icon) return;
        icon->SetParent(mgr->PrefabParent, false);
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        icon->SetLocalPosition(from);
        icon->SetLocalScale({0.7f, 0.7f, 0.7f});
        // The first leg begins and ends at `from`, so the icon is back at its start before the
        // second leg carries it to the target.
        const auto legOne = Bezier::GetBeizerPointList(kBezierPoints, from, Bezier::CalcControlPos(from, from, 0, 2), from);
        const auto legTwo = Bezier::GetBeizerPointList(kBezierPoints, from, Bezier::CalcControlPos(from, to, 0, 2), to);
        // The callback keeps a handle because the icon may be destroyed before the sequence ends;
        // get() then gives null and nothing goes back to the pool.
        const engine::NodeHandle held = icon->handle();
        CheckerboardPanel* b = board_;
        engine::Tweens::Sequence()
            .AppendInterval(static_cast<float>(i) * kIconStagger)
            .Append(engine::Tweens::LocalPath(icon, legOne, kIconLegSeconds))
            .Join(engine::Tweens::Scale(icon, 0.8f, kIconLegSeconds))
            .Append(engine::Tweens::LocalPath(icon, legTwo, kIconLegSeconds))
            .Join(engine::Tweens::Scale(icon, 0.5f, kIconLegSeconds))
            .OnComplete([held, b] {
                engine::Node* n = held.get();
                if (!n) return;
                engine::Tweens::Kill(n);
                b->GiveToPool(ConfigMgr::OrdinaryIcon, n);
            });
    }
}

}  // namespace game
