/*
 * Plays the first pick window of the Castle event in a started game. A prepared save and the
 * served activity bring up the pop-up. The test then opens the panel from the HUD button, takes
 * the first offer of the chain and closes the panel again. The HUD and close buttons are tapped by
 * script, while the offers are pressed by direct calls. Progress is read from the player's castle
 * record and from the offers, whose data moves along the chain.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/CastleData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/castle/CastlePickPanel.h"
#include "events/castle/CastleRow.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "hud/OfferButtons.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

// The local server runs only Castle, its edition "1002_2", which began a day and a minute ago:
// its first pick window is open.
class CastlePickScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeepActivities({Id(game::Activity::Castle)});
        ServeActivity(Id(game::Activity::Castle), [](nlohmann::json& entry) {
            // The second field is the edition code, the same one that Save writes into the castle
            // record. The two have to be changed together.
            entry["activity_param"] = "5,1002_2,3,10";
            entry["start_time"] = "now-86460";
        });
    }
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::CastleData& castle = game::RecordOf(save.CastleData);
        castle.Code = "1002_2";
        castle.IsStart = false;
        castle.IsGuide = false;
        // Starting above 0 makes the reset visible: the test later expects 0, which a fresh record
        // would show anyway.
        castle.PickCount = 4;
        // Integer division cuts the time down to the last midnight in UTC. A time of 1000000 gives
        // 11 whole days, and 11 * 86400 is 950400.
        save.RefreshTime = static_cast<int>(std::time(nullptr) / 86400 * 86400);
        return save;
    }
    static game::CastleData& Castle() { return game::RecordOf(game::Player().CastleData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // Gives the button's path from GameCanvas onward, the form that the script's tap command is
    // given. The result is empty when there is no HUD, no button, or when the button or a parent
    // of it is hidden.
    static std::string PackButton() {
        const game::Interface* hud = game::Interface::getInstance();
        engine::Node* button = hud ? const_cast<game::Interface*>(hud)->offers().CastlePackBtn : nullptr;
        if (!button || !button->activeInHierarchy()) return "";
        const std::string path = button->Path();
        return path.substr(path.find("GameCanvas"));
    }
    static game::CastlePickPanel* Panel() { return dynamic_cast<game::CastlePickPanel*>(Mgr()->GetPanel("CastlePickPanel")); }
};

TEST_F(CastlePickScenarioTest, TheFirstWindowPopsUpOnceAndItsOffersArePlayedFromTheHudButton) {
    PutSave(Save().ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    // The pop-up has already been closed by now, so this asks whether it was shown during the
    // start and not whether it is open.
    EXPECT_TRUE(ShowedAtStart("CastlePickPanel")) << "meeting the window queues its pop-up";
    EXPECT_EQ(Castle().PickCount, 0) << "the chain starts again at its first row";
    EXPECT_EQ(Castle().PickRefresh, (std::vector<bool>{true, false, true}));

    const std::string button = PackButton();
    ASSERT_FALSE(button.empty()) << "the pick button shows inside the window";
    Run("tap " + button + "\nwait 1.5");
    game::CastlePickPanel* panel = Panel();
    ASSERT_TRUE(panel && Mgr()->IsPanelActive("CastlePickPanel"));
    const std::string hudText = game::Interface::getInstance()->offers().CastlePackText->text();
    EXPECT_EQ(panel->TimeText->text(), "<sprite=0> " + hudText) << "the panel copies the top bar's countdown";
    // The list is held by reference because the offers are later compared by address with rows of
    // this very list.
    const auto& chain = game::CastlePickPanel::Data(game::CastleRow::Castle()).List;
    ASSERT_GE(chain.size(), 6u);
    ASSERT_TRUE(chain[0].Free());
    EXPECT_TRUE(game::NodeLookup::IsShown(panel->Offer(1)->Lock)) << "only the first offer is open";
    EXPECT_FALSE(game::NodeLookup::IsShown(panel->Offer(0)->Lock));

    // Taken before the presses, so the reward can be measured as a difference. The first row is
    // free, so no price has to be allowed for.
    const int gold = game::Player().Gold;
    // The locked offer is pressed first: had it been granted, the count would already be 1 before
    // the open offer is taken.
    panel->Offer(1)->OnClickedRewardBtn();
    EXPECT_EQ(Castle().PickCount, 0) << "a locked offer takes nothing";
    panel->Offer(0)->OnClickedRewardBtn();
    EXPECT_EQ(Castle().PickCount, 1) << "the chain moves on with the payment";
    EXPECT_EQ(game::Player().Gold, gold + chain[0].Items[0].Count);
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5));
    Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    // The mask is first awaited and only then expected to be gone. Checking only that it is down
    // would also pass before the move had begun.
    ASSERT_TRUE(RunUntil([] { return game::NodeLookup::IsShown(Mgr()->TopMask); }, 5)) << "the offers move under the mask";
    RunFor(3);
    ASSERT_FALSE(game::NodeLookup::IsShown(Mgr()->TopMask)) << "and it comes down";
    // The slots stay and their data shifts by one: slot 0 now points at row 1 of the chain and
    // slot 5 at row 6.
    EXPECT_EQ(panel->Offer(0)->Data, &chain[1]) << "the next offer is open";
    EXPECT_FALSE(game::NodeLookup::IsShown(panel->Offer(0)->Lock));
    EXPECT_EQ(panel->Offer(5)->Data, &chain[6]);
    // The node's full path is cut to begin at GameCanvas, as for the HUD button, before it goes
    // into the tap command.
    const std::string close = panel->node()->Find("bg/CloseBtn")->Path();
    Run("tap " + close.substr(close.find("GameCanvas")) + "\nwait 1");
    EXPECT_FALSE(Mgr()->IsPanelActive("CastlePickPanel"));
}

}  // namespace
