/*
 * Opens the panel where a character's skin is chosen and follows a choice from the highlighted
 * card to the stored record. The panel shows its own figure, which tries skins on and turns under
 * a drag, while the character in the town keeps its clothes until the use button is pressed. Tests
 * dress the record first, open the panel through the canvas manager and then call the button
 * handlers directly. Closing clears the figure at once but hides the panel a little later, so time
 * is run before that is checked.
 */
#include "town/ReplacementPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownPanelFixture.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "ui/CanvasMgr.h"

namespace town_test {
namespace {

using game::CharacterType;
using game::ReplacementPanel;

class ReplacementPanelTest : public TownPanelFixture {
protected:
    // The cast gives null when the panel did not open or is of another type.
    ReplacementPanel* Open(CharacterType type) {
        mgr().ShowReplacementPanel(type);
        return dynamic_cast<ReplacementPanel*>(mgr().GetPanel(ReplacementPanel::kName));
    }
    // Writes through a reference into the stored record. The panel picks its starting card from
    // that record, so a test that depends on it calls this before Open.
    static void Dress(CharacterType type, std::vector<int> owned, int worn) {
        game::CharacterData& record = game::UtilTools::GetCharacterData(type);
        record.GetList = std::move(owned);
        record.UseId = worn;
    }
    static float Turn(const ReplacementPanel& panel) { return panel.RoleScript->Ani->node()->localEulerAngles().y; }
    // Plays a whole gesture of press, moves and release. The steps are absolute pointer positions,
    // not distances: from 0, the steps 1, 2, 3 are three moves of one pixel.
    static void Drag(ReplacementPanel& panel, float from, const std::vector<float>& steps) {
        engine::PointerEvent e;
        e.position = {from, 0};
        panel.OnClickedDownBtn(e);
        for (const float x : steps) {
            e.position = {x, 0};
            panel.OnClickedMoveBtn(e);
        }
        panel.OnClickedUpBtn();
    }
    // Inactive cards are skipped, so positions in the result count the visible cards only.
    static std::vector<bool> Highlights(const ReplacementPanel& panel) {
        std::vector<bool> on;
        for (const auto& card : panel.Content->children())
            if (card->activeSelf()) on.push_back(card->Find("guang")->activeSelf());
        return on;
    }
    // A toast is a sibling of the TopText template that carries the same name, so the template
    // itself must be left out of the count.
    int Toasts() const {
        int count = 0;
        for (const auto& child : mgr().node()->children())
            count += child.get() != mgr().TopText && child->name() == mgr().TopText->name();
        return count;
    }
};

TEST_F(ReplacementPanelTest, TheFigureStandsOnTheUiLayerAndADragTurnsItByMinusHalfADegreePerPixel) {
    struct Case {
        float from;
        std::vector<float> steps;
        float angle;
    };
    // Each move turns the figure by half its pixels, negated and rounded down to a whole degree.
    // Ten pixels right give -5, so 45 becomes 40; three pixels left give 1.5, cut to 1, so 46.
    // Three single pixels right give -1 each and end at 42, while three single pixels left give 0
    // each and leave 45.
    const std::vector<Case> cases{{100, {110}, 40}, {100, {97}, 46}, {0, {1, 2, 3}, 42}, {3, {2, 1, 0}, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ReplacementPanel* panel = Open(CharacterType::Feier);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->RoleScript);
        ASSERT_EQ(panel->RoleParent->childCount(), 1) << "one figure per opening";
        const engine::Node* figure = panel->RoleParent->GetChild(0);
        EXPECT_EQ(figure->layer(), engine::Layers::NameToLayer("UI"));
        EXPECT_EQ(figure->localScale(), (engine::Vec3{180, 180, 180}));
        EXPECT_FALSE(panel->RoleScript->IsEvent);
        EXPECT_EQ(Turn(*panel), 45);
        Drag(*panel, c.from, c.steps);
        EXPECT_EQ(Turn(*panel), c.angle);
        panel->OnClickedCloseBtn();
        // The figure must go with the closing, or the next opening would find two under the same
        // parent.
        EXPECT_EQ(panel->RoleParent->childCount(), 0);
        EXPECT_FALSE(panel->RoleScript);
        // Lets the closing finish before the next round opens the panel again.
        RunFor(1);
    }
    EXPECT_EQ(ReplacementPanel::TurnOf(0, 1), -1);
    EXPECT_EQ(ReplacementPanel::TurnOf(1, 0), 0);
}

// The turned figure is a town figure, which the window does not draw on a panel: the panel's
// picture shows the skin being tried on, mirrored once the turn shows the figure's other side.
TEST_F(ReplacementPanelTest, ThePictureShowsTheSkinTriedOnFacingTheWayItIsTurned) {
    Dress(CharacterType::Feier, {0, 1}, 0);
    ReplacementPanel* panel = Open(CharacterType::Feier);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Figure, nullptr) << "the panel's asset has the picture";
    EXPECT_TRUE(panel->Figure->node()->activeSelf());
    // The cases share one open panel and build on each other, so their order matters. The third
    // drags 200 pixels left, which adds 100 degrees, and the fourth drags the same way back.
    const struct {
        int skin;
        std::vector<float> drag;  // pixels, from x = 0
        const char* sprite;
        float facing;
    } cases[] = {
        {0, {}, "town/role/Feier_0", 1},
        {1, {}, "town/role/Feier_1", 1},
        {1, {-200}, "town/role/Feier_1", -1},  // 45 + 100 degrees: its back half
        {0, {200}, "town/role/Feier_0", 1},  // back to 45
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        panel->OnClickedItemBtn(c.skin);
        // Keeps the pointer's place between drags, so each entry is a distance from where the last
        // one ended.
        float from = 0;
        for (const float x : c.drag) {
            Drag(*panel, from, {from + x});
            from += x;
        }
        EXPECT_EQ(panel->Figure->sprite(), c.sprite);
        EXPECT_EQ(panel->Figure->node()->localScale().x, c.facing);
    }
}

// The use button is on show even for the skin already worn, but pressing it must change nothing:
// the panel stays open, no toast appears and the record still says 2.
TEST_F(ReplacementPanelTest, TheWornSkinOpensHighlightedAndItsUseButtonDoesNothing) {
    Dress(CharacterType::Feier, {0, 1, 2}, 2);
    ReplacementPanel* panel = Open(CharacterType::Feier);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ChooseIndex, 2);
    EXPECT_EQ(Highlights(*panel), (std::vector<bool>{false, false, true}));
    const engine::Node* icon = panel->Content->GetChild(1)->Find("icon");
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite(), "icon/role_1_1");
    EXPECT_TRUE(panel->Btn->activeSelf());
    EXPECT_FALSE(panel->GetBtn->activeSelf());
    EXPECT_FALSE(panel->GrayBtn->activeSelf());
    panel->OnClickedChooseBtn();
    EXPECT_TRUE(panel->node()->activeSelf());
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(game::UtilTools::GetCharacterData(CharacterType::Feier).UseId, 2);
}

