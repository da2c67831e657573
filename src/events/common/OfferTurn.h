#pragma once

namespace engine {
class Text;
}

namespace game {

// Two offers that take turns: the one shown counts down to the next switch, and closes once a
// switch no longer names it.
struct OfferTurn {
    int (*until)() = nullptr;     // game-clock time of the next switch
    bool (*offered)() = nullptr;  // whether the switch still names this offer

    // Writes the countdown; false once the offer should close. Nothing changes while the clock
    // is held (the app paused).
    bool Tick(engine::Text* time) const;
};

}  // namespace game
