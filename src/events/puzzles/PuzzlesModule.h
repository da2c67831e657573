#pragma once

namespace game {

class EventStage;

// The puzzle family's shared panels (lives, finish, pack), registered before the first asset
// is read; each puzzle's module registers its own.
class PuzzlesModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game
