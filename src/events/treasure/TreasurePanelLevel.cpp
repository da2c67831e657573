/*
 * Moves the board from a finished level to the next one, or to the end of the event after the
 * last. PlayTopAnimation advances and saves the record before the wall's animation starts, so
 * closing the game midway does not lose the level. The old wall then calls back: AnimationComplete
 * puts the new wall in its place, BottomHideAnimation shrinks the board, and BottomShowAnimation
 * fills it again and shows it. A status of 1 leads to another board and 0 to GameOver.
 */
#include "events/treasure/TreasurePanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/TreasureData.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureWall.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr engine::Color kOpenTint{1, 1, 1, 1};

std::string SlotPath(int k) { return "bg/bottom/reward" + std::to_string(k); }

}  // namespace

void TreasurePanel::PlayTopAnimation() {
    NodeLookup::Show(Mask, true);
    Tweens::Kill(node());
    TreasureWall* wall = Wall.get();
    TreasureData& data = Record();
    // Read before Level moves on: finishing level 2, counted from 0, sends the box to the icon of
    // reward3, because slots count from 1.
    const Node* slotIcon = node()->Find(SlotPath(data.Level + 1) + "/icon");
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    if (wall) {
        wall->SetBoxPosition(slotIcon ? slotIcon->position() : wall->node()->position());
        wall->SetCall([self] {
            if (TreasurePanel* panel = self.get()) panel->RewardInit();
        });
    }
    // The broken cells and the gem placement belong to the old grid, so they are cleared together
    // with the step up, before the new row is loaded and new places are drawn.
    data.Level += 1;
    data.KnockedList.clear();
    data.PutList.clear();
    if (data.Level < TreasureRules::kLevels) {
        DataInit();
        RandomPut();
        DisappearListInit();
        CreateNewWall();
    } else {
        // There is no next row after the last level, so no wall is prepared and Data keeps the old
        // one. The old wall's callback goes to BottomHideAnimation with 0, which ends in GameOver.
        NodeLookup::Show(SixWall, true);
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        if (wall)
            wall->SetFunc([self] {
                if (TreasurePanel* panel = self.get()) panel->BottomHideAnimation(0);
            });
    }
    PlayerDataManager::Save();
    TreasureEvent::RefreshCardCount();
    // Last: without its clip the wall flies the box at once, and the calls above must be set.
    if (wall) wall->PlayCompleteAnimation();
    else BottomHideAnimation(data.Level < TreasureRules::kLevels ? 1 : 0);
}

// Prepares the next wall at half size and under its mask while the old one is still animating. It
// starts with an empty list, as nothing has been found on it, and AnimationComplete takes it over
// when the old wall calls back.
void TreasurePanel::CreateNewWall() {
    if (!WallTemporary) return;
    const int level = std::min(TreasureRules::kLevels - 1, Record().Level);
    Node* made = engine::Resources::Instantiate("prefab/TreasureWall" + std::to_string(level), WallTemporary);
    auto* next = made ? made->GetComponent<TreasureWall>() : nullptr;
    if (!next) return;
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({0.5f, 0.5f, 0.5f});
    made->SetLocalEulerAngles({0, 0, 0});
    next->Init({});
    NodeLookup::Show(next->Mask, true);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    const engine::NodeHandle picture = made->handle();
    if (TreasureWall* wall = Wall.get())
        wall->SetFunc([self, picture] {
            if (TreasurePanel* panel = self.get()) panel->AnimationComplete(picture);
        });
}

