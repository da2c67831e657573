/*
 * Plays a first blind box draw as the player would, from a stored save through the booted game,
 * the HUD button, the panel and its result. Two guides come up on the way, and each is waited for
 * and closed before the next tap. The outcome is read from the save and compared with the prize
 * found in the event's table, so the test holds whatever prize the draw gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/UiProbe.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/data/BlindboxData.h"
#include "core/data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Scenes.h"
#include "events/blindbox/BlindboxConfigs.h"
#include "events/blindbox/BlindboxEvent.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

constexpr const char* kPanelPath = "GameCanvas/panelParent/BlindboxPanel/";

class BlindboxScenarioTest : public testing_support::GameTest {
protected:
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // Gives -1 when no guide is up, so the waits can poll this without a null check.
    static int GuideStep() {
        const game::GuidePanel* guide = Mgr()->GuidePanelStatus() ? Mgr()->GetGuidePanel() : nullptr;
        return guide ? guide->Index : -1;
    }
    // Press and release get a frame each, so that the loop runs between them. A guide must be up,
    // as its button is used without a check.
    void CloseGuide() {
        const engine::Vec2 at = app::UiProbe::ScreenCentre(*Mgr()->GetGuidePanel()->Button->node());
        app::UiProbe::PointerDown(at);
        host_->loop().RunFrames(1);
        app::UiProbe::PointerUp(at);
        host_->loop().RunFrames(1);
    }
};

// A player new to the event on the shipped schedule: the start check points at the button, the
// panel's first opening explains it, and one single draw is charged, counted and paid once.
TEST_F(BlindboxScenarioTest, ANewPlayersFirstSingleDrawFromTheHudButtonIsSavedWithItsPrize) {
    KeepActivities({Id(game::Activity::Blindbox)});
    game::PlayerData player = testing_support::PlayerAtLevelSeven();
    player.Diamond = 100;
    game::BlindboxData& box = *player.BlindboxData;
    box = game::BlindboxData{};
    box.Code = "1017_1";
    PutSave(player.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    ASSERT_TRUE(RunUntil([] { return GuideStep() == game::BlindboxEvent::kHudGuideStep; }, 10)) << "the start check's guide";
    const std::string button = EventButtonPath(Id(game::Activity::Blindbox));
    ASSERT_FALSE(button.empty());
    CloseGuide();
    Run("tap " + button + "\nwait 1.5");
    ASSERT_TRUE(Mgr()->IsPanelActive(game::BlindboxEvent::kPanel));
    ASSERT_TRUE(RunUntil([] { return GuideStep() == game::BlindboxEvent::kPanelGuideStep; }, 3)) << "the panel's guide";
    CloseGuide();
    // Taken after the guides and right before the draw, so that what start-up gives does not count
    // as prize.
    const int gold = game::Player().Gold;
    const int energy = game::Player().Energy;

    Run(std::string("tap ") + kPanelPath + "bg/SingleBtn\nwait 10");
    const game::PlayerData saved = Saved();
    const game::BlindboxData& after = *saved.BlindboxData;
    EXPECT_FALSE(after.IsStart);
    EXPECT_FALSE(after.IsGuide);
    EXPECT_EQ(after.Accumulate, 1);
    EXPECT_EQ(after.GuaranteeCount, 1);
    EXPECT_EQ(after.LotteryBlueCount, 1);
    EXPECT_EQ(after.LotteryGoldCount, 1);
    ASSERT_EQ(after.GetList.size(), 1u) << "the prize's code";
    const game::BlindboxItemRewardConfigs* prize = nullptr;
    // The won list holds codes without amounts, so the prize is looked up in the table by its
    // code.
    for (const auto& row : game::BlindboxEvent::Configs().List)
        for (const auto& r : row.Reward)
            if (r.Code == after.GetList[0]) prize = &r;
    ASSERT_NE(prize, nullptr);
    // Zero for the types the prize is not, which lets one draw be checked against all three
    // balances: a prize of 10 gold leaves diamonds at 80.
    const auto paid = [&](game::CommodityType type) { return prize->Item.Type == type ? prize->Item.Count : 0; };
    EXPECT_EQ(saved.Diamond, 100 - 20 + paid(game::CommodityType::Diamond));
    EXPECT_EQ(saved.Gold, gold + paid(game::CommodityType::Gold));
    // A lower bound, so energy that comes in from elsewhere during the wait does not fail the
    // test.
    EXPECT_GE(saved.Energy, energy + paid(game::CommodityType::Energy));

    Run(std::string("tap ") + kPanelPath + "LotteryPanel/LotteryPanelBtn\nwait 1\ntap " + kPanelPath + "bg/CloseBtn\nwait 1");
    EXPECT_FALSE(Mgr()->IsPanelActive(game::BlindboxEvent::kPanel)) << "closable by its close button";
    EXPECT_EQ(Saved().Diamond, saved.Diamond) << "the result's close pays nothing more";
}

}  // namespace
