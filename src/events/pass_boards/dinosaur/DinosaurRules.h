#pragma once

#include <vector>

#include "core/data/DinosaurData.h"
#include "core/data/PieceData.h"
#include "engine/Math.h"

namespace game {

class GameDataMgr;
struct DinosaurConfigs;

// The Dinosaur event's rules that need no panel: the rounds' boards, the order hook, the
// seeding of a round, the record filler, when a door opens and the data of a round change.
class DinosaurRules {
public:
    static constexpr int kChain = 130;
    static constexpr int kFossilChain = 131;
    static constexpr int kFirstItem = 245;
    static constexpr int kStripItems = 13;
    static constexpr int kCompleteLevel = 12;
    static constexpr int kDoor = 1787;
    static constexpr int kDoorChain = 132;  // the door's own chain of one, which never merges or moves
    static constexpr int kLastRound = 3;

    struct RoundShape {
        int columns;
        int rows;
        engine::Vec3 origin;
        int door;          // the door's cell, or -1
        int lockLimit;     // strip entries past it are locked; the key stands over it
        int keyLevel;      // the door opens once Level reaches it
        int shownItem;     // the item the opening door shows
        std::vector<int> locksBreaking;  // strip entries freed when this round's board appears
        std::vector<int> openingFully;   // boxed cells a merge opens straight into Normal
        int ChestAnchorCell() const { return columns * rows - columns / 2; }
    };
    // The shape of a round; a round past the last is the last.
    static const RoundShape& Round(int round);

    static void UpdateDinosaurTaskData(DinosaurData& record, int count, bool running);
    // Appends round `value`'s first board (cells counted from 1, the last seed for a later
    // round) and its door, and saves.
    static void UpdateDinosaurData(DinosaurData& record, const DinosaurConfigs& configs, const GameDataMgr& tables,
                                   int value);
    static PieceData& GetDinosaurPieceData(PieceData& data, const GameDataMgr& tables);
    // The round's door is due to open: Level has reached its key level, whether by a step or
    // a jump past it.
    static bool DoorDue(const DinosaurData& record);
    // The next round: its board seeded in place of the old one, and the old board's items
    // (`swallowed`, in board order, doors left out) at the chest's end; saves.
    static void RefreshData(DinosaurData& record, const DinosaurConfigs& configs, const GameDataMgr& tables,
                            const std::vector<int>& swallowed);
};

}  // namespace game