void TreasurePanel::AnimationComplete(engine::NodeHandle picture) {
    Node* made = picture.get();
    // If the new wall is gone, the board still moves on, just without a new picture.
    if (!made) return BottomHideAnimation(1);
    if (auto* wall = made->GetComponent<TreasureWall>(); wall && wall->Mask)
        if (auto* cover = wall->Mask->GetComponent<engine::Image>())
            Tweens::Fade(cover, 0.0f, 0.6f).SetDelay(0.4f);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    // The cover has faded after 0.4 + 0.6 = 1 s, and the wall reaches full size at 1.4 s. Then it
    // moves under WallParent and becomes Wall, so later gems fly to the new picture.
    Tweens::Scale(made, 1.0f, 1.0f).SetDelay(0.4f).OnComplete([self, picture] {
        TreasurePanel* panel = self.get();
        Node* grown = picture.get();
        if (!panel || !grown) return;
        Tweens::Kill(grown);
        grown->SetParent(panel->WallParent, false);
        grown->SetLocalPosition({0, 0, 0});
        grown->SetLocalScale({1, 1, 1});
        grown->SetLocalEulerAngles({0, 0, 0});
        if (auto* wall = grown->GetComponent<TreasureWall>()) {
            panel->Wall = wall->handle<TreasureWall>();
            NodeLookup::Show(wall->Mask, false);
            // The fade left the cover transparent; its full colour is put back once it is hidden,
            // so the mask is opaque if shown again.
            if (auto* cover = wall->Mask ? wall->Mask->GetComponent<engine::Image>() : nullptr)
                cover->SetColor(kOpenTint);
        }
        panel->BottomHideAnimation(1);
    });
}

// The record has already moved on, so the progress bar is redrawn for the new level first. If
// either part is missing, the animation is skipped and the final step runs directly.
void TreasurePanel::BottomHideAnimation(int status) {
    ProgressInit();
    if (!Checkerboard || !CheckerboardTip) return status == 0 ? GameOver() : BottomShowAnimation();
    Tweens::Kill(CheckerboardTip);
    Tweens::Kill(Checkerboard);
    Checkerboard->SetLocalScale({1, 1, 1});
    CheckerboardTip->SetLocalScale({1, 1, 1});
    const Vec3 p = CheckerboardTip->localPosition();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    // With status 1 the new board begins to appear after 0.2 + 0.3 + 0.4 + 0.4 = 1.3 s. The tip is
    // scaled to zero instead of being switched off, and BottomShowAnimation scales it back.
    Tweens::Sequence()
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMove(CheckerboardTip, p - Vec3{0, 80, 0}, 0.3f).SetEase(engine::Ease::InBack))
        .AppendCallback([self] {
            if (TreasurePanel* panel = self.get()) panel->CheckerboardTip->SetLocalScale({0, 0, 0});
        })
        .Append(Tweens::Scale(Checkerboard, 0.0f, 0.4f).SetEase(engine::Ease::InBack))
        .AppendCallback([self, status] {
            TreasurePanel* panel = self.get();
            if (!panel) return;
            if (status == 0) return panel->GameOver();
            ExtendTools::SetTimeOut(panel, [self] {
                if (TreasurePanel* p = self.get()) p->BottomShowAnimation();
            }, 0.4f);
        })
        .SetTarget(node());
}

void TreasurePanel::BottomShowAnimation() {
    // Gems and ice are laid out while the board is normally shrunk to nothing, so the player does
    // not see the tiles change. This also switches the tiles' buttons back on.
    LoadGem();
    LoadIce();
    NodeLookup::Show(Mask, false);
    completing_ = false;
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    const auto done = [self] {
        TreasurePanel* panel = self.get();
        if (CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr) mgr->HideTopMask();
    };
    if (!Checkerboard || !CheckerboardTip) return done();
    Tweens::Kill(CheckerboardTip);
    Tweens::Kill(Checkerboard);
    // Puts the tip at its resting place for the new picture before q is read. The hide step left
    // it 80 lower, and taking q from there would sink it further with each level.
    PositionInit();
    const Vec3 q = CheckerboardTip->localPosition();
    Checkerboard->SetLocalScale({0, 0, 0});
    CheckerboardTip->SetLocalScale({0, 0, 0});
    CheckerboardTip->SetLocalPosition(q - Vec3{0, 80, 0});
    Tweens::Sequence()
        .Append(Tweens::Scale(Checkerboard, 1.0f, 0.4f).SetEase(engine::Ease::OutBack))
        .AppendCallback([self] {
            if (TreasurePanel* panel = self.get()) panel->CheckerboardTip->SetLocalScale({1, 1, 1});
        })
        .Append(Tweens::LocalMove(CheckerboardTip, q, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendCallback(done)
        .SetTarget(node());
    TreasureEvent::RefreshCardTime();
}

}  // namespace game
