#pragma once

#include <string>
#include <vector>

namespace game {

// The Binggo event.
struct BinggoData {
    int Level = 0;
    int Count = 0;  // points toward the next ball
    int BallCount = 1;  // balls earned from points
    int Remainder = 1;  // balls in hand
    int BallType = -1;  // ball in the launcher; -1 when none
    int CompleteCount = 0;  // bingos on the current card
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> Balls;  // the card, row by row
    std::vector<int> Get;  // marked cells in marking order
    std::vector<int> Reward;  // stages of the level already paid

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("BallCount", BallCount);
        v("Remainder", Remainder);
        v("BallType", BallType);
        v("CompleteCount", CompleteCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("Balls", Balls);
        v("Get", Get);
        v("Reward", Reward);
    }
};

}  // namespace game
