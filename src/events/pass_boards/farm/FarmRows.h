#pragma once

namespace game {

// The farm event's rows: its board and what it hands the pass family's panels.
class FarmRows {
public:
    static void Register();
};

}  // namespace game
