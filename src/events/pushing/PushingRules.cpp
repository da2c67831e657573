/*
 * Holds the duel's logic as static functions over a PushingGame that the caller owns. Deal builds
 * the grids; each move is a Push, which shifts one column and leaves its far card in Piece, and
 * ColumnComplete, SideComplete and NextTurn then read the result. After the deal nothing here
 * updates Complete or IsBegin: IsLegal and RobotChoice read the Complete flags, so the caller must
 * set them as columns are finished.
 */
#include "events/pushing/PushingRules.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/data/PushingData.h"
#include "engine/Random.h"

namespace game {
namespace {

// Grid sizes of levels 1..19; level 0 and 20 on play 2 x 2.
constexpr int kCountX[] = {3, 3, 3, 2, 4, 5, 4, 5, 5, 4, 4, 5, 5, 4, 3, 4, 5, 5, 5};
// Needs as many entries as kCountX, since CountInit checks the level against that table alone.
constexpr int kCountY[] = {3, 4, 3, 3, 4, 4, 4, 4, 5, 3, 4, 5, 3, 4, 4, 5, 5, 5, 5};
// Paired by index with kGatePlayer and kept ascending, because Gate takes the first entry that
// reaches the level.
constexpr int kGateLevels[] = {4, 8, 13, 20};
constexpr int kGatePlayer[] = {1, 4, 8, 10};
constexpr int kLastReward = 100;
constexpr float kRobotBegins = 0.65f;
constexpr int kPlayerFirstBelow = 6;

// Removes a random entry, so repeated calls never give the same one twice. The list must not be
// empty, and Range must stay below its upper bound.
int Draw(std::vector<int>& list) {
    const int k = engine::Random::Range(0, static_cast<int>(list.size()));
    const int value = list[static_cast<size_t>(k)];
    list.erase(list.begin() + k);
    return value;
}

// The blank, -1, belongs to neither side.
bool InRange(int type, int sort) { return sort == PushingRules::kPlayer ? type >= 0 && type < 8 : type >= 8 && type < 16; }

}  // namespace

// Levels outside 1..19 get the default Size, 2 x 2.
PushingRules::Size PushingRules::CountInit(int level) {
    if (level < 1 || level > static_cast<int>(std::size(kCountX))) return {};
    return {kCountX[level - 1], kCountY[level - 1]};
}

int PushingRules::GetChangeCount(int level, Size size) {
    if (level < 2) return 1;
    if (level < 5) return 3;
    if (level < 8) return 5;
    if (level < 11) return 7;
    // One less than half the cells: 7 for 4 x 4, 11 for 5 x 5.
    return size.x * size.y / 2 - 1;
}

std::array<std::vector<int>, 2> PushingRules::GetList(int level, Size size) {
    std::vector<int> player;
    std::vector<int> robot;
    for (int t = 0; t < kTypesPerSide; ++t) {
        player.push_back(t);
        robot.push_back(t + kTypesPerSide);
    }
    // Leaves size.x types per side, one for each column; with size.y copies of each, a 3 x 4 grid
    // gets exactly 12 cards. size.x must not exceed kTypesPerSide.
    for (int i = 0; i < kTypesPerSide - size.x; ++i) {
        Draw(player);
        Draw(robot);
    }
    std::vector<int> playerCards;
    std::vector<int> robotCards;
    for (size_t k = 0; k < player.size(); ++k)
        for (int y = 0; y < size.y; ++y) {
            playerCards.push_back(player[k]);
            robotCards.push_back(robot[k]);
        }
    std::array<std::vector<int>, 2> deal;
    // Both lists have the same length, so testing one is enough.
    while (!playerCards.empty()) {
        deal[0].push_back(Draw(playerCards));
        deal[1].push_back(Draw(robotCards));
    }
    // Level 0 skips the exchange: each grid holds its own side's cards only.
    if (level <= 0) return deal;
    const int cells = size.x * size.y;
    std::vector<int> playerCells;
    std::vector<int> robotCells;
    for (int i = 0; i < cells; ++i) {
        playerCells.push_back(i);
        robotCells.push_back(i);
    }
    // Cells are drawn without replacement, so no cell is swapped twice and each grid ends with
    // exactly this many foreign cards. The cap keeps Draw from an empty list.
    const int swaps = std::min(GetChangeCount(level, size), cells);
    for (int i = 0; i < swaps; ++i) {
        const int a = Draw(playerCells);
        const int b = Draw(robotCells);
        std::swap(deal[0][static_cast<size_t>(a)], deal[1][static_cast<size_t>(b)]);
    }
    return deal;
}

PushingGame PushingRules::Deal(int level) {
    const Size size = CountInit(level);
    PushingGame game;
    game.CountX = size.x;
    game.CountY = size.y;
    const auto deal = GetList(level, size);
    for (int side = 0; side < 2; ++side) {
        // Side 0 becomes Sort 1 and side 1 becomes Sort 2. Piece is left at its default, the
        // face-up blank.
        for (const int type : deal[static_cast<size_t>(side)]) game.List[static_cast<size_t>(side)].push_back({type, side + 1, false});
        game.Complete[static_cast<size_t>(side)].assign(static_cast<size_t>(size.x), false);
    }
    return game;
}

// Below level 6 the player begins without a draw; from there a draw of 0.7 gives the player the
// start and 0.5 the robot.
bool PushingRules::PlayerBegins(int level) { return level < kPlayerFirstBelow || engine::Random::Value() >= kRobotBegins; }

std::vector<int> PushingRules::Column(const PushingGame& game, int sort, int column) {
    std::vector<int> cells;
    for (int i = 0; i < game.CountY; ++i) {
        // The robot's columns run from the last row upwards: in a 2 x 3 grid column 1 is cells 1,
        // 3, 5 for the player and 5, 3, 1 for the robot.
        const int row = sort == kPlayer ? i : game.CountY - 1 - i;
        cells.push_back(column + game.CountX * row);
    }
    return cells;
}

// Must agree with the first cell of Column: legality and the robot's choice are judged here, while
// Push acts on Column.
int PushingRules::EntryCell(const PushingGame& game, int sort, int column) {
    return column + game.CountX * (sort == kPlayer ? 0 : game.CountY - 1);
}

bool PushingRules::IsLegal(const PushingGame& game, int column) {
    if (column < 0 || column >= game.CountX || game.Complete[0][static_cast<size_t>(column)]) return false;
    const auto& grid = game.Grid(kPlayer);
    for (int k = 0; k < game.CountX; ++k) {
        const PushCard& entry = grid[static_cast<size_t>(EntryCell(game, kPlayer, k))];
        // A type already showing at an entry ties the held card to that column: holding 3 while
        // column 0 shows 3, every other column is refused.
        if (entry.FaceUp && entry.Type == game.Piece.Type) {
            if (k != column) return false;
            break;
        }
    }
    const PushCard& target = grid[static_cast<size_t>(EntryCell(game, kPlayer, column))];
    // With no such tie, a different face-up type blocks the column; a face-down entry, a blank
    // entry or a held blank does not.
    return !(game.Piece.Type >= 0 && target.FaceUp && target.Type >= 0 && target.Type != game.Piece.Type);
}

void PushingRules::Push(PushingGame& game, int sort, int column) {
    if (column < 0 || column >= game.CountX) return;
    auto& grid = game.List[sort == kRobot ? 1 : 0];
    const std::vector<int> cells = Column(game, sort, column);
    // The far card is copied before the shift overwrites it. The shift runs from the far end back,
    // so a column a, b, c taking p becomes p, a, b and c is held.
    PushCard out = grid[static_cast<size_t>(cells.back())];
    for (size_t i = cells.size() - 1; i > 0; --i) grid[static_cast<size_t>(cells[i])] = grid[static_cast<size_t>(cells[i - 1])];
    PushCard in = game.Piece;
    in.Sort = sort;
    grid[static_cast<size_t>(cells.front())] = in;
    // Turning the outgoing card up here keeps the held card face up, so pushed cards enter the
    // grid showing. Its Sort still names the grid it last entered.
    out.FaceUp = true;
    game.Piece = out;
}

bool PushingRules::ColumnComplete(const PushingGame& game, int sort, int column) {
    const auto& grid = game.Grid(sort);
    const std::vector<int> cells = Column(game, sort, column);
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const PushCard& a = grid[static_cast<size_t>(cells[i])];
        const PushCard& b = grid[static_cast<size_t>(cells[i + 1])];
        // Only the nearer card's range is tested, as equality carries it to the last one. Matching
        // cards of the other side do not complete a column.
        if (!a.FaceUp || !b.FaceUp || a.Type != b.Type || !InRange(a.Type, sort)) return false;
    }
    return true;
}

