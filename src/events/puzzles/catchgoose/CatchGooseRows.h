#pragma once

namespace game {

// The CatchGoose rows of the shared lives and finish panels.
class CatchGooseRows {
public:
    static void Register();
};

}  // namespace game
