#pragma once

#include "core/data/CastleData.h"
#include "events/common/CastlePickConfigs.h"

namespace game {

// The task-track events' pick game: three fixed spans of the event's clock, each met once a
// record (its flag cleared, the chain back at its first row), and a chain of six shown offers.
class CastlePick {
public:
    struct Window {
        int from = 0;  // seconds after the start, both ends included
        int to = 0;
        int flag = 0;  // its place in `PickRefresh`
    };
    // The window holding `time`, or null.
    static const Window* At(int start, int time);

    struct Status {
        bool open = false;
        bool met = false;  // first met now: the pop-up is due
        int left = 0;      // seconds to the window's last one
    };
    static Status Check(CastleData& data, int start, int time);

    // The open offer, paid by the caller; the chain moves on with it.
    static const CastlePickItemConfigs* Take(CastleData& data, const CastlePickConfigs& chain);
};

}  // namespace game
