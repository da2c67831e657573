#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/common/MilestoneClaim.h"
#include "events/races/seabed/SeabedConfigs.h"

namespace game {

struct SeabedData;

// One node of the dive: a small reward (step < the milestone's small rewards) or the milestone
// itself (step = their number), the points that make it due, its reward and its place on the map.
struct SeabedNode {
    int milestone = 0;
    int step = 0;
    bool isMilestone = false;
    int threshold = 0;
    CommodityItem reward;
    engine::Vec2 place{};
    std::string name;  // milestone "_" step
};

// The dive's rules over the record and the configuration: pure, so the map, the card and the
// tests share them.
class SeabedRules {
public:
    static constexpr int kActivity = Id(Activity::Seabed);
    static constexpr int kAllReachedRow = 428;
    static constexpr int kNotAllReachedRow = 429;
    static constexpr engine::Vec2 kSurface{0, 4677};  // where the diver starts before any node

    // The nodes in path order; those without a place on the map are dropped (logged).
    static std::vector<SeabedNode> Nodes(const SeabedConfigs& configs);

    // The last node the points reach and the last the diver has reached; -1 for none.
    struct Reach {
        int count = -1;
        int last = -1;
    };
    static Reach ReachOf(const std::vector<SeabedNode>& nodes, int points, int last);

    // The next due node recorded as reached: Last takes its threshold and a milestone joins
    // GetList. Returns its index and its reward (a Network reward resolved); none when nothing
    // is due. The caller pays it and saves in the same step.
    struct Arrival {
        int index = 0;
        CommodityItem reward;
    };
    static std::optional<Arrival> Arrive(const std::vector<SeabedNode>& nodes, SeabedData& data, const CommodityItem& network);
    static bool Due(const std::vector<SeabedNode>& nodes, const SeabedData& data);

    // The milestones as track rows (their points and their reward), for the strip card.
    static MilestoneClaim::Rows Milestones(const SeabedConfigs& configs);

    // The end notice's text: every milestone reached or not.
    static int EndRow(const SeabedConfigs& configs, int points);

    // The map's next milestone and the progress toward it.
    struct Progress {
        int milestone = 0;
        int have = 0;  // clamped to 0..need
        int need = 0;
        float part = 0;  // 0..1
    };
    static Progress ProgressOf(const SeabedConfigs& configs, const std::vector<SeabedNode>& nodes, const Reach& reach, int points);

    // The map layer's y for a node at `y`: the layer follows the diver within the picture.
    static float ContentY(float y);
};

}  // namespace game
