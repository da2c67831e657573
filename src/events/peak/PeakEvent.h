#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "net/WorldRankUser.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class Interface;
struct PeakConfigs;
struct PeakData;

// The Peak race in the running game: its record across races, the top bar's button, the start
// and end pop-ups, the server's ranking and the end payout.
class PeakEvent {
public:
    static constexpr const char* kPanel = "PeakPanel";
    static constexpr const char* kStartPanel = "PeakStartPanel";
    static constexpr const char* kRewardPanel = "PeakRewardPanel";

    static PeakData& Data();
    static const PeakConfigs& Bands();
    static bool InPeak();
    // Whether the top bar's Peak button shows.
    static bool Shown();
    // Seconds left in the race by the game clock.
    static int Left(int time);

    // The top bar's set-up: a finished race is offered first, then a new race's record, the
    // start check, the button and a join. Nothing happens before this run has the server's
    // other configuration: its defaults would end a running race and replace its record.
    static void PeakInit(Interface& hud, int time);
    static void UpdatePeakTime(Interface& hud, int time);
    static void CheckPeakOpen();
    static void CheckPeakFinish(int left);
    static void JoinPeak();

    // The ranking panel, after a join; without a stored user id the own row only.
    static void ShowPeakPanel(CanvasMgr& mgr);
    // The end reward, at the server's final rank (or the stored one when it does not answer).
    static void ShowPeakRewardPanel(CanvasMgr& mgr, int team, int count, int rank);
    // Pays the end reward and clears the end in one save, then takes on the next race.
    static std::vector<CommodityItem> PayReward(int rank, int count);
    // Tutorial step `index` with `raised` lifted above the overlay.
    static void ShowStep(CanvasMgr& mgr, int index, engine::Node* raised);
    // The server's rows as they may be shown.
    static std::vector<WorldRankUser> Clean(const std::vector<WorldRankUser>& rows);

private:
    static void NewRace();
    static void Refresh(Interface& hud, int left);
};

}  // namespace game
