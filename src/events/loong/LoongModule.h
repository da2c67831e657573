#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The Loong event in the game: its board's classes, the battle (turrets, monsters, missiles)
// and the prop bar, buffs and one-second timer plugged into the board, and the start, pick,
// lives and finish panels with the tutorial's second step.
class LoongModule {
public:
    static void Install(EventStage& stage);

    // The tutorial's step on the start panel; also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);

private:
    // Its rows in the shared tables: the top bar's, its button's, its panels' layer, the tutorial's.
    static void AddRows();
    static void ConnectBattle();
    // After the battle: play resuming first lets a retreat that waited start.
    static void ConnectProps();
};

}  // namespace game
