/*
 * Works out which pick window is open and which offer is at the head of the chain, both from the
 * caller's record. Check maps a time to a window and, on the first meeting, clears that window's
 * flag and puts the chain back to its first row. Take hands out the current offer and steps
 * PickCount. Neither saves the record, so the caller must.
 */
#include "events/castle/CastlePick.h"

#include "engine/Log.h"
#include "events/common/PickChain.h"

namespace game {
namespace {

constexpr int kDay = 86400;
// Tested in this order: the third window first.
constexpr CastlePick::Window kWindows[] = {
    {17 * kDay, 20 * kDay, 0},
    {1 * kDay, 4 * kDay, 1},
    {9 * kDay, 13 * kDay, 2},
};

}  // namespace

const CastlePick::Window* CastlePick::At(int start, int time) {
    for (const Window& window : kWindows)
        if (time >= start + window.from && time <= start + window.to) return &window;
    return nullptr;
}

CastlePick::Status CastlePick::Check(CastleData& data, int start, int time) {
    Status status;
    const Window* window = At(start, time);
    if (!window) return status;
    status.open = true;
    // For the window from day 1 to day 4, a time three days after the start leaves 86400; at the
    // last second this is 0 while open is still true.
    status.left = start + window->to - time;
    const auto flag = static_cast<size_t>(window->flag);
    if (data.PickRefresh.size() <= flag) {
        engine::Log::Warning("CastlePick: the record holds ", data.PickRefresh.size(), " window flags; the window stays as met");
        return status;
    }
    if (data.PickRefresh[flag]) {
        data.PickRefresh[flag] = false;
        data.PickCount = 0;
        status.met = true;
    }
    return status;
}

const CastlePickItemConfigs* CastlePick::Take(CastleData& data, const CastlePickConfigs& chain) {
    const int length = static_cast<int>(chain.List.size());
    if (length == 0) return nullptr;
    const CastlePickItemConfigs& offer = chain.List[static_cast<size_t>(PickChain::RowAt(data.PickCount, 0, length))];
    data.PickCount = PickChain::Next(PickChain::RowAt(data.PickCount, 0, length), length);
    return &offer;
}

}  // namespace game
