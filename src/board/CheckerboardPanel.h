#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/BoardCells.h"
#include "board/BoardEventHooks.h"
#include "board/CheckerboardHooks.h"
#include "board/CheckerboardPanelTextType.h"
#include "board/PieceExchangeData.h"
#include "board/PieceMap.h"
#include "core/Activity.h"
#include "core/data/PieceData.h"
#include "core/data/PieceType.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
}

namespace game {

class GameDataMgr;
class GameMgr;
class Piece;
class PoolMgr;
class TaskMgr;
struct MergeItemInfoExcelItem;

// The main merge board: 7 x 9 cells of pieces under the orders strip. It owns the cell ->
// piece map, places, moves and merges pieces, writes the board back into the player state
// after every change, runs the per-frame update and shows the idle hint.
class CheckerboardPanel : public BasePanel {
public:
    static constexpr int kColumns = BoardCells::kColumns;
    static constexpr int kRows = BoardCells::kRows;
    static constexpr int kCells = BoardCells::kCells;
    static constexpr int kSlowTickFrames = 30;

    engine::Node* PieceParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* PopParent = nullptr;
    engine::Node* Choose = nullptr;
    engine::Node* PopText = nullptr;
    engine::Node* KnapsackBtn = nullptr;
    engine::Node* Finger = nullptr;
    engine::Node* CastleContent = nullptr;
    engine::Node* PiggyDiamond = nullptr;
    engine::Node* Challenge = nullptr;

    std::vector<int> TaskList;
    PieceMap Pieces;
    bool IsUpdate = false;
    int TargetCount = 0;
    int ChooseIndex = -1;
    int OperateInterval = 0;
    std::vector<int> AutoOperateList;
    std::vector<std::function<void()>> ActivityList;
    bool IsTaskDisappear = false;
    bool IsTaskUpdate = false;
    bool IsUpdatePiggyDiamond = true;
    bool IsUpdateChallenge = true;

    // Filled by the composition floor: each board starts with the installed set.
    CheckerboardHooks hooks = InstalledHooks();
    static CheckerboardHooks& InstalledHooks();
    // The events' side of the board; their widgets fill its slots.
    BoardEventHooks eventHooks;
    // The task tracks' tips shown on the board, by chain.
    BoardEventHooks::TipList CastleTipList;
    BoardEventHooks::TipList FruitTipList;

    // The parts bound from the panel's asset.
    static const PartTable<CheckerboardPanel>& Parts();

    // The board in the scene (null when it was never built).
    static CheckerboardPanel* Find();
    // Where the pieces come from; the game's pool manager unless a test gives its own.
    void SetPool(PoolMgr* pool) { pool_ = pool; }
    void SetTables(const GameDataMgr* tables) { tables_ = tables; }
    // The orders strip below the board names itself when it wakes; until then the board has
    // no orders to feed.
    void SetStrip(TaskMgr& strip);
    const GameDataMgr* Tables() const { return tables_; }
    const MergeItemInfoExcelItem* Row(int itemId) const;
    // The first row of a chain at a level (table order); null when there is none.
    const MergeItemInfoExcelItem* Row(int mergeType, int level) const;

    // BasePanel.
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ApplicationPause() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void ClosePanel();
    void NoNextClosePanel();

    // Model.
    void CreateAllPiece();
    Piece* CreatePiece(PieceData info, int index, bool isOut, bool isChest, int customIndex);
    bool IsCreatePiece() const { return Pieces.Count() < kCells; }
    bool GetIndexEmpty(int index) const { return Pieces.Contains(index); }
    static engine::Vec3 IndexChangePosition(int index);
    engine::Vec3 GetPiecePosition(int index) const;
    void AppearNewPieceCheck(int itemId);

    // Selection.
    void SetChooseIndex(int value);
    void SetChooseStatus(bool value);
    bool SetClick(int index) const { return index == ChooseIndex; }
    void ChoooseAnimation(int index);
    void UpdateBtnInit(int index);
    // The info bar shows the piece of `cell` (or none with -1) whether or not it is selected.
    void BtnInit(int cell);

    // Drag and drop.
    engine::Vec3 BackPiecePosition(engine::Vec2 screen) const;
    void PieceBeginDrag(int index);
    void PieceEndDrag();
    // The cell a piece held at `p` would merge with, or -1: the drag's marker.
    int PositionCheckCandidate(const Piece& piece, engine::Vec3 p) const;
    // What a piece dropped at `p` does: merge, swap, move, or go back (or into the backpack).
    void PositionCheckPiece(Piece& piece, engine::Vec3 p);
    void PieceMerge(Piece& piece1, Piece& piece2);
    void ExchangePiece(Piece& piece1, const PieceExchangeData& info);
    int BackClosestIndex(int ix, int iy, int index, bool isContain) const;
    void ChangePieceIndex(Piece& piece, int index);
    void DeleteIndex(int index, bool state);
    void KnapsackPieceIntersect(Piece& piece);
    void PieceBoxInit(int index);
    bool GuideStatus() const;
    void PlayReduceEffect(int index);
    void RemoveReduceEffect(int index);
    void RemoveDecomposeAndUpgradationEffect();
    void ShowCheckerboardText(engine::Vec3 p, CheckerboardPanelTextType type, int count);
    std::string LanguageText(int row) const;

