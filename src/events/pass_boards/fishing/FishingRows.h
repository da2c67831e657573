#pragma once

namespace game {

// The fishing event's rows: its board and what it hands the pass family's panels.
class FishingRows {
public:
    static void Register();
};

}  // namespace game
