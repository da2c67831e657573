#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace game {

// What the town asks of parts built elsewhere (panels, the story flow, the HUD). Every
// member has a default; without a panel manager a panel logs and runs its close callback, so a
// build that waits for a skin choice still ends.
struct TownHooks {
    using Callback = std::function<void()>;

    // The build item skin panel (isHide, close call, item id, focus point, view size).
    std::function<void(bool, Callback, int, engine::Vec3, float)> showSkinPanel;
    std::function<void(CharacterType)> showReplacementPanel;
    std::function<void()> showSignPanel;
    std::function<void(int languageId)> showText;
    std::function<std::string(int languageId)> languageText;
    // The long-press indicator at a screen point; runs the call when full.
    std::function<void(engine::Vec2, Callback)> createAppear;
    std::function<void()> destroyAppear;
    // The story: end of a mission's build phase, and the plot panel's mask.
    Callback missionPlotFinish;
    std::function<void(bool)> setMissionEditPanelMaskStatus;
    // The build items a plot animates (its Begin and Finish build steps).
    std::function<std::vector<int>(int itemId)> plotBuildItems;
    // The hidden-object panel's own camera range, when it is open.
    std::function<bool()> isSeekPanelOpen;
    Callback seekSetCameraRange;
    // The HUD's bottom zone.
    Callback showMissionButton;

    static TownHooks& Get();
    static void Reset();
};

}  // namespace game
