/*
 * Checks the water puzzle at two levels: the plain rules without any scene, then the panel with
 * its tiles, colliders and drops. The rules decide which tile a dropped one pairs with, how often
 * drops come and how a level file is read. The panel tests send pointer events straight to a tile
 * and run frames, so the outcome passes through the same rules. Drops are judged by their position
 * inside the grid, not by any flag. The last test covers the camera that renders into a texture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PoolMgr.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/PointerEvent.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "events/drizo/DrizoCameraMgr.h"
#include "events/drizo/DrizoGridItem.h"
#include "events/drizo/DrizoPanel.h"
#include "events/drizo/DrizoRegistry.h"
#include "events/drizo/DrizoRules.h"
#include "support/PanelCanvasTest.h"
#include "ui/RewardFlights.h"

namespace {

using game::DrizoRules;

TEST(DrizoRulesTest, APairNeedsAnOverlapOfEightHundredWithAnEqualLiveTileNeverItself) {
    game::DrizoGrid grid;
    // Cells 0 and 1 are the only two of type 1, so cell 1 is the one possible partner for tile 0.
    grid.types.fill(2);
    grid.types[0] = 1;
    grid.types[1] = 1;
    const engine::Vec3 cell1 = DrizoRules::GetPosition(1);
    struct Case {
        const char* what;
        engine::Vec3 at;
        int partner;
    };
    // The product of both overlaps decides: 20 x 40 = 800 is just enough, while 19 x 42 = 798
    // falls short although one side is longer.
    EXPECT_TRUE(DrizoRules::Pairs(20, 40));
    EXPECT_FALSE(DrizoRules::Pairs(19, 42));
    // d = 100 - |dx|, e = 100 - |dy| against cell 1; cells 9 and 10 overlap more but differ.
    const Case cases[] = {
        {"25 x 32 = 800 pairs past larger overlaps of other pictures", {cell1.x - 75, cell1.y - 68, 0}, 1},
        {"25 x 31.9 does not", {cell1.x - 75, cell1.y - 68.1f, 0}, -1},
        {"on its own cell it goes back", DrizoRules::GetPosition(0), -1},
        {"on a different picture it goes back", DrizoRules::GetPosition(9), -1},
        {"off the grid it goes back", {-900, 900, 0}, -1},
    };
    // Partner takes the dragged cell and the place it was dropped, and answers -1 when the tile
    // has to go back.
    for (const Case& c : cases) EXPECT_EQ(DrizoRules::Partner(grid, 0, c.at), c.partner) << c.what;
    // The removed flags are set one at a time and cleared again, so each refusal has a single
    // cause.
    grid.removed[1] = true;
    EXPECT_EQ(DrizoRules::Partner(grid, 0, cell1), -1) << "a removed cell takes no pair";
    grid.removed[1] = false;
    grid.removed[0] = true;
    EXPECT_EQ(DrizoRules::Partner(grid, 0, cell1), -1) << "a removed tile pairs no more";
    // Exactly on a grid line: floor and ceil give the same cell twice; it still pairs.
    grid.removed[0] = false;
    EXPECT_EQ(DrizoRules::Partner(grid, 0, cell1), 1);
}

TEST(DrizoRulesTest, DropsComeEveryTenFramesUpToSixHundredOverThePanelsLife) {
    game::DrizoDrops drops;
    int made = 0;
    for (int frame = 0; frame < 10; ++frame) made += drops.Tick();
    EXPECT_EQ(made, 1);
    // 7000 more frames would make 700 drops at one per ten frames; the total stops at 600.
    for (int frame = 0; frame < 7000; ++frame) made += drops.Tick();
    EXPECT_EQ(made, 600);
    // Without a limit that outlives Count, the next 100 frames would add 10 more drops.
    drops.Count = 0;  // a reopening
    for (int frame = 0; frame < 100; ++frame) made += drops.Tick();
    EXPECT_EQ(made, 600);
}

TEST(DrizoRulesTest, ALevelFileIsReadDefensivelyCellByCell) {
    struct Case {
        const char* what;
        std::string text;
        int type0, type1, type98;
    };
    // Cells 0, 1 and 98 are sampled: the first two meet the bad entries, and the last shows that a
    // short list is filled up to all 99 cells. A type that is no number, is negative or does not
    // fit an int reads as 0.
    const Case cases[] = {
        {"not json", "{", 0, 0, 0},
        {"no list", R"({"List": 3})", 0, 0, 0},
        {"short list and bad cells", R"({"List": [{"Type": 4}, {"Type": "x"}, 7]})", 4, 0, 0},
        {"out of range", R"({"List": [{"Type": -2}, {"Type": 99999999999}]})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const game::DrizoCheckerboardData level = DrizoRules::ReadLevel(c.text, "drizo/test");
        ASSERT_EQ(level.List.size(), 99u) << c.what;
        EXPECT_EQ(level.List[0].Type, c.type0) << c.what;
        EXPECT_EQ(level.List[1].Type, c.type1) << c.what;
        EXPECT_EQ(level.List[98].Type, c.type98) << c.what;
        // Cell 1 is missing or bad in each case, so 1 is the mask such a cell falls back to.
        EXPECT_EQ(level.List[1].Mask, 1) << c.what;
    }
}

// The panel on the game canvas with the flights' pools.
class DrizoPanelTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        AddRewardFlights();
        RunFrames(1);
    }
    // Null when the panel is absent or of another type, which is why tests assert on the result
    // before using it.
    game::DrizoPanel* Open() {
        mgr_->ShowDrizoPanel();
        RunFrames(2);
        return dynamic_cast<game::DrizoPanel*>(mgr_->GetPanel(game::DrizoPanel::kName));
    }
    // Stops before the pointer goes up: the tests send that event themselves, from the place where
    // they want the tile released.
    void Drag(game::DrizoGridItem& tile, int toCell) const {
        engine::PointerEvent e;
        // Cell positions are local to the tile's parent, so they are turned into world coordinates
        // before they go into the event.
        const engine::Vec3 to = tile.Parent->TransformPoint(DrizoRules::GetPosition(toCell));
        e.position = {to.x, to.y};
        tile.OnPointerDown(e);
        tile.OnBeginDrag(e);
        tile.OnDrag(e);
    }
};

TEST_F(DrizoPanelTest, ADragOntoAnEqualNeighbourHidesBothAndOpensTheirCellsToTheWater) {
    game::DrizoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ItemList.size(), 99u);
    ASSERT_EQ(panel->ColliderList.size(), 99u);
    EXPECT_EQ(panel->ItemList[0]->node()->name(), "0") << "copies named by cell";
    game::DrizoGridItem& tile = *panel->ItemList[0];
    // A precondition on the level's own content: if cells 0 and 1 differed, the drag below could
    // not pair.
    ASSERT_EQ(tile.Type, panel->ItemList[1]->Type) << "the first level pairs side by side";
    Drag(tile, 1);
    RunFrames(3);
    engine::PointerEvent up;
    // The release point is read from where the tile stands after three frames, so pointer and tile
    // agree.
    const engine::Vec3 at = tile.Parent->TransformPoint(tile.node()->localPosition());
    up.position = {at.x, at.y};
    tile.OnPointerUp(up);
    RunFor(0.5);
    EXPECT_FALSE(tile.node()->activeSelf());
    EXPECT_FALSE(panel->ItemList[1]->node()->activeSelf());
    EXPECT_FALSE(panel->ColliderList[0]->GetComponent<engine::Collider2D>()->enabled);
    EXPECT_FALSE(panel->ColliderList[1]->GetComponent<engine::Collider2D>()->enabled);
    // The neighbour that took no part keeps its collider, so only the paired cells open.
    EXPECT_TRUE(panel->ColliderList[2]->GetComponent<engine::Collider2D>()->enabled);
    // The water finds the hole: some drop falls below the top row.
    const float rowTop = DrizoRules::GetPosition(0).y + DrizoRules::kSpacing / 2;
    bool below = false;
    // Up to twelve rounds of one second, ending as soon as one drop has come through. The line
    // tested is the top of the row less half a cell, which is the middle of the top row.
    for (int second = 0; second < 12 && !below; ++second) {
        RunFor(1);
        for (const auto& drop : panel->WaterParent->children()) {
            const engine::Vec3 p = panel->GridParent->InverseTransformPoint(drop->position());
            below = below || p.y < rowTop - DrizoRules::kSpacing / 2;
        }
    }
    EXPECT_TRUE(below) << "drops fall into the removed row";
}

// Dropped just off its own cell, over neighbours of other pictures, a tile glides home.
TEST_F(DrizoPanelTest, ATileDroppedOnItselfGlidesBackAndClosingReturnsTheDrops) {
    game::DrizoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    game::DrizoGridItem& tile = *panel->ItemList[40];
    Drag(tile, 40);
    engine::PointerEvent up;
    const engine::Vec3 at = tile.Parent->TransformPoint(DrizoRules::GetPosition(40) + engine::Vec3{-5, 5, 0});
    up.position = {at.x, at.y};
    // The tile is set to the same spot as the pointer, 5 units left of and above its cell, so
    // there is a distance to glide back.
    tile.node()->SetLocalPosition(DrizoRules::GetPosition(40) + engine::Vec3{-5, 5, 0});
    tile.OnPointerUp(up);
    RunFor(1);
    EXPECT_TRUE(tile.node()->activeSelf());
    EXPECT_FALSE(tile.IsDestroy);
    EXPECT_FLOAT_EQ(tile.node()->localPosition().x, DrizoRules::GetPosition(40).x);
    EXPECT_GT(panel->DropCount(), 0);
    panel->OnClickedCloseBtn();
    RunFrames(2);
    EXPECT_EQ(panel->DropCount(), 0) << "the drops go back to their pool";
    // Kept before reopening. At one drop per ten frames, the six more expected below stand for
    // about sixty frames, and they must add to this number instead of starting from zero.
    const int made = panel->Drops.TargetCount;
    Open();
    RunFor(1);
    EXPECT_EQ(panel->Drops.TargetCount, made + 6) << "the count carries over the reopening";
}

// The grid covers the screen: the town rests under it from each opening until it closes.
TEST_F(DrizoPanelTest, TheTownRestsWhileTheGridShows) {
    std::vector<bool> town;
    // The hook is set before the first opening, so that call is recorded too; false hides the town
    // and true brings it back.
    mgr_->hooks().sceneRoleStatus = [&town](bool shown) { town.push_back(shown); };
    game::DrizoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(town, (std::vector<bool>{false}));
    panel->OnClickedCloseBtn();
    RunFrames(2);
    EXPECT_EQ(town, (std::vector<bool>{false, true}));
    Open();
    EXPECT_EQ(town, (std::vector<bool>{false, true, false})) << "each opening hides it again";
}

TEST_F(DrizoPanelTest, TheCameraDrawsIntoACanvasSizedTextureTheMaterialReads) {
    engine::Node* root = mgr_->node()->AddChild("DrizoCamera");
    root->AddComponent<engine::Camera>();
    auto* cameras = root->AddComponent<game::DrizoCameraMgr>();
    RunFrames(1);
    cameras->Init();
    ASSERT_TRUE(cameras->TextureRenderer);
    EXPECT_EQ(cameras->TextureRenderer->depth(), 24);
    EXPECT_EQ(cameras->DrizoCamera->targetTexture(), cameras->TextureRenderer);
    // The canvas width is cut to whole pixels and held at 1 or more, so a canvas without size
    // still gives a texture with one column.
    EXPECT_EQ(cameras->TextureRenderer->width(), std::max(1, static_cast<int>(mgr_->GetCanvasSize().x))) << "the canvas's width";
    EXPECT_EQ(cameras->DrizoCamera->pixelWidth(), cameras->TextureRenderer->width());
    // The material holds a reference by name or key; looking it up must lead back to the very
    // texture the camera draws into.
    EXPECT_EQ(engine::RenderTexture::Find(cameras->TextureWithShader->GetTexture("_MainTex")), cameras->TextureRenderer);
}

}  // namespace
