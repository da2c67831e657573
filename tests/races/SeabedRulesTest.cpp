#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/SeabedData.h"
#include "events/races/seabed/SeabedRules.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::SeabedRules;

CommodityItem Gold(int n) { return {CommodityType::Gold, 0, n}; }

// Two milestones: 40 points with small rewards of 10 and 15 on the way, then 20 more with one of 5.
game::SeabedConfigs TwoStages() {
    game::SeabedConfigs configs;
    configs.List.push_back({40, 1, Gold(400), {{10, Gold(10)}, {15, Gold(15)}}});
    configs.List.push_back({20, 2, CommodityItem{CommodityType::Network, 0, 0}, {{5, Gold(5)}}});
    return configs;
}

TEST(SeabedRulesTest, NodesRunSmallRewardsThenTheirMilestoneWithRisingThresholds) {
    const auto nodes = SeabedRules::Nodes(TwoStages());
    std::vector<int> thresholds;
    std::vector<std::string> names;
    std::vector<bool> milestones;
    for (const auto& n : nodes) {
        thresholds.push_back(n.threshold);
        names.push_back(n.name);
        milestones.push_back(n.isMilestone);
    }
    EXPECT_EQ(thresholds, (std::vector<int>{10, 25, 40, 45, 60}));
    EXPECT_EQ(names, (std::vector<std::string>{"0_0", "0_1", "0_2", "1_0", "1_1"}));
    EXPECT_EQ(milestones, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_FLOAT_EQ(nodes[2].place.y, 4065) << "the first milestone's place";
}

TEST(SeabedRulesTest, RewardsBeyondTheMapsPlacesHaveNoNode) {
    game::SeabedConfigs configs;
    for (int i = 0; i < 11; ++i) configs.List.push_back({10, i, Gold(1), {}});
    configs.List[0].List.assign(3, {1, Gold(1)});  // the first milestone has two places on the way
    const auto nodes = SeabedRules::Nodes(configs);
    EXPECT_EQ(nodes.size(), 2u + 10u);
    EXPECT_EQ(nodes.back().name, "9_0");
}

// Each opening walks from Last to every node whose threshold the points reach, paying each
// once, in order; what it records makes the next opening pay nothing more.
TEST(SeabedRulesTest, AnOpeningPaysEachDueNodeOnceAndTheNextPaysNothing) {
    const auto nodes = SeabedRules::Nodes(TwoStages());
    const CommodityItem network{CommodityType::Piece, 110, 2};
    struct Case {
        int points;
        int last;
        std::vector<int> paid;  // the paid rewards' counts (the Network one as its item's)
        int lastAfter;
        std::vector<int> getList;
    };
    for (const Case& c : std::vector<Case>{
             {9, 0, {}, 0, {}},                      // nothing due
             {10, 0, {10}, 10, {}},                  // points at a threshold make its node due
             {40, 0, {10, 15, 400}, 40, {0}},        // two small nodes and the milestone
             {40, 25, {400}, 40, {0}},               // from where the diver stood
             {70, 40, {5, 2}, 60, {0, 1}},           // past the last: its Network reward is the schedule's item
             {70, 60, {}, 60, {0, 1}},               // everything reached
         }) {
        game::SeabedData data;
        data.Count = c.points;
        data.Last = c.last;
        if (c.last >= 40) data.GetList = {0};
        if (c.last >= 60) data.GetList = {0, 1};
        std::vector<int> paid;
        while (const auto arrival = SeabedRules::Arrive(nodes, data, network)) paid.push_back(arrival->reward.Count);
        EXPECT_EQ(paid, c.paid) << c.points << " points from " << c.last;
        EXPECT_EQ(data.Last, c.lastAfter) << c.points << " points from " << c.last;
        EXPECT_EQ(data.GetList, c.getList) << c.points << " points from " << c.last;
        EXPECT_FALSE(SeabedRules::Due(nodes, data));
        EXPECT_FALSE(SeabedRules::Arrive(nodes, data, network)) << "reopening pays nothing";
    }
}

TEST(SeabedRulesTest, TheNextMilestoneAndTheEndNoticeFollowThePoints) {
    const auto configs = TwoStages();
    const auto nodes = SeabedRules::Nodes(configs);
    struct Case {
        int points;
        int milestone;
        int have;
        float part;
        int endRow;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0.0f, 429},
                                           {30, 0, 30, 0.75f, 429},
                                           {45, 1, 5, 0.25f, 429},
                                           {60, 1, 20, 1.0f, 428},
                                           {90, 1, 20, 1.0f, 428}}) {  // past the last: stays on it, full
        const auto reach = SeabedRules::ReachOf(nodes, c.points, c.points);
        const auto at = SeabedRules::ProgressOf(configs, nodes, reach, c.points);
        EXPECT_EQ(at.milestone, c.milestone) << c.points;
        EXPECT_EQ(at.have, c.have) << c.points;
        EXPECT_FLOAT_EQ(at.part, c.part) << c.points;
        EXPECT_EQ(SeabedRules::EndRow(configs, c.points), c.endRow) << c.points;
    }
}

}  // namespace
