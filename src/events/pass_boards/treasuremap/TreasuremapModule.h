#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The treasure map in the game: the producers' finds dropped into its chest and the panel
// manager's check.
class TreasuremapModule {
public:
    static void Install(EventStage& stage);

    static void Connect(CanvasMgr& canvas);
};

}  // namespace game
