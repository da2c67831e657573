#pragma once

#include <string>
#include <vector>

namespace game {

// The Monopoly dice event.
struct MonopolyData {
    int Count = 0;  // kept in the save; nothing reads it
    int Sieve = 2;  // dice held
    int Point = 0;  // current stage
    int Snow = 0;  // pass points
    int Grid = 1;  // cell the role stands on, 1..24
    int Snow_Old = 0;  // Snow value the pass panel last animated to
    int Snowball = 0;  // exchange currency
    int Mul = 1;  // multiplier: 1, 2 or 5
    int VideoCount = 0;
    bool IsVip = false;
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::vector<int> PassReward;  // level i free, i + 100 paid
    std::vector<int> Exchange;  // good index + 100 x stage
    std::string Code;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Sieve", Sieve);
        v("Point", Point);
        v("Snow", Snow);
        v("Grid", Grid);
        v("Snow_Old", Snow_Old);
        v("Snowball", Snowball);
        v("Mul", Mul);
        v("VideoCount", VideoCount);
        v("IsVip", IsVip);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("PassReward", PassReward);
        v("Exchange", Exchange);
        v("Code", Code);
    }
};

}  // namespace game
