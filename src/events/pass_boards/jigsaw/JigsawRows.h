#pragma once

namespace game {

// The jigsaw event's rows: its board and what it hands the pass family's panels.
class JigsawRows {
public:
    static void Register();
};

}  // namespace game
