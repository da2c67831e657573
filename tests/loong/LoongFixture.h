#pragma once

#include <string>
#include <vector>

#include "core/data/LoongData.h"
#include "engine/NullAudioBackend.h"
#include "events/loong/LoongLevel.h"
#include "support/PanelCanvasTest.h"

namespace game {
class LoongPanel;
class PieceNormal;
}  // namespace game

namespace loong_test {

// The game canvas with the shipped Loong bundle; a test may put its own level file in place of
// level 1 and its own path file in place of "point1".
class LoongFixture : public testing_support::PanelCanvasTest {
protected:
    static constexpr float kDrop = -80;  // the shipped levels' grid offset, below the turret row

    void SetUp() override;
    void TearDown() override;

    static game::LoongData& Data();
    // The bundle, with these files (asset name -> text) laid over the shipped ones.
    void UseBundle(const std::vector<std::pair<std::string, std::string>>& overrides = {});
    // The board opened on level 1 with that board, its opening played; null when it closed.
    game::LoongPanel* OpenBoard(const game::PointData& level);
    game::LoongPanel* OpenShipped();
    game::LoongPanel* Board() const;
    game::PieceNormal* Piece(const std::string& name) const;
    void TapPiece(const std::string& name);
    // The texts of the toasts shown so far.
    std::vector<std::string> Toasts() const;
    // How many times the clip started.
    int Played(const std::string& clip) const;

    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();

    static game::LoongPieceData P(int index, int code, int type, int color = 1) { return {index, color, code, type}; }
    static game::PointData Board(std::vector<game::LoongPieceData> upright, std::vector<game::LoongPieceData> oblique = {});
};

}  // namespace loong_test
