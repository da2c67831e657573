#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// The strip's holder of the event cards in a row (the pass events', the races'): one widget of
// the strip's row after the orders (board/StripRow), as wide as its shown cards; it puts the
// cards onto a strip that has none yet.
class PassTaskCards : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/PassTaskCards";
    static constexpr float kCardWidth = 200;

    void Update() override;
    // The holder under the strip's scrolled band, made from its prefab on first use.
    static PassTaskCards* EnsureOn(engine::Node& band);
};

}  // namespace game
