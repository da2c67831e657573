/*
 * Opens the panel that dresses a town building, tries its skins on as previews and checks what
 * confirming leaves behind. The strip holds one slot per listed skin, and each slot has a preview
 * at the same index, of which the chosen one is shown. While the panel is open the standing
 * building is hidden, building updates are off and the camera is at the item's focus. Confirming
 * stores the choice, replaces the building if the skin changed, drops the previews and flies the
 * camera back. That takes time, so the results are checked after running it forward.
 */
#include "town/SkinPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TownPanelFixture.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace town_test {
namespace {

using game::SkinPanel;

class SkinPanelTest : public TownPanelFixture {
protected:
    // The defaults describe a long press on a standing building, without a callback. A new build
    // passes false for isHide and a function to call after the choice.
    SkinPanel* Open(int itemId, bool isHide = true, std::function<void()> call = nullptr,
                    engine::Vec3 focus = {-82, -60, 0}, float size = 12) {
        SkinPanel::Show(mgr(), isHide, std::move(call), itemId, focus, size);
        return dynamic_cast<SkinPanel*>(mgr().GetPanel(SkinPanel::kName));
    }
    // Checks on the hidden panel, the returned camera and the restored town building belong after
    // this, since none of them is settled at the moment of the press.
    void Confirm(SkinPanel& panel) {
        panel.OnClickedDetermineBtn();
        RunFor(3);  // the strip slides away and the camera flies back
    }
    // Unused slots stay in List but are inactive, so only the active ones count as part of the
    // strip.
    static std::vector<std::string> Icons(const SkinPanel& panel) {
        std::vector<std::string> icons;
        for (const engine::Node* slot : panel.List)
            if (slot->activeSelf()) icons.push_back(slot->Find("img")->GetComponent<engine::Image>()->sprite());
        return icons;
    }
    // An entry without a preview counts as not shown. It still takes its place in the result, so
    // the indices match the slots.
    static std::vector<bool> PreviewsShown(const SkinPanel& panel) {
        std::vector<bool> shown;
        for (const auto& preview : panel.ObjectList) shown.push_back(preview && preview->activeSelf());
        return shown;
    }
    int Worn(int itemId) const { return game::UtilTools::getInstance().GetBuildItemData(itemId).UseId; }
    // Previews of the item left under the town's effect layer.
    int Previews(int itemId) const {
        // Both the component and the name are tested, because the effect layer can hold nodes that
        // are not building previews.
        int count = 0;
        for (const auto& child : scene().EffectParent->children())
            count += child->GetComponent<game::BuildItemMgr>() && child->name().rfind(std::to_string(itemId) + "_", 0) == 0;
        return count;
    }
};

TEST_F(SkinPanelTest, OpensOnTheWornSkinWithSlotIconsStripAndOnePreviewPerOwnedSkin) {
    struct Case {
        int item;
        std::vector<int> owned;
        int worn;
        std::vector<int> listed;
        int index;
        std::vector<std::string> icons;
        float width;
    };
    // The strip is 418 wide for one or two slots and 646 for three or four. Slots follow the row's
    // order, not the order of owning: item 6005 owns 3, 0, 1, 2 but lists 0 to 3, so worn skin 3
    // is at index 3. Item 8001 has no skin 0, which puts worn skin 2 at index 1.
    const std::vector<Case> cases{
        {6003, {0, 1, 2}, 1, {0, 1, 2}, 1, {"icon/skin_icon_1", "icon/skin_icon_2", "icon/skin_icon_3"}, 646},
        {6003, {0, 1}, 0, {0, 1, 2}, 0, {"icon/skin_icon_1", "icon/skin_icon_2"}, 418},
        {6003, {0}, 0, {0, 1, 2}, 0, {"icon/skin_icon_1"}, 418},
        {6005, {3, 0, 1, 2}, 3, {0, 1, 2, 3}, 3,
         {"icon/skin_icon_1", "icon/skin_icon_2", "icon/skin_icon_3", "icon/6005_3"}, 646},
        {8001, {1, 2, 3}, 2, {1, 2, 3}, 1, {"icon/skin_cancel", "icon/8001_2", "icon/8001_3"}, 646},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Own(c.item, c.owned, c.worn, c.listed);
        // Items from 8000 on have no building to put up here, so the checks on a standing node are
        // skipped for them.
        game::BuildItemMgr* standing = c.item < 8000 ? Stand(c.item, c.worn) : nullptr;
        SkinPanel* panel = Open(c.item);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Index, c.index);
        EXPECT_EQ(Icons(*panel), c.icons);
        EXPECT_EQ(panel->Photo->sizeDelta().x, c.width);
        EXPECT_EQ(panel->View->sizeDelta().x, c.width);
        EXPECT_EQ(panel->Choose->parent(), panel->List[static_cast<size_t>(c.index)]);
        // Positions are measured from the middle of the strip, so centred slots cancel out. For
        // two slots, one stands as far left as the other stands right.
        float sum = 0;
        for (size_t i = 0; i < c.icons.size(); ++i) {
            const engine::Node* slot = panel->List[i];
            sum += slot->localPosition().x;
            // Four slots share the width meant for three, so the check that each slot fits inside
            // the strip stops at three.
            if (c.icons.size() < 4) {
                EXPECT_LE(std::abs(slot->localPosition().x) + slot->sizeDelta().x / 2, c.width / 2)
                    << "slot " << i << " stands inside the strip";
            }
        }
        EXPECT_FLOAT_EQ(sum, 0) << "the slots stand centred in the strip";
        EXPECT_TRUE(panel->ChangeBtn->activeSelf());
        EXPECT_FALSE(panel->BuyBtn->activeSelf());
        // One preview per slot is expected, with the worn skin's alone visible.
        std::vector<bool> shown(c.icons.size(), false);
        shown[static_cast<size_t>(c.index)] = true;
        EXPECT_EQ(PreviewsShown(*panel), shown);
        EXPECT_FALSE(build().IsUpdate);
        if (standing) {
            EXPECT_FALSE(standing->node()->activeSelf());
        }
        Confirm(*panel);
        EXPECT_EQ(Previews(c.item), 0) << "no preview outlives the panel";
        if (standing) {
            EXPECT_TRUE(standing->node()->activeSelf());
            // Item 6003 appears in several cases, so its building is removed and a frame run
            // before the next case puts up another.
            standing->Destroy();
            RunFrames(1);
        }
    }
}

