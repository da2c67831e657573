#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ConfigMgr.h"
#include "engine/Math.h"

namespace game {

// Everything in which the pass event boards differ from one another, as data. The defaults are
// the Cake board's; a later board fills in only what it changes and overrides the panel's rule
// hooks for the rest.
struct PassBoardRow {
    // The event's activity number: its HUD button's timer and its order card.
    int Activity = 0;
    // Grid.
    int Columns = 6;
    int Rows = 8;
    float Pitch = 100;
    engine::Vec3 Origin{-250, 350, 0};
    std::vector<int> ExcludedCells;
    // Excluded cells may still hold pieces the board places itself (the Maze targets): saved
    // records there are kept and the capacity counts only the other cells.
    bool ExcludedCellsHoldPieces = false;
    // The board has room for one more piece while it holds fewer than this.
    int Capacity = 48;
    int ChestAnchorCell = 22;

    // Pools and tween ids.
    std::string BoardPiecePool = ConfigMgr::CakePiecePool;
    int PoolPrefill = 55;
    int SelectionTweenId = ConfigMgr::CakeChooseAnimationId;
    int ChestTweenId = ConfigMgr::CakeChestAnimationId;
    int MoveTweenIdBase = ConfigMgr::CakePieceAnimationId;
    int IconTweenIdBase = ConfigMgr::CakePieceIconAnimationId;

    // Drops.
    bool FeedingStep = true;
    bool ExchangeNeedsTargetMovable = true;  // the dragged piece must always be movable
    bool MoveNeedsMovable = true;
    bool BoxOpeningOnMerge = true;
    bool BoxUnlockAlwaysDisable = false;  // else categories above PickBox open straight to Normal
    bool ToolRecheck = true;
    bool ChestStart = true;

    // Pieces.
    float IconFitSize = 100;
    int MergeBlockedChain = 54;
    int MoveBlockedChain = 54;
    bool InitDrawFirst = false;  // a piece that is set up is drawn below the others
    bool HasDemandInput = true;
    bool FirstTapDemand = true;
    std::vector<float> TapBounce{0.8f, 1.2f, 1.0f, 1.1f, 1.0f};
    int RearmChain = 56;
    std::vector<std::pair<int, int>> BubbleChains{{47, 100}, {57, 105}};  // chain -> item it turns into
    bool MergeRecordHook = true;
    int MergeEffectFromLevel = ConfigMgr::UpLevelPlayMergeEffect;
    std::vector<int> MergeBonusChains{55};
    bool MergeBonusEveryChain = false;  // every chain puts out its bonus items
    bool MergeBonusAtTopLevel = false;  // also the merge that reaches the chain's top
    // Bonus items that find the board full go into the event chest with a flight, instead of
    // waiting on the merged piece.
    bool BonusOverflowToChest = false;
    // Outputs that found the board full wait in DTool instead of SavaTool (boards whose
    // SavaTool holds a piece's own data).
    bool PendingInDTool = false;
    // A DTool producer in Normal takes this item as its input and recharges, instead of taking
    // the items of its demand list; 0: the demand list.
    int FeedItem = 0;
    // A swap always sends the target to the dragged piece's old cell.
    bool PlainSwap = false;
    // A producer whose row has a cool-down stays on the board when its charges run out.
    bool ProducersWithCdStay = false;
    int DemandDoneIcon = 54;
    int PairGuideItem = 1725;

    // Panel texts (language rows) and closing.
    int TitleRow = 899;
    int CollectRow = 239;
    int DescRows[2] = {904, 922};  // a second row of 0: the first row alone
    int BoardFullRow = 36;
    int SecondPaidOffset = 1000;  // claim code offset of the second paid pass track
    int GuideSteps[3] = {147, 148, 149};  // first opening, the pair guide, the producer guide
    std::vector<std::string> CloseQueueNames{"CakePanel", "CakeStartPanel"};
    // Closing puts the flying icons still under the panel back into their pool instead of
    // destroying them.
    bool PooledFlightIcons = false;
    // Closing puts every effect and icon left under the panel back into the pool its name
    // gives, whatever kind it is.
    bool EffectsBackToOwnPool = false;

    // A board of rows x columns from `origin`, full when every cell is taken.
    void Grid(int columns, int rows, engine::Vec3 origin) {
        Columns = columns;
        Rows = rows;
        Origin = origin;
        Capacity = columns * rows;
    }
    // A board without demanded items, feeding or re-armed producers, on which every chain
    // merges and moves, pieces are set up below the others and a board change only writes
    // the board back; it has no Collect button.
    void WithoutDemands() {
        FeedingStep = false;
        MoveNeedsMovable = false;
        ToolRecheck = false;
        MergeBlockedChain = -1;
        MoveBlockedChain = -1;
        InitDrawFirst = true;
        HasDemandInput = false;
        FirstTapDemand = false;
        RearmChain = -1;
        DemandDoneIcon = -1;
        CollectRow = 0;
    }
};

}  // namespace game
