/*
 * Keeps the event's draw counters, state flags and won codes, and passes them by name to a
 * visitor.
 */
#pragma once

#include <string>
#include <vector>

namespace game {

// The Blindbox prize draws.
struct BlindboxData {
    int Accumulate = 0;  // boxes drawn
    int GuaranteeCount = 0;
    int LotteryBlueCount = 0;
    int LotteryGoldCount = 0;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<std::string> GetList;  // codes of every reward won

    // Members are passed as lvalues, so a visitor taking references can fill them as well as read
    // them; a field without a line here stays invisible to it.
    template <class V>
    void Fields(V& v) {
        v("Accumulate", Accumulate);
        v("GuaranteeCount", GuaranteeCount);
        v("LotteryBlueCount", LotteryBlueCount);
        v("LotteryGoldCount", LotteryGoldCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
