#pragma once

#include <array>

#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The HUD's button and countdown text of every timed event, by activity number. The button's
// active state is also how the rest of the game tells that an event is running.
class EventButtons {
public:
    static const PartTable<EventButtons>& Parts();
    // The layout's name of an activity's button and text; empty where it has none.
    static std::string ButtonName(int activity);
    static std::string TextName(int activity);
    // The button's path from the HUD's root; empty where it has none.
    static std::string ButtonPath(int activity);

    // Null when the event has no button (or the layout lacks it).
    engine::Node* Button(int activity) const;
    engine::Text* Text(int activity) const;
    bool IsShown(int activity) const;

    engine::Text* SailboatRankText = nullptr;
    engine::Node* FruitPickBtn = nullptr;
    engine::Text* FruitPickText = nullptr;

private:
    static constexpr int kCount = 48;

    std::array<engine::Node*, kCount> buttons_{};
    std::array<engine::Text*, kCount> texts_{};
};

}  // namespace game
