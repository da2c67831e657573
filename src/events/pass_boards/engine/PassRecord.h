#pragma once

#include <vector>

#include "core/data/PieceData.h"

namespace game {

// The common core of an event board's record, as references into the event's own record, so
// one engine reads and writes every event's save.
struct PassRecord {
    int* New = nullptr;
    bool* IsVip = nullptr;
    bool* IsSuperVip = nullptr;
    bool* IsGuide = nullptr;
    int* WelfareTime = nullptr;  // null on boards without a welfare offer
    std::vector<int>* Chest = nullptr;
    std::vector<int>* Get = nullptr;
    std::vector<PieceData>* List = nullptr;

    template <class R>
    static PassRecord Of(R& r) {
        PassRecord p{&r.New, &r.IsVip, &r.IsSuperVip, &r.IsGuide, nullptr, &r.Chest, &r.Get, &r.List};
        if constexpr (requires { r.WelfareTime; }) p.WelfareTime = &r.WelfareTime;
        return p;
    }
    bool Valid() const { return New && IsVip && IsSuperVip && IsGuide && Chest && Get && List; }
};

}  // namespace game
