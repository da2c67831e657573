#pragma once

#include <string>

#include "board/CheckerboardPanelTextType.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CheckerboardPanel;

// The board's short messages (a full board, a charging producer, a full backpack...): their
// texts, and a copy of the template that rises from a point and fades.
class BoardPopText {
public:
    static std::string BackLanuage(const CheckerboardPanel& board, CheckerboardPanelTextType type, int count);
    static void Rise(const engine::Node& popText, engine::Node& popParent, engine::Vec3 p, const std::string& text);
};

}  // namespace game
