#pragma once

#include <functional>
#include <string>

namespace game {

class CanvasMgr;
class CheckerboardPanel;

// Opens the small panels of the main board with their context: the tool confirm, the pick
// box, the bubble purchase, the boost switch and the item information. A panel that cannot
// be made logs (in the panel manager) and its callbacks never run.
class BoardPanels {
public:
    using Callback = std::function<void()>;

    static void ShowDecomposePanel(CheckerboardPanel& board, int itemId, int propId, Callback call, Callback fail);
    static void ShowPickBoxPanel(CheckerboardPanel& board, int index, int itemId);
    static void ShowBubblePanel(CheckerboardPanel& board, const std::string& sprite, Callback call);
    static void ShowBoostPanel(CanvasMgr& mgr);
    static void ShowInfoPanel(CheckerboardPanel& board, int itemId, int shopId);
};

}  // namespace game
