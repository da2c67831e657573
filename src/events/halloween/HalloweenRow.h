#pragma once

#include <string>

#include "core/CommodityType.h"
#include "hud/ActivityStage.h"

namespace game {

class CanvasMgr;
class Interface;
struct HalloweenData;
struct HalloweenInfo;
struct PlayerData;

// What the two collection events differ in: Halloween and ThanksGiving are one implementation
// over these rows, which name their records, panels, texts, plots, guide steps and tags.
struct HalloweenRow {
    int activity = 0;
    std::string name;  // "Halloween": panels, pop-ups and the strip card are named after it
    int type = 0;      // the exchange and park-preview type
    HalloweenData& (*record)(PlayerData&) = nullptr;
    // The saved record is in its double window; false before it has one.
    bool (*doubles)(const PlayerData&) = nullptr;
    int orderPlace = 0;  // its place among a handed-in order's feeds
    HalloweenInfo& (*schedule)() = nullptr;
    ActivityStage Interface::*stage = nullptr;
    bool shortText = false;  // its countdown's node in the top bar drops the "Btn" (<name>Text)
    void (*updateEnd)(int added) = nullptr;  // the director moves the end after an extension
    int titleRow = 0;
    int startDescRow = 0;
    int endDescRow = 0;
    int introPlot = 0;     // played when the start panel closes while the event runs
    int completePlot = 0;  // its end opens the complete panel
    int hudGuide = 0;      // the guide step on the HUD button
    int panelGuide = 0;    // the guide step when the main panel opens
    int boardGuide = 0;    // the guide step on the board's card
    int lastGuide = 0;     // the guide step that drops the main panel's queued pop-up
    CommodityType currency = CommodityType::Energy;  // the reward kind of its currency
    std::string completePanel;
    // The side activities.
    int pickTitleRow = 0;
    int progressTitleRow = 0;
    int progressDescRow = 0;   // the information panel's second description
    bool progressPhoto = false;  // the information panel's picture beside its first description
    bool progressCardAnyStage = false;  // the progress card shows while its window runs, whatever the stage
    int rankTitleRow = 0;
    int rankId = 0;  // the ranking's number on the server
    std::string pop;  // the plus-count pop's pool
    std::string icon;  // the currency's sprite, flown for a reached progress row
    size_t cardLook = 0;  // the board's interface row that gives the order cards their look while it runs

    std::string Panel() const { return name + "Panel"; }
    std::string StartPanel() const { return name + "StartPanel"; }
    std::string CannotPanel() const { return name + "CannotPanel"; }
    std::string EndPanel() const { return name + "EndPanel"; }
    std::string ExtendPanel() const { return name + "ExtendPanel"; }
    std::string DoublePanel() const { return name + "DoublePanel"; }
    std::string NoticePopUp() const { return name + "NoticePanel"; }
    std::string LevelCard() const { return name + "Item"; }
    std::string TaskItem() const { return name + "TaskItem"; }
    std::string Badge() const { return name + "Item"; }
    std::string DoubleMark() const { return name + "DoubleItem"; }
    std::string PickPanel() const { return name + "PickPanel"; }
    std::string PickItem() const { return name + "PickItem"; }
    std::string ProgressInfoPanel() const { return name + "ProgressInfoPanel"; }
    std::string ProgressPanel() const { return name + "ProgressPanel"; }
    std::string ProgressEndPanel() const { return name + "ProgressEndPanel"; }
    std::string ProgressCard() const { return name + "ProgressTaskItem"; }
    std::string RankPanel() const { return name + "RankPanel"; }
    std::string RankCard() const { return name + "RankTaskItem"; }
    std::string Configs(const char* part) const { return "configs/" + name + part; }
    // The activity number + "_" + the parts.
    std::string Tag(const std::string& parts) const;

    static const HalloweenRow& Halloween();
    static const HalloweenRow& ThanksGiving();
    static const HalloweenRow* const* All();  // both, then null
    static const HalloweenRow* Find(int activity);

    HalloweenData& Data() const;
    HalloweenInfo& Info() const;
    // The stage the HUD worked out last; None without a HUD.
    ActivityStage Stage() const;
};

// The limited-order panel serves the main game's daily limited order, whatever event runs.
inline constexpr const char* kHalloweenLimitedPanel = "HalloweenLimitedPanel";

}  // namespace game
