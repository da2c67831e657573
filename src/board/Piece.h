#pragma once

#include <array>
#include <vector>

#include "board/PieceEffects.h"
#include "core/BasePool.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
}

namespace game {

class CheckerboardPanel;

// One item on the main board: draws its record, takes the pointer, levels up on a merge and,
// for an automatic producer, fills its neighbours. The board owns the cell -> piece map.
class Piece : public BasePool, public engine::PointerHandler {
public:
    using Effect = PieceEffect;

    Piece();
    Piece(const Piece& other);
    Piece& operator=(const Piece&) = delete;

    engine::Image* Icon = nullptr;
    engine::Image* BoxIcon = nullptr;
    engine::Node* Cloud = nullptr;
    engine::Image* Raycast = nullptr;
    engine::Node* Red = nullptr;
    engine::Node* Green = nullptr;
    engine::Node* Blue = nullptr;
    engine::Node* Crown = nullptr;
    engine::Node* Clock = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Bat = nullptr;
    engine::Node* AliceEnergy = nullptr;
    engine::Image* ClockIcon = nullptr;
    engine::Node* Bubble = nullptr;
    engine::Node* prefabParent = nullptr;

    PieceData Data;
    int AnimationId = 0;
    int AnimationIconId = 0;
    engine::Vec3 Iscale{1, 1, 1};
    bool IsDrag = false;
    bool IsGenerate = false;
    bool IsDestroy = false;
    bool IsUpdate = false;
    engine::Vec3 TargetPosition{};
    const MergeItemInfoExcelItem* MergeInfo = nullptr;
    int DragMergeIndex = -1;
    int ClickTime = 0;
    bool IsClick = false;

    // The parts bound from the piece prefab.
    static const PartTable<Piece>& Parts();

    void CreateInit(int count) override;
    void SetBoard(CheckerboardPanel* board) { board_ = board; }
    CheckerboardPanel* board() const { return board_; }
    void Init(const PieceData& info, const MergeItemInfoExcelItem& item);
    void SetRaycastEnabled(bool value);
    void GenerateFinish();
    void Destroy();
    void SetPieceDataStatus(PieceState type);
    // A timer of `value` seconds from now, or none with -1.
    void SetPieceDataTime(int value);
    bool IsOperate() const { return IsGenerate || IsDestroy; }
    bool IsMove() const { return Data.Status != PieceState::Disable && Data.Status != PieceState::Boxed; }
    PieceFunctionType Category() const;
    // Becomes a fresh copy of `row` in the same cell (a popped bubble, a chosen pick).
    void ChangeItem(const MergeItemInfoExcelItem& row);
    // Stops the bubble bob and any move, leaving the piece at its cell.
    void StopAnimation();

    // Merging.
    bool IsMerge(int itemId) const;
    void MergeBegin();
    void MergeHigher();
    void MergeCheckCoinAndBubble();
    void CheckFeierPassCoin();

    // Producers.
    void CheckAutoOutput();
    void AutoOutputArticle();
    int BackAutoOutputIndex() const;
    void UpdateOutputCount(int time);

    // Per frame, with the game second and the ids that orders ask for.
    void ItemUpdate(int time, const std::vector<int>& list);

    // Animations.
    void OutputAnimation(engine::Vec3 p1);
    void PieceMoveFinishChangeIndex(int index);
    void ReturnPositionAniamtion();
    void Revert(bool state);
    void AutoAnimation(float ix, float iy);
    void RevretAnimation();
    void MergeAnimation();
    void TapAnimation();
    void SetIconOpacity(bool isOpacity);

    // Effects.
    void ShowEffect(Effect slot);
    void RemoveEffect(Effect slot);
    bool HasEffect(Effect slot) const { return effects_.Has(slot); }
    void AmplifyEffect();
    void ReduceEffect();
    void RefreshPersistentEffects();

    // Pointer.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    void Bind();
    void SetIcon();
    void SetBoxIcon();
    void RefreshCrown();
    void TimerStep(int time);
    void MoveFinish();
    void BubbleBob();
    void KillTweens();
    void RemoveAllEffects();
    void MarkCandidate(int cell);
    engine::Vec3 CellCentre() const;

    CheckerboardPanel* board_ = nullptr;
    PieceEffects effects_;
};

}  // namespace game
