#pragma once

namespace game {

// The Peak ranking race.
struct PeakData {
    int Ranking = 1;
    int Count = 0;  // Peak points
    int BuyCount = 0;  // store purchases; sets the next price
    int MissionId = 0;  // last mission id when the race began: the race's identity
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;

    template <class V>
    void Fields(V& v) {
        v("Ranking", Ranking);
        v("Count", Count);
        v("BuyCount", BuyCount);
        v("MissionId", MissionId);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
    }
};

}  // namespace game
