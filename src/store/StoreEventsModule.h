#pragma once

namespace game {

class EventStage;

// The store's two timed offers, the double store and the diamond piggy bank, as events: how
// their schedules read the server's parameters. Their panels are the store's own.
class StoreEventsModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game
