#pragma once

#include <array>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "events/races/baby/BabyConfigs.h"

namespace game {

struct BabyData;

// The Baby track's rules over the record and the configuration: pure, so the panel and the
// tests share them. The partner's moves are drawn by the caller and handed in.
class BabyRules {
public:
    static constexpr int kActivity = Id(Activity::Baby);
    static constexpr int kOutOfOrderRow = 956;
    static constexpr float kTokenChance = 0.1f;

    // A level's steps: each step's price, and the running ends of its sections.
    struct Track {
        std::vector<int> prices;
        std::vector<int> ends;
        int Steps() const { return ends.empty() ? 0 : ends.back(); }
    };
    static Track TrackOf(const BabyConfigs& configs, int level);

    // Tokens a producer's output earns at the draw r: 1 at r <= 0.1, 2 with the output boost.
    static int Tokens(float r, bool boost);

    enum class Buy { Bought, NotNext, TooFew };
    // Step `index` bought when it is the next one and the tokens cover it: taken, paid for.
    static Buy BuyStep(BabyData& data, const Track& track, int index);

    // The partner's move table: its delays in whole minutes [from, to) and its steps.
    struct Bucket {
        int from;
        int to;
        int steps;
    };
    static const std::array<Bucket, 8>& Buckets();
    // A move of `bucket` due `minutes` after now, kept in time order with its steps beside it.
    static void Schedule(BabyData& data, int now, int bucket, int minutes);
    // Every due move not yet applied takes the next steps for the partner; returns the steps.
    static int ApplyDue(BabyData& data, int now);

    // The first finished section not yet paid; -1 for none.
    static int SectionDue(const BabyData& data, const Track& track);
    static bool Complete(const BabyData& data, const Track& track);
    // The next baby: the track, the moves and the partner start again; the tokens stay.
    static void NextLevel(BabyData& data);

    // A restored record whose move lists disagree or point past their ends loses the bad
    // entries (logged).
    static void Sanitize(BabyData& data);
};

}  // namespace game
