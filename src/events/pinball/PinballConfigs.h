#pragma once

#include <vector>

#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The progress track: one row per level, each needing `Count` points on top of the rows before
// it and paying `Items`.
struct PinballConfigs {
    static constexpr const char* kPath = "configs/PinballConfigs";

    std::vector<BaileyActivityItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    int Rows() const { return static_cast<int>(List.size()); }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const PinballConfigs& Shipped();
};

}  // namespace game
