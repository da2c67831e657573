#pragma once

#include <functional>
#include <optional>

#include "core/data/CharacterType.h"

namespace game {

// What the dialogue panel asks of the town and the story; the panel manager holds one and
// each part wires its hook when it is built. An empty hook is skipped.
struct DialogueHooks {
    // The language row of a character's name, from the character configuration.
    std::function<std::optional<int>(CharacterType)> roleNameRow;
    std::function<void(CharacterType)> roleDialogue;  // the town character's dialogue marker
    std::function<void()> hideAllDialogue;            // every marker off
    std::function<void(bool)> missionEditPanelMaskStatus;  // the plot overlay's touch blocker
};

}  // namespace game
