#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/CakeData.h"
#include "core/data/PieceData.h"
#include "core/data/SettingData.h"
#include "engine/NullAudioBackend.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "support/EngineTest.h"

namespace game {
class CanvasMgr;
class Interface;
}  // namespace game

namespace pass_boards_test {

// The shipped Cake panel, pieces and tables under the shipped game canvas, its panel manager
// and top bar, with the game clock at `now_` and sounds recorded.
class CakeFixture : public testing_support::EngineTest {
public:
    struct Cell {
        int index;
        int itemId;
        game::PieceState status = game::PieceState::Normal;
        std::vector<int> waiting = {};
    };

protected:

    void SetUp() override;
    void TearDown() override;

    game::CakeData& Cake() const;
    // The board the panel builds from, each record filled as a new Cake piece.
    void Lay(const std::vector<Cell>& cells);
    // Fills every cell not in `cells` with a top-level cake, which merges with nothing.
    void LayFull(std::vector<Cell> cells);
    game::CakePanel& Open();
    game::PassPiece* At(int cell) const;
    int ItemAt(int cell) const;
    engine::Vec3 Centre(int cell) const;
    // Touches the piece of `from` and drops it at a point of board space.
    void Drop(int from, engine::Vec3 at);
    // A tap on the piece: pointer down and up without a drag.
    void Tap(int cell);
    // The record's list, as (cell, item) pairs, against the board map walked in order.
    void ExpectListFollowsBoard() const;
    int Played(const std::string& clip) const;
    std::vector<std::string> Toasts() const;

    int now_ = 1700000000;
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
    game::CakePanel* panel_ = nullptr;
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::SettingData settings_;
};

}  // namespace pass_boards_test
