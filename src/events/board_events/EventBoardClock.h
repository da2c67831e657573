#pragma once

namespace game {

// The game clock the event boards run on, in whole seconds.
class EventBoardClock {
public:
    static int Now();
};

}  // namespace game
