#pragma once

#include <string>
#include <vector>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/GameDataMgr.h"
#include "core/data/PieceData.h"
#include "support/EngineTest.h"
#include "ui/CanvasMgr.h"

namespace board_test {

// The shipped game canvas with its panel manager, tutorial steps and overlay wired as the game
// wires them, and the shipped main board opened through its opener on the cells given.
class GuideBoardFixture : public testing_support::EngineTest {
protected:
    struct Cell {
        int index;
        int itemId;
        game::PieceState status = game::PieceState::Normal;
    };

    void SetUp() override;
    void TearDown() override;

    // Lays the cells into the save and opens the board with `opener` as its argument.
    void Open(const std::vector<Cell>& cells, const std::string& opener = "");
    // A stand-in orders strip on the board: `cards` order ids as cards, and the named widgets.
    void AddStrip(const std::vector<int>& cards, const std::vector<std::string>& widgets);
    game::CanvasMgr& mgr() { return *mgr_; }
    game::BoardGuide& guide() { return *game::BoardGuide::Of(*board_); }
    bool Showing() const { return mgr_->GuidePanelStatus(); }
    int Step() const;
    game::GuideItemConfigs& Row(int step) { return mgr_->GuideData.List[step]; }
    // A board cell's point in the board panel's space.
    engine::Vec3 CellLocal(int cell) const;
    engine::Vec3 LocalOf(const engine::Node& node) const;

    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    game::CheckerboardPanel* board_ = nullptr;
    engine::Node* strip_ = nullptr;
    std::vector<float> scrolls_;
};

}  // namespace board_test
