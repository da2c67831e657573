#pragma once

namespace game {

// Lets assets name the contest's classes: the pond, the preview, the balance and the strip card.
class SportsRegistry {
public:
    static void Register();
};

}  // namespace game
