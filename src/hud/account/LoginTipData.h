#pragma once

#include <functional>

namespace game {

// The small message dialog of the account panels, built by the caller for each tip.
struct LoginTipData {
    int Title = 0;  // language rows
    int Desc = 0;
    int Btn = 0;
    bool Status = false;  // the success picture, else the notice picture
    std::function<void()> Call;
};

}  // namespace game
