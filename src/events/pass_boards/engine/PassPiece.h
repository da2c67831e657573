#pragma once

#include "core/BasePool.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"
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
// currency, takes demanded items and opens as a box. The board owns the cell -> piece map.
class PassPiece : public BasePool, public engine::PointerHandler {
public:
    using Effect = PassPieceEffects::Kind;

    PassPiece();
    PassPiece(const PassPiece& other);
    PassPiece& operator=(const PassPiece&) = delete;

    engine::Image* Icon = nullptr;
    engine::Node* DisableIcon = nullptr;
    engine::Image* BoxedIcon = nullptr;
    engine::Node* Crown = nullptr;
    engine::Node* Progress = nullptr;
    engine::Image* ProgressIcon = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* Raycast = nullptr;
    engine::Node* PrefabParent = nullptr;

    PieceData Data;
    PassBoardPanel* Script = nullptr;
    int AnimationId = 0;
    int AnimationIconId = 0;
    engine::Vec3 Iscale{1, 1, 1};
    bool IsDrag = false;
    bool IsGenerate = false;
    bool IsDestroy = false;
    bool IsUpdate = false;
    bool IsClick = false;
    engine::Vec3 TargetPosition{};
    int DragMergeIndex = -1;
    const MergeItemInfoExcelItem* MergeInfo = nullptr;

    static const PartTable<PassPiece>& Parts();

    void CreateInit(int index) override;
    void Init(const PieceData& info, const MergeItemInfoExcelItem& item, PassBoardPanel& script);
    PieceFunctionType Category() const;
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
    void InputAnimation();
    void BoxUnlock();
    // Opens a Disable or Boxed piece straight into Normal, with `fresh` as its new record.
    void CompleteLock(const PieceData* fresh = nullptr);
    void CheckMergeTool();
    void Click();
    void ToolOutput();
    void CollectCoin();

    void ReturnPositionAniamtion();
    void PieceMoveFinishChangeIndexAnimation();
    void PieceMoveFinishChangeIndex(int index);
    void OutputAnimation(engine::Vec3 start, bool fixedTimes = false);
    void GenerateFinish();
    void ItemUpdate();
    void ReduceEffect();
    void AmplifyEffect();
    void Destroy();
    void ProgressAnimation();
    void SetRaycastEnabled(bool on);
    void SetPieceDataStatus(PieceState state);
    bool HasEffect(Effect kind) const { return effects_.Has(kind); }
    void SetEffect(Effect kind, bool on) { on ? ShowEffect(kind) : RemoveEffect(kind); }
    void CheckOutputEffect();

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    const PassBoardRow& Settings() const;
    void Bind();
    void SetIcon();
    void CrownInit();
    void SetMaskIcon();
    void CheckResMaxLevelEffect();
    void MergeHigher();
    void BubbleBreak(int itemId);
    void CheckMergeCoin();
    void BonusToChest(int itemId, int k);
    void PairGuide();
    void MergeAnimation();
    void ScaleAnimation();
    void OutputArticle();
    void OutputAnimationFinish();
    void MoveFinish();
    void SetDragMergeIndex(int cell);
    void ShowEffect(Effect kind);
    void RemoveEffect(Effect kind);
    void KillTweens();
    engine::Vec3 CellCentre() const;
    void LeaveBoard();

    PassPieceEffects effects_;
    int slot_ = -1;  // pool slot of a piece made ahead; later ones keep tween ids 0
};

}  // namespace game
