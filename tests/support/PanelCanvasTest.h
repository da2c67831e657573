#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/GameDataMgr.h"
#include "core/data/PlayerData.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"
#include "ui/CanvasMgr.h"

namespace testing_support {

// The game canvas with the shipped tables, the top bar, object pools from the shipped
// prefabs, the bridge on a recording host and a fixed clock.
class PanelCanvasTest : public EngineTest {
protected:
    static constexpr int kNow = 1'800'000'000;

    void SetUp() override;
    void TearDown() override;

    static game::PlayerData& Player();
    // The player as the settings store holds it: what a kill now would leave.
    static std::optional<game::PlayerData> StoredPlayer();
    bool Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }
    // A pool under the canvas that the reward flights draw their icons from.
    void AddRewardFlights();
    // An event's panels as the game shows them: past the story, with the shipped tutorial rows
    // and the reward flights.
    void StageEventPanels();

    game::GameDataMgr tables_;
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace testing_support
