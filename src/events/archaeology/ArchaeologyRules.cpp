/*
 * Holds the dig-down board's logic as static functions that work on the record and tables passed
 * in and save nothing. Pieces are built from configuration rows by BuildPiece, both for the first
 * board and for the rows a depth step brings in. A boxed piece or brick carries its configuration
 * row and column in SavaTool, which TierGoods and UnboxedStatus use later to find the cell again,
 * so those two values must stay valid as the piece moves. The last functions turn a point count
 * into the milestone, the bar and the list of passed levels.
 */
#include "events/archaeology/ArchaeologyRules.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/PassTrack.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Log.h"
#include "events/archaeology/ArchaeologyConfigs.h"

namespace game {

namespace {

bool Seeds(int column, int cell) {
    // The column needs its own check because a wrong one can still give a valid cell: at depth 8,
    // column 7 of row 1 would land on cell 6, which belongs to column 1 of row 2.
    return column >= 1 && column <= ArchaeologyRules::kColumns && cell >= 0;
}

}  // namespace

PieceData& ArchaeologyRules::GetArchaeologyPieceData(PieceData& record, const GameDataMgr& tables) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(record.ItemId);
    // An id without a table row leaves the record as it is.
    if (!row) return record;
    const bool producer = row->ItemCate == static_cast<int>(PieceFunctionType::Tool) ||
                          row->ItemCate == static_cast<int>(PieceFunctionType::Box);
    // Changes the record in place and returns the same reference. An empty SpawnNum gives a count
    // of 0; pieces that are no producers keep their Count and OutputIndex.
    if (producer && row->MergeType != kRemainsBox) {
        record.Count = row->SpawnNum.empty() ? 0 : row->SpawnNum.front();
        record.OutputIndex = 0;
    }
    return record;
}

PieceData ArchaeologyRules::BuildPiece(int row, const ArchaeologyItemChildConfigs& cell, int target,
                                       const GameDataMgr& tables) {
    PieceData info;
    info.Index = target;
    if (cell.IsGoods) {
        info.ItemId = cell.Goods.ItemId;
        if (cell.IsLock) {
            info.Status = PieceState::Boxed;
            // Boxed goods keep only their origin here; their configured state is not stored and is
            // read back through UnboxedStatus. Goods that start open need no origin and leave
            // SavaTool empty.
            info.SavaTool = {row, cell.Count};
        } else {
            info.Status = cell.Goods.Status;
        }
    } else {
        info.ItemId = kBrick;
        // The four values are row, column, tier count and hits. A brick with three reward tiers in
        // row 5, column 2 starts as 5, 2, 3, 0.
        info.SavaTool = {row, cell.Count, static_cast<int>(cell.Brick.Reward.size()), 0};
        info.Status = cell.IsLock ? PieceState::Boxed : PieceState::Normal;
    }
    return GetArchaeologyPieceData(info, tables);
}

void ArchaeologyRules::UpdateArchaeologyData(ArchaeologyData& record, const ArchaeologyConfigs& configs,
                                             const GameDataMgr& tables) {
    const int depth = record.DepthCount;
    const int rows = static_cast<int>(configs.Items.size());
    // At the first depth of 8 this visits entries 0 to 7 of the configuration, or fewer if it has
    // fewer rows.
    for (int k = std::max(0, depth - kRows); k < kRows && k < rows; ++k) {
        const ArchaeologyItemConfigs& row = configs.Items[static_cast<size_t>(k)];
        if (row.Index > record.DepthCount) continue;
        for (const ArchaeologyItemChildConfigs& cell : row.List) {
            const int target = CellOf(row.Index, cell.Count, depth);
            // Checked against the growing list, so a cell configured twice keeps its first piece,
            // and a second call on a filled board adds nothing to those cells.
            const bool taken = std::any_of(record.List.begin(), record.List.end(),
                                           [target](const PieceData& p) { return p.Index == target; });
            if (!Seeds(cell.Count, target) || target >= kCells || taken) {
                engine::Log::Error("ArchaeologyRules: row ", row.Index, " column ", cell.Count,
                                   " finds no free cell on the board; skipped");
                continue;
            }
            record.List.push_back(BuildPiece(row.Index, cell, target, tables));
        }
    }
}

void ArchaeologyRules::UpdateArchaeologyPick(ArchaeologyData& record, int time) {
    // Time holds the end of the running term, and the end second still belongs to it. From Time 0,
    // a call at 1000 sets 87400; a call at 87400 changes nothing, and one at 87401 switches.
    if (record.Time >= 1 && record.Time >= time) return;
    // The new term counts from this call and not from the old end, so a long absence causes one
    // switch and not several.
    record.Time = time + kSwitchSeconds;
    record.WelfareCount = 0;
    // Anything other than 1 becomes 1, so a record that has no pick yet starts with the first.
    record.PickType = record.PickType == 1 ? 2 : 1;
}

// A list shorter than four values reads as 0 tiers and 0 hits, which makes UsedUp true for such a
// brick.
int ArchaeologyRules::Tiers(const PieceData& piece) { return piece.SavaTool.size() >= 4 ? piece.SavaTool[2] : 0; }

int ArchaeologyRules::Hits(const PieceData& piece) { return piece.SavaTool.size() >= 4 ? piece.SavaTool[3] : 0; }

