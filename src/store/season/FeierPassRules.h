#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"

namespace game {

struct FeierPassData;
struct FeierPassInfo;

// The season pass's arithmetic, apart from its panels: the level rule, the rewards still owed,
// the server rewards and the heights of the vine. T(i) is the sum of Count over rows 0 to i.
class FeierPassRules {
public:
    using Rows = std::vector<FeierPassItemConfigs>;
    using Items = std::vector<CommodityItem>;

    static constexpr int kPassItem = 135;
    static constexpr int kPlainItem = 100;
    static constexpr int kFirstRowHeight = 150;
    static constexpr int kRowHeight = 200;

    // T(i); T(-1) is 0 and an index past the track gives the pass total.
    static int Total(const Rows& rows, int i);
    static int AllCount(const Rows& rows) { return Total(rows, static_cast<int>(rows.size()) - 1); }
    // The largest i with points >= T(i), or -1.
    static int ReachedLevel(const Rows& rows, int points);
    static bool IsComplete(const Rows& rows, int points) { return points >= AllCount(rows); }

    // Progress towards the next level; when complete, c of c with c the last row's Count.
    struct Progress {
        int have = 0;
        int need = 0;
        bool complete = false;
    };
    static Progress NextLevel(const Rows& rows, int points);

    // True while the pass is not complete: items still drop.
    static bool WholeComplete(const Rows& rows, const FeierPassData& data);
    // True while fewer normal claims than levels and, with VIP, fewer VIP claims than levels.
    static bool RewardWholeComplete(const Rows& rows, const FeierPassData& data);
    // Some reached row has a reward left on a track the player can claim.
    static bool HasClaimable(const Rows& rows, const FeierPassData& data);

    // A server reward (kind Network) stands for the server's entry at its Count; an index the
    // server did not send gives nothing, with a line.
    static std::optional<CommodityItem> Resolve(const CommodityItem& item, const FeierPassInfo& info);
    static Items ResolveList(const Items& list, const FeierPassInfo& info);
    static FeierPassItemConfigs ResolveRow(const FeierPassItemConfigs& row, const FeierPassInfo& info);
    // Adds to the entry of the same kind and item, or appends.
    static void Merge(Items& list, const CommodityItem& item);

    // The VIP offer: the whole VIP track before the end, the reached rows' after it.
    static Items VipList(const Rows& rows, const FeierPassData& data, const FeierPassInfo& info, int now);
    // The end payout: every reached row's unclaimed rewards on the tracks the player holds.
    static Items PayoutList(const Rows& rows, const FeierPassData& data, const FeierPassInfo& info);

    // The running fill height of every reached row (150, 350, 550, ...).
    static std::vector<float> Distance(const Rows& rows, int points);
    // Height of the filled vine for the points; the full vine when complete.
    static float TargetHeight(const Rows& rows, int points);
    static float VineHeight(const Rows& rows) { return static_cast<float>(rows.size()) * kRowHeight - 50; }
    static float ContentHeight(const Rows& rows) { return static_cast<float>(rows.size()) * kRowHeight + 50; }
    // Where the scrolled rows stand so that height h shows.
    static float ContentY(float h, float contentHeight);
};

}  // namespace game
