/*
 * Plays the show for completed lines and settles what they earned. The steps run as a chain of
 * time-outs and tween callbacks: the cells flash, the banner plays, the star flies, then
 * FourAnimation pays the reached stages, saves and grows the stage bar. A completed level goes on
 * to the finish animation and UpdatePanel, which sets the panel up for the next level or shows the
 * final reward and closes. Delayed steps reach the panel through a handle, so the chain simply
 * stops if the panel is gone. The record is settled before the reward lists appear, so those steps
 * only display it.
 */
#include "events/binggo/BinggoPanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/BinggoData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoItem.h"
#include "events/binggo/BinggoLook.h"
#include "events/binggo/BinggoRules.h"
#include "events/common/EventIconFlight.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// Seconds of flashing per cell of a line: a side of 3 holds the banner back 0.6 s, a side of 5 a
// full second.
constexpr float kFlashPerCell = 0.2f;
constexpr float kBannerSeconds = 1.5f;
constexpr float kStarWait = 0.5f;
// Scales of the flying star: 3.5 when it sets off, 1.9 where the two path legs meet, 0.3 on
// arrival.
constexpr float kStarStart = 3.5f;
constexpr float kStarBack = 0.2f;
constexpr float kStarLeg = 0.4f;
constexpr float kStarMiddle = 1.9f;
constexpr float kStarEnd = 0.3f;
constexpr Vec3 kStarShown{11, -114, 0};
constexpr Vec3 kStarFrom{11, -200, 0};
constexpr Vec3 kStarTo{-225, 305, 0};
constexpr float kBarSeconds = 0.4f;
// The move outlasts the hold, so UpdatePanel runs 0.4 s before the finish art has stopped moving.
constexpr float kFinishMove = 2;
constexpr float kFinishHold = 1.6f;
Node* NodeOf(engine::SkeletonAnimation* skeleton) { return skeleton ? skeleton->node() : nullptr; }

// A time-out owned by the panel, dropped when the panel is hidden.
template <class F>
void After(BinggoPanel* panel, float delay, F step) {
    // The step gets the panel from the handle at the moment it fires, never from a pointer kept
    // across the delay.
    const engine::Handle<BinggoPanel> held = panel->handle<BinggoPanel>();
    ExtendTools::SetTimeOut(panel, [held, step] {
        if (BinggoPanel* p = held.get()) step(*p);
    }, delay);
}

}  // namespace

using namespace binggo_look;

// --- the bingo sequence

void BinggoPanel::BingoAnimation(int column, int row, const std::vector<int>& list1, const std::vector<int>& list2,
                                 const std::vector<int>& flags) {
    const int n = GridCount();
    // Flags come in the order row, column, main diagonal, anti-diagonal; a missing entry counts as
    // not set.
    const auto flag = [&flags](size_t at) { return at < flags.size() && flags[at] == 1; };
    // The second argument is the cell's place along its line, not its index on the card. Cells
    // without a node or a BinggoItem are skipped.
    const auto flash = [this](int cell, int place) {
        if (Node* at = Cell(cell))
            if (auto* item = at->GetComponent<BinggoItem>()) item->BinggoAnimation(place);
    };
    for (int k = 0; k < n; ++k) {
        // With n = 4, row 1 and column 2, the row flashes cells 4, 5, 6, 7 and the column cells 2,
        // 6, 10, 14.
        if (flag(0)) flash(row * n + k, k);
        if (flag(1)) flash(column + k * n, k);
    }
    for (size_t k = 0; flag(2) && k < list1.size(); ++k) flash(list1[k], static_cast<int>(k));
    for (size_t k = 0; flag(3) && k < list2.size(); ++k) flash(list2[k], static_cast<int>(k));
    // All full lines flash together, so the wait depends on the side of the card and not on how
    // many lines were completed.
    After(this, static_cast<float>(n) * kFlashPerCell, [](BinggoPanel& p) { p.SecondBingoAnimation(); });
}

void BinggoPanel::SecondBingoAnimation() {
    NodeLookup::Show(BinggoComplete, true);
    NodeLookup::Show(BinggoBlack, true);
    NodeLookup::Show(NodeOf(BinggoAnimation), true);
    Play(BinggoAnimation, "stand");
    After(this, kBannerSeconds, [](BinggoPanel& p) { p.ThreeBingoAnimation(); });
}

