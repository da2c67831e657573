#pragma once

#include <memory>
#include <string>

#include "core/GameDataMgr.h"
#include "core/data/CatchGooseData.h"
#include "core/data/PlayerData.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"
#include "ui/CanvasMgr.h"

namespace game {
class CatchGoosePanel;
class CatchGooseStartPanel;
}  // namespace game

namespace catchgoose_test {

// The game canvas with the shipped tables, the top bar, the town with the pile's world object,
// the bridge on a recording host and a fixed clock.
class CatchGooseFixture : public testing_support::EngineTest {
protected:
    static constexpr int kNow = 1'800'000'000;

    void SetUp() override;
    void TearDown() override;

    static game::PlayerData& Player();
    static game::CatchGooseData& Data();
    // The start panel opened and its opening animation run.
    game::CatchGooseStartPanel* OpenStart();
    // A round opened the way the start button opens it, its opening animation run.
    game::CatchGoosePanel* OpenRound();
    game::CatchGoosePanel* Round() const;
    bool Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }
    static void Answer(const std::string& method);

    game::GameDataMgr tables_;
    std::shared_ptr<testing_support::RecordingHost> host_ = std::make_shared<testing_support::RecordingHost>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace catchgoose_test
