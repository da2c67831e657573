#pragma once

#include "core/data/CakeData.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct CakeConfigs;

// The Jigsaw event's hooks into the rest of the game: the chance of an event item from a
// main-board producer, its first board and the filler of every new Jigsaw piece's record.
class JigsawRules {
public:
    static constexpr int kCommonItem = 1743;
    static constexpr int kRareItem = 1744;
    static constexpr float kRareChance = 0.01f;
    static constexpr float kCommonChance = 0.08f;
    static constexpr int kCropChain = 59;
    static constexpr int kWineChain = 58;

    // "configs/JigsawConfigs", read once.
    static const CakeConfigs& Shipped();

    // The item a draw `r` in [0, 1] gives, or 0.
    static int DrawChestItem(float r);
    // One main-board output: with a lucky draw the item goes into the chest (twice with the
    // output boost) and its points into New. Returns the item, or 0; no save.
    static int UpdateJigsawChestData(CakeData& record, const GameDataMgr& tables, bool running, bool boost, float r);
    // Lays the first board into the record (cells counted from 1) and saves.
    static void UpdateJigsawData(CakeData& record, const CakeConfigs& configs, const GameDataMgr& tables);
    // A producer gets its first SpawnNum as charges; with `old`, the bonus items still waiting
    // on it follow the new record.
    static PieceData& GetJigsawPieceData(PieceData& data, const PieceData* old, const GameDataMgr& tables);
};

}  // namespace game
