#pragma once

namespace game {

// Lets assets name the table's classes: its five panels, the knob, ball, gate, arrow markers
// and the strip card.
class PinballRegistry {
public:
    static void Register();
};

}  // namespace game
