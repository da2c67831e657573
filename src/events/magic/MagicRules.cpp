/*
 * Draws the line board's 25 cells and works out what follows from the cells already done.
 * DrawBoard mixes 24 items from three merge chains and sets the centre item in the middle. Status
 * and CellReward read MagicData's Items and Complete and find lines through LineDone, while
 * CheckFinish and RefreshData move the round on. Nothing is kept between calls: the caller passes
 * in the data, the item table and the random source.
 */
#include "events/magic/MagicRules.h"

#include <algorithm>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/MagicData.h"
#include "core/data/PieceData.h"
#include "core/data/PieceType.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kType(PieceType t) { return static_cast<int>(t); }

struct Centre {
    int item;
    MagicRules::Chain first;
    MagicRules::Chain second;
};

constexpr int kCentreFrom = 20;  // player level from which 1218 and Shell are offered
// Player level from which Fish and Photo join the third chain's candidates.
constexpr int kFishFrom = 11;

const std::array<Centre, 3>& Centres() {
    using P = PieceType;
    // A chain reads type, lowest level, highest level, count. Each centre brings 9 + 7 = 16 cells,
    // the third chain adds 8 and the centre item makes 25, so a changed count must be balanced
    // elsewhere.
    static const std::array<Centre, 3> table = {{
        {1018, {kType(P::Cleaning), 5, 8, 9}, {kType(P::Tool), 2, 7, 7}},
        {1117, {kType(P::Clothing), 5, 8, 9}, {kType(P::Hat), 2, 7, 7}},
        {1218, {kType(P::Food), 5, 8, 9}, {kType(P::Drink), 2, 7, 7}},
    }};
    return table;
}

std::vector<int> Pool(const MagicRules::Rows& rows, const MagicRules::Chain& chain) {
    std::vector<int> ids;
    for (const MergeItemInfoExcelItem& row : rows)
        if (row.MergeType == chain.type && row.Level >= chain.low && row.Level <= chain.high) ids.push_back(row.Id);
    return ids;
}

// Forces the answer into 0..n-1, so a stray pick cannot index past a list; an empty pick gives 0.
// n must be at least 1, and the callers draw only from lists that hold something.
int PickIn(int n, const MagicRules::Pick& pick) { return std::clamp(pick ? pick(n) : 0, 0, n - 1); }

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

std::vector<int> MagicRules::CentreCandidates(int playerLevel) {
    std::vector<int> list = {1018, 1117};
    if (playerLevel >= kCentreFrom) list.push_back(1218);
    return list;
}

std::array<MagicRules::Chain, 2> MagicRules::CentreChains(int centre) {
    for (const Centre& c : Centres())
        if (c.item == centre) return {c.first, c.second};
    engine::Log::Warning("Magic: centre item ", centre, " has no chains; the first board's are used");
    return {Centres()[0].first, Centres()[0].second};
}

// A centre's own chain is not offered again: 1117 already has Clothing and 1018 has Cleaning. A
// centre can match only one of those two tests, so a candidate is always left: level 5 with 1117
// gives Cleaning alone.
std::vector<MagicRules::Chain> MagicRules::ThirdCandidates(int playerLevel, int centre) {
    using P = PieceType;
    std::vector<Chain> list;
    if (playerLevel >= kCentreFrom) list.push_back({kType(P::Shell), 5, 8, 8});
    if (playerLevel >= kFishFrom) {
        list.push_back({kType(P::Fish), 4, 7, 8});
        list.push_back({kType(P::Photo), 2, 5, 8});
    }
    if (centre != 1117) list.push_back({kType(P::Clothing), 6, 9, 8});
    if (centre != 1018) list.push_back({kType(P::Cleaning), 6, 9, 8});
    return list;
}

