#pragma once

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class DressMapPanel;
class DressPanel;
struct DressConfigs;
struct DressData;

// The Dress event's ties to the running game: its record, its houses, whether the top bar's
// button shows, the board card's refresh and its panels.
class DressHooks {
public:
    static constexpr const char* kPanel = "DressPanel";
    static constexpr const char* kMapPanel = "DressMapPanel";
    static constexpr const char* kPickPanel = "DressPickPanel";
    static constexpr const char* kRevivePanel = "DressRevivePanel";
    static constexpr const char* kCard = "DressTaskItem";
    static constexpr const char* kBadge = "Dress";
    static constexpr const char* kBundle = "dress";

    static DressData& Data();
    static const DressConfigs& Configs();
    static bool IsShown();

    // An order handed in: one token while the button shows.
    static void UpdateDressData(int count);
    // The board's card, when the main board shows.
    static void RefreshProgress();
    static void RefreshDisplay();

    // The panels when they are made and showing; null otherwise.
    static DressPanel* ShowingPanel(const CanvasMgr& mgr);
    static DressMapPanel* Map(const CanvasMgr& mgr);
    // The house asset `name` of the bundle ("House2", "2_5"), loading the bundle when needed.
    static engine::Node* Instantiate(const char* name, engine::Node* parent);
    static bool BundleHas(const char* name);
};

}  // namespace game
