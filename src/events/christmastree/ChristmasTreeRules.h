#pragma once

#include <optional>
#include <vector>

#include "core/Activity.h"
#include "events/christmastree/ChristmasTreeConfigs.h"
#include "events/common/MilestoneClaim.h"

namespace game {

struct ChristmasTreeData;

// Where the current tree stands: the last milestone reached (-1: none), the coins toward the
// next one and what it needs, and whether the tree's total is reached.
struct ChristmasTreeProgress {
    int reached = -1;
    int progress = 0;
    int need = 0;
    bool full = false;
    int step = 0;  // the milestone whose rewards show next
};

// The closing pop-up of a tree, of the whole event, or of an event that ran out.
enum class ChristmasTreePopType { Next = 0, Success = 1, Fail = 2 };

// The trees' rules over the record: progress, the milestones received one at a time (by the
// shared claim step, each recorded as Round x 100 + index), completing a tree and the ending.
class ChristmasTreeRules {
public:
    static constexpr int kActivity = Id(Activity::ChristmasTree);
    static constexpr int kCoinItem = 148;
    static constexpr int kMaxFlights = 5;

    static int Code(int round, int index) { return round * 100 + index; }
    static int Total(const ChristmasTreeItemConfigs& tree);
    // The current tree; null once every tree is done (or for a bad round).
    static const ChristmasTreeItemConfigs* Current(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data);
    static ChristmasTreeProgress Progress(const ChristmasTreeItemConfigs& tree, int count);
    static bool Received(const ChristmasTreeData& data, int round, int index);

    // The next reached milestone of the current tree, recorded as received, with its rewards
    // (Network items as `network`); none when every reached one is received. The caller pays
    // and saves in the same step.
    static std::optional<MilestoneClaim::Claimed> Receive(const ChristmasTreeConfigs& configs, ChristmasTreeData& data,
                                                          const CommodityItem& network);
    // A tree whose milestones are all received: its total comes off the count and the next tree
    // begins. False when the tree is not complete.
    static bool CompleteTree(const ChristmasTreeConfigs& configs, ChristmasTreeData& data);
    // Whether the card's button lights: a reached milestone waits to be received.
    static bool Owed(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data);
    // The pop-up shown when the panel opens past the end (Success once every tree is done).
    static ChristmasTreePopType EndType(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data);
};

}  // namespace game
