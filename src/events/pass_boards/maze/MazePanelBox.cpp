/*
 * Plays the level-complete box, moves the board to its next level and runs the reward bubble.
 * ShowBoxPanel flies the box icon from the reward box to the middle and hands it to
 * ShakeAnimation, which keeps itself going until OnClickedCloseBoxPanel kills the tween. Closing
 * shows the finished level's rewards, and Refresh then seeds the next level or closes the panel.
 * The tween callbacks hold a handle to the panel and do nothing once it is gone. The bubble is
 * separate: RewardInit opens it and HideReward ends it, early or on time.
 */
#include "events/pass_boards/maze/MazePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kRewardSlots = 4;
constexpr float kSlotStep = 80;
const engine::Vec3 kBubblePoint{165, 140, 0};

}  // namespace

// --- the box and the next level

void MazePanel::ShowBoxPanel() {
    NodeLookup::Show(BoxPanel, true);
    NodeLookup::Show(BoxBlack, false);
    NodeLookup::Show(Guang, false);
    if (BoxDescText) NodeLookup::Show(BoxDescText->node(), false);
    NodeLookup::Show(RewardBox, false);
    if (!BoxIcon) return;
    // A shake or flight left from an earlier showing is killed first, and the angle is reset
    // because a killed shake can stop at a tilt.
    engine::Tweens::Kill(BoxIcon);
    BoxIcon->SetLocalEulerAngles({});
    // The reward box hangs under another parent, so its world position is turned into the icon's
    // parent space before the flight starts there.
    if (RewardBox) BoxIcon->SetLocalPosition(BoxIcon->parent()->InverseTransformPoint(RewardBox->position()));
    const auto self = handle<MazePanel>();
    engine::Tweens::LocalMove(BoxIcon, {0, 100, 0}, 0.4f).SetEase(engine::Ease::Linear).OnComplete([self] {
        MazePanel* panel = self.get();
        if (!panel) return;
        NodeLookup::Show(panel->BoxBlack, true);
        NodeLookup::Show(panel->Guang, true);
        if (panel->BoxDescText) NodeLookup::Show(panel->BoxDescText->node(), true);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        // Any count from 8 up means the rest step, so 10 makes the box pause upright for half a
        // second before its first swing.
        panel->ShakeAnimation(10);
    });
}

// Each call plays one step and its completion calls the next, so killing the icon's tween ends the
// loop. Counts 0 to 7 swing to r, 0, -r, 0 and again r, 0, -r, 0; count 8 rests and starts over at
// 0. The angle r is drawn anew for each step, between 5 and 10 degrees.
void MazePanel::ShakeAnimation(int count) {
    if (!BoxIcon) return;
    const auto self = handle<MazePanel>();
    if (count >= 8) {
        engine::Tweens::LocalRotateZ(BoxIcon, 0, 0.5f).OnComplete([self] {
            if (MazePanel* panel = self.get()) panel->ShakeAnimation(0);
        });
        return;
    }
    const float r = 5 + engine::Random::Range(0.0f, 5.0f);
    const float angle = count % 4 == 0 ? r : count % 4 == 2 ? -r : 0;
    engine::Tweens::LocalRotateZ(BoxIcon, angle, 0.1f).SetEase(engine::Ease::Linear).OnComplete([self, count] {
        if (MazePanel* panel = self.get()) panel->ShakeAnimation(count + 1);
    });
}

void MazePanel::OnClickedCloseBoxPanel() {
    if (BoxIcon) engine::Tweens::Kill(BoxIcon);
    NodeLookup::Show(BoxPanel, false);
    // Level has already moved past the finished level here: with Level at 3 the rewards come from
    // index 2. An index outside the ladder gives an empty list.
    const int done = Maze().Level - 1;
    const std::vector<CommodityItem> rewards =
        done >= 0 && done < Levels() ? Configs().Checkerboard[static_cast<size_t>(done)].Reward : std::vector<CommodityItem>{};
    CanvasMgr* mgr = canvasMgr();
    const auto self = handle<MazePanel>();
    auto next = [self] {
        if (MazePanel* panel = self.get()) panel->Refresh();
    };
    if (!mgr) return next();
    mgr->ShowGetPiecePanel(rewards, next, 18);
}

void MazePanel::Refresh() {
    if (Maze().Level >= Levels()) return OnClickedCloseBtn();
    // Seeding can step over levels without targets and reach the end of the ladder, hence the same
    // test before and after it.
    Seed();
    if (Maze().Level >= Levels()) return OnClickedCloseBtn();
    PlaceTargets();
    const auto self = handle<MazePanel>();
    ShowAni([self] {
        if (MazePanel* panel = self.get()) panel->CheckPiece();
    });
    NodeLookup::Show(RewardBox, true);
    Board().SetChooseIndex(-1);
    UpdateProgress();
    HideReward();
    PlayRoleStand();
    UpdateTargetPiece();
    UpdateBotanyAnimation(Maze().Level);
}

// --- the reward bubble

void MazePanel::RewardInit() {
    if (!Reward || Levels() == 0) return;
    // After the last level the index is held at the last entry, so the bubble still has rewards to
    // show.
    const int level = std::clamp(Maze().Level, 0, Levels() - 1);
    const auto& rewards = Configs().Checkerboard[static_cast<size_t>(level)].Reward;
    const int m = std::min(static_cast<int>(rewards.size()), kRewardSlots);
    Reward->SetActive(true);
    engine::Tweens::Kill(Reward);
    // The pending hide of an earlier opening has to go too, or it would shrink the bubble that
    // opens now.
    rewardHide_.Kill();
    Reward->SetLocalPosition(kBubblePoint);
    Reward->SetLocalScale({0, 0, 0});
    if (engine::Node* bg = Reward->Find("bg")) bg->SetSize({static_cast<float>(m) * kSlotStep + 20, 104});
    // Centres the row of slots: three rewards start at -80 and stand at -80, 0 and 80, on a
    // background 260 wide.
    const float x0 = m <= 1 ? 0 : m == 2 ? -40 : m == 3 ? -80 : -120;
    for (int i = 0; i < kRewardSlots; ++i) {
        engine::Node* slot = Reward->Find("item" + std::to_string(i + 1));
        if (!slot) continue;
        slot->SetActive(i < m);
        if (i >= m) continue;
        slot->SetLocalPosition({x0 + kSlotStep * static_cast<float>(i), 0, 0});
        const CommodityItem& reward = rewards[static_cast<size_t>(i)];
        if (engine::Node* icon = slot->Find("icon")) {
            auto* image = icon->GetComponent<engine::Image>();
            UtilTools::getInstance().SetSprite(image, reward);
            UtilTools::SetAdaptIconSize(image, {80, 80});
        }
        if (engine::Node* text = slot->Find("text")) UtilTools::SetText(text->GetComponent<engine::Text>(), reward, "");
    }
    const auto self = handle<MazePanel>();
    engine::Tweens::Scale(Reward, 1, 0.3f).SetEase(engine::Ease::OutBack);
    // The 3.3 seconds include the 0.3 seconds of growth, so the bubble stands at full size for
    // about three.
    rewardHide_ = engine::Tweens::Sequence().AppendInterval(3.3f).AppendCallback([self] {
        MazePanel* panel = self.get();
        if (!panel || !panel->Reward) return;
        engine::Tweens::Scale(panel->Reward, 0, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
            if (MazePanel* p = self.get()) p->HideReward();
        });
    });
}

void MazePanel::HideReward() {
    rewardHide_.Kill();
    if (!Reward) return;
    engine::Tweens::Kill(Reward);
    Reward->SetActive(false);
}

}  // namespace game
