#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace game {

class BasePanel;

// What the tutorial overlay asks of the HUD, the main board and the event panels. The panel
// manager holds one; each feature wires its part when it is built, and an empty hook is skipped.
struct GuideHooks {
    using PanelOperation = std::function<void(BasePanel&)>;

    std::function<void(bool)> arrowStatus;           // the HUD's guide arrow on or off
    std::function<void(bool)> boardFingerStatus;     // the main board's idle-hint finger
    std::function<engine::Node*(int cell)> boardPiece;  // the main board's piece in a cell, or null
    std::function<engine::Node*()> playButton;       // the HUD's play button
    std::function<void()> setLoginBtnStatus;         // the game screen's login button

    // The overlay button's actions on cached panels, by panel name and operation name
    // (an event's panel and "GuideInit"); the main board registers as "CheckerboardPanel".
    void SetPanelOperation(const std::string& panel, const std::string& operation, PanelOperation call) {
        panelOperations[panel + "." + operation] = std::move(call);
    }
    const PanelOperation* FindPanelOperation(const std::string& panel, const std::string& operation) const {
        const auto it = panelOperations.find(panel + "." + operation);
        return it == panelOperations.end() || !it->second ? nullptr : &it->second;
    }

    std::map<std::string, PanelOperation> panelOperations;
};

}  // namespace game
