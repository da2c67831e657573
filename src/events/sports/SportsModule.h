#pragma once

namespace game {

class EventStage;
class Interface;

// The elimination contest in the game: its classes, the strip's card with its PK orders and
// the card's refresh from the top bar.
class SportsModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity with its own day, its button, its code's jump
    // and its strip widget's tick.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void ConnectInterface(Interface& hud);
    // The strip's card and its board counts, once per process.
    static void ConnectRoutes();
};

}  // namespace game
