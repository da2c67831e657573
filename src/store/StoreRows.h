#pragma once

namespace game {

// The store's two timed activities, the double store and the diamond bank, hand the shared
// tables their rows as the events' modules do.
class StoreRows {
public:
    static void Add();
};

}  // namespace game
