/*
 * Checks the level map: where its items and arrow stand, how the arrow catches up with won levels,
 * where the gift bubble opens and what the play button costs. Tests set Level and Reward in the
 * record before opening the map, since the gap between the two decides how many walks the arrow
 * makes. They then step frames or seconds and read the nodes and the record back.
 */
#include <gtest/gtest.h>

#include "TripleFixture.h"
#include "core/ConfigMgr.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"

namespace puzzles_test {
namespace {

using game::TripleMapPanel;

class TripleMapPanelTest : public TripleFixture {
protected:
    // The map opened and its 90 items made (one a frame).
    TripleMapPanel* OpenMap() {
        mgr_->ShowTripleMapPanel();
        // At one item a frame the last of the 90 needs 90 frames; the other ten are margin.
        RunFrames(100);
        return Map();
    }
    static int Arrows(const TripleMapPanel& map) {
        int n = 0;
        // An item that was not made is skipped, so a sum of 0 does not prove that the map is
        // complete. Tests that rely on the items also ask for one by its index.
        for (int i = 0; i < 90; ++i)
            if (const engine::Node* item = map.LevelItem(i); item && item->Find("arrow")->activeSelf()) ++n;
        return n;
    }
};

TEST_F(TripleMapPanelTest, NinetyItemsOnThePathWithTheArrowOnTheCurrentLevel) {
    // With Level and Reward equal no walk is pending, so the arrow stands on item 30 from the
    // start and TopMask is off at the end of the test.
    Data().Level = Data().Reward = 30;
    TripleMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->LevelItem(89), nullptr);
    EXPECT_EQ(map->LevelItem(30)->localPosition().x, 73);
    EXPECT_EQ(map->LevelItem(30)->localPosition().y, -1466);
    // The sheet scrolls by the item's height above -4680: -1466 + 4680 = 3214, taken downwards.
    EXPECT_EQ(map->Content->localPosition().y, -3214);
    EXPECT_EQ(Arrows(*map), 1);
    EXPECT_TRUE(map->LevelItem(30)->Find("arrow")->activeSelf());
    EXPECT_TRUE(map->LevelItem(29)->Find("piece")->activeSelf());
    EXPECT_FALSE(map->LevelItem(31)->Find("piece")->activeSelf());
    EXPECT_GT(engine::Tweens::PlayingCount(game::ConfigMgr::TripleArrowAnimationId), 0) << "the arrow bobs";
    EXPECT_FALSE(map->LevelItem(30)->Find("gift")->activeSelf()) << "the current level shows no gift";
    EXPECT_TRUE(map->LevelItem(34)->Find("gift")->activeSelf()) << "row 34 is a box";
    EXPECT_FALSE(map->LevelItem(33)->Find("gift")->activeSelf());
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
}

// Three wins since the map last showed: three walks of one second each, input blocked meanwhile.
TEST_F(TripleMapPanelTest, TheArrowWalksOneSecondPerWonLevel) {
    Data().Level = 3;
    Data().Reward = 0;
    TripleMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(1.5);
    // Reward already reads 2 during the second walk, so it goes up when a walk starts and not when
    // it ends.
    EXPECT_EQ(Data().Reward, 2) << "the second walk is on its way";
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(2);
    EXPECT_EQ(Data().Reward, 3);
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    EXPECT_TRUE(map->LevelItem(3)->Find("arrow")->activeSelf());
    EXPECT_EQ(Arrows(*map), 1);
}

TEST_F(TripleMapPanelTest, AfterTheLastLevelNoArrowAndNoPlayButton) {
    // Items run from 0 to 89, so level 90 has no item for the arrow to stand on once the walk from
    // 89 is counted.
    Data().Level = 90;
    Data().Reward = 89;
    TripleMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RunFrames(2);
    EXPECT_EQ(Data().Reward, 90);
    EXPECT_EQ(Arrows(*map), 0);
    EXPECT_TRUE(map->LevelItem(89)->Find("piece")->activeSelf());
    EXPECT_FALSE(map->Btn->activeSelf());
    EXPECT_EQ(map->Content->localPosition().y, -8330);
}

TEST_F(TripleMapPanelTest, TheBubbleOpensAboveTo56AndBelowFrom57) {
    TripleMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const int index : {56, 57}) {
        map->OnClickedGiftBtn(index);
        RunFor(0.5);
        ASSERT_TRUE(map->Tip->activeSelf());
        // The bubble is not placed in the items' own space, so the offset of Items is added before
        // the two heights are compared.
        const float itemY = map->LevelItem(index)->localPosition().y + map->Items->localPosition().y;
        EXPECT_EQ(map->Tip->localPosition().y - itemY, index < 57 ? 160 : -110) << index;
        // The negative scale turns the bubble's picture upside down when it hangs below its item.
        EXPECT_EQ(map->Tip->Find("img")->localScale().y, index < 57 ? 0.8f : -0.8f) << index;
        map->OnClickedViewBtn();
        EXPECT_FALSE(map->Tip->activeSelf());
    }
}

// Playing spends a life and opens the board on the current level; with none the lives panel opens.
TEST_F(TripleMapPanelTest, PlaySpendsALifeOrOffersOne) {
    Player().Life = 1;
    TripleMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->OnClickedPlayBtn();
    RunFor(1);
    EXPECT_EQ(Player().Life, 0);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->Level(), 0);
    Board()->Quit();
    RunFor(1);
    ASSERT_NE(Map(), nullptr);
    // Quitting did not return the life spent on the board, so this second play finds none left.
    Map()->OnClickedPlayBtn();
    RunFor(0.5);
    EXPECT_TRUE(Active("TripleLifePanel"));
    EXPECT_EQ(Board(), nullptr);
}

}  // namespace
}  // namespace puzzles_test
