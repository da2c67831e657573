#pragma once

#include <string>
#include <vector>

#include "core/data/TripleData.h"
#include "net/NativeHost.h"
#include "support/PanelCanvasTest.h"

namespace game {
class TriplePanel;
class TripleMapPanel;
}  // namespace game

namespace puzzles_test {

using RecordingHost = testing_support::RecordingHost;

// The game canvas (PanelCanvasTest) with the puzzles' wiring; the Triple tutorials already seen.
class TripleFixture : public testing_support::PanelCanvasTest {
protected:
    static constexpr const char* kBoardPath = "Canvas/GameCanvas/panelParent/TriplePanel";

    void SetUp() override;

    static game::TripleData& Data();
    // The board opened on `level` and settled.
    game::TriplePanel* OpenBoard(int level);
    game::TripleMapPanel* Map() const;
    game::TriplePanel* Board() const;
    // A tap on the tile with `code` as the player makes it (through the pointer).
    void TapTile(const std::string& code);
    static void Answer(const std::string& method);
    // Active nodes under `root` that show `sprite`.
    static int Showing(const engine::Node& root, const std::string& sprite);
};

}  // namespace puzzles_test
