#pragma once

#include <string>
#include <vector>
#include "core/data/CastleConfigData.h"

namespace game {

// A task-track event (Castle, or Fruit with the same record).
struct CastleData {
    int PickCount = 0;  // current stage of the pick game
    float Mul = 1.0f;  // points multiplier
    int Count = 0;  // points: the position on the track
    int Last = 0;  // points the track animation last reached
    bool IsVip = false;
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsCollectAll = false;
    bool IsRefreshData = false;  // a daily reset happened and the new deal is pending
    std::string Code;
    std::vector<int> Normal;
    std::vector<int> Vip;
    std::vector<bool> PickRefresh{true, true, true};  // per pick window: not yet queued
    std::vector<CastleConfigData> Configs;  // the dealt tasks in deal order

    template <class V>
    void Fields(V& v) {
        v("PickCount", PickCount);
        v("Mul", Mul);
        v("Count", Count);
        v("Last", Last);
        v("IsVip", IsVip);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsCollectAll", IsCollectAll);
        v("IsRefreshData", IsRefreshData);
        v("Code", Code);
        v("Normal", Normal);
        v("Vip", Vip);
        v("PickRefresh", PickRefresh);
        v("Configs", Configs);
    }
};

}  // namespace game