std::vector<int> ArchaeologyRules::TierGoods(const PieceData& brick, const ArchaeologyConfigs& configs) {
    std::vector<int> goods;
    if (!IsBrick(brick) || brick.SavaTool.size() < 4) return goods;
    const ArchaeologyItemChildConfigs* cell = configs.Cell(brick.SavaTool[0], brick.SavaTool[1]);
    const int hits = Hits(brick);
    // The hits so far are the index of the next tier. The bound is the configuration's own tier
    // count, not the one stored in the piece, since the configuration is what gets indexed.
    if (!cell || hits < 0 || hits >= static_cast<int>(cell->Brick.Reward.size())) return goods;
    // Each item is repeated by its count: item 5 twice and item 9 once give 5, 5, 9. The hit
    // counter is only read, so raising it is left to the caller.
    for (const CommodityItem& item : cell->Brick.Reward[static_cast<size_t>(hits)].Items)
        for (int n = 0; n < item.Count; ++n) goods.push_back(item.ItemId);
    return goods;
}

PieceState ArchaeologyRules::UnboxedStatus(const PieceData& piece, const ArchaeologyConfigs& configs) {
    if (IsBrick(piece) || piece.SavaTool.size() < 2) return PieceState::Normal;
    const ArchaeologyItemChildConfigs* cell = configs.Cell(piece.SavaTool[0], piece.SavaTool[1]);
    return cell ? cell->Goods.Status : PieceState::Normal;
}

bool ArchaeologyRules::ShowsCrown(const PieceData& piece, const MergeItemInfoExcelItem& row) {
    if (piece.Status != PieceState::Normal) return false;
    // These two chains show the crown at any level, so they are tested before the top-level rule.
    if (row.MergeType == kChestChain || row.MergeType == kTreasureChain) return true;
    return row.Level >= row.MaxLevel && row.MaxLevel >= 2 && !IsBrick(piece);
}

bool ArchaeologyRules::CanGoDeeper(const std::vector<PieceData>& board, int depth) {
    // Depth moves by two from 8, so a step from 24 to 26 is allowed and one from 26 is not.
    if (depth > kLastDepth - 1) return false;
    return std::none_of(board.begin(), board.end(), [](const PieceData& p) {
        // Cells 0 to 35 decide; the bottom two rows, 36 to 47, may still hold bricks or boxed
        // pieces. A brick blocks for as long as it is in the list, even with its tiers used up.
        return p.Index >= 0 && p.Index < kBlockingCells && IsComplete(p);
    });
}

std::vector<PieceData> ArchaeologyRules::IncomingRows(int depth, const ArchaeologyConfigs& configs,
                                                      const GameDataMgr& tables) {
    std::vector<PieceData> incoming;
    for (const ArchaeologyItemConfigs& row : configs.Items) {
        if (row.Index < depth - 1 || row.Index > depth) continue;
        for (const ArchaeologyItemChildConfigs& cell : row.List) {
            // This is CellOf plus 12, the numbering before the board is lifted. At new depth 10,
            // row 9 column 1 gives 1 + 54 - 60 + 53 = 48 and row 10 column 6 gives 59. With the
            // rows limited above, a valid column cannot leave that range.
            const int target = cell.Count + kColumns * row.Index - kColumns * depth + 53;
            if (!Seeds(cell.Count, target)) {
                engine::Log::Error("ArchaeologyRules: row ", row.Index, " has a cell in column ", cell.Count,
                                   "; skipped");
                continue;
            }
            incoming.push_back(BuildPiece(row.Index, cell, target, tables));
        }
    }
    return incoming;
}

void ArchaeologyRules::StepDeeper(ArchaeologyData& record, const ArchaeologyConfigs& configs,
                                  const GameDataMgr& tables) {
    // Raised first because IncomingRows expects the new depth. CanGoDeeper is not asked here; that
    // is up to the caller.
    record.DepthCount += kDepthStep;
    std::vector<PieceData> board = record.List;
    for (PieceData& p : IncomingRows(record.DepthCount, configs, tables)) board.push_back(std::move(p));
    record.List.clear();
    for (PieceData& p : board) {
        // Cell 11 goes to the chest with its index unchanged, cell 12 becomes cell 0, and an
        // incoming piece at 48 lands on 36, the start of the two freed bottom rows.
        if (p.Index < kLiftedCells) {
            record.Chest.push_back(std::move(p));
        } else {
            p.Index -= kLiftedCells;
            record.List.push_back(std::move(p));
        }
    }
}

ArchaeologyRules::Milestone ArchaeologyRules::Current(const std::vector<BaileyActivityItemConfigs>& track,
                                                      int points) {
    Milestone m;
    // An empty track counts as finished, which also keeps the index below from reaching into an
    // empty list.
    if (track.empty()) {
        m.finished = true;
        return m;
    }
    const int last = static_cast<int>(track.size()) - 1;
    m.finished = points >= PassTrack::Total(track);
    // The milestone shown is the one after the last reached, held at the last entry once all are
    // reached.
    m.level = m.finished ? last : std::min(PassTrack::Reached(track, points) + 1, last);
    m.base = PassTrack::Sum(track, m.level - 1);
    m.size = track[static_cast<size_t>(m.level)].Count;
    return m;
}

float ArchaeologyRules::BarWidth(const Milestone& m, int points) {
    // A finished track shows a full bar, and a size of 0 never reaches the division. Otherwise
    // base 10, size 20 and 15 points give 446 * 5 / 20 = 111.5.
    if (m.finished || m.size <= 0) return kBarWidth;
    return kBarWidth * static_cast<float>(points - m.base) / static_cast<float>(m.size);
}

std::vector<int> ArchaeologyRules::Passed(const std::vector<BaileyActivityItemConfigs>& track, int before, int after) {
    std::vector<int> passed;
    // Starts one past what was already reached, so no milestone is reported again. If the reached
    // index goes from 0 to 2, the result is 1, 2; if it does not move, the result is empty.
    for (int i = PassTrack::Reached(track, before) + 1; i <= PassTrack::Reached(track, after); ++i) passed.push_back(i);
    return passed;
}

}  // namespace game
