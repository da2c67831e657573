#pragma once

#include <vector>

#include "core/BasePool.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// What every merge board's piece shares: its record and row, the drag state, the tween ids it
// owns, the return and move tweens, the arrival flight, the icon's pop and bounce and the
// bubble's bob. Each board's piece derives from it and keeps its own rules; the moments a
// board reacts to are the virtual hooks below.
class BoardPiece : public BasePool, public engine::PointerHandler {
public:
    BoardPiece();
    // A copy belongs to another tree: it owns no tween ids and carries no record.
    BoardPiece(const BoardPiece& other);
    BoardPiece& operator=(const BoardPiece&) = delete;
    ~BoardPiece() override;

    engine::Image* Icon = nullptr;
    engine::Image* Raycast = nullptr;
    engine::Node* Crown = nullptr;

    PieceData Data;
    int AnimationId = 0;
    int AnimationIconId = 0;
    engine::Vec3 Iscale{1, 1, 1};
    bool IsDrag = false;
    bool IsGenerate = false;
    bool IsDestroy = false;
    bool IsUpdate = false;
    bool IsClick = false;
    engine::Vec3 TargetPosition{};
    const MergeItemInfoExcelItem* MergeInfo = nullptr;
    int DragMergeIndex = -1;

    PieceFunctionType Category() const;
    int Cell() const { return Data.Index; }
    bool AtTopLevel() const { return MergeInfo && MergeInfo->Level >= MergeInfo->MaxLevel; }
    void SetRaycastEnabled(bool on);
    // Where the piece's cell is in the piece layer.
    virtual engine::Vec3 CellCentre() const = 0;
    // Leaves the board: back to the pool it came from.
    virtual void Destroy() = 0;

    // The pool's slot-th piece moves under `moveBase + slot` and `iconBase + slot`; a piece made
    // past its pool, or whose slot ids another piece holds, gets ids no other piece has.
    void UseTweenIds(int moveBase, int iconBase, int slot);
    // Fresh ids unless the piece owns some already.
    void EnsureTweenIds();

    // Every tween of the piece: its two ids, its node's and its icon's.
    void KillAllTweens();
    void KillMoveTweens();
    void KillIconTweens();

    // Arrived: the piece takes the pointer from now on.
    virtual void GenerateFinish();

    // Back to its cell at the speed of a return, or in the fixed time of a change of cell (to
    // `index` first, with the index taken).
    void ReturnPositionAniamtion();
    void PieceMoveFinishChangeIndexAnimation();
    void PieceMoveFinishChangeIndex(int index);
    // Shrinks to nothing and leaves (fed into another piece).
    void InputAnimation();
    // The icon pops up from nothing, or bounces when tapped.
    void MergeAnimation();
    void TapAnimation() { IconBounce(); }

protected:
    // A piece taken from the pool for a new record starts still and unheld.
    void ResetDragState();
    // Shows the row's sprite fitted into `fit` x `fit` at most.
    void FitIcon(float fit);
    // The crown marks the top of a chain of more than one level.
    void CrownInit();
    // Still and shrunk to nothing, its icon at rest, ready for the pool.
    void PutAway();

    // Comes out of `from` on an arc to just short of its cell and settles there; the flight
    // takes `flight` seconds, or a time by its length when 0.
    void FlyIn(engine::Vec3 from, float flight, float settle);
    void BubbleBob();
    void IconBounce(const std::vector<float>& factors = TapBounce());
    // The icon's scale steps when tapped.
    static const std::vector<float>& TapBounce();
    // Pointer down: stops the move and stands the piece on its cell.
    void Grab();
    // Per frame while dragged: eases towards the pointer.
    void FollowDrag();
    // The drop candidate under a drag: the board marks it and un-marks the one before.
    void MarkCandidate(int cell);

    virtual void MoveEnded() {}
    virtual void FlightMidway() {}
    virtual void FlightLanded() {}
    virtual void ShowCandidate(int /*cell*/, bool /*on*/) {}

private:
    void MoveTween(float seconds);
    void EndMove();
};

}  // namespace game
