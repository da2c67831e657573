#pragma once

#include <array>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

struct PushingData;

// One card of the duel: its type (-1 the blank, 0..7 the player's, 8..15 the robot's), the grid
// it is in or came from (0 the held card before its first push, 1 the player's, 2 the robot's)
// and whether it shows its face.
struct PushCard {
    int Type = -1;
    int Sort = 0;
    bool FaceUp = false;
};

// A duel in play (never saved): both grids by cell index (column + CountX x row), the columns
// already complete, the held card and whose move it is.
struct PushingGame {
    int CountX = 2;
    int CountY = 2;
    std::array<std::vector<PushCard>, 2> List;  // [0] the player's grid, [1] the robot's
    std::array<std::vector<bool>, 2> Complete;  // by column
    PushCard Piece{-1, 0, true};
    bool IsBegin = true;  // the player is to move

    const std::vector<PushCard>& Grid(int sort) const { return List[sort == 2 ? 1 : 0]; }
};

// The card-column duel's rules: grid sizes and the deal by level, legal pushes, what a push
// does, complete columns and sides, whose turn it is, the robot's choice, gates and rewards.
class PushingRules {
public:
    static constexpr int kLevels = 20;
    static constexpr int kTypesPerSide = 8;
    static constexpr int kPlayer = 1;
    static constexpr int kRobot = 2;

    struct Size {
        int x = 2;
        int y = 2;
    };
    static Size CountInit(int level);
    static int GetChangeCount(int level, Size size);
    // The deal: the player's and the robot's types by cell.
    static std::array<std::vector<int>, 2> GetList(int level, Size size);
    // A new face-down game of `level`, the blank held.
    static PushingGame Deal(int level);
    static bool PlayerBegins(int level);

    // The column's cells from its entry to its far end.
    static std::vector<int> Column(const PushingGame& game, int sort, int column);
    static int EntryCell(const PushingGame& game, int sort, int column);
    // Whether the player may push the held card into `column` of their grid.
    static bool IsLegal(const PushingGame& game, int column);
    // Pushes the held card into `column` of grid `sort`; the far card becomes the held card.
    static void Push(PushingGame& game, int sort, int column);
    static bool ColumnComplete(const PushingGame& game, int sort, int column);
    static bool SideComplete(const PushingGame& game, int sort);
    // Whose move follows a push by `sort`: the held card's owner; the blank keeps the turn.
    static int NextTurn(const PushingGame& game, int sort);
    // The robot's column.
    static int RobotChoice(const PushingGame& game);

    // The top bar's push button stands until the last level is won, for a new player only; its
    // dot shows while a level band is open to the player's level.
    static bool ButtonShows(int level, bool oldPlayer);
    static bool ButtonTip(int level, int playerLevel);

    // The player level the next game of `level` needs; -1 past the last level.
    static int Gate(int level);
    // A won game: the level after the win and its energy (1, or 100 for the last level).
    static CommodityItem WinReward(int levelAfterWin);
    // Records a win: the next level, and the energy the win pays.
    static CommodityItem Win(PushingData& data);
};

}  // namespace game