TEST_F(SkinPanelTest, ConfirmingTheWornSkinKeepsTheNodeAndAnotherReplacesItAndIsStored) {
    Own(6003, {0, 1, 2}, 1, {0, 1, 2});
    game::BuildItemMgr* standing = Stand(6003, 1);
    ASSERT_NE(standing, nullptr);
    // A handle turns false once its node is destroyed, which a plain pointer could not tell. This
    // lets the test prove both that the node survives the first confirm and that it is gone after
    // the second.
    const engine::NodeHandle old = standing->node()->handle();

    SkinPanel* panel = Open(6003);
    // Choosing the current slot again must not switch its preview off.
    panel->OnClickedChooseBtn(1);  // the chosen slot again
    EXPECT_EQ(PreviewsShown(*panel), (std::vector<bool>{false, true, false}));
    Confirm(*panel);
    EXPECT_EQ(build().GetBuildItemData(6003), standing);
    EXPECT_TRUE(old && old->activeSelf());
    EXPECT_EQ(Worn(6003), 1);

    panel = Open(6003);
    panel->OnClickedChooseBtn(2);
    EXPECT_EQ(PreviewsShown(*panel), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(panel->Choose->parent(), panel->List[2]);
    // Skin 2 differs from the worn 1, so the old node makes way for a new one, which has to hang
    // under the build manager, visible and at the origin.
    Confirm(*panel);
    EXPECT_FALSE(old) << "the old node is gone";
    const game::BuildItemMgr* replaced = build().GetBuildItemData(6003);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->node()->parent(), build().node());
    EXPECT_TRUE(replaced->node()->activeSelf());
    EXPECT_EQ(replaced->node()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Worn(6003), 2);
}

