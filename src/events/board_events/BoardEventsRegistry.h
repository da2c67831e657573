#pragma once

namespace game {

// Lets assets name the board events' classes (AlicePanel, AlicePiece and their twins) and
// adds the event boards to the headless runner's boards.
class BoardEventsRegistry {
public:
    static void Register();
};

}  // namespace game
