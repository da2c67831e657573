/*
 * Runs schedule entries through the event initialisers and checks what happens to the player's
 * record when an edition is new and when it is repeated. Each test calls Init twice on the same
 * fixture, so the second call meets the record the first one left. The clock always reads 5000,
 * inside the 1000 to 9000 window that Entry gives.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Random.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "game/EventInitialisers.h"

namespace {

using game::ActivityInfo;

// The parameter holds three values separated by commas. From "5,1016_2,7" the tests expect level
// 5, code "1016_2" and price id 7.
ActivityInfo Entry(int number, std::string param) {
    ActivityInfo info;
    info.activity_number = number;
    info.activity_param = std::move(param);
    info.start_time = 1000;
    info.end_time = 9000;
    return info;
}

class SpotDispatchTest : public ::testing::Test {
protected:
    // Services and initialisers are built anew for each call, but schedules, player and saves
    // belong to the fixture and carry over, which is what makes a second edition testable.
    bool Init(const ActivityInfo& info) {
        game::EventServices s;
        s.now = [] { return 5000; };
        s.save = [this] { ++saves; };
        // Saves made by the draw and saves made through the general service raise the same
        // counter, so a count of 1 rules out an extra save by either route.
        s.Lend(Id(game::Activity::SeekGoods), game::SpotEvent::GoodsDraw([this](game::SeekGoodsData& fresh) {
            fresh.Items = game::DifferentRules::DrawGoods(levels);
            ++saves;
        }));
        return game::EventInitialisers(schedules, player, s).Init(info);
    }

    game::EventSchedules schedules;
    game::PlayerData player;
    // The first number of each row is what gets halved, rounding down: 9 gives 4, 7 gives 3 and 2
    // gives 1.
    game::BaileyActivityConfigs levels{{{9, 0, {}}, {7, 0, {}}, {2, 0, {}}}};
    int saves = 0;
};

// A new edition keeps the magnifiers and the tutorial; lives, level and claims start again.
TEST_F(SpotDispatchTest, ANewDifferentEditionKeepsTheMagnifiers) {
    ASSERT_TRUE(Init(Entry(1016, "5,1016_1,7")));
    // These values differ from those of a fresh record, so a field that was kept can be told from
    // one that was reset.
    player.DifferentData->PropCount = 5;
    player.DifferentData->Life = 0;
    player.DifferentData->Level = 4;
    player.DifferentData->GetList = {0, 1};
    player.DifferentData->IsGuide = false;
    ASSERT_TRUE(Init(Entry(1016, "5,1016_2,7")));
    const game::DifferentData& d = *player.DifferentData;
    EXPECT_EQ(d.Code, "1016_2");
    EXPECT_EQ(d.PropCount, 5);
    EXPECT_EQ(d.Life, 3);
    EXPECT_EQ(d.Level, 0);
    EXPECT_TRUE(d.GetList.empty());
    EXPECT_FALSE(d.IsGuide);
    EXPECT_EQ(schedules.DifferentData->PriceId, 7);
    EXPECT_EQ(schedules.DifferentData->Level, 5);
}

// Rows of 9, 7 and 2 goods get 4, 3 and 1 distinct ones; the same code again keeps the draw.
TEST_F(SpotDispatchTest, ANewSeekGoodsEditionDrawsHalfOfEachRowOnce) {
    engine::Random::InitState(11);
    player.SeekGoodsData->PropCount = 5;
    ASSERT_TRUE(Init(Entry(1018, "5,1018_2,1")));
    const auto drawn = player.SeekGoodsData->Items;
    ASSERT_EQ(drawn.size(), 3u);
    const size_t wanted[] = {4, 3, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].Item.size(), wanted[i]);
        // A set drops duplicates, so its size equals the wanted count only if no good was drawn
        // twice.
        EXPECT_EQ(std::set<int>(drawn[i].Item.begin(), drawn[i].Item.end()).size(), wanted[i]);
    }
    EXPECT_EQ(player.SeekGoodsData->PropCount, 3) << "magnifiers start again";
    EXPECT_EQ(saves, 1) << "the draw saves the fresh record";
    // A second draw for the same code would raise the save counter even if it happened to pick the
    // same goods.
    ASSERT_TRUE(Init(Entry(1018, "5,1018_2,1")));
    EXPECT_EQ(player.SeekGoodsData->Items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(player.SeekGoodsData->Items[i].Item, drawn[i].Item);
    EXPECT_EQ(saves, 1);
}

}  // namespace
