#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"

namespace game {

// How one kind of effect object shows on a piece: its pool, scale, place and life.
struct EffectLook {
    const std::string* pool = nullptr;
    float scale = 1;
    engine::Vec3 offset{};
    float life = 0;  // seconds; 0: stays until removed
};

// The effect objects a piece shows, at most one per slot. The board takes them from its pool
// and gives them back; a short-lived one calls `expire` when its time is over.
class PieceEffectSlots {
public:
    static constexpr size_t kSlots = 16;

    bool Has(size_t slot) const { return slot < kSlots && static_cast<bool>(held_[slot]); }
    void Hold(size_t slot, engine::Node& effect, const EffectLook& look, engine::Node& parent, std::function<void()> expire);
    // Empties the slot: the object it held, its tweens stopped, for the board's pool; or null.
    engine::Node* Release(size_t slot);

private:
    std::array<engine::NodeHandle, kSlots> held_{};
};

}  // namespace game
