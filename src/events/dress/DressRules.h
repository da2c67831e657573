#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "engine/Math.h"

namespace game {

struct DressConfigs;
struct DressData;
struct DressItemConfigs;

// The Dress event's rules over its record and its houses: what a house costs, which good the
// box gives, when a drop takes, how the view zooms and pans, and how the clock runs.
class DressRules {
public:
    static constexpr int kActivity = Id(Activity::Dress);
    static constexpr float kHouseScale = 0.7f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.8f;
    static constexpr int kFlashFrom = 15;
    static constexpr int kTimeProp = 45;
    static constexpr int kRevive = 60;
    static constexpr int kGroup = 10;

    // The house in progress: the row whose `Index` is `level`, else the last; null without rows.
    static const DressItemConfigs* CurrentRow(const DressConfigs& configs, int level);
    // What a house pays once `level` has counted it: the row whose `Index` + 1 is `level`.
    static const DressItemConfigs* RewardRow(const DressConfigs& configs, int level);

    static bool InProgress(const DressData& data);

    // Pressing house `item` on the map.
    enum class Entry { Refused, Short, Paid, Free };
    // Only the current house enters; a house not yet started costs its entry, which is paid here.
    static Entry Enter(DressData& data, const DressConfigs& configs, int item);

    // The slots the box may give next, in slot order, with `slots` slots and `taken` placed or
    // floating: the current group of ten, else any earlier free slot.
    static std::vector<int> Candidates(int slots, const std::vector<int>& taken);
    // The slot the box gives: the first three in order, then one at random; none when empty.
    // `pick(n)` draws an index in [0, n).
    static std::optional<int> NextGood(int slots, const std::vector<int>& taken, const std::function<int(int)>& pick);

    // A drop `offset` from its slot is close enough (a diamond of the tolerance's size).
    static bool Coincides(engine::Vec2 offset);
    // Every slot named in `parents` is placed.
    static bool PrerequisitesPlaced(const std::vector<int>& parents, const std::vector<int>& placed);

    // A pinch step from the previous two touches to the current two; previous touches at one
    // point give no ratio, and the scale stays.
    static float PinchScale(float scale, engine::Vec2 a0, engine::Vec2 b0, engine::Vec2 a, engine::Vec2 b);
    // One axis of a pan: `shown` the house's size on screen, `screen` the canvas's.
    static float PanAxis(float at, float delta, float shown, float screen);
    // The zoom button: from a normal view in, from any other back to the normal one.
    static float ZoomButton(float scale);
    static bool ZoomInFace(float scale);

    // The clock: one tick from `left`; the flash runs from 15 s, the time is out below 1.
    struct Tick {
        int left = 0;
        bool flash = false;
        bool timeOut = false;
    };
    static Tick Step(int left);

    // The house reset (not saved): no house in progress, normal view, nothing placed or floating.
    static void ClearHouse(DressData& data);
    // The last slot placed: the house is reset and counted; the reward row, if any, to pay.
    static const DressItemConfigs* FinishHouse(DressData& data, const DressConfigs& configs);
    // Tokens from an order: only while the event shows for the player.
    static void AddTokens(DressData& data, int count, bool shown);

    // Tokens against a cost: the bar's fill, the dot and the text of the map and the card.
    static float Fill(int count, int cost);
    static bool Affords(int count, int cost);
    static std::string ProgressText(int count, int cost);
};

}  // namespace game
