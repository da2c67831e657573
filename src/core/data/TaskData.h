#pragma once

#include <vector>

namespace game {

// Orders: the open ones and every one ever given.
struct TaskData {
    std::vector<int> Complete;  // every normal order ever given and every special order accepted
    int Time = 0;  // kept in the save; nothing reads it
    std::vector<int> List;  // open orders in the order added

    template <class V>
    void Fields(V& v) {
        v("Complete", Complete);
        v("Time", Time);
        v("List", List);
    }
};

}  // namespace game
