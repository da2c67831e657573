#include "hud/EventButtons.h"

namespace game {

engine::Node* EventButtons::Button(int) const { return nullptr; }

engine::Text* EventButtons::Text(int) const { return nullptr; }

bool EventButtons::IsShown(int activity) const { return Button(activity) != nullptr; }

}  // namespace game
