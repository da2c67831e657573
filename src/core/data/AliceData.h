#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/PieceData.h"
#include "core/data/StoreSavePieceData.h"
#include "core/data/TaskData.h"

namespace game {

// One board event (Alice, Wizard or Easter).
struct AliceData {
    bool IsPopRank = true;  // the ranking has not been started yet
    int RankTime = -1;  // end of the ranking; 0 or below when none runs
    int Ranking = 0;
    int Integral = 0;  // ranking points
    int Count = 0;  // event coins
    int Level = 0;  // level of the exchange track
    bool IsPopPick = false;  // the daily pack pop-up is due
    bool IsStart = true;
    bool IsUpdateData = true;  // the first board has not been laid out
    bool IsPop = true;  // the end has not been handled
    bool IsEnd = true;
    bool IsGuide = true;
    bool IsAdvancePop = false;  // everything is bought and the event ends early
    bool RefreshVideo = true;  // the shop's free video refresh is used up today
    int DiamondCount = 1;  // exponent of the event-energy price
    int RefreshCount = 0;  // paid shop refreshes today
    std::vector<PieceData> PieceDataList;
    std::shared_ptr<game::TaskData> TaskData = std::make_shared<game::TaskData>();
    std::vector<int> ChestData;
    std::vector<std::string> GetList;  // exchange items bought: level, "_", position
    std::vector<int> GetReward;  // exchange levels whose reward was paid
    std::vector<StoreSavePieceData> StoreList;
    std::string Code = kActivityCode<Activity::Alice, 0>;

    template <class V>
    void Fields(V& v) {
        v("IsPopRank", IsPopRank);
        v("RankTime", RankTime);
        v("Ranking", Ranking);
        v("Integral", Integral);
        v("Count", Count);
        v("Level", Level);
        v("IsPopPick", IsPopPick);
        v("IsStart", IsStart);
        v("IsUpdateData", IsUpdateData);
        v("IsPop", IsPop);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("IsAdvancePop", IsAdvancePop);
        v("RefreshVideo", RefreshVideo);
        v("DiamondCount", DiamondCount);
        v("RefreshCount", RefreshCount);
        v("PieceDataList", PieceDataList);
        v("TaskData", TaskData);
        v("ChestData", ChestData);
        v("GetList", GetList);
        v("GetReward", GetReward);
        v("StoreList", StoreList);
        v("Code", Code);
    }
};

}  // namespace game
