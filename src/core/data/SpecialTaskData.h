#pragma once

#include "core/data/SpecialTaskStatus.h"

namespace game {

// The running special order.
struct SpecialTaskData {
    SpecialTaskStatus Status = SpecialTaskStatus::Start;
    int Id = 0;  // TaskId of the current special order; 0 when none

    template <class V>
    void Fields(V& v) {
        v("Status", Status);
        v("Id", Id);
    }
};

}  // namespace game
