#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "board/PieceExchangeData.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "engine/Math.h"
#include "events/board_events/EventBoardParts.h"
#include "events/common/EventIconFlight.h"
#include "events/board_events/EventPieceMap.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace game {

class EventPiece;
class CanvasMgr;
class GameDataMgr;
class PoolMgr;
class RewardFlights;
struct AliceData;
struct BoardEventRow;

// The board panel of the Alice, Wizard and Easter events (AlicePanel, WizardPanel,
// EasterPanel): one implementation that reads its event's row of `BoardEventRow`. It owns the
// cell -> piece map, the drop rule, the box release, the automatic check, the per-frame driver
// and the write-back of the board into the event's record.
class EventBoardPanel : public BasePanel {
public:
    static constexpr int kPoolSize = 65;
    static constexpr int kSlowFrames = 30;

    explicit EventBoardPanel(const BoardEventRow& spec);

    engine::Node* Choose = nullptr;
    engine::Node* PopParent = nullptr;
    engine::Node* PieceParent = nullptr;
    engine::Node* PopText = nullptr;
    int SpeedDownTime = 0;
    int ChooseIndex = -1;
    int TargetCount = 0;
    std::vector<int> TaskList;
    EventPieceMap Pieces;
    EventBoardParts parts;

    static const PartTable<EventBoardPanel>& Parts();
    // The board of that event in the scene, showing or not; null when it was never made.
    static EventBoardPanel* Find(const BoardEventRow& spec);

    const BoardEventRow& spec() const { return *spec_; }
    AliceData& Record() const;
    void SetTables(const GameDataMgr* tables) { tables_ = tables; }
    const GameDataMgr* Tables() const { return tables_; }
    std::string Language(int row) const;
    void SetPool(PoolMgr* pool) { pool_ = pool; }
    PoolMgr* Pool() const { return pool_; }
    const MergeItemInfoExcelItem* Row(int itemId) const;
    const MergeItemInfoExcelItem* Row(int mergeType, int level) const;
    // A fresh record of the item from the event's factory (default record without a row).
    PieceData NewRecord(int itemId) const;

    // BasePanel.
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ApplicationPause() override;
    void OnClickedCloseBtn() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The board.
    void CreateAllPiece();
    EventPiece* CreatePiece(const PieceData& info, int index, bool isOut, bool isChest, int customIndex);
    bool IsCreatePiece() const { return Pieces.Count() < EventPieceMap::kCells; }
    // True when a piece stands on the cell.
    bool GetIndexEmpty(int index) const { return Pieces.Contains(index); }
    static engine::Vec3 IndexChangePosition(int index);
    engine::Vec3 PanelPosition(int index) const;
    int BackClosestIndex(int ix, int iy, int index, bool isContain) const;
    engine::Vec3 BackPiecePosition(engine::Vec2 screen) const;
    int PositionCheckPiece(EventPiece& piece, engine::Vec3 p1, bool isDrag);
    void PieceMerge(EventPiece& piece1, EventPiece& piece2);
    void InputPiece(EventPiece& piece1, EventPiece& piece2);
    void ExchangePiece(EventPiece& piece1, const PieceExchangeData& info);
    void ChangePieceIndex(EventPiece& piece, int index);
    void PieceBoxInit(int index);
    void CheckAuto();
    void AppearNewPieceCheck();
    void TaskListInit(const std::vector<int>& targetIds);
    void DeleteIndex(int index, bool state);
    void DestroyPiece(const std::vector<int>& list, engine::Vec3 p);
    std::vector<EventPiece*> GetPieceItem(int itemId) const;
    bool IsPieceUnlockStatus() const;
    void PieceAccelerate(int index);

    // Selection and the details strip.
    void SetChooseIndex(int value);
    void SetChooseStatus(bool value);
    void ChoooseAnimation(int index);
    void BtnInit(EventPiece* piece);
    void PieceBeginDrag(int index);
    void PlayReduceEffect(int index);
    void RemoveReduceEffect(int index);
    void ShowCheckerboardText(engine::Vec3 at, CheckerboardPanelTextType type);

    // Leaving the board.
    void ClosePanel();
    void NoNextCloseBtn();
    void OnClickedHomeBtn();
    void OnClickedQuitBtn();
    void OnClickedExchangeBtn();
    void OnClickedRankBtn();
    void OnClickedGiftBtn();
    void OnClickedPickBtn();
    engine::Vec2 CanvasSize() const;
    // Where the board's icons fly: its pool, the panel manager's flight layer, its canvas.
    EventIconFlight::Space FlightSpace();
    RewardFlights* Flights() const;

private:
    void FindSceneObjects();
    void BottomInit();
    bool Placeable(const PieceData& record, std::vector<bool>& taken) const;
    void Close(bool next);
    void RunSlowWork(int now, const std::vector<int>& keys);
    void OpenOver(const std::string& what);

    const BoardEventRow* spec_;
    const GameDataMgr* tables_ = nullptr;
    PoolMgr* pool_ = nullptr;
};

}  // namespace game
