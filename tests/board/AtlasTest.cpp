/*
 * Checks how found pieces turn into atlas progress, red dots and rewards. Finding a level updates
 * the player's record; the atlas panel then shows rows per group and blocks per chain from a table
 * the tests supply, and claiming a level pays it and clears the dots once none is left. A claim
 * reaches the HUD dot, the group's row and the panel's own tip, so all three are checked.
 */
#include <gtest/gtest.h>

#include "SpecialFixture.h"
#include "board/AtlasPanel.h"
#include "board/AtlasTips.h"
#include "board/AtlasViews.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "hud/RedDots.h"
#include "ui/CanvasMgr.h"

namespace {

using game::PieceType;

// Two groups of our own: clothing (10) and food (10) paying energy, hats (5) and fish (7)
// paying diamonds.
class AtlasTest : public board_test::SpecialFixture {
protected:
    void SetUp() override {
        SpecialFixture::SetUp();
        // The totals follow from the chain lengths: 10 + 10 = 20 for clothing and 5 + 7 = 12 for
        // hats, which gives the texts 0/20 and 3/12.
        atlas_.list = {Group(PieceType::Clothing, PieceType::Energy, {{PieceType::Clothing, 10}, {PieceType::Food, 10}}),
                       Group(PieceType::Hat, PieceType::Gem, {{PieceType::Hat, 5}, {PieceType::Fish, 7}})};
        // Passed by address, so atlas_ has to live as long as panels read from it.
        game::AtlasPanel::Override(&atlas_);
        // Pieces found earlier would count towards the bars and dots.
        Player().PieceTypeData.clear();
    }
    static game::PieceTypeItemsConfigs Group(PieceType type, PieceType reward, std::vector<std::pair<PieceType, int>> chains) {
        game::PieceTypeItemsConfigs group;
        group.Type = type;
        group.Name = 1011;
        group.RewardType = reward;
        group.RewardCount = 5;
        for (const auto& [chain, length] : chains) group.List.push_back({chain, 1011, length});
        return group;
    }
    game::AtlasPanel* OpenAtlas() {
        mgr_->ShowAtlasPanel();
        RunFor(1);
        return game::AtlasPanel::Find();
    }
    engine::Node* Row(game::AtlasPanel& panel, size_t index) const { return panel.atlasPiece->Rows().at(index); }
    bool HudDot() const { return hud_->node()->Find("right/setof/AtlasBtn/AtlasTip")->activeSelf(); }

    game::PieceTypeConfigs atlas_;
};

TEST_F(AtlasTest, TheProgressBarIsFoundOverTotalCappedAndEmptyWithoutLevels) {
    struct Case {
        int total, found;
        float width;
    };
    // A full bar is 308 wide: 3 of 12 is a quarter, 77. 20 of 12 stops at 308, and a total of 0
    // gives 0 instead of dividing by it.
    for (const Case c : {Case{12, 3, 77}, Case{12, 12, 308}, Case{12, 20, 308}, Case{0, 0, 0}, Case{0, 4, 0}})
        EXPECT_FLOAT_EQ(game::AtlasPiece::BarWidth(c.total, c.found), c.width) << c.found << "/" << c.total;
}

TEST_F(AtlasTest, GroupRowsShowFoundOfTotalTheBarAndTheDot) {
    game::UtilTools::getInstance().UpdatePieceTypeData(PieceType::Hat, 3);
    game::AtlasPanel* panel = OpenAtlas();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->atlasPiece->Rows().size(), 2u);
    engine::Node* hats = Row(*panel, 1);
    EXPECT_EQ(hats->Find("count")->GetComponent<engine::Text>()->text(), "3/12");
    EXPECT_FLOAT_EQ(hats->Find("top")->size().x, 77);
    EXPECT_TRUE(hats->Find("red")->activeSelf());
    EXPECT_FALSE(Row(*panel, 0)->Find("red")->activeSelf());
    EXPECT_EQ(Row(*panel, 0)->Find("count")->GetComponent<engine::Text>()->text(), "0/20");
}

TEST_F(AtlasTest, ANewChainFoundAtLevelFourWaitsWithFourClaims) {
    game::UtilTools::getInstance().UpdatePieceTypeData(PieceType::Clothing, 4);
    EXPECT_TRUE(HudDot());
    game::AtlasPanel* panel = OpenAtlas();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Row(*panel, 0)->Find("red")->activeSelf());
    EXPECT_TRUE(panel->PieceBtnTip->activeSelf());
    panel->atlasPiece->OnClickedItemBtn(0);
    RunFor(2);
    ASSERT_EQ(panel->Type, game::AtlasViewType::Element);
    const auto blocks = panel->atlasElement->Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    std::vector<engine::Node*> waiting;
    // Cells can be inactive, so both the cell and its button must be active to count as a waiting
    // claim.
    for (engine::Node* cell : blocks[0]->Cells())
        if (cell->activeSelf() && cell->Find("btn")->activeSelf()) waiting.push_back(cell);
    ASSERT_EQ(waiting.size(), 4u);
    EXPECT_TRUE(waiting[0]->Find("energy")->activeSelf());
    EXPECT_FALSE(waiting[0]->Find("diamond")->activeSelf());
    // Index 4 is level five, one past the highest found, so it stays locked.
    EXPECT_TRUE(blocks[0]->Cells().at(4)->Find("lock")->activeSelf());

    Player().Energy = 100;
    // Levels are passed from 0 but stored from 1, hence {1, 2, 3, 4} at the end. 100 + 4 * 5 =
    // 120, where paying the second clicks too would give 140.
    for (int level = 0; level < 4; ++level) {
        blocks[0]->OnClickedRewardBtn(level);
        blocks[0]->OnClickedRewardBtn(level);  // a claimed level pays nothing more
        EXPECT_EQ(HudDot(), level < 3) << "after level " << level + 1;
    }
    EXPECT_EQ(Player().Energy, 120) << "five a level, above the cap";
    EXPECT_FALSE(Row(*panel, 0)->Find("red")->activeSelf());
    EXPECT_FALSE(panel->PieceBtnTip->activeSelf());
    EXPECT_EQ(Stored().PieceTypeData.front().List, std::vector<int>({1, 2, 3, 4}));
}

TEST_F(AtlasTest, TheCharacterTabOnlyShowsItsToast) {
    game::AtlasPanel* panel = OpenAtlas();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedRoleBtn();
    panel->OnClickedElementBtn();
    // Checked after both clicks: neither may leave the piece view.
    EXPECT_EQ(panel->Type, game::AtlasViewType::Piece);
    EXPECT_TRUE(panel->atlasPiece->node()->activeSelf());
}

}  // namespace
