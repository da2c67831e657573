#pragma once

#include <utility>
#include <vector>

namespace game {

// A piece as the colour plans read it: its colour and size (1, 2, 3).
struct PlanPiece {
    int Color = 0;
    int Code = 0;
};

// An arrow on the board with its obstacle count as laid out at the start.
struct PlanArrow {
    int ObstacleCount = 0;
    PlanPiece Piece;
};

// What a level gives to shoot: the board arrows in creation order, then the pieces queued in
// the parks and on the belt, which join the hardest group.
struct PlanBoard {
    std::vector<PlanArrow> Arrows;
    std::vector<PlanPiece> Queued;
};

// The dragon's colour plans: one entry per shot the pieces give, front segment first. The six
// plans hold the same colours as often; they differ only in the order.
class LoongColorPlans {
public:
    // Entries by obstacle count, in the order the counts first occur.
    using Groups = std::vector<std::pair<int, std::vector<int>>>;

    static int ShotCount(int code);  // 4, 6 or 10
    // Each arrow's entries join the group of its obstacle count; queued pieces join the group
    // of the highest count.
    static Groups BuildGroups(const PlanBoard& board);

    // Plan 1 on level 1, else the plan the level's difficulty names (any other number: plan 1).
    static std::vector<int> PieceColorPlan(int level, int difficulty, const PlanBoard& board);
    static std::vector<int> GetPieceDifficulty(int difficulty, const Groups& groups);

    static std::vector<int> PieceDifficulty1(const Groups& groups);
    static std::vector<int> PieceDifficulty2(const Groups& groups);
    static std::vector<int> PieceDifficulty3(const Groups& groups);
    static std::vector<int> PieceDifficulty4(const Groups& groups);
    static std::vector<int> PieceDifficulty5(const Groups& groups);
    static std::vector<int> PieceDifficulty6(const Groups& groups);

    // The engine's uniform draw from lo to hi - 1; lo when hi is not above lo.
    static int Range(int lo, int hi);
};

}  // namespace game
