/*
 * Ends, shortens and starts the countdowns stored on a piece, and lets a bubble be bought.
 * Data.Time holds the second at which a countdown ends and Data.TargetTime the length that the
 * ring is measured against. UpdateStatus is the gate: it ignores pieces without a running
 * countdown and passes an expired one to BurialFinish, which pops a bubble or ends a cool-down.
 * The shortening calls change the end time and then go through UpdateStatus, so expiry takes the
 * same path however it came about.
 */
#include "board/PieceTimer.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kBubbleCoin = 100;
constexpr int kTutorialSpeedItem = 132;

bool Timed(const Piece& piece) {
    const PieceState s = piece.Data.Status;
    return (s == PieceState::Bubble || s == PieceState::Burial) && piece.Data.Time > 0;
}

void RefreshBar(const Piece& piece) {
    if (CheckerboardPanel* board = piece.board()) board->UpdateBtnInit(piece.Data.Index);
}

// The bubble turns into the coin item of row 100. Without a board or that row, the piece keeps its
// item but loses its timer and becomes Normal, so it does not expire again on the next check.
void PopBubble(Piece& piece) {
    CheckerboardPanel::PlaySound("Plop");
    piece.StopAnimation();
    const MergeItemInfoExcelItem* coin = piece.board() ? piece.board()->Row(kBubbleCoin) : nullptr;
    if (!coin) {
        engine::Log::Error("PieceTimer: no merge item row ", kBubbleCoin, "; the bubble stays an item of its own");
        piece.SetPieceDataTime(-1);
        piece.SetPieceDataStatus(PieceState::Normal);
    } else {
        piece.ChangeItem(*coin);
    }
    piece.ShowEffect(Piece::Effect::Explosion);
    RefreshBar(piece);
}

void EndBurial(Piece& piece, int time) {
    piece.SetPieceDataTime(-1);
    piece.SetPieceDataStatus(PieceState::Normal);
    // The status is already Normal when the automatic output is checked, and OutputTime is stamped
    // only after that check.
    piece.CheckAutoOutput();
    piece.Data.OutputTime = time;
    CheckerboardPanel::PlaySound("ProducerCDFinished");
    RefreshBar(piece);
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    // One-shot step of the guide: the first cool-down of item 132 to end clears the flag and
    // closes the guide panel. Later endings find the flag false and leave the panel alone.
    if (flags.firstClickSpeed && piece.Data.ItemId == kTutorialSpeedItem) {
        flags.firstClickSpeed = false;
        if (CanvasMgr* mgr = piece.board() ? piece.board()->canvasMgr() : nullptr) mgr->CloseGuidePanel();
    }
}

}  // namespace

void PieceTimer::UpdateStatus(Piece& piece, int time) {
    if (!Timed(piece)) return;
    // The comparison is strict: in the end second itself the timer still runs and the ring shows
    // full. It ends one second later.
    if (piece.Data.Time < time) {
        BurialFinish(piece, time);
        return;
    }
    if (piece.ClockIcon && piece.Data.TargetTime > 0) {
        // With an end at 1000, a length of 60 and the clock at 985, 15/60 = 0.25 is left and the
        // ring fills to 0.75. The clamp covers an end further away than TargetTime, which would
        // give a negative fill.
        const float left = static_cast<float>(piece.Data.Time - time) / static_cast<float>(piece.Data.TargetTime);
        piece.ClockIcon->SetFillAmount(std::min(1.0f, std::max(0.0f, 1 - left)));
    }
}

void PieceTimer::BurialFinish(Piece& piece, int time) {
    if (piece.Data.Status == PieceState::Bubble) PopBubble(piece);
    else EndBurial(piece, time);
}

void PieceTimer::BurialReduceTime(Piece& piece, int seconds) {
    if (!Timed(piece)) return;
    piece.Data.Time -= seconds;
    // Checked at once, so a cut past the present ends the timer within this call: an end at 1000
    // cut by 120 becomes 880, which is over when the clock reads 900.
    UpdateStatus(piece, CheckerboardPanel::Now());
}

