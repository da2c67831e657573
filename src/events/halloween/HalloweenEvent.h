#pragma once

namespace game {

class CanvasMgr;
struct HalloweenRow;

// A collection event's ties to the running game: its currency feeds, the first meeting, the
// day plan, the guide on the HUD button, the end's payout and the bought extension.
class HalloweenEvent {
public:
    // Any currency in, whatever the stage (reward entries of the event's kind, the extension).
    static void UpdateCount(const HalloweenRow& row, int count);
    // A delivered order's currency, already doubled in the double window; only while it runs.
    static void UpdateData(const HalloweenRow& row, int count);
    // The pending check: the first meeting with the running event.
    static void CheckGuide(const HalloweenRow& row, CanvasMgr& mgr);
    // The side activities' windows, every HUD second while the event runs.
    static void DayChecks(const HalloweenRow& row, int time);
    // The guide step on the HUD button, after the intro plot.
    static void HudGuide(const HalloweenRow& row, CanvasMgr& mgr);
    // The end's pieces and coins, credited and recorded together and saved once; the coins paid
    // (0 when the end was paid before).
    static int PayEnd(const HalloweenRow& row);
    // The extension's purchase went through.
    static void Extended(const HalloweenRow& row, int now);

    static void ShowPanel(CanvasMgr& mgr, const HalloweenRow& row);
    // The strip card, when the board shows it.
    static void RefreshCard(const HalloweenRow& row);
    static bool Runs(const HalloweenRow& row);
};

}  // namespace game