// The long press hides the HUD and hands the camera back; the new build keeps the building
// updates off for its own appearance, which the choice's callback plays.
TEST_F(SkinPanelTest, TheCameraReturnsAfterALongPressAndANewBuildGetsItsCallbackWithUpdatesOff) {
    Own(6003, {0, 1, 2}, 1, {0, 1, 2});
    Stand(6003, 1);
    // Place and size are noted before the panel moves the camera, as these are the values it has
    // to return to.
    const engine::Vec3 place = camera().MainCamera->node()->localPosition();
    const float size = camera().BackMainCameraOrthoSize();
    for (const bool longPress : {true, false}) {
        SCOPED_TRACE(longPress ? "long press" : "new build");
        int called = 0;
        // The callback goes in for the new build alone. By that round skin 0 is already worn, so
        // the call cannot depend on a change of skin.
        SkinPanel* panel = Open(6003, longPress, longPress ? nullptr : std::function<void()>([&called] { ++called; }),
                                {-82, -60, 0}, 9);
        // Time for the camera to arrive at the focus with size 9, so that the return checked later
        // is a real one.
        RunFor(3);
        EXPECT_FLOAT_EQ(camera().BackMainCameraOrthoSize(), 9);
        EXPECT_FLOAT_EQ(camera().MainCamera->node()->localPosition().x, -82);
        panel->OnClickedChooseBtn(0);
        Confirm(*panel);
        EXPECT_FALSE(panel->node()->activeSelf());
        EXPECT_FLOAT_EQ(camera().BackMainCameraOrthoSize(), size);
        EXPECT_FLOAT_EQ(camera().MainCamera->node()->localPosition().x, place.x);
        EXPECT_FLOAT_EQ(camera().MainCamera->node()->localPosition().y, place.y);
        // After a long press the town goes on updating; after a new build the updates stay off
        // until its appearance has been played.
        EXPECT_EQ(build().IsUpdate, longPress);
        EXPECT_EQ(called, longPress ? 0 : 1);
        // The new build leaves updates off on purpose, and the test turns them back on by hand.
        build().IsUpdate = true;
    }
}

// Flash and bob share a period of one second: after half of it the flash is at 0.3 and the preview
// 0.1 higher, and after the whole both are back at the start.
TEST_F(SkinPanelTest, PreviewsFlashAndBobUntilConfirmed) {
    Own(6003, {0, 1, 2}, 1, {0, 1, 2});
    SkinPanel* panel = Open(6003);
    ASSERT_FALSE(panel->Materials.empty());
    const engine::Node* preview = panel->ObjectList[1].get();
    const float y = preview->localPosition().y;
    RunFor(0.5);
    EXPECT_NEAR(panel->Materials[0]->GetFloat(SkinPanel::kFlash), 0.3f, 0.02f);
    EXPECT_NEAR(preview->localPosition().y, y + 0.1f, 0.01f);
    RunFor(0.5);
    EXPECT_NEAR(panel->Materials[0]->GetFloat(SkinPanel::kFlash), 0, 0.02f);
    EXPECT_NEAR(preview->localPosition().y, y, 0.01f);
    // Kept apart from the panel's list so that it can still be read once the panel has closed.
    const auto material = panel->Materials[0];
    // Stops partway through the rise. Confirming at a moment when the flash is zero anyway would
    // prove nothing about its reset.
    RunFor(0.25);
    Confirm(*panel);
    EXPECT_EQ(material->GetFloat(SkinPanel::kFlash), 0);
}

// A section bundle the town has not loaded yet, or a skin its bundle lacks, leaves that skin
// without a preview; the panel still opens and closes.
TEST_F(SkinPanelTest, ASkinWithoutALoadedPreviewShowsNoneAndTheTownItemStays) {
    testing_support::LogCapture log;
    // Neither skin of this item has a preview to show, yet both keep an empty entry in the preview
    // list and can still be chosen.
    Own(7300, {0, 1}, 0, {0, 1});
    SkinPanel* panel = Open(7300);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(log.Contains("no preview 7300_0"));
    EXPECT_EQ(PreviewsShown(*panel), (std::vector<bool>{false, false}));
    panel->OnClickedChooseBtn(1);
    Confirm(*panel);
    EXPECT_FALSE(panel->node()->activeSelf());

    // Skins 0 and 1 load as usual and just skin 7 is lacking. Confirming it must leave the present
    // building up, because taking it down would leave a gap in the town.
    Own(6003, {0, 1, 7}, 0, {0, 1, 7});
    game::BuildItemMgr* standing = Stand(6003, 0);
    panel = Open(6003);
    EXPECT_TRUE(log.Contains("no preview 6003_7"));
    panel->OnClickedChooseBtn(2);
    Confirm(*panel);
    EXPECT_EQ(build().GetBuildItemData(6003), standing) << "nothing to put in its place";
    EXPECT_TRUE(standing->node()->activeSelf());
}

