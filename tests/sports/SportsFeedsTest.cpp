#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/EventFeeds.h"
#include "core/PKTaskItemInfoExcelItem.h"
#include "core/data/PlayerData.h"
#include "game/Game.h"

namespace {

// A PK order feeds the events an order of the strip feeds, in the same order, with its own
// amounts: no chest, none of the strip-only receivers, collection progress from the points.
TEST(SportsFeedsTest, APkOrderPaysTheRunningEventsOfAnOrderWithItsOwnAmounts) {
    game::PKTaskItemInfoExcelItem row;
    row.MissionStar = 40;
    row.OTank = 3;
    row.IslandCoin = 5;
    row.Candy = 2;
    game::InstallSubsystems();  // the events' modules hand the feeds their places and amounts
    game::PlayerData player;
    player.HalloweenData->IsDouble = true;

    std::vector<std::pair<std::string, int>> fed;
    game::EventFeeds feeds;
    const std::pair<const char*, int> receivers[] = {
        {"Seabed", 1006},  {"Sailboat", 1003}, {"Halloween", 1007}, {"ThanksGiving", 1011}, {"Treasure", 1008},
        {"Monopoly", 1013}, {"Draw", 1021},     {"Garden", 1030},    {"Cake", 1032},         {"Search", 1036},
        {"Archaeology", 1041}, {"Fortune", 1042}, {"Farm", 1045},    {"Dinosaur", 1046},     {"Dress", 1048}};
    for (const auto& [name, activity] : receivers)
        feeds.For(activity).order = [&fed, name](int value) { fed.emplace_back(name, value); };
    feeds.For(1007).progress = [&fed](int value, engine::Vec3) { fed.emplace_back("HalloweenProgress", value); };
    feeds.For(1011).progress = [&fed](int value, engine::Vec3) { fed.emplace_back("ThanksGivingProgress", value); };
    feeds.UpdateCardData = [&fed](int value) { fed.emplace_back("Card", value); };

    feeds.OrderCompleted(row, player, {});
    const std::vector<std::pair<std::string, int>> expected = {
        {"Seabed", 3},   {"Sailboat", 40}, {"Halloween", 10}, {"HalloweenProgress", 4}, {"ThanksGiving", 5},
        {"ThanksGivingProgress", 2},       {"Treasure", 2},   {"Monopoly", 3},          {"Draw", 1},
        {"Garden", 2},   {"Search", 2}};
    EXPECT_EQ(fed, expected);
}

}  // namespace