    // Update loop and idle hint.
    void CheckAuto();
    void RemoveAutoOperateList();
    void AgainUpdate();
    void GivePlayersHint();
    void PieceAutoAnimation();
    void SetFingerStatus(bool status);
    void PiecesOutputTimeInit();

    // The events on the board (BoardEventHooks).
    void TaskActivityInit() { eventHooks.TaskActivityInit(*this); }
    void CheckPieceActivityEnergy() { BoardEventHooks::CheckPieceActivityEnergy(*this); }
    static bool CheckActivityEnergyIng() { return BoardEventHooks::CheckActivityEnergyIng(); }
    void UpdatePiggyDiamondPosition() {
        BoardEventHooks::Follow(*this, PiggyDiamond, IsUpdatePiggyDiamond, BoardEventHooks::kPiggyGap, BoardEventHooks::kPiggyY);
    }
    void UpdateChallengePosition() { BoardEventHooks::UpdateChallengePosition(*this); }
    void UpdatePiggyDiamondData(engine::Vec3 point) {
        eventHooks.FeedWidget(*this, Id(Activity::PiggyDiamond), PiggyDiamond, &CheckerboardPanel::IsUpdatePiggyDiamond, point);
    }
    void UpdateChallengeData(engine::Vec3 point, int count) { eventHooks.UpdateChallengeData(*this, point, count); }
    void ClearCastleContent() const { eventHooks.ClearTips(Id(Activity::Castle), CastleTipList); }
    void ClearFruitContent() const { eventHooks.ClearTips(Id(Activity::Fruit), FruitTipList); }
    void CreateCaseleChild(int chain);
    void CreateFruitChild(int chain);
    // The line board's tip from the board's counts; the line board defines it.
    void CheckMagicCheckerboard(const std::map<int, int>& counts) const;
    // A hand-in: false, or (0, 0, 0), when the board has no such piece.
    bool CompleteMagicDestoryPiece(int itemId) { return BoardEventHooks::HandIn(*this, itemId).has_value(); }
    engine::Vec3 CompleteRacingDestoryPiece(int itemId) { return BoardEventHooks::HandIn(*this, itemId).value_or(engine::Vec3{}); }
    void CompleteFeierDestoryPiece() { CompleteSpecityDestoryPiece({static_cast<int>(PieceType::WateringCan)}); }
    void CompleteChristmasTreeDestoryPiece() { CompleteSpecityDestoryPiece({static_cast<int>(PieceType::ChristmasTree)}); }
    void CompleteSpecityDestoryPiece(const std::vector<int>& chains) { BoardEventHooks::CompleteSpecityDestoryPiece(*this, chains); }
    void AnnaActiveityFinish() { BoardEventHooks::Finish(*this, Id(Activity::Anna)); }
    void TreasuremapAnimation(engine::Vec3 p, const std::string& sprite) {
        eventHooks.TokenFlight(*this, Id(Activity::Treasuremap), p, sprite);
    }
    void FishingAnimation(engine::Vec3 p, const std::string& sprite) {
        eventHooks.TokenFlight(*this, Id(Activity::Fishing), p, sprite);
    }
    void MazeAnimation(engine::Vec3 p, const std::string& sprite) {
        eventHooks.TokenFlight(*this, Id(Activity::Maze), p, sprite);
    }
    void BabyAnimation(engine::Vec3 p, const std::string& sprite) {
        eventHooks.TokenFlight(*this, Id(Activity::Baby), p, sprite);
    }
    void JigsawAnimation(engine::Vec3 p, const std::string& sprite) {
        eventHooks.TokenFlight(*this, Id(Activity::Jigsaw), p, sprite);
    }

    // The orders strip, once it has named itself.
    TaskMgr* Strip() const;

    // Pools and sounds the pieces share.
    engine::Node* TakeFromPool(const std::string& name);
    void GiveToPool(const std::string& name, engine::Node* node);
    static void PlaySound(const std::string& name);
    static int Now();

    // The runner's view: a cell's screen point while the board shows, and the board as text.
    static bool RunnerCellPoint(int cell, float& x, float& y);
    static std::string RunnerDescribe();

private:
    void FindSceneObjects();
    bool UpdateWholeTime() const;
    void SlowTick(int now);
    void StopHintPieces(int pressed);
    void LeaveBoard();
    void MovePieces(Piece& piece1, int index, Piece& piece2, int index2);
    void AddToBackpack(Piece& piece);

    PoolMgr* pool_ = nullptr;
    const GameDataMgr* tables_ = nullptr;
    engine::Handle<GameMgr> director_;
    engine::Handle<TaskMgr> strip_;
};

}  // namespace game