// A skin for sale stands in the strip beside the owned ones: choosing it shows the buy button
// with its price, and buying owns it (mission 6005's row: 1 free, 2 from an event, 3 for 50).
TEST_F(SkinPanelTest, ASkinForSaleIsOfferedInTheStripAndBoughtThere) {
    // The row's three lists are read side by side, so skin 3 has way of getting 3 and price 50.
    // Skin 2 is neither owned nor for sale and stays out of the strip; owned skin 0 is not in the
    // row and stays out too. That leaves 1 and 3.
    Own(6005, {0, 1}, 1, {1, 2, 3});
    row_.SkinGet = {1, 2, 3};
    row_.SkinSpend = {0, 30, 50};
    game::PlayerDataManager::playerData().Diamond = 60;
    SkinPanel* panel = Open(6005);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SkinList, (std::vector<int>{1, 3}));
    EXPECT_EQ(panel->Index, 0);
    EXPECT_TRUE(panel->ChangeBtn->activeSelf());
    EXPECT_FALSE(panel->BuyBtn->activeSelf());
    // Slot 1 holds skin 3, since slots count the strip and not the skin numbers.
    panel->OnClickedChooseBtn(1);
    EXPECT_FALSE(panel->ChangeBtn->activeSelf());
    ASSERT_TRUE(panel->BuyBtn->activeSelf());
    EXPECT_EQ(panel->BuyCountText->text(), "<sprite=0> 50");
    panel->OnClickedBuyBtn();  // the top bar takes the diamonds; this fixture has none
    const std::vector<int>& owned = game::UtilTools::getInstance().GetBuildItemData(6005).GetList;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 3), owned.end());
    // Buying swaps the buttons back but does not dress the building; skin 3 is worn only after the
    // confirm below.
    EXPECT_TRUE(panel->ChangeBtn->activeSelf());
    EXPECT_FALSE(panel->BuyBtn->activeSelf());
    Confirm(*panel);
    EXPECT_EQ(Worn(6005), 3);
}

// A row that lists none of the owned skins leaves the strip empty; confirming still closes it.
TEST_F(SkinPanelTest, AnEmptyStripStillClosesThroughItsConfirmButton) {
    // The row lists 2 and 3 while the player owns 0 and 1, so no slot is left. The confirm button
    // has to stay on show as the way out, and with nothing chosen the worn skin remains 1.
    Own(6003, {0, 1}, 1, {2, 3});
    game::BuildItemMgr* standing = Stand(6003, 1);
    SkinPanel* panel = Open(6003);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Icons(*panel).empty());
    EXPECT_TRUE(panel->ChangeBtn->activeSelf());
    EXPECT_FALSE(panel->BuyBtn->activeSelf());
    Confirm(*panel);
    EXPECT_FALSE(panel->node()->activeSelf());
    EXPECT_TRUE(standing->node()->activeSelf());
    EXPECT_TRUE(build().IsUpdate);
    EXPECT_EQ(Worn(6003), 1);
}

// Runs without the town, since the icon depends on three numbers alone. In the first three slots a
// skin equal to its slot gets the shared icon numbered one higher, so slot 2 with skin 2 gives
// skin_icon_3. Skin 4 in slot 1, or skin 3 in slot 3, gets an icon named after item and skin. Item
// 8001 shows the cancel icon in its first slot and its own icons after it.
TEST(SkinPanelIconTest, SlotIconsFollowTheSlotTheSkinAndTheItem) {
    struct Case {
        int item, slot, skin;
        const char* icon;
    };
    for (const Case c : {Case{6003, 0, 0, "icon/skin_icon_1"}, Case{6003, 2, 2, "icon/skin_icon_3"},
                         Case{6003, 1, 4, "icon/6003_4"}, Case{6003, 3, 3, "icon/6003_3"},
                         Case{8001, 0, 1, "icon/skin_cancel"}, Case{8001, 1, 2, "icon/8001_2"}})
        EXPECT_EQ(SkinPanel::SlotIcon(c.item, c.slot, c.skin), c.icon) << c.item << " slot " << c.slot;
}

}  // namespace
}  // namespace town_test
