/*
 * Holds the shooter's rules apart from its display: dealing the board, tracing runs, resolving
 * hits, measuring level progress and laying out the level list. Fill stores a shuffled list in the
 * record, Deal lays it around the marker, and a FortuneShot resolves hits over that board. Apart
 * from Shuffle's random draws and the shot's record of resolved cells, results depend on the
 * arguments alone.
 */
#include "events/fortune/FortuneRules.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {
namespace {

constexpr int kFruitPoints[] = {5, 10, 15, 25, 50};
constexpr int kCentre = 12;
constexpr int kMaxDoublings = 24;  // 10 x 2^24 still fits an int

bool OnBoard(int cell) { return cell >= 0 && cell < FortuneRules::kCells; }

}  // namespace

// An unresolved hit comes back for a cell off the board, one already resolved, or one holding no
// piece, such as the marker's. Callers rely on it to end chains.
FortuneHit FortuneShot::Hit(int cell) {
    FortuneHit hit;
    if (!OnBoard(cell) || IsResolved(cell)) return hit;
    const int type = board_[static_cast<size_t>(cell)];
    if (type < 1 || type > FortuneRules::AllClear) return hit;
    // One bit per cell; the 25 cells fit in the 32-bit mask.
    resolved_ |= 1u << cell;
    items_.push_back(cell);
    hit.resolved = true;
    if (FortuneRules::IsFruit(type)) hit.points = FortuneRules::Points(type);
    else if (type == FortuneRules::AllClear) hit.targets = FortuneRules::AllClearTargets(board_, cell);
    else hit.targets = FortuneRules::LineTargets(cell, type);
    return hit;
}

bool FortuneShot::IsResolved(int cell) const { return OnBoard(cell) && (resolved_ >> cell & 1u); }

int FortuneShot::ResolveAll(int landing) {
    int points = 0;
    // A first-in, first-out queue spreads the hits outwards. Cells may be queued twice, but the
    // repeat returns no points or targets, so the loop ends and the total does not depend on the
    // order.
    std::deque<int> due{landing};
    while (!due.empty()) {
        const FortuneHit hit = Hit(due.front());
        due.pop_front();
        points += hit.points;
        due.insert(due.end(), hit.targets.begin(), hit.targets.end());
    }
    return points;
}

const std::array<int, FortuneRules::kPieces>& FortuneRules::Pieces() {
    // 4, 5, 6, 3 and 1 fruits of types 1 to 5, then one piece each of types 6 to 10, 24 in all.
    // The fruits together are worth 20 + 50 + 90 + 75 + 50 = 285 points, the most one board can
    // pay.
    static const std::array<int, kPieces> pieces = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 6, 7, 8, 9, 10};
    return pieces;
}

