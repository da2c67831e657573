#pragma once

namespace game {

class EventStage;

// The puzzle family's classes (the tile game, the screws, the goose catch and their shared
// map, lives and pack panels), registered before the first asset is read.
class PuzzlesModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game
