#pragma once

namespace game {

// Interstitial ad pacing.
struct InterstitialData {
    int Count = 0;  // interstitials shown today
    int IntervalTime = 0;  // time of the last interstitial
    int Point = 0;  // Triple level last reached; the ad bridge paces from it

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("IntervalTime", IntervalTime);
        v("Point", Point);
    }
};

}  // namespace game
