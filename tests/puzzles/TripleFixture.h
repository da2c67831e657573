#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/PlayerData.h"
#include "core/data/TripleData.h"
#include "hud/Interface.h"
#include "net/NativeHost.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"
#include "ui/CanvasMgr.h"

namespace game {
class TriplePanel;
class TripleMapPanel;
}  // namespace game

namespace puzzles_test {

using RecordingHost = testing_support::RecordingHost;

// The game canvas with the shipped tables, the top bar, the puzzles' wiring, the bridge on a
// recording host and a fixed clock; the Triple tutorials already seen.
class TripleFixture : public testing_support::EngineTest {
protected:
    static constexpr int kNow = 1'800'000'000;
    static constexpr const char* kBoardPath = "Canvas/GameCanvas/panelParent/TriplePanel";

    void SetUp() override;
    void TearDown() override;

    static game::PlayerData& Player();
    static game::TripleData& Data();
    // The board opened on `level` and settled.
    game::TriplePanel* OpenBoard(int level);
    game::TripleMapPanel* Map() const;
    game::TriplePanel* Board() const;
    bool Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }
    // A tap on the tile with `code` as the player makes it (through the pointer).
    void TapTile(const std::string& code);
    static void Answer(const std::string& method);
    // Active nodes under `root` that show `sprite`.
    static int Showing(const engine::Node& root, const std::string& sprite);

    game::GameDataMgr tables_;
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace puzzles_test
