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

// A whole game for an event board's scenario: waits for a panel the start's pop-ups bring,
// taps nodes by their script path and kills the app to boot it again.
class BoardScenarioTest : public GameTest {
protected:
    // The script path of a node under the game canvas.
    static std::string ScriptPath(const engine::Node* node) {
        const std::string path = node ? node->Path() : std::string();
        const size_t at = path.find("GameCanvas");
        return at == std::string::npos ? path : path.substr(at);
    }
    // Runs until `panel` shows in the game scene, closing every other pop-up first; false when
    // it never shows within `seconds`.
    bool WaitForPanel(const std::string& panel, double seconds = 40) {
        return RunUntil([panel] {
            game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
            if (!mgr || engine::Scenes::activeIndex() != 1) return false;
            if (mgr->IsPanelActive(panel)) return true;
            const auto& shown = mgr->GetShowPanelList();
            if (!shown.empty() && shown.back() != panel) mgr->GetPanel(shown.back())->OnClickedCloseBtn();
            return false;
        }, seconds);
    }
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
