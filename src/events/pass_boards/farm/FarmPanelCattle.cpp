/*
 * Runs the cattle pen from one number, the record's CattleOutputCount: feeding the pen raises it,
 * and a tap on the pen's button spends one and puts a piece on the board. The pen's clip follows
 * that number, looping stand3 while outputs remain and stand1 with a pulsing tip at zero. One-shot
 * clips keep their follow-up in CattleAnimationCall, and IsOutput turns away further taps while an
 * output is under way. Delayed steps hold handles and check them first, since the panel or piece
 * may be gone by then.
 */
#include "events/pass_boards/farm/FarmPanel.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

const engine::Vec3 kPenToast{-204, -575, 0};
const engine::Vec3 kPenTarget{-200, -530, 0};
const engine::Vec3 kPenExit{-175, -634, 0};

}  // namespace

// --- the cattle pen

void FarmPanel::CattleInit() {
    CattleTipAnimation(false);
    IsOutput = false;
    // Emptying the slot cancels a one-shot still under way: its completion finds no call and
    // returns.
    CattleAnimationCall = nullptr;
    if (Cattle) Cattle->SetTimeScale(1);
    if (Farm().CattleOutputCount > 0) {
        CattleLoop("stand3");
    } else {
        CattleLoop("stand1");
        CattleTipAnimation(true);
    }
}

void FarmPanel::CattleLoop(const char* clip) {
    if (Cattle) Cattle->SetAnimation(0, clip, true);
}

void FarmPanel::CattleOneShot(const char* clip, std::function<void()> call) {
    CattleAnimationCall = std::move(call);
    const auto entry = Cattle ? Cattle->SetAnimation(0, clip, false) : nullptr;
    const auto self = handle<FarmPanel>();
    const auto done = [self] {
        FarmPanel* panel = self.get();
        if (!panel || !panel->CattleAnimationCall) return;
        // The call is moved out and the slot cleared before it runs, because the call may start
        // another one-shot, as ReduceCattleCount does, and clearing afterwards would wipe that new
        // follow-up.
        const auto call = std::move(panel->CattleAnimationCall);
        panel->CattleAnimationCall = nullptr;
        call();
    };
    if (entry) entry->complete = [done](engine::TrackEntry&) { done(); };
    else done();  // no pen in the asset: its steps still follow one another
}

std::string FarmPanel::CattleClip() const {
    const auto entry = Cattle ? Cattle->GetCurrent(0) : nullptr;
    return entry ? entry->animationName : std::string();
}

void FarmPanel::CattleTipAnimation(bool run) {
    // Both the loop and any tween on the tip stop before the scale is zeroed, or a running one
    // would scale it up again. One cycle lasts 3 + 0.3 + 2 + 0.3 = 5.6 seconds.
    tipLoop_.Kill();
    if (!CattleTip) return;
    engine::Tweens::Kill(CattleTip);
    CattleTip->SetLocalScale({0, 0, 0});
    if (!run) return;
    tipLoop_ = engine::Tweens::Sequence()
                   .AppendInterval(3)
                   .Append(engine::Tweens::Scale(CattleTip, 1, 0.3f))
                   .AppendInterval(2)
                   .Append(engine::Tweens::Scale(CattleTip, 0, 0.3f))
                   .SetLoops(-1);
}

void FarmPanel::CattlePieceAnimation(PassPiece& piece) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->CloseGuidePanel();
        mgr->ShowTopMask();
    }
    // Counted before the flight, as the fed piece leaves the board now and the landing step is
    // skipped if the panel closes. Feeding a pen that holds 1 gives 5.
    Farm().CattleOutputCount += FarmRules::kPenOutputs;
    // The piece is destroyed inside this call, so only the returned start and sprite may be used
    // from here on.
    const auto [from, sprite] = LeaveForFlight(piece);
    const auto self = handle<FarmPanel>();
    const auto landed = [self] {
        FarmPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->GuideFourInit();
        panel->CattleTipAnimation(false);
        panel->CattleOneShot("stand4-jianmao", [self] {
            if (FarmPanel* p = self.get()) p->CattleLoop("stand3");
        });
    };
    // With nowhere to fly, the landing step runs at once; it is what hides the top mask again.
    if (!PrefabParent) return landed();
    PassBoardFlights::Burst(*this, from, kPenTarget, 1, 1, sprite, landed);
}

void FarmPanel::PenToast(int row) { ShowText(kPenToast, LanguageText(row)); }

void FarmPanel::OnClickedCattleBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    PlaySound("ButtonClick");
    FarmData& farm = Farm();
    if (!Board().IsCreatePiece()) return PenToast(settings().BoardFullRow);
    if (IsOutput) return PenToast(3088);
    if (farm.CattleOutputCount <= 0) return PenToast(3087);
    // The flag and the count change before the one-shot starts, because without a pen skeleton its
    // follow-up runs immediately and reads both. From a count of 1, ReduceCattleCount sees 0 and
    // plays the emptying clip.
    IsOutput = true;
    --farm.CattleOutputCount;
    const auto self = handle<FarmPanel>();
    CattleOneShot("stand4-jianmao", [self] {
        if (FarmPanel* panel = self.get()) panel->ReduceCattleCount();
    });
    Place(FarmRules::kPenOutput, kPenExit, true);
}

void FarmPanel::Place(int itemId, engine::Vec3 from, bool isCattle) {
    PieceData record;
    record.ItemId = itemId;
    FillRecord(record);
    // The start is given in the panel's space, so it goes through world space into that of
    // PieceParent.
    const engine::Vec3 start = PieceParent ? PieceParent->InverseTransformPoint(node()->TransformPoint(from)) : from;
    PassPiece* piece = Board().CreatePiece(record, FarmRules::kChestCell, true, start, false);
    if (!piece || !isCattle) return;
    // The cattle arrival: the piece waits unseen at the pen while the pen plays, then flies.
    piece->node()->SetLocalScale({0, 0, 0});
    engine::Tweens::Kill(piece->AnimationId);
    // A handle to the node, not the piece pointer, outlasts the one-second wait in which the piece
    // may be destroyed.
    const engine::NodeHandle made = piece->node()->handle();
    engine::Tweens::Sequence().AppendInterval(1).AppendCallback([made, start] {
        engine::Node* n = made.get();
        if (auto* arriving = n ? n->GetComponent<PassPiece>() : nullptr) arriving->OutputAnimation(start);
    });
}

void FarmPanel::ReduceCattleCount() {
    IsOutput = false;
    if (Farm().CattleOutputCount > 0) return CattleLoop("stand3");
    const auto self = handle<FarmPanel>();
    CattleOneShot("stand5-qumao", [self] {
        FarmPanel* panel = self.get();
        if (!panel) return;
        panel->CattleLoop("stand1");
        panel->CattleTipAnimation(true);
    });
}

std::pair<engine::Vec3, std::string> FarmPanel::LeaveForFlight(PassPiece& piece) {
    // Position and icon are read first, while the piece still exists.
    const engine::Vec3 from = CellInPanel(piece.Data.Index);
    std::string sprite = piece.MergeInfo ? piece.MergeInfo->Icon : std::string();
    Board().DeleteIndex(piece.Data.Index);
    Board().SetChooseIndex(-1);
    piece.Destroy();
    return {from, std::move(sprite)};
}

}  // namespace game
