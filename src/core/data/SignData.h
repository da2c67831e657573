#pragma once

#include <vector>

namespace game {

// The daily sign-in.
struct SignData {
    int Day = -1;  // last game day seen by the daily roll
    int Week = 0;  // position in the week, 0 to 6
    int Accumulate = 0;  // playing days in the cycle minus one
    bool IsPop = true;  // may still open itself today
    std::vector<int> GetVideo;
    std::vector<int> GetWeek;
    std::vector<int> GetAccumulate;  // boxes claimed, each the box's Index - 1

    template <class V>
    void Fields(V& v) {
        v("Day", Day);
        v("Week", Week);
        v("Accumulate", Accumulate);
        v("IsPop", IsPop);
        v("GetVideo", GetVideo);
        v("GetWeek", GetWeek);
        v("GetAccumulate", GetAccumulate);
    }
};

}  // namespace game
