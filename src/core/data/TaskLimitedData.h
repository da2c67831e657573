#pragma once

#include <vector>

namespace game {

// The daily limited order.
struct TaskLimitedData {
    int LimitedDay = 0;  // game day of the last draw
    int LimitedTime = 0;  // when the current order runs out
    std::vector<int> TaskList;  // ids drawn so far; avoided until all were drawn

    template <class V>
    void Fields(V& v) {
        v("LimitedDay", LimitedDay);
        v("LimitedTime", LimitedTime);
        v("TaskList", TaskList);
    }
};

}  // namespace game
