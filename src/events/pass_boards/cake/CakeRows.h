#pragma once

namespace game {

// The cake event's rows: its board and what it hands the pass family's panels.
class CakeRows {
public:
    static void Register();
};

}  // namespace game