TEST_F(ReplacementPanelTest, UsingAnOwnedSkinStoresItRedressesTheTownCharacterAndCloses) {
    Dress(CharacterType::Feier, {0, 1}, 0);
    // The town character has to exist before the choice is made, because the test watches this
    // same object change its clothes.
    game::RoleBase* inTown = roles().UpdateCharacter(CharacterType::Feier);
    ASSERT_NE(inTown, nullptr);
    ReplacementPanel* panel = Open(CharacterType::Feier);
    panel->OnClickedItemBtn(1);
    // The character owns two skins but the panel lists three cards, so the highlight list has an
    // entry for the unowned one as well.
    EXPECT_EQ(Highlights(*panel), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(panel->RoleScript->Ani->node()->name(), "Role1") << "the figure tries the skin on";
    EXPECT_EQ(Turn(*panel), 45);
    EXPECT_EQ(inTown->Ani->node()->name(), "Role") << "the town waits for the use button";
    panel->OnClickedChooseBtn();
    EXPECT_EQ(game::UtilTools::GetCharacterData(CharacterType::Feier).UseId, 1);
    EXPECT_EQ(inTown->Ani->node()->name(), "Role1");
    EXPECT_EQ(Toasts(), 1);
    // The figure is gone right after the press, whereas the panel needs the following second to
    // slide out of sight.
    EXPECT_EQ(panel->RoleParent->childCount(), 0);
    RunFor(1);
    EXPECT_FALSE(panel->node()->activeSelf());
}

}  // namespace
}  // namespace town_test
