#pragma once

namespace game {

class EventStage;
class Interface;

// The Challenge goal track: its classes, its rows in the shared tables and its point feed from
// the top bar's gold.
class ChallengeModule {
public:
    static void Install(EventStage& stage);
    static void AddRows();

private:
    static void ConnectInterface(Interface& hud);
};

}  // namespace game
