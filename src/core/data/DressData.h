#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/DressAdriftItemData.h"
#include "core/data/PlayerVector3.h"

namespace game {

// The Dress event.
struct DressData {
    int Count = 10;  // house tokens
    int Level = 0;  // houses finished
    int TipCount = 1;
    int HelpCount = 1;
    int TimeCount = 1;
    int DowncountTime = 271;  // seconds left on the house; 271 means no house in progress
    float ParentScale = 0.9f;
    std::shared_ptr<PlayerVector3> ParentPosition = std::make_shared<PlayerVector3>();
    std::vector<DressAdriftItemData> Adrift;
    std::vector<int> CompleteList;  // slots placed in the current house
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    bool IsBest = true;  // the first purchase offer is still on
    std::vector<int> Video{0, 0, 0, 0};  // videos watched: Tip, Time, Help, tokens
    std::string Code = kActivityCode<Activity::Dress, 1>;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("TipCount", TipCount);
        v("HelpCount", HelpCount);
        v("TimeCount", TimeCount);
        v("DowncountTime", DowncountTime);
        v("ParentScale", ParentScale);
        v("ParentPosition", ParentPosition);
        v("Adrift", Adrift);
        v("CompleteList", CompleteList);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("IsBest", IsBest);
        v("Video", Video);
        v("Code", Code);
    }
};

}  // namespace game