bool PushingRules::SideComplete(const PushingGame& game, int sort) {
    for (int k = 0; k < game.CountX; ++k)
        if (!ColumnComplete(game, sort, k)) return false;
    return true;
}

int PushingRules::NextTurn(const PushingGame& game, int sort) {
    if (InRange(game.Piece.Type, kPlayer)) return kPlayer;
    if (InRange(game.Piece.Type, kRobot)) return kRobot;
    return sort;
}

// Picks the leftmost column in order of preference: one showing the held type, then one with a
// face-down entry, then one not complete. Nothing is random, so the same game gives the same move.
int PushingRules::RobotChoice(const PushingGame& game) {
    const auto& grid = game.Grid(kRobot);
    const auto entry = [&](int k) -> const PushCard& { return grid[static_cast<size_t>(EntryCell(game, kRobot, k))]; };
    for (int k = 0; k < game.CountX; ++k)
        if (entry(k).FaceUp && entry(k).Type == game.Piece.Type) return k;
    for (int k = 0; k < game.CountX; ++k)
        if (!entry(k).FaceUp) return k;
    for (int k = 0; k < game.CountX; ++k)
        if (!game.Complete[1][static_cast<size_t>(k)]) return k;
    return 0;
}

// Levels 0..4 need player level 1, 5..8 need 4, 9..13 need 8 and 14..20 need 10.
int PushingRules::Gate(int level) {
    for (size_t k = 0; k < std::size(kGateLevels); ++k)
        if (kGateLevels[k] >= level) return kGatePlayer[k];
    return -1;
}

bool PushingRules::ButtonShows(int level, bool oldPlayer) { return level < kLevels && !oldPlayer; }

// The dot shows where the next game's gate is open.
bool PushingRules::ButtonTip(int level, int playerLevel) {
    const int gate = Gate(level);
    // The sign is tested first because any player level would pass a gate of -1.
    return gate >= 0 && playerLevel >= gate;
}

CommodityItem PushingRules::WinReward(int levelAfterWin) {
    return {CommodityType::Energy, 0, levelAfterWin >= kLevels ? kLastReward : 1};
}

CommodityItem PushingRules::Win(PushingData& data) {
    // Raised before the reward is worked out, so winning at level 19 pays the last reward. The
    // item is returned, not granted.
    data.Level += 1;
    return WinReward(data.Level);
}

}  // namespace game
