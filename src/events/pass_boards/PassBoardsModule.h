#pragma once

namespace game {

class EventStage;

// The pass family's engine in the game: the classes of its boards and of its pass panels, and
// its events' cards on the main board's order strip.
class PassBoardsModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game
