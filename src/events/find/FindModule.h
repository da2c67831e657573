#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The hidden-object scene and the Find event's one entry point: their classes, the town camera's
// questions to the open scene, the magnifier shop's redraw, the start pop-up and the tutorial's
// step 32 hand-off.
class FindModule {
public:
    static void Install(EventStage& stage);

private:
    static void AddRows();
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game
