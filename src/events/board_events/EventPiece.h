#pragma once

#include <array>
#include <vector>

#include "board/engine/BoardPiece.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "events/board_events/EventPieceEffects.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
}

namespace game {

class EventBoardPanel;
struct BoardEventRow;

// One item on an event board (AlicePiece, WizardPiece, EasterPiece): shows its record, takes
// the pointer, merges, opens boxes and chests, runs its timer. What producers put out is
// `EventProducer`; the board owns the cell -> piece map; what every board's piece shares is
// the engine's BoardPiece.
class EventPiece : public BoardPiece {
public:
    explicit EventPiece(const BoardEventRow& owner);
    EventPiece(const EventPiece& other);

    engine::Image* BoxIcon = nullptr;
    engine::Node* Cloud = nullptr;
    engine::Node* Red = nullptr;
    engine::Node* Green = nullptr;
    engine::Node* Blue = nullptr;
    engine::Node* Yellow = nullptr;
    engine::Node* Clock = nullptr;
    engine::Node* Tip = nullptr;
    engine::Image* ClockIcon = nullptr;
    engine::Node* Bubble = nullptr;
    engine::Node* PrefabParent = nullptr;

    int ClickTime = 0;

    static const PartTable<EventPiece>& Parts();

    // Tween ids of the index-th pooled piece of the event's pool.
    void CreateInit(int index) override;
    void Init(const PieceData& record, const MergeItemInfoExcelItem& row, EventBoardPanel& panel);
    EventBoardPanel* panel() const { return panel_; }
    const BoardEventRow& spec() const;
    void Destroy() override;

    // The record and what shows it.
    void SetPieceData(const PieceData& record);
    void SetPieceDataStatus(PieceState state);
    void SetPieceDataItemId(int itemId);
    // A timer of `value` seconds from now, or none with -1.
    void SetPieceDataTime(int value);
    void SetRow(const MergeItemInfoExcelItem& row);
    void RefreshView();

    // Frame work.
    void ItemUpdate(int time, const std::vector<int>& list);
    void UpdateStatus(int now);

    // Merging and boxes.
    bool IsMerge(int itemId) const;
    void MergeBegin();
    void BoxUnlock();
    void CompleteLock();

    // Taps.
    void Tap();
    void UnlockChangeBurial();

    // Timers and their purchases.
    void BurialFinish(int now);
    void BubbleBreak();
    void BuyBubble();
    void BurialReduceTime(int seconds);
    void AccelerateEffect(float delay);
    int SpendDiamond() const;

    // Animations.
    void OutputAnimation(engine::Vec3 p1);

    // Effects.
    void ShowEffect(EventPieceEffect kind) { effects_.Show(*this, kind); }
    void RemoveEffect(EventPieceEffect kind) { effects_.Remove(kind); }
    bool HasEffect(EventPieceEffect kind) const { return effects_.Has(kind); }
    void AmplifyEffect();
    void ReduceEffect();
    void CheckEffects();

    // Pointer.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    void KillTweens() { KillMoveTweens(); }

    void BubbleBob();
    void SetIcon();
    bool IsChosen() const;
    void BtnInitWhenChosen();

private:
    void Bind();
    void RefreshMarkers();
    void GuideHooks();
    engine::Vec3 CellCentre() const override;
    void MoveEnded() override;
    void FlightMidway() override;
    void FlightLanded() override;
    void ShowCandidate(int cell, bool on) override;

    const BoardEventRow* owner_;
    EventBoardPanel* panel_ = nullptr;
    EventPieceEffects effects_;
};

}  // namespace game
