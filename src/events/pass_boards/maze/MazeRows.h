#pragma once

namespace game {

// The maze event's rows: its board and what it hands the pass family's panels.
class MazeRows {
public:
    static void Register();
};

}  // namespace game
