#pragma once

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The HUD's button and countdown text of every timed event, by activity number. The button's
// active state is also how the rest of the game tells that an event is running.
class EventButtons {
public:
    // Null when the event has no button (or the layout lacks it).
    engine::Node* Button(int activity) const;
    engine::Text* Text(int activity) const;
    bool IsShown(int activity) const;
};

}  // namespace game
