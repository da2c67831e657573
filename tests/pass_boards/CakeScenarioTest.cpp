/*
 * Boots the whole game from a prepared save and checks what the Cake event does by itself once the
 * HUD starts ticking. BootRunning writes the save, boots, and waits for the event to start; the
 * tests then read the live record, the stored save and the pop-up queue. Unlike the fixture-based
 * rule tests, nothing here lays a board or opens the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Scenes.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "hud/Interface.h"
#include "app/UiProbe.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The id under which the HUD's event buttons know the Cake event.
constexpr int kCake = 1032;

// The local server runs the Cake event; the game meets it on its first HUD tick.
class CakeScenarioTest : public testing_support::GameTest {
protected:
    // The save must be in place before Boot reads it. IsStart turning false marks the event's
    // start, so waiting for it, for up to 30 seconds, ensures the board has been seeded.
    void BootRunning(bool paying) {
        PutSave(std::string(R"({"Level": 6, "IsPaidPlayers": )") + (paying ? "true" : "false") +
                R"(, "SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && !game::Player().CakeData->IsStart; }, 30));
    }
    static void CompleteOrder(int match) {
        game::TaskItemInfoExcelItem order;
        order.Match = match;
        game::UtilTools::getInstance().eventFeeds.OrderCompleted(order, game::Player(), {});
    }
};

TEST_F(CakeScenarioTest, TheFirstTickStartsTheEventSeedsTheBoardAndQueuesTheStartPanel) {
    BootRunning(false);
    const game::CakeData& cake = *game::Player().CakeData;
    const int now = game::UtilTools::getInstance().Now();
    // The welfare offer lasts one day, 86400 seconds. The tolerance of 5 covers the time that
    // passes between the event's start and this reading.
    EXPECT_NEAR(cake.WelfareTime, now + 86400, 5);
    EXPECT_TRUE(cake.IsPopWelfare);
    const size_t rows = game::CakeConfigs::Shipped().Checkerboard.size();
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(cake.List.size(), rows);
    const auto saved = nlohmann::json::parse(app::UiProbe::StoredText("save_player_data"), nullptr, false);
    EXPECT_EQ(saved["CakeData"]["List"].size(), rows);
    EXPECT_EQ(saved["CakeData"]["IsStart"], false);
    const auto names = game::CanvasMgr::getInstance()->bulletBoxes().Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "CakeStartPanel"), names.end());

    // Orders feed the chest while the button shows, and nothing once it is hidden.
    CompleteOrder(3);
    CompleteOrder(0);
    EXPECT_EQ(cake.Chest.size(), 8u);
    EXPECT_EQ(cake.New, 3);
    game::Player().Level = 1;
    // The button is hidden by a later HUD tick, not by the level change itself, so time has to
    // pass before the next order.
    RunFor(1.5);
    ASSERT_FALSE(game::Interface::getInstance()->eventButtons().IsShown(kCake));
    CompleteOrder(3);
    EXPECT_EQ(cake.Chest.size(), 8u);
}

TEST_F(CakeScenarioTest, APayingPlayerHasNoWelfareTime) {
    BootRunning(true);
    EXPECT_EQ(game::Player().CakeData->WelfareTime, 0);
}

}  // namespace
