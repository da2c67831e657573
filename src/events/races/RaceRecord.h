#pragma once

#include <vector>

#include "core/data/SailboatItemInfo.h"

namespace game {

struct SailboatData;
struct SandData;

// The fields a race reads and writes, over either race's record (Sand calls the finish-time
// row `Difficulty`, Sailboat `DifferentCode`).
struct RaceRecord {
    int& Count;
    int& Last;
    int& Ranking;
    int& Level;
    int& Difficulty;
    int& Time;
    int& CompleteTime;
    int& RefreshTime;
    std::vector<int>& RankList;
    std::vector<SailboatItemInfo>& Data;

    static RaceRecord Of(SailboatData& data);
    static RaceRecord Of(SandData& data);
};

}  // namespace game
