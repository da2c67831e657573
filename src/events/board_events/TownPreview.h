#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;

// The town side of the skin previews: a skin figure from its bundle under the town's effect
// layer, and the closing of the event boards that a preview opens over.
class TownPreview {
public:
    // A copy of the figure `itemId`_`skin` under the effect layer at the origin, set up as a
    // town item in `state`; null (a log line) when its bundle or figure is missing.
    static engine::Node* Make(int itemId, int skin, bool state);
    static void Remove(engine::Node* preview);
    static void SetBuildUpdates(bool on);
    // Closes a showing main board and event boards without their follow-up pop-ups.
    static void CloseBoards(CanvasMgr& mgr);
};

}  // namespace game
