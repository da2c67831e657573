#pragma once

namespace game {

class EventStage;
class Interface;

// The store's two timed offers, the double store and the diamond piggy bank, as events: how
// their schedules read the server's parameters, and the bank's driver, dot and board widget in
// the top bar's hooks. Their panels are the store's own.
class StoreEventsModule {
public:
    static void Install(EventStage& stage);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game
