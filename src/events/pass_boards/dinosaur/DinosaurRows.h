#pragma once

namespace game {

// The dinosaur event's rows: its board and what it hands the pass family's panels.
class DinosaurRows {
public:
    static void Register();
};

}  // namespace game
