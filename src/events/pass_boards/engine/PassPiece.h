#pragma once

#include "board/engine/BoardPiece.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Math.h"
#include "events/pass_boards/engine/PassPieceEffects.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
}

namespace game {

class PassBoardPanel;
struct PassBoardRow;

// One piece of a pass event board: draws its record, takes the pointer (a first tap selects,
// a second acts, a drag drops through the board), upgrades on a merge, produces in turn, pays
// currency, takes demanded items and opens as a box. The board owns the cell -> piece map; what
// every board's piece shares is the engine's BoardPiece.
class PassPiece : public BoardPiece {
public:
    using Effect = PassPieceEffects::Kind;

    PassPiece() = default;
    PassPiece(const PassPiece& other);

    engine::Node* DisableIcon = nullptr;
    engine::Image* BoxedIcon = nullptr;
    engine::Node* Progress = nullptr;
    engine::Image* ProgressIcon = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* PrefabParent = nullptr;

    PassBoardPanel* Script = nullptr;

    static const PartTable<PassPiece>& Parts();

    void CreateInit(int index) override;
    void Init(const PieceData& info, const MergeItemInfoExcelItem& item, PassBoardPanel& script);
    // A first tap selects, a second acts, a drag drops through the board.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    int Chain() const { return MergeInfo ? MergeInfo->MergeType : 0; }

    bool IsMerge(int itemId) const;
    bool IsMove() const;
    bool IsInput(int itemId) const;
    bool IsOperate() const;
    bool IsOutput() const { return Data.Count > 0; }
    // The outputs waiting for a free cell.
    std::vector<int>& Pending();
    bool ProducerReady() const;
    bool DefaultProducerReady() const;

    void MergeBegin();
    void InputBegin(int itemId);
    void BoxUnlock();
    // Opens a Disable or Boxed piece straight into Normal, with `fresh` as its new record.
    void CompleteLock(const PieceData* fresh = nullptr);
    void CheckMergeTool();
    void Click();
    void ToolOutput();
    void CollectCoin();

    void OutputAnimation(engine::Vec3 start, bool fixedTimes = false);
    // Also tells the panel, when the piece has just come in.
    void GenerateFinish() override;
    void ItemUpdate();
    void ReduceEffect();
    void AmplifyEffect();
    void Destroy() override;
    void ProgressAnimation();
    void SetPieceDataStatus(PieceState state);
    bool HasEffect(Effect kind) const { return effects_.Has(kind); }
    void SetEffect(Effect kind, bool on) { on ? ShowEffect(kind) : RemoveEffect(kind); }
    void CheckOutputEffect();

private:
    const PassBoardRow& Settings() const;
    void Bind();
    void SetIcon();
    void SetMaskIcon();
    void CheckResMaxLevelEffect();
    void MergeHigher();
    void BubbleBreak(int itemId);
    void CheckMergeCoin();
    void BonusToChest(int itemId, int k);
    void PairGuide();
    void ScaleAnimation();
    void OutputArticle();
    void OutputAnimationFinish();
    void ShowEffect(Effect kind);
    void RemoveEffect(Effect kind);
    engine::Vec3 CellCentre() const override;
    void MoveEnded() override;
    void FlightMidway() override;
    void FlightLanded() override { OutputAnimationFinish(); }
    void ShowCandidate(int cell, bool on) override;
    void LeaveBoard();

    PassPieceEffects effects_;
    int slot_ = -1;  // pool slot of a piece made ahead; later ones get fresh tween ids
};

}  // namespace game
