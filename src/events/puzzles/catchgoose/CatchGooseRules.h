#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// The CatchGoose round's arithmetic, apart from its panel: the supply, the stage goals, the
// progress texts and the delay row's geometry.
class CatchGooseRules {
public:
    static constexpr int kTypes = 45;
    static constexpr int kBatches = 15;
    static constexpr int kBatchTypes = 10;
    static constexpr int kCopies = 6;
    static constexpr int kWinCount = 405;
    static constexpr int kStages = 10;
    static constexpr std::array<int, kStages> kStageSize{15, 15, 15, 30, 30, 45, 45, 60, 60, 90};

    // A uniform integer in [0, n), as the platform's range draws it.
    using Draw = std::function<int(int n)>;

    // 15 batches of 10 distinct types six times each, every batch shuffled on its own.
    static std::vector<int> BuildSupply(const Draw& draw);
    // The goal of stage `s` counted from the round's start.
    static int CumulativeGoal(int stage);
    // The first stage whose goal lies above `count`; 0 when there is none.
    static int StageIndex(int count);
    // The share of stage `stage` done with `count` cleared, in single precision.
    static float StageShare(int count, int stage);
    // f x 100 as the platform prints a float (seven significant digits), cut to four
    // characters, with "%".
    static std::string PercentText(float share);
    static float BarWidth(float share);

    // The delay row when `bar` entries join `delayed` ones: its width and the x it slides to.
    struct DelayRow {
        float width = 0;
        int k = 0;
        float x = 0;
    };
    static DelayRow DelayGeometry(int delayed, int bar);
    static float DelayWidth(int delayed);

    // The next supply position from `index` that the Tips prop has not already given away.
    static int SkipJumped(int index, const std::vector<int>& jumped);

    // Rows `from` to `to` - 1 of a reward track merged into one list: an item of a type and id
    // already listed adds its count there.
    static std::vector<CommodityItem> MergeRewards(const std::vector<std::vector<CommodityItem>>& rows, int from, int to);
};

}  // namespace game
