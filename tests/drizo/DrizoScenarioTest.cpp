/*
 * Opens the grid by name in a booted game and drags tile 0 onto tile 1 through the runner. It then
 * checks that both tiles are gone, the collider under cell 1 is off, and water drops come through
 * the gap.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Scenes.h"
#include "events/drizo/DrizoGridItem.h"
#include "events/drizo/DrizoPanel.h"
#include "events/drizo/DrizoRules.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr const char* kGrid = "GameCanvas/panelParent/DrizoPanel/bg/GridParent/";

class DrizoScenarioTest : public testing_support::GameTest {};

// Nothing in the game leads to the grid; the runner's opener does, and a drag pairs two tiles.
TEST_F(DrizoScenarioTest, OpenedByNameADragOntoAnEqualNeighbourLetsTheWaterThrough) {
    PutSave(testing_support::PlayerAtLevelSeven().ToString());
    Boot();
    // The grid can be opened only once scene 1 is active; pop-ups are closed next so that none
    // covers the drag.
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    Run(std::string("open DrizoPanel\nwait 0.5\ndrag ") + kGrid + "0 " + kGrid + "1\nwait 0.5");
    auto* panel = dynamic_cast<game::DrizoPanel*>(game::CanvasMgr::getInstance()->GetPanel(game::DrizoPanel::kName));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ItemList[0]->node()->activeSelf());
    EXPECT_FALSE(panel->ItemList[1]->node()->activeSelf());
    EXPECT_TRUE(panel->ItemList[2]->node()->activeSelf());
    EXPECT_FALSE(panel->ColliderList[1]->GetComponent<engine::Collider2D>()->enabled);
    Run("wait 6");
    // The lower edge of the top row: its centre less half a cell.
    const float rowBottom = game::DrizoRules::GetPosition(0).y - game::DrizoRules::kSpacing / 2;
    int below = 0;
    for (const auto& drop : panel->WaterParent->children())
        below += panel->GridParent->InverseTransformPoint(drop->position()).y < rowBottom + 20;
    EXPECT_GT(below, 0) << "drops fall into the opened cells, below the top row's upper half";
    Run("close DrizoPanel");
    // The panel is read after its close, so this relies on closing to leave the object alive.
    EXPECT_EQ(panel->DropCount(), 0);
}

}  // namespace
