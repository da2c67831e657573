#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The tile game in the game: its rows, the tutorial's steps on its map and its board, and the
// day's free videos.
class TripleModule {
public:
    static void Install(EventStage& stage);

    // The stage's step, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game