void BinggoPanel::ThreeBingoAnimation() {
    Play(BinggoAnimation, "stand2");
    NodeLookup::Show(BinggoBlack, false);
    // The star is only decoration: without its node the chain must still reach FourAnimation,
    // where the stages are paid.
    if (!BinggoStar) return FourAnimation();
    // A flight still running would fight the scale and position set below.
    Tweens::Kill(BinggoStar);
    BinggoStar->SetActive(true);
    BinggoStar->SetLocalScale({0, 0, 0});
    BinggoStar->SetLocalPosition(kStarShown);
    const CanvasMgr* mgr = canvasMgr();
    EventIconFlight::Legs legs =
        EventIconFlight::RandomLegs(kStarFrom, kStarTo, mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920});
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    Node* star = BinggoStar;
    // Timeline: 0.5 s wait, 0.2 s drop to the start point, then two path legs of 0.4 s, 1.5 s in
    // all. Each Join shrinks the star during the leg appended just before it.
    Tweens::Sequence()
        .AppendInterval(kStarWait)
        .AppendCallback([held] {
            BinggoPanel* p = held.get();
            if (!p || !p->BinggoStar) return;
            p->BinggoStar->SetLocalScale({kStarStart, kStarStart, kStarStart});
            NodeLookup::Show(NodeOf(p->BinggoAnimation), false);
        })
        .Append(Tweens::LocalMove(star, kStarFrom, kStarBack).SetEase(engine::Ease::Linear))
        .Append(Tweens::LocalPath(star, std::move(legs.first), kStarLeg).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(star, kStarMiddle, kStarLeg).SetEase(engine::Ease::Linear))
        .Append(Tweens::LocalPath(star, std::move(legs.second), kStarLeg).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(star, kStarEnd, kStarLeg).SetEase(engine::Ease::Linear))
        .AppendCallback([held] {
            BinggoPanel* p = held.get();
            if (!p) return;
            if (p->BinggoStar) {
                Tweens::Kill(p->BinggoStar);
                p->BinggoStar->SetActive(false);
            }
            // The banner's parent stays up until the star lands.
            NodeLookup::Show(p->BinggoComplete, false);
            ScaleAnimation(p->Star, kStarScale);
            p->FourAnimation();
        })
        .SetTarget(star);
}

// Not a plain getter: the rules record the returned stages as paid, so the caller has to grant the
// list. Without a row for the level the list is empty and nothing is recorded.
std::vector<CommodityItem> BinggoPanel::GetReward() {
    const BinggoItemConfigs* row = LevelRow();
    return row ? BinggoRules::GetReward(BinggoEvent::Data(), *row) : std::vector<CommodityItem>{};
}

bool BinggoPanel::PayStages(std::vector<CommodityItem>& list) {
    BinggoData& data = BinggoEvent::Data();
    // Read before LevelUp, which sets CompleteCount back to zero.
    const bool complete = data.CompleteCount >= StageCount();
    list = GetReward();
    // The claim, the payment and the level-up reach the store in one save.
    UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardList(list);
    if (complete) {
        BinggoRules::LevelUp(data, BinggoEvent::IsShown());
        // Level has just been raised, so equality with Rows() means the last level was finished:
        // with 3 rows, Level goes from 2 to 3 here.
        if (data.Level == BinggoEvent::Configs().Rows()) tools.GetRewardList(BinggoEvent::Configs().Reward);
    }
    PlayerDataManager::Save();
    return complete;
}

void BinggoPanel::FourAnimation() {
    UpdateStarProgress();
    const int s = StageCount();
    // Taken before PayStages: a level-up there clears CompleteCount, and the bar would shrink to
    // nothing instead of filling. The cap keeps extra lines from pushing the bar past its end.
    const int reached = std::min(s, BinggoEvent::Data().CompleteCount);
    std::vector<CommodityItem> list;
    const bool complete = PayStages(list);
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    // Runs after the bar tween, so it holds its own copies of the list and the flag. The goods are
    // already granted and saved by then; a panel closed meanwhile loses only the display.
    const auto shown = [held, list, complete] {
        BinggoPanel* p = held.get();
        CanvasMgr* mgr = p ? p->canvasMgr() : nullptr;
        if (!mgr) return;
        if (complete) {
            return mgr->ShowGetPiecePanel(list, [held] {
                if (BinggoPanel* again = held.get()) again->FinishLevelAnimation();
            }, kRewardTitleRow);
        }
        mgr->HideTopMask();
        if (!list.empty()) mgr->ShowGetPiecePanel(list, nullptr, kRewardTitleRow);
    };
    // With no bar, or no stages to divide its width by, the result is shown at once.
    if (!Progress || s < 1) return shown();
    Tweens::Kill(Progress);
    // With 5 stages and 2 reached the bar grows to 450 / 5 * 2 = 180 wide.
    Tweens::SizeDelta(Progress, {kTrackWidth / static_cast<float>(s) * static_cast<float>(reached), kTrackHeight}, kBarSeconds)
        .OnComplete(shown);
}

// --- the level change

void BinggoPanel::FinishLevelAnimation() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    if (Node* finish = NodeOf(FinishAnimation)) {
        finish->SetActive(true);
        Play(FinishAnimation, "stand");
        // This callback touches only the finish node, so it holds that node's handle instead of
        // the panel's.
        const engine::NodeHandle held = finish->handle();
        Tweens::LocalMove(finish, {0, 0, 0}, kFinishMove).OnComplete([held] {
            if (Node* n = held.get()) {
                Tweens::Kill(n);
                n->SetActive(false);
            }
        });
    }
    After(this, kFinishHold, [](BinggoPanel& p) { p.UpdatePanel(); });
}

void BinggoPanel::UpdatePanel() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    // Level was already raised by PayStages, so Init builds the panel from the new card.
    if (BinggoEvent::Data().Level < BinggoEvent::Configs().Rows()) return Init({});
    if (!mgr) return;
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    // Shows the final reward that PayStages has granted; the panel closes from that list's
    // callback.
    mgr->ShowGetPiecePanel(BinggoEvent::Configs().Reward, [held] {
        if (BinggoPanel* p = held.get()) p->OnClickedCloseBtn();
    }, kRewardTitleRow);
}

}  // namespace game
