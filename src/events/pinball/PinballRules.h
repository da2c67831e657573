#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

struct BaileyActivityItemConfigs;
struct PinballData;

// Where a total of points stands on the track: the level (row) and the points of the rows
// before it.
struct PinballLevel {
    int level = 0;
    int base = 0;
};

// The table's rules over numbers and the saved record: bets, pockets, the launch, kicks, the
// combo and the progress track.
class PinballRules {
public:
    static constexpr int kPockets = 7;
    static constexpr float kKnobRest = -292;
    static constexpr float kKnobLowest = -552;
    static constexpr float kPullLength = 260;  // kKnobRest - kKnobLowest

    // 1 -> 2 -> 5 -> 10 -> 1; anything else goes back to 1.
    static int NextMul(int mul);
    // The pocket's own multiplier (1..7 left to right), 0 for no pocket.
    static int PocketMultiplier(int pocket);
    // The x of the goal effect over the pocket.
    static float PocketX(int pocket);
    // 1..7 for a pocket's name, 0 for any other name.
    static int PocketOf(const std::string& name);
    static int Payout(int pocket, int hitCount, int mul);
    // One bumper hit: the combo rises to the full combo and stays there.
    static int NextHit(int hitCount);

    // The knob follows the finger only downwards, never below the lowest point.
    static float KnobAfterDrag(float knobY, float diff);
    // The pull of a knob at `knobY`, 0..260.
    static float Pull(float knobY);
    static float SpringSeconds(float pull);
    // The launch impulse for a pull: lo + pull / 260 x (hi - lo), lo = 7.8 + r1, hi = 18 + r2,
    // with r1 in [0, 0.25] and r2 in [0, 0.3].
    static float Impulse(float pull, float r1, float r2);
    static float RandomImpulse(float pull);

    // The kick of a node at `node` hit by a ball at `ball`: the larger offset is 2 units, both
    // towards smaller x and y. None for a ball on the node's very centre.
    static std::optional<engine::Vec2> Kick(engine::Vec2 node, engine::Vec2 ball);

    static int AllCount(const std::vector<BaileyActivityItemConfigs>& rows);
    // The first row whose cumulative need reaches `total`; past every row, the last one.
    static PinballLevel LevelOf(const std::vector<BaileyActivityItemConfigs>& rows, int total);
    // The levels the record's points have paid for and that are not in `Get` yet, in order: every
    // level the total has passed, and the last one once the total reaches the end.
    static std::vector<int> DueLevels(const std::vector<BaileyActivityItemConfigs>& rows, const PinballData& data);
    // Appends the due levels to `Get` and returns them; the caller pays their items and saves.
    // The track's last level stays out of `Get`: it is paid when its reward panel closes
    // (`TakeLastLevel`), so the event does not end under that panel.
    static std::vector<int> TakeDueLevels(const std::vector<BaileyActivityItemConfigs>& rows, PinballData& data);
    // Appends the last level to `Get` when it is due; true when it did (the caller pays it and saves).
    static bool TakeLastLevel(const std::vector<BaileyActivityItemConfigs>& rows, PinballData& data);
    // Every level is paid.
    static bool Complete(const std::vector<BaileyActivityItemConfigs>& rows, const PinballData& data);
};

}  // namespace game
