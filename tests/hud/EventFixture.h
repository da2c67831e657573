#pragma once

#include <string>

#include "core/data/PlayerData.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "ui/CanvasMgr.h"

namespace hud_test {

// The shipped top bar on the game canvas, its panel manager woken, the director holding the
// schedules and a fresh player, without the rest of the game. The pop-up queue holds its
// entries (as during a plot) so a test decides when a callback runs.
class EventFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static game::PlayerData& Player();
    static game::GameMgr& Director() { return *game::GameMgr::getInstance(); }
    bool Queued(const std::string& name) const { return mgr_->bulletBoxes().Contains(name); }
    // Runs the first queued pop-up's callback and takes it off the queue.
    void RunFirstPopUp();
    std::string TextOf(int activity) const;
    bool Shown(int activity) const { return hud_->eventButtons().IsShown(activity); }
    // The state as a new run reads it after the process was killed here.
    void Restart();

    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace hud_test
