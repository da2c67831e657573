/*
 * Plays one dress event from the town screen to its reward and checks what was spent, won and
 * saved. The fixture puts the bundle on the shelf and serves the activity first, because the game
 * reads both on its way into the town. The test then feeds one order, taps through the map into a
 * house and drags goods until the level number moves. Results are read from the live event data,
 * the player in memory and the save, so a payment missing from one of them shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/DressData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressRules.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr const char* kMap = "GameCanvas/panelParent/DressMapPanel/";
constexpr const char* kPlay = "GameCanvas/panelParent/DressPanel/bg/";

// The shipped bundle on the resource server's shelf, the event on the devserver's schedule.
class DressScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto shelf = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(game::AssetBundleType::Dress);
        // The target is cleared first because the copy has no overwrite option: a file already
        // standing there would make it throw.
        std::filesystem::remove_all(shelf);
        std::filesystem::copy(engine::Resources::Root() / "bundles/dress", shelf, std::filesystem::copy_options::recursive);
        // The restarted server packs the shelf anew.
        ServeActivityParam(game::DressRules::kActivity, "5,1048_2,1,13,9");
    }
    static game::DressData& Dress() { return game::DressHooks::Data(); }
    // Looked up anew on each call, since the panel may close between two steps of a run; code that
    // can come after that tests for null.
    static game::DressPanel* Play() { return game::DressHooks::ShowingPanel(*game::CanvasMgr::getInstance()); }
    // A runner path to the node: each name with its index among the siblings of that name.
    static std::string RunnerPath(const engine::Node& node) {
        // The root ends the recursion and carries no index; each node below it adds its own name
        // and number.
        if (!node.parent()) return node.name();
        int index = 0;
        for (const auto& sibling : node.parent()->children()) {
            if (sibling.get() == &node) break;
            // The comparison adds 0 or 1. Among siblings Item, Bg, Item the last one gets Item[1],
            // as Bg does not count.
            index += sibling->name() == node.name();
        }
        return RunnerPath(*node.parent()) + "/" + node.name() + "[" + std::to_string(index) + "]";
    }
    // Every floating good that may stand now is dragged onto its slot, as a player's finger does.
    void PlaceWhatFits() {
        game::DressPanel* play = Play();
        if (!play) return;
        // All drags are collected before any runs, so each check sees the state from before the
        // first drag. A good that fits only after another is placed waits for the next call.
        std::string steps;
        for (game::DressItem* good : play->Goods()) {
            const engine::Node* slot = play->Slot(good->GetIndex());
            if (!good->GetIsDestroy() && slot && good->node()->activeInHierarchy() && !good->GetIsMove() && play->CheckPlace(good->GetIndex()))
                steps += "drag " + RunnerPath(*good->node()) + " " + RunnerPath(*slot) + "\nwait 0.2\n";
        }
        if (!steps.empty()) Run(steps);
    }
};

TEST_F(DressScenarioTest, FromTheHudButtonAnOrdersTokenOpensTheFirstHouseWhichPlaysThroughToItsRewardOnce) {
    ASSERT_TRUE(StartInTown(testing_support::PlayerAtLevelSeven()));
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->GetDressData());
    // Code and Price2Id match the second and fourth comma fields of the parameter served in SetUp.
    EXPECT_EQ(director->GetDressData()->Code, "1048_2");
    EXPECT_EQ(director->GetDressData()->Price2Id, 13);
    ASSERT_TRUE(RunUntil([] { return !EventButtonPath(game::DressRules::kActivity).empty(); }, 60))
        << "the button shows once the bundle is in";
    // Taken before the house is played, as the base for both reward checks below.
    const int gold = game::Player().Gold;

    game::UtilTools::getInstance().eventFeeds.Of(game::DressRules::kActivity).order(1);
    EXPECT_EQ(Dress().Count, 11) << "one token for an order";

    Run("tap " + EventButtonPath(game::DressRules::kActivity) + "\nwait 1\ntap " + kMap + "bg/View/Content/ItemList0\nwait 1");
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Dress().Count, 1) << "the first house costs 10";
    // An upper bound only, because the clock may already have run during the wait after the tap.
    EXPECT_LE(Dress().DowncountTime, 270);

    // Each round opens the box if it can be tapped and places goods twice, with pauses for those
    // still moving. Twelve rounds are the cap, so a stuck house ends in the failed check below and
    // not in an endless loop.
    for (int tap = 0; tap < 12 && Dress().Level == 0; ++tap) {
        if (Play() && Play()->GetBoxStatus()) Run(std::string("tap ") + kPlay + "Bottom/Btn/BoxRaycast\nwait 0.5");
        PlaceWhatFits();
        RunFor(0.4);
        PlaceWhatFits();
        RunFor(0.4);
    }
    ASSERT_EQ(Dress().Level, 1) << "all eight slots placed";
    // 271 lies above the 270 allowed during play, so finishing sets the countdown anew instead of
    // leaving it where it stopped.
    EXPECT_EQ(Dress().DowncountTime, 271);
    EXPECT_EQ(game::Player().Gold, gold + 300);
    ASSERT_TRUE(RunUntil([] { return game::CanvasMgr::getInstance()->IsPanelActive("GetPiecePanel"); }, 5));
    Run("close GetPiecePanel\nwait 1");
    EXPECT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive(game::DressHooks::kMapPanel)) << "back on the map";
    // Read only after the reward panel is closed, so a second payment on closing would show here
    // as well.
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.DressData->Level, 1);
    EXPECT_EQ(saved.Gold, gold + 300) << "paid once";
}

}  // namespace
