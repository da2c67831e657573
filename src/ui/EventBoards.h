#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

class CanvasMgr;

// The event boards that stand beside the main board: the top bar keeps its energy over them,
// and the shop button opens the shop of the one that shows. Each event's module adds its board
// at install; a second row of one panel replaces the first.
class EventBoards {
public:
    using Store = std::function<void(CanvasMgr&)>;

    static void Add(std::string panel, Store store = nullptr);
    static bool Is(std::string_view panel);
    static bool AnyShowing(const CanvasMgr& mgr);
    // Opens the shop of the board that shows; false when no board with a shop shows.
    static bool OpenStore(CanvasMgr& mgr);
};

}  // namespace game
