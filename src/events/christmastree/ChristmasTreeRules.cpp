/*
 * Works out progress, claims and endings from the configured milestones and the record's Round,
 * Count and GetList. Count holds the coins of the current tree only. Receive adds one code per
 * call to GetList, and once the tree's codes are complete CompleteTree moves the record to the
 * next round. Nothing is saved or paid here, so callers that change the record must do both.
 */
#include "events/christmastree/ChristmasTreeRules.h"

#include <algorithm>

#include "core/data/ChristmasTreeData.h"

namespace game {

int ChristmasTreeRules::Total(const ChristmasTreeItemConfigs& tree) {
    int total = 0;
    for (const auto& milestone : tree.Reward) total += milestone.Count;
    return total;
}

const ChristmasTreeItemConfigs* ChristmasTreeRules::Current(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data) {
    if (data.Round < 0 || data.Round >= configs.Trees()) return nullptr;
    return &configs.List[static_cast<size_t>(data.Round)];
}

// Milestone counts are increments, not running totals. With counts 10, 20, 30 and 35 coins, the
// first two add up to 30, so reached is 1, step is 2 and progress is 5 of 30.
ChristmasTreeProgress ChristmasTreeRules::Progress(const ChristmasTreeItemConfigs& tree, int count) {
    ChristmasTreeProgress at;
    const int n = static_cast<int>(tree.Reward.size());
    if (n == 0) return at;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const int next = sum + tree.Reward[static_cast<size_t>(i)].Count;
        if (next > count) break;
        sum = next;
        at.reached = i;
    }
    at.full = count >= Total(tree);
    // A full tree has no next milestone, so the last one is shown as complete and step stays a
    // valid index.
    if (at.full) {
        at.step = n - 1;
        at.need = tree.Reward.back().Count;
        at.progress = at.need;
        return at;
    }
    at.step = at.reached + 1;
    at.need = tree.Reward[static_cast<size_t>(at.step)].Count;
    at.progress = count - sum;
    return at;
}

bool ChristmasTreeRules::Received(const ChristmasTreeData& data, int round, int index) {
    return std::find(data.GetList.begin(), data.GetList.end(), Code(round, index)) != data.GetList.end();
}

// The shared claim step counts its track by the points used up; this event keeps only the codes
// received, so the track is rebuilt from them and the step found is recorded by its code.
std::optional<MilestoneClaim::Claimed> ChristmasTreeRules::Receive(const ChristmasTreeConfigs& configs, ChristmasTreeData& data,
                                                                   const CommodityItem& network) {
    const ChristmasTreeItemConfigs* tree = Current(configs, data);
    if (!tree) return std::nullopt;
    // Adds up the unbroken run of received milestones from the start. With counts 10, 20, 30 and
    // the first two received, last is 30 and claimed is {0, 1}.
    int last = 0;
    std::vector<int> claimed;
    for (int i = 0; i < static_cast<int>(tree->Reward.size()) && Received(data, data.Round, i); ++i) {
        last += tree->Reward[static_cast<size_t>(i)].Count;
        claimed.push_back(i);
    }
    int count = data.Count;
    std::optional<MilestoneClaim::Claimed> taken = MilestoneClaim::Take(tree->Reward, {count, last, claimed}, network);
    if (taken) data.GetList.push_back(Code(data.Round, taken->step));
    return taken;
}

bool ChristmasTreeRules::CompleteTree(const ChristmasTreeConfigs& configs, ChristmasTreeData& data) {
    const ChristmasTreeItemConfigs* tree = Current(configs, data);
    if (!tree) return false;
    const int n = static_cast<int>(tree->Reward.size());
    // Reached is an index, so reached + 1 is the number of milestones reached.
    if (Progress(*tree, data.Count).reached + 1 < n) return false;
    for (int i = 0; i < n; ++i)
        if (!Received(data, data.Round, i)) return false;
    // Surplus coins carry over: 65 coins on a tree of 60 leave 5 for the next one.
    data.Count -= Total(*tree);
    data.Round += 1;
    return true;
}

bool ChristmasTreeRules::Owed(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data) {
    const ChristmasTreeItemConfigs* tree = Current(configs, data);
    // A non-null tree also proves that Round lies inside the list, which keeps the loop's indexing
    // valid.
    if (!tree) return false;
    const int reached = Progress(*tree, data.Count).reached;
    for (int t = 0; t <= data.Round; ++t) {
        const int milestones = static_cast<int>(configs.List[static_cast<size_t>(t)].Reward.size());
        for (int j = 0; j < std::min(milestones, reached + 1); ++j)
            if (!Received(data, t, j)) return true;
    }
    return false;
}

ChristmasTreePopType ChristmasTreeRules::EndType(const ChristmasTreeConfigs& configs, const ChristmasTreeData& data) {
    const int trees = configs.Trees();
    if (data.Round >= trees) return ChristmasTreePopType::Success;
    // A full last tree counts as Success even before CompleteTree has advanced Round past it.
    const bool lastTree = data.Round >= trees - 1;
    const bool full = trees > 0 && data.Count >= Total(configs.List.back());
    return lastTree && full ? ChristmasTreePopType::Success : ChristmasTreePopType::Fail;
}

}  // namespace game
