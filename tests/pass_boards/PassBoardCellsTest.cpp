#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "engine/Image.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"

namespace pass_boards_test {
namespace {

// The board's cells without a picture of about one cell under their centre, below the pieces.
std::vector<int> BareCells(game::PassBoardPanel& panel) {
    engine::Node* pieces = panel.PieceParent;
    if (!pieces) return {-1};
    const engine::Node* bg = pieces->parent();
    const float pitch = panel.settings().Pitch;
    std::vector<engine::Image*> under;
    for (int i = 0; i < pieces->GetSiblingIndex(); ++i)
        for (engine::Image* image : bg->GetChild(i)->GetComponentsInChildren<engine::Image>())
            if (!image->sprite().empty() && image->node()->size().x <= pitch * 1.5f) under.push_back(image);
    std::vector<int> bare;
    for (int cell = 0; cell < panel.Board().Grid().Cells(); ++cell) {
        const engine::Vec3 at = pieces->TransformPoint(panel.Board().IndexChangePosition(cell));
        const bool tiled = std::any_of(under.begin(), under.end(), [&](const engine::Image* image) {
            engine::Vec3 c[4];
            image->node()->GetWorldCorners(c);
            return at.x > c[0].x && at.x < c[2].x && at.y > c[0].y && at.y < c[2].y;
        });
        if (!tiled) bare.push_back(cell);
    }
    return bare;
}

class PassBoardCellsTest : public PassEventFixture, public testing::WithParamInterface<const char*> {};

// The board's cells are drawn: under every cell's centre, below the pieces, lies a picture of
// about one cell (the backdrop alone leaves the pieces floating on a plain colour).
TEST_P(PassBoardCellsTest, EveryCellHasATileDrawnUnderThePieces) {
    EXPECT_EQ(BareCells(OpenBoard<game::PassBoardPanel>(GetParam())), std::vector<int>{}) << "cells without a tile under them";
}

INSTANTIATE_TEST_SUITE_P(Boards, PassBoardCellsTest,
                         testing::Values("CakePanel", "JigsawPanel", "MazePanel", "FarmPanel", "FishingPanel",
                                         "TreasuremapPanel", "DinosaurPanel"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class DinosaurBoardCellsTest : public PassEventFixture {};

// The Dinosaur board grows from round to round (5 x 5, 5 x 8, then 6 x 8): each round's cells
// have their tiles, and the tiles of a larger round's grid leave with it.
TEST_F(DinosaurBoardCellsTest, EveryRoundsCellsHaveTheirTilesAndNoMore) {
    auto& panel = OpenBoard<game::DinosaurPanel>("DinosaurPanel");
    for (const int round : {1, 2, 3, 0}) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        game::RecordOf(game::PlayerDataManager::playerData().DinosaurData).Round = round;
        panel.IxIyInit();
        EXPECT_EQ(BareCells(panel), std::vector<int>{}) << "cells without a tile under them";
        const engine::Node* tiles = panel.Bg->node()->Find("Tiles");
        ASSERT_NE(tiles, nullptr);
        int shown = 0;
        for (const auto& tile : tiles->children()) shown += tile->activeSelf();
        EXPECT_EQ(shown, panel.Ix * panel.Iy);
    }
}

}  // namespace
}  // namespace pass_boards_test
