#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/PlayerData.h"
#include "hud/Interface.h"
#include "net/NativeHost.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace store_test {

using RecordingHost = testing_support::RecordingHost;

// The game canvas with its panel manager, the shipped tables, the top bar, the platform bridge
// on a recording host, a fixed game clock and a fresh player.
class StoreFixture : public testing_support::EngineTest {
protected:
    static constexpr int kNow = 1'800'000'000;

    void SetUp() override;
    void TearDown() override;

    static game::PlayerData& Player();
    game::BasePanel* Panel(const std::string& name) const { return mgr_->GetPanel(name); }
    bool Active(const std::string& name) const { return mgr_->IsPanelActive(name); }
    std::string TextAt(const std::string& panel, const std::string& path) const;
    // Taps a node of a shown panel by its path under the panel.
    void TapIn(const std::string& panel, const std::string& path);
    // A second passes on the wall clock: the bridge takes one purchase a second.
    void NextSecond() { clock().MoveWall(1); }
    // The host answers the waiting purchase or video.
    static void Answer(const std::string& method, bool success);

    game::GameDataMgr tables_;
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace store_test
