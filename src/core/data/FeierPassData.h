#pragma once

#include <string>
#include <vector>

namespace game {

// The season pass.
struct FeierPassData {
    int Count = 0;  // pass points
    int Old = 0;  // points the panel last animated to
    bool IsGuide = true;
    bool IsVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> Normal;  // levels whose normal reward was claimed
    std::vector<int> Vip;  // levels whose VIP reward was claimed

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Old", Old);
        v("IsGuide", IsGuide);
        v("IsVip", IsVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("Normal", Normal);
        v("Vip", Vip);
    }
};

}  // namespace game
