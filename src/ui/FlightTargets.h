#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace game {

// What the reward flights need from the HUD, the orders strip and the UI camera. Each hook
// starts as a debug line with a neutral answer, so flights run before the HUD exists; the
// panel manager connects them to the real owners.
struct FlightTargets {
    FlightTargets();

    // Where the HUD counter of a currency type stands, in the flights' parent space.
    std::function<engine::Vec3(int type)> CurrencyPosition;
    // The sprite the HUD shows for a currency type.
    std::function<std::string(int type)> CurrencySprite;
    // Bounces the HUD counter of a currency type when an icon lands on it.
    std::function<void(int type)> IconAnimation;
    // The landing sound of a currency type; by default the sound the HUD would play.
    std::function<void(int type)> IconPlaySound;
    // Refreshes the HUD's currency texts once the last icon has landed.
    std::function<void()> UpdateCoinText;
    // The event cards of the main board's orders strip that items fly to (the Christmas tree, the
    // season pass), by activity; each event fills its own.
    std::map<int, std::function<engine::Vec3()>> CardPosition;
    engine::Vec3 CardAt(int activity) const;
    // The icon of a merge item from the item table.
    std::function<std::string(int itemId)> MergeItemIcon;
    // The experience the HUD shows, and adding to it as stars land.
    std::function<int()> ShowExp;
    std::function<void(int amount)> ChangeShowExp;
    // The mission button, where experience stars start, in the flights' parent space.
    std::function<engine::Vec3()> MissionButtonPosition;
    // Steps the HUD takes after each experience star.
    std::function<void()> HideTopMask;
    std::function<void()> ShowNodeAnimation;
    std::function<void()> ExpShown;
    // The camera that draws the UI; null for a screen-overlay canvas.
    std::function<engine::Camera*()> UiCamera;
};

}  // namespace game
