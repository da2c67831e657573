#pragma once

#include <vector>

#include "core/FeierPassItemConfigs.h"

namespace game {

// The race rewards "configs/RacingConfigs", shaped as the season pass's track: row k pays the
// k-th race, `Vip` after a win and `Normal` after a loss; later races pay the last row.
struct RacingConfigs {
    static constexpr const char* kPath = "configs/RacingConfigs";

    std::vector<FeierPassItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const RacingConfigs& Shipped();
};

}  // namespace game
