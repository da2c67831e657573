/*
 * Plays the door's opening and the change of round as a chain of tweens, each step starting the
 * next from its callback. Upgrade, UpgradeOneAnimation and UpgradeTwoAnimation lead to the open
 * door; EventUpgrade then puts the next round into the record, animates the old pieces away and
 * leaves Refresh to rebuild the board from that record. Between those last two, updatePieceData_
 * is false, because the record and the visible board belong to different rounds. Delayed callbacks
 * hold handles and look the panel or node up again, since either may be gone by the time they run.
 */
#include "events/pass_boards/dinosaur/DinosaurPanel.h"

#include <algorithm>
#include <cmath>

#include "core/CommodityItem.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

constexpr float kUpgradeDelay = 1.2f;
constexpr float kVortexTime = 2;
// Distance in PieceParent's units over time. A piece waits as long as it then travels, so one that
// starts 500 units out needs 1 + 1 = 2, which is exactly kVortexTime.
constexpr float kVortexSpeed = 500;
constexpr int kDoorOpenedRow = 18;

}  // namespace

// --- the door

void DinosaurPanel::CheckUpgrade() {
    // This stays true after the key level is reached, so the IsOpen test below is what keeps the
    // opening from starting again.
    if (!DinosaurRules::DoorDue(Dino())) return;
    const PassPiece* door = FirstDoor();
    if (door && !IsOpen(*door)) Upgrade();
}

void DinosaurPanel::Upgrade() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const PassBoardMap& pieces = Board().Pieces();
    // The mark goes on the door before the animation, and ApplicationPause copies it into the
    // record at once, so the open state does not depend on the delay running to its end.
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell); piece && IsDoor(*piece)) piece->Data.Additional = AdditionalType::Upgrade;
    Board().ApplicationPause();
    const int shown = DinosaurRules::Round(Dino().Round).shownItem;
    const auto self = handle<DinosaurPanel>();
    // An earlier delay is dropped first, so two openings cannot both reach the item panel.
    upgradeDelay_.Kill();
    upgradeDelay_ = engine::Tweens::Sequence().AppendInterval(kUpgradeDelay).AppendCallback([self, shown] {
        DinosaurPanel* panel = self.get();
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (!panel || !m || !panel->node()->activeInHierarchy()) return;
        m->ShowGetPiecePanel({CommodityItem{CommodityType::Piece, shown, 1}}, [self] {
            if (DinosaurPanel* p = self.get()) p->UpgradeOneAnimation();
        }, kDoorOpenedRow);
        // Ends the mask raised by Upgrade while the item panel is up; UpgradeOneAnimation raises
        // it again for the key's flight.
        m->HideTopMask();
    });
}

void DinosaurPanel::UpgradeOneAnimation() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    SetKeyStatus();
    const PassPiece* door = FirstDoor();
    engine::Node* img = Key ? Key->Find("img2") : nullptr;
    const auto* picture = img ? img->GetComponent<engine::Image>() : nullptr;
    // With no door, key picture or parent there is nothing to fly, so the second step runs
    // directly; it also takes care of lowering the mask raised above.
    if (!door || !picture || !PrefabParent) return UpgradeTwoAnimation();
    const auto self = handle<DinosaurPanel>();
    PassBoardFlights::Burst(*this, InPanel(img), InPanel(door->node()), 1, 0.25f, picture->sprite(), [self] {
        if (DinosaurPanel* panel = self.get()) panel->UpgradeTwoAnimation();
    });
}

