#pragma once

namespace game {

// CatchGoose's panels, and its rows of the shared lives and finish panels.
class CatchGooseRows {
public:
    static void Register();
};

}  // namespace game