void PieceTimer::UnlimitedInit(Piece& piece) {
    piece.RefreshPersistentEffects();
    if (piece.Data.Status != PieceState::Burial) return;
    piece.SetPieceDataTime(-2);
    UpdateStatus(piece, CheckerboardPanel::Now());
}

void PieceTimer::BuyBubble(Piece& piece) {
    piece.SetPieceDataTime(-1);
    const PieceFunctionType cate = piece.Category();
    // These kinds start with the stock given by the first SpawnNum entry, or 0 when the list is
    // empty; for other kinds Count stays as it was.
    if (cate == PieceFunctionType::Tool || cate == PieceFunctionType::AutoTool || cate == PieceFunctionType::Box) {
        const auto& spawn = piece.MergeInfo->SpawnNum;
        piece.Data.Count = spawn.empty() ? 0 : spawn[0];
    }
    piece.StopAnimation();
    piece.SetPieceDataStatus(PieceState::Normal);
    piece.ShowEffect(Piece::Effect::Explosion);
    RefreshBar(piece);
}

int PieceTimer::SpendDiamond(const Piece& piece) {
    if (!piece.MergeInfo) return 0;
    if (piece.Data.Status == PieceState::Bubble) return piece.MergeInfo->ShopGems;
    return piece.MergeInfo->CDGems.empty() ? 0 : piece.MergeInfo->CDGems[0];
}

// Without an item row the result is -1, which keeps it apart from a price of 0.
int PieceTimer::SellGold(const Piece& piece) { return piece.MergeInfo ? piece.MergeInfo->ShopCoin : -1; }

void PieceTimer::UnlockClick(Piece& piece) {
    CheckerboardPanel* board = piece.board();
    if (!board) return;
    const int now = CheckerboardPanel::Now();
    const engine::Vec3 at = piece.node()->localPosition();
    if (ConfigMgr::DoubleClick >= static_cast<float>(now - piece.ClickTime)) {
        // Only one chest may be opening at a time, so a double tap gets a notice while another one
        // is counting down.
        if (IsPieceUnlockStatus(*board)) {
            board->ShowCheckerboardText(at, CheckerboardPanelTextType::NoUnlock, 0);
        } else {
            CheckerboardPanel::PlaySound("KeyOpen");
            UnlockChangeBurial(piece);
        }
    } else {
        board->ShowCheckerboardText(at, CheckerboardPanelTextType::Lock, 0);
    }
    // Stored on every path, so a tap that only showed a text serves as the first tap of the next
    // pair.
    piece.ClickTime = now;
}

void PieceTimer::UnlockChangeBurial(Piece& piece) {
    // The conditional yields a temporary vector in both cases, and binding it to a const reference
    // keeps it alive to the end of the method. An empty list means no waiting: the chest goes
    // straight to Normal.
    const auto& cd = piece.MergeInfo ? piece.MergeInfo->CD : std::vector<int>{};
    if (!cd.empty()) {
        piece.SetPieceDataTime(cd[0] * 60);
        piece.SetPieceDataStatus(PieceState::Burial);
        CheckerboardPanel::PlaySound("ProducerCD");
    } else {
        piece.SetPieceDataStatus(PieceState::Normal);
    }
    if (CheckerboardPanel* board = piece.board()) {
        board->ApplicationPause();
        board->BtnInit(piece.Data.Index);
    }
}

bool PieceTimer::IsPieceUnlockStatus(const CheckerboardPanel& board) {
    for (const int cell : board.Pieces.Keys()) {
        const Piece* p = board.Pieces.Find(cell);
        // The category matters because a producer's cool-down is also Burial and must not block a
        // chest.
        if (p && p->Category() == PieceFunctionType::Box && p->Data.Status == PieceState::Burial) return true;
    }
    return false;
}

}  // namespace game