void DinosaurPanel::UpgradeTwoAnimation() {
    CanvasMgr* mgr = canvasMgr();
    PassPiece* door = FirstDoor();
    if (!door) {
        if (mgr) mgr->HideTopMask();
        return;
    }
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (flags.dinosaur3) {
        // Cleared before the guide is shown, so guide row 244 appears for the first opened door
        // only.
        flags.dinosaur3 = false;
        const float parentY = PieceParent ? PieceParent->localPosition().y : 0;
        const engine::Vec3 at = InPanel(door->node());
        const engine::NodeHandle target = door->node()->handle();
        ShowGuideRow(244, [door, parentY, at, target](GuideItemConfigs& row) {
            row.TalkPosition = {0, door->node()->localPosition().y + parentY + 350, 0};
            row.UpTransfrom = target;
            row.FingerPosition = at - engine::Vec3{0, 30, 0};
        });
    }
    const auto self = handle<DinosaurPanel>();
    const engine::NodeHandle doorNode = door->node()->handle();
    // Common ending of the step, reached with or without an icon: it refreshes the door, brings
    // the finger back and lowers the mask. A null copy means there is no icon to return to the
    // pool.
    const auto glow = [self, doorNode](engine::Node* copy) {
        DinosaurPanel* panel = self.get();
        if (!panel) return;
        engine::Node* d = doorNode.get();
        if (auto* piece = d ? d->GetComponent<PassPiece>() : nullptr) panel->PieceRefreshed(*piece);
        panel->SetFingerStatus(true);
        if (copy) {
            // Tweens stop before the icon goes back to the pool; otherwise they would go on moving
            // it for its next user.
            engine::Tweens::Kill(copy);
            panel->GiveToPool(ConfigMgr::OrdinaryIcon, copy);
        }
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
    };
    engine::Node* img = Key ? Key->Find("img2") : nullptr;
    const auto* picture = img ? img->GetComponent<engine::Image>() : nullptr;
    engine::Node* copy = PrefabParent && picture ? TakeFromPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!copy) return glow(nullptr);
    const engine::Vec3 at = InPanel(door->node());
    PassBoardFlights::ShowIcon(*copy, *PrefabParent, at, picture->sprite(), 0.25f);
    TripleEffect(at);
    const engine::NodeHandle made = copy->handle();
    // Takes 0.5 to grow and tilt, then 4 loops of 0.2 to pulse, 1.3 in all. The even number of
    // yoyo loops ends where the pulse began, at scale 1 and 30 degrees.
    const auto flight = engine::Tweens::Sequence()
                            .Append(engine::Tweens::Scale(copy, 1, 0.5f))
                            .Join(engine::Tweens::LocalRotateZ(copy, 30, 0.5f))
                            .Append(engine::Tweens::Scale(copy, 1.2f, 0.2f).SetLoops(4, engine::LoopType::Yoyo))
                            .Join(engine::Tweens::LocalRotateZ(copy, 0, 0.2f).SetLoops(4, engine::LoopType::Yoyo));
    PassBoardFlights::EndWithIcon(flight, *copy, [glow, made] { glow(made.get()); }, [glow] { glow(nullptr); });
}

// Changes nothing by itself: the round moves on when that panel's button calls EventUpgrade.
void DinosaurPanel::StartUpgrade() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurVortexPanel();
}

// --- the round change

std::vector<int> DinosaurPanel::Swallowed() const {
    // Only item ids are gathered, so the old pieces' counts, timers and box states do not carry
    // over to the next round.
    std::vector<int> ids;
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (const PassPiece* piece = pieces.Find(cell); piece && !IsDoor(*piece)) ids.push_back(piece->Data.ItemId);
    return ids;
}

void DinosaurPanel::EventUpgrade() {
    const GameDataMgr* tables = Tables();
    // Rounds run from 0 to kLastRound. RefreshData clamps to the last one, so going on from round
    // 3 would seed round 3 a second time.
    if (!tables || Dino().Round >= DinosaurRules::kLastRound) {
        engine::Log::Error("DinosaurPanel: no round follows round ", Dino().Round, "; the board stays");
        return;
    }
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    SetFingerStatus(false);
    const std::vector<int> swallowed = Swallowed();
    // From here until Refresh the record holds the new round while the board still holds the old
    // pieces. Writing the live pieces back in that span would replace the new list.
    updatePieceData_ = false;
    // The data change is complete and saved before any animation starts, so a vortex that is cut
    // short still leaves the player in the next round with the old items in the chest.
    DinosaurRules::RefreshData(Dino(), Configs(), *tables, swallowed);
    const auto self = handle<DinosaurPanel>();
    engine::Node* vortex = PrefabParent ? engine::Resources::Instantiate("prefab/Vortex", PrefabParent) : nullptr;
    if (vortex) {
        vortex->SetLocalPosition(PieceParent ? PieceParent->localPosition() : engine::Vec3{});
        vortex->SetLocalScale({1, 1, 1});
        vortex->SetLocalEulerAngles({});
        vortex->SetActive(true);
        const engine::NodeHandle made = vortex->handle();
        // The vortex's shrinking is also the clock for the change: its completion calls Refresh,
        // which lowers the mask. Without the prefab, the plain interval below keeps the same
        // timing.
        engine::Tweens::Scale(vortex, 0, kVortexTime).OnComplete([self, made] {
            if (DinosaurPanel* panel = self.get()) panel->Refresh();
            if (engine::Node* v = made.get()) {
                engine::Tweens::Kill(v);
                engine::Node::Destroy(v);
            }
        });
    } else {
        engine::Tweens::Sequence().AppendInterval(kVortexTime).AppendCallback([self] {
            if (DinosaurPanel* panel = self.get()) panel->Refresh();
        });
    }
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell)) VortexAnimation(*piece);
}