std::vector<int> MagicRules::DrawBoard(const Rows& rows, int playerLevel, int round, const Pick& pick) {
    int centre = kFirstCentre;
    if (round >= 1) {
        const std::vector<int> centres = CentreCandidates(playerLevel);
        centre = centres[static_cast<size_t>(PickIn(static_cast<int>(centres.size()), pick))];
    }
    const std::array<Chain, 2> two = CentreChains(centre);
    std::vector<int> drawn;
    std::array<std::vector<int>, 3> pools = {Pool(rows, two[0]), Pool(rows, two[1]), {}};
    // The shipped table should hold every range; without it the board's other chains stand in.
    const auto draw = [&](size_t i, const Chain& chain) {
        std::vector<int> pool = pools[i];
        if (pool.empty()) {
            for (size_t j = 0; j < pools.size(); ++j)
                if (j != i) pool.insert(pool.end(), pools[j].begin(), pools[j].end());
            engine::Log::Warning("Magic: chain ", chain.type, " has no item of levels ", chain.low, "..", chain.high,
                                 "; its cells come from the board's other chains");
        }
        if (pool.empty()) return false;
        // Items are not used up by a draw, so one id can land on several cells.
        for (int k = 0; k < chain.count; ++k)
            drawn.push_back(pool[static_cast<size_t>(PickIn(static_cast<int>(pool.size()), pick))]);
        return true;
    };
    bool drew = draw(0, two[0]) && draw(1, two[1]);
    const std::vector<Chain> thirds = ThirdCandidates(playerLevel, centre);
    const Chain third = thirds[static_cast<size_t>(PickIn(static_cast<int>(thirds.size()), pick))];
    pools[2] = Pool(rows, third);
    drew = drew && draw(2, third);
    if (!drew) {
        engine::Log::Error("Magic: the board's chains hold no item at all; no board is drawn");
        return {};
    }
    std::vector<int> board;
    // Shuffles by taking picked items out of drawn until none is left, which spreads the chains
    // over the board.
    while (!drawn.empty()) {
        const size_t at = static_cast<size_t>(PickIn(static_cast<int>(drawn.size()), pick));
        board.push_back(drawn[at]);
        drawn.erase(drawn.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // With 24 items placed, the one at cell 12 moves to the end as cell 24 and the centre item
    // takes its place.
    board.push_back(board[kCentre]);
    board[kCentre] = centre;
    return board;
}

// Counts the entries of Complete, so a cell must be recorded only once. The emptied Items make the
// next RefreshData draw a board; that call must not pass isRefresh, or Level would rise twice.
bool MagicRules::CheckFinish(MagicData& data) {
    if (static_cast<int>(data.Complete.size()) < kCells) return false;
    ++data.Level;
    data.Items.clear();
    data.Complete.clear();
    data.IsEvent = true;
    return true;
}

bool MagicRules::RefreshData(MagicData& data, bool isRefresh, const Rows& rows, int playerLevel, const Pick& pick) {
    if (isRefresh) {
        data.Items.clear();
        data.Complete.clear();
        data.IsEvent = true;
        ++data.Level;
    }
    // A board still in play is kept. A refresh has just emptied Items, so it goes on to the draw
    // with the raised Level.
    if (!data.Items.empty()) return isRefresh;
    data.Items = DrawBoard(rows, playerLevel, data.Level, pick);
    return true;
}

bool MagicRules::IsDone(const MagicData& data, int cell) { return Holds(data.Complete, cell); }

// extra lets CellReward ask about a cell before it is recorded; the default -1 matches no cell.
bool MagicRules::LineDone(const MagicData& data, const std::array<int, kSide>& line, int extra) {
    return std::all_of(line.begin(), line.end(), [&](int c) { return c == extra || IsDone(data, c); });
}

std::array<int, MagicRules::kSide> MagicRules::RowCells(int row) {
    std::array<int, kSide> cells{};
    for (int k = 0; k < kSide; ++k) cells[static_cast<size_t>(k)] = row * kSide + k;
    return cells;
}

std::array<int, MagicRules::kSide> MagicRules::ColumnCells(int column) {
    std::array<int, kSide> cells{};
    for (int k = 0; k < kSide; ++k) cells[static_cast<size_t>(k)] = column + kSide * k;
    return cells;
}

std::array<int, MagicRules::kSide> MagicRules::MainDiagonal() { return {0, 6, 12, 18, 24}; }

std::array<int, MagicRules::kSide> MagicRules::AntiDiagonal() { return {4, 8, 12, 16, 20}; }

// Cell 7 lies in row 7 / 5 = 1 and column 7 % 5 = 2. One held piece readies every open cell that
// asks for its id, so two cells can show 1 for a single piece.
int MagicRules::Status(const MagicData& data, int cell, const std::map<int, int>& counts) {
    if (cell < 0 || cell >= static_cast<int>(data.Items.size())) return 0;
    if (IsDone(data, cell)) {
        const bool line = LineDone(data, RowCells(cell / kSide)) || LineDone(data, ColumnCells(cell % kSide)) ||
                          (OnMainDiagonal(cell) && LineDone(data, MainDiagonal())) ||
                          (OnAntiDiagonal(cell) && LineDone(data, AntiDiagonal()));
        return line ? 3 : 2;
    }
    const auto held = counts.find(data.Items[static_cast<size_t>(cell)]);
    return held != counts.end() && held->second > 0 ? 1 : 0;
}

// Must be asked before the cell goes into Complete, since the last cell's bonus needs exactly 24
// entries and this cell still open. Cell 12 handed in as the 25th completes its row, its column
// and both diagonals: lines becomes {2, 2, 1, 1}, and the list holds the gold, 20 energy, two of
// item 120 and one of item 125.
MagicRules::Reward MagicRules::CellReward(const MagicData& data, int cell, int taskCoin) {
    Reward reward;
    reward.list.push_back({CommodityType::Gold, 0, taskCoin});
    const int row = cell / kSide;
    const int column = cell % kSide;
    if (LineDone(data, RowCells(row), cell)) reward.lines[0] = row;
    if (LineDone(data, ColumnCells(column), cell)) reward.lines[1] = column;
    if (OnMainDiagonal(cell) && LineDone(data, MainDiagonal(), cell)) reward.lines[2] = 1;
    if (OnAntiDiagonal(cell) && LineDone(data, AntiDiagonal(), cell)) reward.lines[3] = 1;
    const int straight = (reward.lines[0] >= 0) + (reward.lines[1] >= 0);
    const int diagonal = (reward.lines[2] >= 0) + (reward.lines[3] >= 0);
    if (straight > 0) reward.list.push_back({CommodityType::Energy, 0, kLineEnergy * straight});
    if (diagonal > 0) reward.list.push_back({CommodityType::Piece, kDiagonalItem, diagonal});
    if (static_cast<int>(data.Complete.size()) == kCells - 1 && !IsDone(data, cell))
        reward.list.push_back({CommodityType::Piece, kLastItem, 1});
    return reward;
}

std::map<int, int> MagicRules::NormalCounts(const std::vector<PieceData>& pieces) {
    std::map<int, int> counts;
    for (const PieceData& piece : pieces)
        if (piece.Status == PieceState::Normal) ++counts[piece.ItemId];
    return counts;
}

bool MagicRules::TakeNormal(std::vector<PieceData>& pieces, int itemId) {
    const auto it = std::find_if(pieces.begin(), pieces.end(),
                                 [itemId](const PieceData& p) { return p.ItemId == itemId && p.Status == PieceState::Normal; });
    if (it == pieces.end()) return false;
    pieces.erase(it);
    return true;
}

bool MagicRules::AnyAskedPieceHeld(const MagicData& data, const std::map<int, int>& counts) {
    for (size_t i = 0; i < data.Items.size(); ++i) {
        const auto held = counts.find(data.Items[i]);
        if (held != counts.end() && held->second >= 1 && !IsDone(data, static_cast<int>(i))) return true;
    }
    return false;
}

}  // namespace game
