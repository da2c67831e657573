#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

// Where the reward dispatcher hands a payment that another part of the game owns: the HUD's
// change operations, the panel manager's flights, toasts and reward panel, the board's chest,
// the town and the events. Each hook starts as a fallback that needs nothing above the core
// (currencies straight into the record, or a log line that pays nothing); the composition floor
// connects the real owners, and a test replaces one hook at a time.
struct RewardRoutes {
    using Callback = std::function<void()>;

    RewardRoutes();

    // The HUD. Without a HUD the three currencies still land in the player record.
    std::function<void(int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate)> ChangeGold;
    std::function<void(int value, bool isUpdate)> ChangeDiamond;
    std::function<void(int value, bool isUp, bool isUpdate)> ChangeEnergy;
    std::function<void(int value, bool isUp, bool isUpdate)> ChangeActivityEnergy;

    // The panel manager. A currency flight runs `call` before any icon moves; with no flights
    // in the scene `call` runs at once, so nothing goes unpaid.
    std::function<void(engine::Vec3 p1, int type, int num, Callback call)> IconBezier;
    std::function<void(engine::Vec3 p1, engine::Vec3 p2, std::string sprite, float scale, float time, bool isEffect,
                       float interval)>
        ItemBezier;
    std::function<void(int languageId)> ShowText;
    std::function<void(std::vector<CommodityItem> list, Callback call, int languageId)> ShowGetPiecePanel;

    // The main board: where board items fly to, and the strip's chest icon after an item went in.
    std::function<engine::Vec3()> BackTargetPosition;
    Callback ChestIconInit;

    // The town: a building's skin, a character's skin, and the list of buildings to redress.
    std::function<void(int itemId, int index)> SaveSkinBuildItemData;
    std::function<void(int type, int value)> SaveCharaerData;
    std::function<void(int itemId)> SetNewlyBuild;

    // The events' own counters (the collection events' and the bingo balls), by activity; each
    // event's module fills its own. A counter nobody filled pays nothing, with a log line.
    using EventCounter = std::function<void(int value, bool isBuy)>;
    std::map<int, EventCounter> EventCounters;
    void UpdateEventCount(int activity, int value, bool isBuy) const;
    // The events' red dots in the top bar that a payment changes, by activity; a dot nobody
    // filled stays as it is.
    std::map<int, Callback> EventTips;
    void RefreshEventTip(int activity) const;
};

}  // namespace game