// Sends a piece to the parent's origin, near pieces first. At (300, 400) the distance is 500, so t
// is 1: it waits 1, moves for 1 and is destroyed at 2. Pieces farther out are still under way when
// the vortex ends, and Refresh destroys them.
void DinosaurPanel::VortexAnimation(PassPiece& piece) {
    engine::Node* n = piece.node();
    const engine::Vec3 p = n->localPosition();
    const float t = std::sqrt(p.x * p.x + p.y * p.y) / kVortexSpeed;
    // Stops tweens filed under the piece's id as well as those on its node, so no earlier move
    // pulls against this one.
    engine::Tweens::Kill(piece.AnimationId);
    engine::Tweens::Kill(n);
    const engine::NodeHandle made = n->handle();
    engine::Tweens::Sequence()
        .AppendInterval(t)
        .Append(engine::Tweens::LocalMove(n, {}, t))
        .AppendCallback([made] {
            engine::Node* m = made.get();
            if (auto* swallowed = m ? m->GetComponent<PassPiece>() : nullptr) swallowed->Destroy();
        })
        .SetId(piece.AnimationId);
}

void DinosaurPanel::Refresh() {
    IxIyInit();
    // Pieces the vortex has not given back yet go now; the new board is laid in their place.
    const PassBoardMap& old = Board().Pieces();
    for (const int cell : old.Keys())
        if (PassPiece* piece = old.Find(cell); piece && !piece->IsDestroy) piece->Destroy();
    // The cell map takes the new round's size before CreateAllPiece fills it, and after the old
    // pieces have been told to go.
    Board().Resize();
    // The chosen cell belonged to the old grid; -1 also hides the selection frame.
    Board().SetChooseIndex(-1);
    RoundTextInit();
    // Raised before CreateAllPiece, which reads the record and ends by writing the new pieces back
    // into it.
    updatePieceData_ = true;
    Board().CreateAllPiece();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    if (!PieceParent) return DinosaurPieceAnimation();
    // The new board grows from nothing with a slight overshoot; the chest and the breaking locks
    // wait until it has its full size.
    PieceParent->SetLocalScale({0, 0, 0});
    const auto self = handle<DinosaurPanel>();
    engine::Tweens::Scale(PieceParent, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        DinosaurPanel* panel = self.get();
        if (!panel) return;
        panel->ChestInit(true);
        panel->DinosaurPieceAnimation();
        engine::Tweens::Kill(panel->PieceParent);
        panel->PieceParent->SetLocalScale({1, 1, 1});
    });
}

void DinosaurPanel::DinosaurPieceAnimation() {
    SetProgressContent();
    // Round is already the new one here, so arriving in round 1 breaks the locks of strip entries
    // 9 and 10.
    const auto& breaking = DinosaurRules::Round(Dino().Round).locksBreaking;
    const auto self = handle<DinosaurPanel>();
    bool first = true;
    for (const int entry : breaking) {
        engine::Node* lock = Items && entry < Items->childCount() ? Items->GetChild(entry)->Find("lock") : nullptr;
        if (!lock) continue;
        engine::Tweens::Kill(lock);
        std::function<void()> call;
        // The first lock found carries the rebuild of the strip, so it happens once however many
        // locks break. An entry without a lock is skipped before this and does not use up the
        // turn.
        if (first)
            call = [self] {
                if (DinosaurPanel* panel = self.get()) {
                    panel->ItemsInit();
                    panel->LocksInit();
                }
            };
        first = false;
        LockAnimation(lock, 0, std::move(call));
    }
}

void DinosaurPanel::LockAnimation(engine::Node* node, int value, std::function<void()> call) {
    if (!node) return;
    engine::Tweens::Kill(node);
    const auto self = handle<DinosaurPanel>();
    const engine::NodeHandle held = node->handle();
    const auto next = [self, held, value, call] {
        if (DinosaurPanel* panel = self.get()) panel->LockAnimation(held.get(), value + 1, call);
    };
    if (value <= 5) {
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        const float r3 = engine::Random::Range(1.0f, 3.0f);
        // One size serves both axes and each axis draws its own sign, so 0.7, 0.2 and 2 give (2,
        // -2). The size is at least 1, so no shake lands on the centre.
        const engine::Vec3 to{r1 >= 0.5f ? r3 : -r3, r2 >= 0.5f ? r3 : -r3, 0};
        engine::Tweens::LocalMove(node, to, 0.15f).OnComplete(next);
        return;
    }
    if (value == 6) {
        engine::Tweens::LocalMove(node, {}, 0.15f).OnComplete(next);
        return;
    }
    // The node is set as the sequence's target so that Tweens::Kill(node) can stop this last part
    // too.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(node, {0, 80, 0}, 0.15f))
        .Append(engine::Tweens::LocalMove(node, {0, -500, 0}, 0.25f))
        .AppendCallback([call] {
            if (call) call();
        })
        .SetTarget(node);
}

}  // namespace game
