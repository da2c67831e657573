#pragma once

#include <vector>

#include "core/FeierPassItemConfigs.h"
#include "core/data/PieceType.h"

namespace game {

// One possible task of the pool: its kind and its step targets (the merge kind: one entry,
// whose value is not read).
struct CastleItemConfigs {
    PieceType Type = PieceType::CastleMerge;
    std::vector<int> List;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("List", List);
    }
};

// The task pool "configs/CastleConfigs" that Castle and Fruit deal from.
struct CastleConfigs {
    static constexpr const char* kPath = "configs/CastleConfigs";
    std::vector<CastleItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const CastleConfigs& Shipped();
};

// The reward track "configs/CastleData" that both events climb (the season pass's row type).
struct CastleTrack {
    static constexpr const char* kPath = "configs/CastleData";
    std::vector<FeierPassItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const CastleTrack& Shipped();
};

}  // namespace game
