/*
 * Turns the dive's configuration into a flat path of nodes and tells, from points and a record,
 * how far the diver may swim and what the next arrival pays. Nodes puts a running threshold on
 * each node; ReachOf measures points and Last against those, and Due and Arrive both rest on its
 * result. Arrive is the one function here that changes the record, by one node a call.
 */
#include "events/races/seabed/SeabedRules.h"

#include <algorithm>
#include <array>

#include "core/data/SeabedData.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr float kContentLimit = 4522;

constexpr std::array<engine::Vec2, 10> kMilestonePlaces{{{155, 4065}, {-117, 3234}, {71, 2403}, {-142, 1381}, {113, 555},
                                                        {-147, -453}, {131, -1481}, {-150, -2260}, {140, -3306}, {0, -4798}}};

// The small rewards' places before each milestone, in path order.
const std::vector<std::vector<engine::Vec2>>& SmallPlaces() {
    // The outer index is the milestone: Nodes uses the same i here and in kMilestonePlaces, so
    // both need the same number of entries.
    static const std::vector<std::vector<engine::Vec2>> places = {
        {{53, 4477}, {109, 4289}},
        {{100, 3843}, {46, 3648}, {-28, 3457}},
        {{-117, 3012}, {-80, 2819}, {-10, 2626}},
        {{94, 2183}, {80, 1990}, {21, 1799}, {-50, 1607}},
        {{-55, 1165}, {16, 976}, {86, 786}},
        {{71, 340}, {2, 155}, {-81, -33}, {-141, -227}},
        {{-75, -681}, {24, -858}, {101, -1065}, {142, -1260}},
        {{69, -1694}, {-11, -1862}, {-85, -2046}},
        {{-54, -2469}, {28, -2678}, {113, -2860}, {155, -3068}},
        {{71, -3527}, {-12, -3690}, {-92, -3881}, {-115, -4078}, {-71, -4280}, {-11, -4485}},
    };
    return places;
}

std::string NameOf(int milestone, int step) { return std::to_string(milestone) + "_" + std::to_string(step); }

}  // namespace

// A small reward's Count is a step added to the one before, while a milestone's Count is its whole
// length. With milestones of 100 and 150 and small steps of 20 and 30 in the first, the thresholds
// run 20, 50, 100, and the second milestone ends at 250.
std::vector<SeabedNode> SeabedRules::Nodes(const SeabedConfigs& configs) {
    std::vector<SeabedNode> nodes;
    int base = 0;
    const int milestones = static_cast<int>(configs.List.size());
    if (milestones > static_cast<int>(kMilestonePlaces.size()))
        engine::Log::Warning("SeabedRules: ", milestones, " milestones, the map has places for ", kMilestonePlaces.size());
    for (int i = 0; i < milestones && i < static_cast<int>(kMilestonePlaces.size()); ++i) {
        const SeabedItemConfigs& row = configs.List[static_cast<size_t>(i)];
        const auto& places = SmallPlaces()[static_cast<size_t>(i)];
        const int smalls = std::min(static_cast<int>(row.List.size()), static_cast<int>(places.size()));
        if (smalls < static_cast<int>(row.List.size()))
            engine::Log::Warning("SeabedRules: milestone ", i, " has ", row.List.size(), " small rewards, the map has places for ",
                                 places.size());
        int running = base;
        for (int j = 0; j < smalls; ++j) {
            const SeabedItemRewardConfigs& small = row.List[static_cast<size_t>(j)];
            running += small.Count;
            nodes.push_back({i, j, false, running, small.Reward, places[static_cast<size_t>(j)], NameOf(i, j)});
        }
        base += row.Count;
        nodes.push_back({i, smalls, true, base, row.Reward, kMilestonePlaces[static_cast<size_t>(i)], NameOf(i, smalls)});
    }
    return nodes;
}

// Thresholds must rise along the path, since the loop stops at the first one beyond the points.
// With thresholds 20, 50, 100, points 60 and last 20, the result is count 1 and last 0.
SeabedRules::Reach SeabedRules::ReachOf(const std::vector<SeabedNode>& nodes, int points, int last) {
    Reach reach;
    for (int a = 0; a < static_cast<int>(nodes.size()); ++a) {
        const int threshold = nodes[static_cast<size_t>(a)].threshold;
        if (last >= threshold) reach.last = a;
        if (points < threshold) break;
        reach.count = a;
    }
    return reach;
}

bool SeabedRules::Due(const std::vector<SeabedNode>& nodes, const SeabedData& data) {
    const Reach reach = ReachOf(nodes, data.Count, data.Last);
    return reach.last < reach.count;
}

std::optional<SeabedRules::Arrival> SeabedRules::Arrive(const std::vector<SeabedNode>& nodes, SeabedData& data,
                                                         const CommodityItem& network) {
    const Reach reach = ReachOf(nodes, data.Count, data.Last);
    // Past this test last + 1 is at most count, so the index below stays inside nodes.
    if (reach.last >= reach.count) return std::nullopt;
    const int index = reach.last + 1;
    const SeabedNode& node = nodes[static_cast<size_t>(index)];
    // Last holds points, not an index; raising it is what makes the following call move on to the
    // next node.
    data.Last = node.threshold;
    if (node.isMilestone && std::find(data.GetList.begin(), data.GetList.end(), node.milestone) == data.GetList.end())
        data.GetList.push_back(node.milestone);
    return Arrival{index, MilestoneClaim::Resolve(node.reward, network)};
}

MilestoneClaim::Rows SeabedRules::Milestones(const SeabedConfigs& configs) {
    MilestoneClaim::Rows rows;
    rows.reserve(configs.List.size());
    for (const SeabedItemConfigs& row : configs.List) rows.push_back({row.Count, row.Level, {row.Reward}});
    return rows;
}

// Points equal to the summed Count already reach a milestone, and an empty list counts as all
// reached.
int SeabedRules::EndRow(const SeabedConfigs& configs, int points) {
    int sum = 0;
    for (const SeabedItemConfigs& row : configs.List) {
        sum += row.Count;
        if (sum > points) return kNotAllReachedRow;
    }
    return kAllReachedRow;
}

SeabedRules::Progress SeabedRules::ProgressOf(const SeabedConfigs& configs, const std::vector<SeabedNode>& nodes,
                                              const Reach& reach, int points) {
    Progress progress;
    if (nodes.empty()) return progress;
    // Beyond the last node there is no next one, so the progress stays on the last milestone,
    // shown full.
    const int k = reach.count + 1 < static_cast<int>(nodes.size()) ? reach.count + 1 : std::max(0, reach.count);
    progress.milestone = nodes[static_cast<size_t>(k)].milestone;
    // With milestones of 100 and 150 and 130 points, sum is 100, have is 30 and part is 0.2. The
    // nodes must come from these same configs, as their milestone indexes List.
    int sum = 0;
    for (int i = 0; i < progress.milestone; ++i) sum += configs.List[static_cast<size_t>(i)].Count;
    progress.need = configs.List[static_cast<size_t>(progress.milestone)].Count;
    progress.have = std::clamp(points - sum, 0, std::max(0, progress.need));
    progress.part = progress.need > 0 ? std::clamp(static_cast<float>(points - sum) / static_cast<float>(progress.need), 0.0f, 1.0f)
                                      : 1.0f;
    return progress;
}

// The layer moves against the node: y 4065 gives -4065, while y -4798 is held at 4522.
float SeabedRules::ContentY(float y) { return std::clamp(-y, -kContentLimit, kContentLimit); }

}  // namespace game
