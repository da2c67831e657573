#pragma once

#include <vector>

#include "core/data/PieceData.h"

namespace game {

// The common core of a pass event's record, as references into the event's own record, so
// one engine and one set of panels read and write every event's save.
struct PassRecord {
    int* New = nullptr;
    bool* IsVip = nullptr;
    bool* IsSuperVip = nullptr;
    bool* IsGuide = nullptr;
    int* WelfareTime = nullptr;  // null on boards without a welfare offer
    std::vector<int>* Chest = nullptr;
    std::vector<int>* Get = nullptr;
    std::vector<PieceData>* List = nullptr;
    int* Old = nullptr;
    bool* IsStart = nullptr;
    bool* IsEnd = nullptr;
    // Null where the event's record has no such field.
    bool* IsPopComplete = nullptr;
    bool* IsPopWelfare = nullptr;
    int* WelfareCount = nullptr;
    int* Scythes = nullptr;  // the Farm's own kind is counted here, not kept in its chest
    // Boards whose chest keeps whole pieces (the dig-down board) instead of item ids.
    std::vector<PieceData>* PieceChest = nullptr;

    template <class R>
    static PassRecord Of(R& r) {
        PassRecord p{&r.New, &r.IsVip, &r.IsSuperVip, &r.IsGuide, nullptr, &r.Chest, &r.Get, &r.List};
        p.Old = &r.Old;
        p.IsStart = &r.IsStart;
        p.IsEnd = &r.IsEnd;
        if constexpr (requires { r.WelfareTime; }) p.WelfareTime = &r.WelfareTime;
        if constexpr (requires { r.WelfareCount; }) p.WelfareCount = &r.WelfareCount;
        if constexpr (requires { r.IsPopWelfare; }) p.IsPopWelfare = &r.IsPopWelfare;
        if constexpr (requires { r.IsPopComplete; }) p.IsPopComplete = &r.IsPopComplete;
        return p;
    }
    bool Valid() const { return New && IsVip && IsSuperVip && IsGuide && Chest && Get && List; }
};

}  // namespace game
