#pragma once

#include <string>
#include <vector>

namespace game {

// One bank of the diamond piggy ladder.
struct PiggyBankItemConfigs {
    int Min = 0;  // diamonds from which the bank can be bought
    int Max = 0;  // capacity
    int PriceId = 0;

    template <class V>
    void Fields(V& v) {
        v("Min", Min);
        v("Max", Max);
        v("PriceId", PriceId);
    }
};

// The piggy ladder asset "configs/PiggyBankConfigs", one row per bank in ladder order.
struct PiggyBankConfigs {
    std::vector<PiggyBankItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    // The shipped ladder, read once; empty (with a line) when the asset is missing.
    static const PiggyBankConfigs& Shipped();
    // The bank at `level`, or null past the ladder.
    const PiggyBankItemConfigs* Row(int level) const;
};

}  // namespace game
