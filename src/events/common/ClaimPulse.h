#pragma once

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// The strip cards' claim button pulse, looping for good: the button swells while its dark
// overlay clears, then shrinks back while the overlay darkens.
class ClaimPulse {
public:
    static void Start(engine::Node* button, engine::Image* overlay);
};

}  // namespace game
