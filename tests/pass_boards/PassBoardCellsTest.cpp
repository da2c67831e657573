#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace pass_boards_test {
namespace {

class PassBoardCellsTest : public PassEventFixture, public testing::WithParamInterface<const char*> {};

// The board's cells are drawn: under every cell's centre, below the pieces, lies a picture of
// about one cell (the backdrop alone leaves the pieces floating on a plain colour).
TEST_P(PassBoardCellsTest, EveryCellHasATileDrawnUnderThePieces) {
    game::PassBoardPanel& panel = OpenBoard<game::PassBoardPanel>(GetParam());
    engine::Node* pieces = panel.PieceParent;
    ASSERT_NE(pieces, nullptr);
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
    EXPECT_EQ(bare, std::vector<int>{}) << "cells without a tile under them";
}

INSTANTIATE_TEST_SUITE_P(Boards, PassBoardCellsTest,
                         testing::Values("CakePanel", "JigsawPanel", "MazePanel", "FarmPanel", "FishingPanel",
                                         "TreasuremapPanel"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace pass_boards_test
