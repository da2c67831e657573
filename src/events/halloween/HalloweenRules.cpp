/*
 * Holds the events' rules as functions over the saved record, with the clock and configs passed in
 * by the caller. Day turns a time into the day index that CheckLimited and CheckDouble use to open
 * and close their timed windows. The rest covers counting, level rewards, extensions and the final
 * payout. Several functions change the record as they answer, so calling them twice is not the
 * same as calling them once.
 */
#include "events/halloween/HalloweenRules.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "events/common/CollectionTrack.h"

namespace game {
namespace {

constexpr int kLimitedDays[] = {0, 4, 8, 12, 16};
constexpr int kDoubleDays[] = {1, 5, 9, 13};
constexpr float kLevelStep = 300;
constexpr float kViewHeight = 668;

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool Among(std::span<const int> days, int day) { return std::find(days.begin(), days.end(), day) != days.end(); }

}  // namespace

// Floor rather than truncation keeps times before the start negative: one second early gives -1,
// not 0, so a window listed for day 0 can't open ahead of time.
int HalloweenRules::Day(int time, int start) {
    return static_cast<int>(std::floor(static_cast<float>(time - start) / static_cast<float>(kDaySeconds)));
}

void HalloweenRules::CheckLimited(HalloweenData& data, int time, int day) {
    // A window opens only if the previous one has closed and this day hasn't had one. LimitedDay
    // is kept after closing, so the same day can't open a second.
    if (Among(kLimitedDays, day) && data.IsPopLimited && day != data.LimitedDay) {
        data.IsPopLimited = false;
        data.LimitedDay = day;
        data.LimitedTime = time + kWindowSeconds;
    }
    if (data.LimitedTime > 0 && time >= data.LimitedTime) {
        data.IsPopLimited = true;
        // -1 means no window is running and keeps the closing branch from firing again.
        data.LimitedTime = -1;
    }
}

// Follows the same open and close pattern as the limited window, but reports the change so the
// caller can react once; calls in between return Same.
HalloweenRules::Window HalloweenRules::CheckDouble(HalloweenData& data, int time, int day) {
    Window window = Window::Same;
    if (Among(kDoubleDays, day) && data.IsPopDouble && day != data.DoubleDay) {
        data.DoubleDay = day;
        data.IsPopDouble = false;
        data.IsDouble = true;
        data.DoubleUpdateTime = time + kWindowSeconds;
        window = Window::Opened;
    }
    if (data.DoubleUpdateTime >= 1 && time >= data.DoubleUpdateTime) {
        data.IsDouble = false;
        data.IsPopDouble = true;
        data.DoubleUpdateTime = -1;
        window = Window::Closed;
    }
    return window;
}

void HalloweenRules::AddCount(HalloweenData& data, int count) {
    data.Count += count;
    if (data.RankTime >= 1) data.Integral += count;
}

int HalloweenRules::ShownCoins(int count) { return std::max(0, count) / kCoinDiv; }

// A positive count too small for one coin still pays 1, while zero or less pays nothing.
int HalloweenRules::EndCoins(int count) {
    const int coins = ShownCoins(count);
    return coins == 0 && count > 0 ? 1 : coins;
}

std::vector<CommodityItem> HalloweenRules::EndPieces(const HalloweenData& data) {
    std::vector<CommodityItem> pieces;
    const int bought = static_cast<int>(data.GetList.size());
    const auto add = [&](int piece, int above) {
        // The threshold itself is not enough: a piece set at 5 needs 6 purchases. Pieces already
        // in Reward are skipped.
        if (bought > above && !Holds(data.Reward, piece)) pieces.push_back(CommodityItem{CommodityType::Piece, piece, 1});
    };
    add(kFirstPiece, kFirstPieceAt);
    add(kSecondPiece, kSecondPieceAt);
    return pieces;
}

HalloweenRules::Payout HalloweenRules::TakeEnd(HalloweenData& data) {
    Payout payout;
    if (!data.IsEnd) return payout;
    payout.pieces = EndPieces(data);
    for (const CommodityItem& piece : payout.pieces) data.Reward.push_back(piece.ItemId);
    payout.coins = EndCoins(data.Count);
    // Clearing the flag makes the payout happen once; a second call returns an empty one.
    data.IsEnd = false;
    return payout;
}

int HalloweenRules::Extend(HalloweenData& data, int now, int end) {
    const int before = data.ExtendTime;
    // The extension is replaced, not added to, so that end plus ExtendTime comes to now plus
    // kExtendSeconds. The returned difference is how far the end moves from the previous
    // extension.
    data.ExtendTime = now - end + kExtendSeconds;
    AddCount(data, kExtendCount);
    return data.ExtendTime - before;
}

int HalloweenRules::OfferDays(int end, int now) { return end + kExtendSeconds - now > kDaySeconds - 1 ? 2 : 1; }

// At Level 2 this returns the rewards of List[2] and leaves Level at 3. The pointer leads into the
// track, so it is valid only as long as the track's list is.
const std::vector<CommodityItem>* HalloweenRules::TakeLevel(const HalloweenConfigs& track, HalloweenData& data) {
    if (!CollectionTrack::LevelDue(track, data)) return nullptr;
    const int paid = data.Level;
    data.Level += 1;
    data.GetReward.push_back(paid);
    return &track.List[static_cast<size_t>(paid)].Rewards;
}

HalloweenRules::Cell HalloweenRules::CellOf(const HalloweenData& data, const HalloweenItemDataConfigs& item, int level) {
    return Cell{CollectionTrack::Bought(data, item.ItemId), data.Count >= item.Count, data.Level < level};
}

bool HalloweenRules::Tip(const HalloweenConfigs& track, const HalloweenData& data) {
    // Level can equal the list's size once the last row is paid, so the bounds are checked before
    // indexing.
    if (data.Level < 0 || data.Level >= static_cast<int>(track.List.size())) return false;
    const auto& items = track.List[static_cast<size_t>(data.Level)].Items;
    return std::any_of(items.begin(), items.end(), [&data](const HalloweenItemDataConfigs& d) {
        return d.Count >= 1 && d.Count <= data.Count && !CollectionTrack::Bought(data, d.ItemId);
    });
}

// Scrolls to the level's row but stops at the end of the content: at height 1500 the limit is 832,
// so level 2 gives 600 and level 3 gives 832 instead of 900.
float HalloweenRules::ContentY(float contentHeight, int level) {
    return std::min(contentHeight - kViewHeight, std::max(0.0f, static_cast<float>(level) * kLevelStep));
}

}  // namespace game