std::vector<int> FortuneRules::Shuffle() {
    std::vector<int> left(Pieces().begin(), Pieces().end());
    std::vector<int> out;
    out.reserve(left.size());
    while (!left.empty()) {
        // Draws without replacement, so the piece counts are kept. The upper bound has to be
        // exclusive, since the result is used as an index.
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        out.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

bool FortuneRules::Fill(FortuneData& data) {
    // A list already in the record is kept, so the board is not reshuffled under the player.
    if (!data.List.empty()) return false;
    data.List = Shuffle();
    return true;
}

int FortuneRules::MarkerCell(const FortuneData& data) { return OnBoard(data.ChooseIndex) ? data.ChooseIndex : kCentre; }

FortuneBoard FortuneRules::Deal(const FortuneData& data) {
    FortuneBoard board{};
    const int marker = MarkerCell(data);
    if (marker != data.ChooseIndex) engine::Log::Warning("FortuneData: marker cell ", data.ChooseIndex, " is off the board; the centre serves");
    size_t next = 0;
    bool bad = false;
    for (int cell = 0; cell < kCells; ++cell) {
        // The marker's cell uses up no list entry: with the marker at 12, cell 11 gets entry 11
        // and cell 13 gets entry 12. Moving the marker therefore shifts the pieces between its old
        // and new cells.
        if (cell == marker) continue;
        const int type = next < data.List.size() ? data.List[next] : Empty;
        ++next;
        if (type < Empty || type > AllClear) bad = true;
        board[static_cast<size_t>(cell)] = type < Empty || type > AllClear ? Empty : type;
    }
    if (bad || data.List.size() != static_cast<size_t>(kPieces))
        engine::Log::Warning("FortuneData: the board list has ", data.List.size(), " entries or a bad type; those cells stay empty");
    return board;
}

engine::Vec3 FortuneRules::Position(int cell) {
    // The origin is the centre cell and y points up: cell 0 is at (-240, 240), cell 12 at (0, 0)
    // and cell 24 at (240, -240).
    return {static_cast<float>(Column(cell)) * kCellSpacing - 2 * kCellSpacing, 2 * kCellSpacing - static_cast<float>(Row(cell)) * kCellSpacing, 0};
}

// From cell 12, direction 0 gives 7, 2 and direction 3 gives 13, 14. An edge cell facing outwards,
// a cell off the board or an unknown direction gives an empty run.
std::vector<int> FortuneRules::Run(int cell, int direction) {
    std::vector<int> run;
    if (!OnBoard(cell)) return run;
    const int r = Row(cell), c = Column(cell);
    switch (direction) {
        case 0: for (int i = r - 1; i >= 0; --i) run.push_back(c + kSide * i); break;
        case 1: for (int i = c - 1; i >= 0; --i) run.push_back(i + kSide * r); break;
        case 2: for (int i = r + 1; i < kSide; ++i) run.push_back(c + kSide * i); break;
        case 3: for (int i = c + 1; i < kSide; ++i) run.push_back(i + kSide * r); break;
        default: break;
    }
    return run;
}

std::vector<int> FortuneRules::Directions(int cell) {
    std::vector<int> out;
    for (int d = 0; d < 4; ++d)
        if (!Run(cell, d).empty()) out.push_back(d);
    return out;
}

// The walk speeds up from 0.2 s by 0.02 s a step and holds at 0.05 s from step 8, so 14 steps take
// 1.04 + 6 * 0.05 = 1.34 s.
float FortuneRules::WalkStepSeconds(int step) { return std::max(0.05f, 0.2f - 0.02f * static_cast<float>(step)); }

int FortuneRules::Points(int type) { return IsFruit(type) ? kFruitPoints[type - 1] : 0; }

std::vector<int> FortuneRules::LineTargets(int cell, int type) {
    switch (type) {
        case LineUp: return Run(cell, 0);
        case LineLeft: return Run(cell, 1);
        case LineDown: return Run(cell, 2);
        default: return Run(cell, 3);
    }
}

std::vector<int> FortuneRules::AllClearTargets(const FortuneBoard& board, int cell) {
    // A fruit to the right is listed twice, once by the run and once by the scan; the shot pays it
    // once.
    std::vector<int> targets = Run(cell, 3);
    for (int i = 0; i < kCells; ++i)
        if (IsFruit(board[static_cast<size_t>(i)])) targets.push_back(i);
    return targets;
}

int FortuneRules::TotalCount(const std::vector<BaileyActivityItemConfigs>& rows) {
    return CountBefore(rows, static_cast<int>(rows.size()));
}

int FortuneRules::CountBefore(const std::vector<BaileyActivityItemConfigs>& rows, int level) {
    int sum = 0;
    // A level below zero counts no rows and one past the end counts them all.
    const int end = std::clamp(level, 0, static_cast<int>(rows.size()));
    for (int i = 0; i < end; ++i) sum += rows[static_cast<size_t>(i)].Count;
    return sum;
}

bool FortuneRules::LevelComplete(const std::vector<BaileyActivityItemConfigs>& rows, const FortuneData& data) {
    if (data.Level < 0 || data.Level >= static_cast<int>(rows.size())) return false;
    // ProgressCount runs over all levels while a row's Count is its own share. With rows of 50 and
    // 80, level 1 is complete at 130 points: 130 - 50 = 80.
    return data.ProgressCount - CountBefore(rows, data.Level) >= rows[static_cast<size_t>(data.Level)].Count;
}

bool FortuneRules::AllLevelsDone(const std::vector<BaileyActivityItemConfigs>& rows, const FortuneData& data) {
    return data.Level >= static_cast<int>(rows.size());
}

FortuneListBar FortuneRules::RewardListBar(const std::vector<BaileyActivityItemConfigs>& rows, int progressCount) {
    constexpr float kSpacing = 220;
    constexpr float kHalf = 105;
    const int n = static_cast<int>(rows.size());
    if (n == 0) return {};
    // Past this return the points are below the total, so the loop breaks by the last row and
    // bar.level + 1 is a valid index.
    if (progressCount >= TotalCount(rows)) return {n - 1, ListTrackHeight(n)};
    FortuneListBar bar;
    int total = 0;
    for (int i = 0, running = 0; i < n; ++i) {
        running += rows[static_cast<size_t>(i)].Count;
        if (running > progressCount) break;
        bar.level = i;
        total = running;
    }
    const int next = rows[static_cast<size_t>(bar.level + 1)].Count;
    // The first stretch, from the top to row 0's centre, is 105 long; later ones are 220. With
    // rows of 50, 80 and 100, 20 points give 105 * 20 / 50 = 42, and 90 points give 220 * 40 / 80
    // + 105 = 215.
    const float c = bar.level < 0 ? kHalf : kSpacing;
    const float e = bar.level < 0 ? 0 : kHalf;
    const float part = next > 0 ? c * static_cast<float>(progressCount - total) / static_cast<float>(next) : 0;
    bar.height = std::max(0.0f, part + static_cast<float>(std::max(0, bar.level)) * kSpacing + e);
    return bar;
}

float FortuneRules::ListScroll(int rows, int level) {
    constexpr float kView = 886;
    if (rows < 1) return 0;
    const float y = ListRowY(rows, std::min(rows - 1, level + 1));
    const float a = ListHeight(rows) - kView;
    // For ten rows the limits are -652 and 652. Up to four rows are shorter than the view, so a is
    // negative and the limits swap; this nesting then gives -a / 2, which keeps the list at the
    // view's top. std::clamp does not allow swapped limits.
    return std::max(-a / 2, std::min(a / 2, -y));
}

int FortuneRules::ShortagePrice(int diamondCount) {
    // Clamping also keeps a negative count from becoming a negative shift. No purchases cost 10,
    // three cost 80.
    return kFirstShortagePrice << std::clamp(diamondCount, 0, kMaxDoublings);
}

float FortuneRules::GetFortunAngle(engine::Vec3 pos1, engine::Vec3 pos2) {
    const float dx = pos1.x - pos2.x;
    const float dy = pos1.y - pos2.y;
    // Straight directions are answered first, so neither division below meets a zero. Two equal
    // points give 0.
    if (dx == 0) return dy >= 0 ? 0.0f : 180.0f;
    if (dy == 0) return dx >= 0 ? -90.0f : 90.0f;
    const float s = dx > 0 ? -1.0f : 1.0f;
    // Below the horizontal the ratio is flipped and 90 added, continuing from the sideways angle;
    // rightward turns are negative.
    if (dy < 0) return s * (UtilTools::AngleRadianChange(std::fabs(dy) / std::fabs(dx)) + 90);
    return s * UtilTools::AngleRadianChange(std::fabs(dx) / std::fabs(dy));
}

}  // namespace game
