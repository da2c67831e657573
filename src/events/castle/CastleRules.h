#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"
#include "core/data/CastleData.h"

namespace game {

struct CastleConfigs;

// The task track's arithmetic, apart from its panels: the deal, the feed, the claim rule, the
// track's completion tests, the end lists and the board card's text. Castle and Fruit share it.
class CastleRules {
public:
    using Rows = std::vector<FeierPassItemConfigs>;
    using Items = std::vector<CommodityItem>;
    // A uniform draw in [0, n).
    using Pick = std::function<int(int n)>;

    static constexpr int kMergeCycle = 100;

    // The points of one claimed step of `value` (for the merge task: the new cycles x 100).
    static int Points(PieceType type, int value);
    // Points x `mul` in single precision, truncated; a multiplier that is not a number counts 1.
    static int Multiply(int points, float mul);

    // A new set: the order task, two of coin, gem and energy in ascending kind, the merge task
    // keeping its count and its claimed cycles. A kind the pool lacks is left out, with a line.
    static void Deal(CastleData& data, const CastleConfigs& pool, const Pick& pick);
    // Adds `value` to the first dealt task of `kind`; false (nothing changed) when none is dealt,
    // the value is not positive or the whole track is collected.
    static bool Feed(CastleData& data, PieceType kind, int value);

    // The merge task's claimed cycles (0 when none is recorded).
    static int MergeClaimed(const CastleConfigData& task);
    static bool StepClaimable(const CastleConfigData& task, size_t step);
    static bool Claimable(const CastleData& data);

    // One claimed step as its row shows it: the kind, the target and the points it brought.
    struct Step {
        PieceType type = PieceType::Coin;
        int target = 0;
        int obtain = 0;
    };
    struct Claim {
        int points = 0;  // after the multiplier
        std::vector<Step> steps;
    };
    // Marks every claimable step claimed and adds the points to `Count`.
    static Claim TakeClaim(CastleData& data);

    // True while the track has rows left to claim on the sides the player holds.
    static bool RewardWholeComplete(const Rows& rows, const CastleData& data);
    // True while the points are below the track's total: refresh pop-ups show only then.
    static bool AutoRefresh(const Rows& rows, const CastleData& data);
    // The strip button's count: unclaimed reached rows per side, then claimable steps.
    static int ClaimableCount(const Rows& rows, const CastleData& data);

    // The end's VIP preview: every row's VIP rewards before the end, the reached rows' after it.
    static Items VipList(const Rows& rows, const CastleData& data, bool ended);
    // The end's payout: every reached row's unclaimed rewards on the sides the player holds.
    static Items PayoutList(const Rows& rows, const CastleData& data);
    // Records every reached row as claimed on the sides the payout paid.
    static void RecordPayout(const Rows& rows, CastleData& data);

    // What the board card of a task shows: hidden, the done mark, or a progress text.
    struct Card {
        bool hidden = false;
        bool done = false;
        std::string progress;  // empty: keep what shows
    };
    static Card CardOf(const CastleConfigData& task);
};

}  // namespace game
