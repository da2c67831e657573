#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The fishing event in the game: the producers' catch dropped into its chest and the
// tutorial's step on its board.
class FishingModule {
public:
    static void Install(EventStage& stage);

    static void Connect(CanvasMgr& canvas);
};

}  // namespace game
