#pragma once

#include <optional>

#include "events/pushing/PushingRules.h"

namespace testing_support {

// The player's first push on a shortest way to a win, seeing every card (the duel's robot
// never moving on the way); none when no such way exists.
std::optional<int> WinningPush(const game::PushingGame& game);

}  // namespace testing_support
