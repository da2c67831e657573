#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// One guess row: a figure per slot in its colour, right slots standing and wrong ones slumped;
// the flight of a placed figure into its slot and the shake of a wrong one.
class DrawItem : public engine::Behaviour {
public:
    static constexpr float kSlotStep = 94;
    static constexpr float kSlotY = -55;

    engine::Node* Bg = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    int Index = 0;

    static engine::Vec3 SlotPosition(int n, int slot);
    // The row's background for a code of `n`: it marks the n slots, so an empty one reads as a slot.
    static std::string RowSprite(int n);

    void Awake() override;
    void Init(int index);
    // The figure of `slot` flies from `start` (world) to its place; `landed` runs when it has.
    void HandleEvent(engine::Vec3 start, int slot, std::function<void()> landed);
    void ErrorAnimation(int slot);
    engine::Node* Slot(int slot) const;
};

}  // namespace game
