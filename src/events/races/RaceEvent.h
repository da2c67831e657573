#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "events/races/RaceRecord.h"
#include "events/races/RaceRules.h"

namespace game {

class CanvasMgr;
struct RaceRow;

// A race series' ties to the running game: its record and races, the top bar's stage, the
// game clock, the player's id and the strip card.
class RaceEvent {
public:
    static RaceRecord Record(const RaceRow& row);
    static const RaceRules::Rows& Races(const RaceRow& row);
    static int Target(const RaceRow& row);
    static bool Running(const RaceRow& row);
    static int Now();
    static int PlayerId();

    // Points while the series runs: counted, the rivals moved on and the card refreshed.
    static void AddPoints(const RaceRow& row, int amount);
    // The simulation and the places; the lanes for the panel.
    static RaceRules::Lanes Refresh(const RaceRow& row, bool isFirst);
    // The finish of the current race: its reward granted, the record moved to the next race and
    // saved in one step; the reward, empty when the place pays nothing.
    static std::vector<CommodityItem> FinishAndPay(const RaceRow& row);

    // Every coin and order amount: the Sailboat race first, then Bailey and Sand.
    static void UpdateSailboatData(int amount);
    // Sailboat's list refresh; `isOpen` opens the race panel with the lanes.
    static void RefreshSailboatListData(CanvasMgr& mgr, bool isOpen, bool isFirst);
    // The race panel's start view (the tutorial) or, otherwise, the rank view with its lanes.
    static void ShowSailboatPanel(CanvasMgr& mgr, bool isStart);

    // The series' card on the main board, when the board shows.
    static void RefreshCard(int activity);
};

}  // namespace game
