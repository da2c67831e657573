#pragma once

#include "core/data/CakeData.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct CakeConfigs;

// The Cake event's hooks into the rest of the game: its first board, the filler of every new
// Cake piece's record, and the chest points of a completed main-board order.
class CakeRules {
public:
    static constexpr int kChestItem = 1721;
    static constexpr int kCakeChain = 55;

    // Lays the configured first board into the record (cells counted from 1) and saves.
    static void UpdateCakeData(CakeData& record, const CakeConfigs& configs, const GameDataMgr& tables);
    // A demanding tool wants its inputs and has one charge per output; a cake with SpawnNum
    // takes its first entry as its count. Other records stay as they are.
    static PieceData& GetCakePieceData(PieceData& record, const GameDataMgr& tables);
    // `count` chest pieces and points, only while the event runs for the player; no save.
    static void UpdateCakeMatchData(CakeData& record, int count, bool running);
};

}  // namespace game
