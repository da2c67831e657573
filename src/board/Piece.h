#pragma once

#include <array>
#include <vector>

#include "board/PieceEffects.h"
#include "board/engine/BoardPiece.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
}

namespace game {

class CheckerboardPanel;

// One item on the main board: draws its record, takes the pointer, levels up on a merge and,
// for an automatic producer, fills its neighbours. The board owns the cell -> piece map; what
// every board's piece shares is the engine's BoardPiece.
class Piece : public BoardPiece {
public:
    using Effect = PieceEffect;

    Piece() = default;
    Piece(const Piece& other);

    engine::Image* BoxIcon = nullptr;
    engine::Node* Cloud = nullptr;
    engine::Node* Red = nullptr;
    engine::Node* Green = nullptr;
    engine::Node* Blue = nullptr;
    engine::Node* Clock = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Bat = nullptr;
    engine::Node* AliceEnergy = nullptr;
    engine::Image* ClockIcon = nullptr;
    engine::Node* Bubble = nullptr;
    engine::Node* prefabParent = nullptr;

    int ClickTime = 0;

    // The parts bound from the piece prefab.
    static const PartTable<Piece>& Parts();

    void CreateInit(int count) override;
    void SetBoard(CheckerboardPanel* board) { board_ = board; }
    CheckerboardPanel* board() const { return board_; }
    void Init(const PieceData& info, const MergeItemInfoExcelItem& item);
    void Destroy() override;
    void SetPieceDataStatus(PieceState type);
    // A timer of `value` seconds from now, or none with -1.
    void SetPieceDataTime(int value);
    bool IsOperate() const { return IsGenerate || IsDestroy; }
    bool IsMove() const { return Data.Status != PieceState::Disable && Data.Status != PieceState::Boxed; }
    // Becomes a fresh copy of `row` in the same cell (a popped bubble, a chosen pick).
    void ChangeItem(const MergeItemInfoExcelItem& row);
    // Stops the bubble bob and any move, leaving the piece at its cell.
    void StopAnimation();
    // The event energy it would pay is gone with its event.
    void HideActivityEnergy();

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
    void Revert(bool state);
    void AutoAnimation(float ix, float iy);
    void RevretAnimation();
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
    void TimerStep(int time);
    void RemoveAllEffects();
    engine::Vec3 CellCentre() const override;
    void MoveEnded() override;
    void FlightMidway() override;
    void FlightLanded() override;
    void ShowCandidate(int cell, bool on) override;

    CheckerboardPanel* board_ = nullptr;
    PieceEffects effects_;
};

}  // namespace game
