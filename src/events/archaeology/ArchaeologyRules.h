#pragma once

#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct ArchaeologyConfigs;
struct ArchaeologyItemChildConfigs;
struct BaileyActivityItemConfigs;
struct MergeItemInfoExcelItem;

// The dig-down board's rules over its record and tables: building pieces from dig rows, the
// first board, the offer switch, bricks and their tiers, the depth step and the progress track.
class ArchaeologyRules {
public:
    static constexpr int kActivity = Id(Activity::Archaeology);
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kBrick = 170;
    static constexpr int kChestFeed = 231;
    static constexpr int kRemainsBox = 89;
    static constexpr int kChestChain = 91;
    static constexpr int kTreasureChain = 92;
    static constexpr int kGuideItem = 214;
    static constexpr int kFirstDepth = 8;
    static constexpr int kLastDepth = 26;
    static constexpr int kDepthStep = 2;
    static constexpr int kLiftedCells = kColumns * kDepthStep;  // the top two rows
    static constexpr int kBlockingCells = 36;                    // the top six rows
    static constexpr int kChestCell = 22;
    static constexpr int kSwitchSeconds = 86400;
    static constexpr float kBarWidth = 446;

    // Tools and boxes other than remains boxes start with their first charge count.
    static PieceData& GetArchaeologyPieceData(PieceData& record, const GameDataMgr& tables);
    // The piece of a dig row's cell at board cell `target`.
    static PieceData BuildPiece(int row, const ArchaeologyItemChildConfigs& cell, int target, const GameDataMgr& tables);
    // The board cell of configuration (row, column) at depth `depth`.
    static int CellOf(int row, int column, int depth) { return (column - 1) + kColumns * (row - depth + 7); }

    // The board of the event's start, appended to the record's list; no save.
    static void UpdateArchaeologyData(ArchaeologyData& record, const ArchaeologyConfigs& configs,
                                      const GameDataMgr& tables);
    // The 24-hour switch of the two offer panels; no save.
    static void UpdateArchaeologyPick(ArchaeologyData& record, int time);

    // Bricks: [row, column, tiers, hits] in SavaTool.
    static bool IsBrick(const PieceData& piece) { return piece.ItemId == kBrick; }
    static int Tiers(const PieceData& piece);
    static int Hits(const PieceData& piece);
    static bool UsedUp(const PieceData& piece) { return IsBrick(piece) && Hits(piece) >= Tiers(piece); }
    // The item ids the next dig of a brick puts out, in order; empty for a used-up brick.
    static std::vector<int> TierGoods(const PieceData& brick, const ArchaeologyConfigs& configs);
    // The state a boxed piece opens to: Normal for a brick, else its goods' configured state.
    static PieceState UnboxedStatus(const PieceData& piece, const ArchaeologyConfigs& configs);

    // The crown: on an open piece of its chain's top level (a chain of two or more, bricks
    // aside), and on every open chest and treasure box.
    static bool ShowsCrown(const PieceData& piece, const MergeItemInfoExcelItem& row);

    // Depth: whether a piece in the top six rows holds the board where it is.
    static bool IsComplete(const PieceData& piece) {
        return IsBrick(piece) || (piece.Status != PieceState::Normal && piece.Status != PieceState::Disable);
    }
    // Whether the board (the record's list) may step two rows deeper.
    static bool CanGoDeeper(const std::vector<PieceData>& board, int depth);
    // The pieces of the two rows that come in below the board at the new depth, in cells 48 to 59.
    static std::vector<PieceData> IncomingRows(int depth, const ArchaeologyConfigs& configs, const GameDataMgr& tables);
    // The record's side of a depth step: depth + 2, the top two rows onto the chest in board
    // order, the rest and the incoming rows up by two rows. Nothing is saved.
    static void StepDeeper(ArchaeologyData& record, const ArchaeologyConfigs& configs, const GameDataMgr& tables);

    // The progress track: the milestone shown at `points` and its base.
    struct Milestone {
        int level = 0;
        int base = 0;
        int size = 0;
        bool finished = false;
    };
    static Milestone Current(const std::vector<BaileyActivityItemConfigs>& track, int points);
    static float BarWidth(const Milestone& m, int points);
    // The milestones passed by a gain from `before` to `after` points, each once, in order.
    static std::vector<int> Passed(const std::vector<BaileyActivityItemConfigs>& track, int before, int after);
};

}  // namespace game
