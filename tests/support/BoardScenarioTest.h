#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Scenes.h"
#include "game/Game.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace testing_support {

// A whole game for an event board's scenario: meets the start's pop-ups as a player does
// (GameTest) and kills the app to boot it again.
class BoardScenarioTest : public GameTest {
protected:
    // Kills the app (no quit, no save) and boots it again over the same data and server.
    void Reboot() {
        host_->Shutdown();
        host_.reset();
        ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
};

}  // namespace testing_support
