/*
 * Turns points into balls, deals cards, draws numbers, marks cells and claims stages, all on the
 * BinggoData passed in. Mark drives a turn: it uses up the drawn number, spends a ball, which
 * draws the next number, and adds the completed lines to CompleteCount. GetReward later turns that
 * count into goods, and LevelUp resets the record and deals again. Nothing here saves; that is
 * left to the caller.
 */
#include "events/binggo/BinggoRules.h"

#include <algorithm>
#include <cstdlib>

#include "core/data/BinggoData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/binggo/BinggoConfigs.h"

namespace game {
namespace {

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Counts how many of the given cells are marked, whatever order they were marked in.
int Marked(const BinggoData& data, const std::vector<int>& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [&data](int i) { return Has(data.Get, i); }));
}

}  // namespace

int BinggoRules::GridCount(int level) { return level <= 0 ? 3 : level == 1 ? 4 : 5; }

int BinggoRules::PointsPerBall(int ballCount) { return ballCount <= 10 ? 30 : ballCount <= 30 ? 40 : 50; }

void BinggoRules::UpdateBinggoData(BinggoData& data, int value, bool shown) {
    data.Count += value;
    // The rate is fixed before the balls are added, so one call uses one rate even when it crosses
    // a step. With 10 balls earned and 95 points, 95 / 30 gives 3 balls and leaves 5 points; the
    // next ball then costs 40.
    const int p = PointsPerBall(data.BallCount);
    if (data.Count < p) return;
    const int balls = data.Count / p;
    UpdateBinggoBall(data, balls, false, shown);
    data.Count -= balls * p;
}

void BinggoRules::UpdateBinggoBall(BinggoData& data, int value, bool isBuy, bool shown) {
    if (!shown) return;
    data.Remainder += value;
    // Only earned balls raise the rate: bought ones are left out, and the -1 of a spent ball is
    // clamped to 0 so that playing never lowers it.
    if (!isBuy) data.BallCount += std::max(0, value);
    RandomBinggoBallType(data, shown);
}

void BinggoRules::RandomBinggoBallType(BinggoData& data, bool shown) {
    // A number in hand (0 or more) is kept, so repeated calls cannot reroll it; -1 means none is
    // drawn.
    if (!shown || data.BallType >= 0) return;
    std::vector<int> candidates;
    // One entry per unmarked cell: a number left on two cells is twice as likely as one left on a
    // single cell, and the drawn number has a cell to go to.
    for (size_t i = 0; i < data.Balls.size(); ++i)
        if (!Has(data.Get, static_cast<int>(i))) candidates.push_back(data.Balls[i]);
    if (candidates.empty()) return;
    data.BallType = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void BinggoRules::UpdateBinggoCheckboardData(BinggoData& data, bool shown) {
    // Three of each number, plus one random extra after the first level, fill the grid exactly: 3
    // * 3 = 9, 5 * 3 + 1 = 16, 8 * 3 + 1 = 25.
    const int k = data.Level == 0 ? 3 : data.Level == 1 ? 5 : 8;
    std::vector<int> pool;
    for (int number = 0; number < k; ++number) pool.insert(pool.end(), 3, number);
    if (data.Level != 0) pool.push_back(engine::Random::Range(0, k));
    data.Balls.clear();
    // Shuffles by moving random entries out of the pool, so the counts of each number are kept.
    while (!pool.empty()) {
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        data.Balls.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    RandomBinggoBallType(data, shown);
}

std::vector<int> BinggoRules::MainDiagonal(int n) {
    std::vector<int> cells;
    // A step down and right is n + 1 cells: 0, 4, 8 for n = 3.
    for (int j = 0; j < n; ++j) cells.push_back(j * (n + 1));
    return cells;
}

std::vector<int> BinggoRules::AntiDiagonal(int n) {
    std::vector<int> cells;
    // Starts at 1 because j = 0 would give the top left corner: n = 3 yields 2, 4, 6.
    for (int j = 1; j <= n; ++j) cells.push_back(j * (n - 1));
    return cells;
}

std::array<int, 4> BinggoRules::BingoList(const BinggoData& data, int index) {
    const int n = GridCount(data.Level);
    const int row = index / n;
    const int column = index % n;
    std::vector<int> rowCells;
    std::vector<int> columnCells;
    for (int j = 0; j < n; ++j) {
        rowCells.push_back(row * n + j);
        columnCells.push_back(column + j * n);
    }
    const std::vector<int> main = MainDiagonal(n);
    const std::vector<int> anti = AntiDiagonal(n);
    const auto full = [&data, n](const std::vector<int>& cells, bool on) { return on && Marked(data, cells) >= n ? 1 : 0; };
    // Diagonals count only when the cell lies on them. On a side of 4, cell 6 is on the
    // anti-diagonal 3, 6, 9, 12 but not on the main one; the middle of an odd card is on both.
    return {full(rowCells, true), full(columnCells, true), full(main, Has(main, index)), full(anti, Has(anti, index))};
}

engine::Vec3 BinggoRules::CellPosition(int index, int n) {
    // The offset is half the span between the outer cells. Cell 5 of a side of 3 is row 1, column
    // 2, and lands at (100, 0).
    const float c = n == 3 ? -100.0f : n == 4 ? -150.0f : -200.0f;
    const auto row = static_cast<float>(index / n);
    const auto column = static_cast<float>(index % n);
    return {kCellPitch * column + c, std::abs(c) - kCellPitch * row, 0};
}

bool BinggoRules::Mark(BinggoData& data, int index, bool shown, std::array<int, 4>& lines) {
    if (index < 0 || index >= static_cast<int>(data.Balls.size()) || Has(data.Get, index)) return false;
    if (data.BallType != data.Balls[static_cast<size_t>(index)]) return false;
    // The order matters: the cell must be marked and the number cleared before UpdateBinggoBall,
    // whose draw skips marked cells and does nothing while a number is in hand.
    data.Get.push_back(index);
    data.BallType = -1;
    UpdateBinggoBall(data, -1, false, shown);
    lines = BingoList(data, index);
    // A cell is marked only once per card, so a line is counted only by the mark that fills it.
    // One mark can add up to 4.
    for (const int line : lines) data.CompleteCount += line;
    return true;
}

std::vector<CommodityItem> BinggoRules::GetReward(BinggoData& data, const BinggoItemConfigs& level) {
    std::vector<CommodityItem> list;
    const int reached = std::min(static_cast<int>(level.List.size()), data.CompleteCount);
    for (int k = 0; k < reached; ++k) {
        // Reward holds the indices of paid stages. With 3 lines and stage 0 paid, stages 1 and 2
        // are claimed now, and a second call returns nothing.
        if (Has(data.Reward, k)) continue;
        data.Reward.push_back(k);
        for (const CommodityItem& item : level.List[static_cast<size_t>(k)].Items) {
            const auto same = std::find_if(list.begin(), list.end(), [&item](const CommodityItem& got) {
                return got.Type == item.Type && got.ItemId == item.ItemId;
            });
            if (same != list.end()) same->Count += item.Count;
            else list.push_back(item);
        }
    }
    return list;
}

void BinggoRules::LevelUp(BinggoData& data, bool shown) {
    data.Level += 1;
    data.BallType = -1;
    data.CompleteCount = 0;
    data.Reward.clear();
    data.Get.clear();
    // The deal comes last: it reads the new Level for its size, and its draw needs BallType at -1
    // and Get empty.
    UpdateBinggoCheckboardData(data, shown);
    engine::Log::Debug("Binggo: level ", data.Level, " dealt");
}

}  // namespace game
