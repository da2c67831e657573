/*
 * Pays one reward: Pay refuses unknown kinds, then offers the item to Currency, Piece and Other in
 * turn. The variant decides whether value is credited, whether icons fly and whether a toast
 * shows. Modules extend the last step through three static tables, filled by the Add methods,
 * which must happen before a reward of that kind is paid. Effects outside the player record go
 * through the hooks in routes_. Nothing here saves the record itself; that is left to the caller
 * and the hooks.
 */
#include "core/RewardDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "core/Activity.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"

namespace game {
namespace {

using Variant = RewardDispatcher::Variant;

constexpr float kItemFlightTime = 0.4f;
constexpr float kItemFlightStagger = 0.1f;
// Text rows handed to the ShowText hook.
constexpr int kCharacterToast = 602;
constexpr int kAvatarToast = 603;
constexpr int kFrameToast = 604;

// Counters come from server data too; a sum past the int range stops at its edge.
void AddClamped(int& field, int value) {
    // The sum is taken in 64 bits because the int addition could overflow: 2147483600 + 100 is
    // 2147483700, which is stored as 2147483647.
    const int64_t sum = int64_t{field} + value;
    field = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The table is created on the first call, so a module may register even while static objects are
// still being set up. The two tables below work the same way.
std::map<CommodityType, RewardDispatcher::RecordCounter>& AddedCounters() {
    static std::map<CommodityType, RewardDispatcher::RecordCounter> counters;
    return counters;
}

std::map<CommodityType, RewardDispatcher::Payment>& Payments() {
    static std::map<CommodityType, RewardDispatcher::Payment> payments;
    return payments;
}

std::map<CommodityType, int>& EventCounts() {
    static std::map<CommodityType, int> counts;
    return counts;
}

// The counters a reward adds its Count to, by kind; null for every other kind.
int* Counter(PlayerData& p, CommodityType type) {
    // An entry registered with a null function counts as no entry. The pointer returned leads into
    // the given record, so it must not outlive it.
    if (const auto added = AddedCounters().find(type); added != AddedCounters().end() && added->second) return added->second(p);
    return nullptr;
}

// Which variants pay the kinds that are neither currencies nor board items.
bool Pays(CommodityType type, Variant variant) {
    // Animation only shows a reward, so it pays none of these kinds. A Snowball is also skipped
    // for Reward, and Sieve and Color are paid by NoAnimation alone.
    if (variant == Variant::Animation) return false;
    switch (type) {
        case CommodityType::Snowball: return variant != Variant::Reward;
        case CommodityType::Sieve:
        case CommodityType::Color: return variant == Variant::NoAnimation;
        default: return true;
    }
}

// The kind may be a number cast to the enum, so it is checked against both ends. A kind numbered
// above Shovel is refused until this bound moves.
bool Known(CommodityType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(CommodityType::Energy) && value <= static_cast<int>(CommodityType::Shovel);
}

// A hook the integrator or a test left empty is skipped.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// None is excluded by name, as the range test alone does not rule it out.
bool KnownCharacter(int type) {
    return type >= static_cast<int>(CharacterType::Queen) && type <= static_cast<int>(CharacterType::Olivia) &&
           type != static_cast<int>(CharacterType::None);
}

}  // namespace

// Registering a kind again replaces its earlier entry, here and in the two methods below.
void RewardDispatcher::AddCounter(CommodityType type, RecordCounter counter) { AddedCounters()[type] = counter; }

void RewardDispatcher::AddEventCount(CommodityType type, int activity) { EventCounts()[type] = activity; }

void RewardDispatcher::AddPayment(CommodityType type, Payment pay) { Payments()[type] = pay; }

void RewardDispatcher::Pay(Variant variant, engine::Vec3 position, const CommodityItem& info, int index) const {
    if (!Known(info.Type)) {
        engine::Log::Warning("Rewards: unknown reward kind ", static_cast<int>(info.Type), "; nothing paid");
        return;
    }
    // Currency returns false without touching anything when the kind is not one of its four, which
    // lets the item go on to the next step.
    if (Currency(variant, position, info)) return;
    if (info.Type == CommodityType::Piece) return Piece(variant, position, info, index);
    Other(variant, info);
}

bool RewardDispatcher::Currency(Variant variant, engine::Vec3 position, const CommodityItem& info) const {
    const bool silent = variant == Variant::NoAnimation;
    // Flights without payment still run the credit step, with nothing to credit.
    const int value = variant == Variant::Animation ? 0 : info.Count;
    // Which icon flight to show; set together with the credit step for each currency.
    int flight = 0;
    RewardRoutes::Callback credit;
    // The hooks are copied: a flight may credit after the caller's routes are gone.
    switch (info.Type) {
        case CommodityType::Energy:
            flight = kEnergyFlight;
            credit = [f = routes_.ChangeEnergy, value, silent] { Call(f, value, true, silent); };
            break;
        case CommodityType::Diamond:
            flight = kGemFlight;
            credit = [f = routes_.ChangeDiamond, value, silent] { Call(f, value, silent); };
            break;
        case CommodityType::Gold:
            flight = kCoinFlight;
            credit = [f = routes_.ChangeGold, value, silent] { Call(f, value, true, false, false, silent); };
            break;
        case CommodityType::AliceEnergy:
            flight = kActivityEnergyFlight;
            credit = [f = routes_.ChangeActivityEnergy, value, silent] { Call(f, value, true, silent); };
            break;
        default: return false;
    }
    // The credit step is handed to IconBezier, which decides when it runs. Without that hook it
    // runs at once, so a missing animation does not cost the player the reward. The flight gets
    // the full Count even when the credited value is 0.
    if (silent) credit();
    else if (routes_.IconBezier) routes_.IconBezier(position, flight, info.Count, credit);
    else credit();
    return true;
}

void RewardDispatcher::Piece(Variant variant, engine::Vec3 position, const CommodityItem& info, int index) const {
    // Reward both pays and flies, Animation only flies, and any other variant only pays.
    const bool pays = variant != Variant::Animation;
    const bool flies = variant == Variant::Reward || variant == Variant::Animation;
    std::string icon;
    // The item row is needed for the icon alone. If it is missing or names no icon, the flight is
    // dropped but the chests below are still added.
    if (flies) {
        const auto& rowOf = UtilTools::getInstance().MergeItemInfo;
        const MergeItemInfoExcelItem* row = rowOf ? rowOf(info.ItemId) : nullptr;
        if (row) icon = row->Icon;
        else engine::Log::Warning("Rewards: no merge item row for ", info.ItemId, "; its icon does not fly");
    }
    // One chest and one flight per unit; a Count of 0 or less does nothing.
    for (int i = 0; i < info.Count; ++i) {
        if (pays) UtilTools::getInstance().AddChest(info.ItemId);
        if (!flies || icon.empty()) continue;
        // Both the place in the reward list and the unit within the item push the start back:
        // index 2 with i = 1 waits 0.2 + 0.1 = 0.3.
        const float delay = static_cast<float>(index) * kItemFlightStagger + static_cast<float>(i) * kItemFlightStagger;
        const engine::Vec3 target = routes_.BackTargetPosition ? routes_.BackTargetPosition() : engine::Vec3{};
        Call(routes_.ItemBezier, position, target, icon, 1.0f, kItemFlightTime, true, delay);
    }
}

void RewardDispatcher::Other(Variant variant, const CommodityItem& info) const {
    if (!Pays(info.Type, variant)) return;
    const bool toast = variant != Variant::NoAnimation;
    PlayerData& player = PlayerDataManager::playerData();
    // The tables are asked in a fixed order: counters, event counts, own payments. The first match
    // ends the payment, so a kind registered in two tables is paid once, and a registered kind
    // never reaches the switch below.
    if (int* counter = Counter(player, info.Type)) return AddClamped(*counter, info.Count);
    if (const auto event = EventCounts().find(info.Type); event != EventCounts().end())
        return routes_.UpdateEventCount(event->second, info.Count, true);
    // A null payment is passed over, and the kind falls through to the switch.
    if (const auto own = Payments().find(info.Type); own != Payments().end() && own->second)
        return own->second(info, toast, routes_);
    switch (info.Type) {
        case CommodityType::Build:
            Call(routes_.SaveSkinBuildItemData, info.ItemId, info.Count);
            Call(routes_.SetNewlyBuild, info.ItemId);
            if (variant == Variant::Reward)
                Call(routes_.ShowGetPiecePanel, std::vector<CommodityItem>{info}, RewardRoutes::Callback{}, kBuildTitleRow);
            break;
        case CommodityType::Character: return Character(toast, info);
        case CommodityType::Avatar:
            // RecordOf creates the settings record when it is empty, so the list can be written
            // to. Count plays no part for avatars and frames; ItemId is what gets unlocked.
            return Unlock(toast, RecordOf(player.SettingData).GetHead, info.ItemId, kAvatarToast);
        case CommodityType::Frame:
            return Unlock(toast, RecordOf(player.SettingData).GetFrame, info.ItemId, kFrameToast);
        default: break;  // kinds that pay nothing
    }
}

void RewardDispatcher::Character(bool toast, const CommodityItem& info) const {
    // Checked before the list is touched, so a bad number leaves no stray character record. For
    // this kind Count is the number of the skin, not an amount.
    if (!KnownCharacter(info.ItemId)) {
        engine::Log::Warning("Rewards: no town character of type ", info.ItemId, "; skin ", info.Count, " not given");
        return;
    }
    // The skin needs the character's record; a player who has not met the character has none
    // yet. Made here without the save that GetCharacterData does: a save in the middle of a
    // payment could keep half a reward whose claim the caller has not recorded yet.
    auto& list = PlayerDataManager::playerData().CharacterDataList;
    const auto type = static_cast<CharacterType>(info.ItemId);
    // Added only when no record of this type exists, so a character never gets a second one from
    // here. It has to come before the hook that stores the skin.
    if (std::none_of(list.begin(), list.end(), [type](const CharacterData& c) { return c.Type == type; }))
        list.push_back({type, 0, {0}});
    Call(routes_.SaveCharaerData, info.ItemId, info.Count);
    Toast(toast, kCharacterToast);
}

void RewardDispatcher::Unlock(bool toast, std::vector<int>& owned, int id, int toastRow) const {
    // Something already owned is neither added again nor announced: with 5 in the list, a second
    // reward of 5 changes nothing and shows no toast.
    if (std::find(owned.begin(), owned.end(), id) != owned.end()) return;
    owned.push_back(id);
    Toast(toast, toastRow);
}

void RewardDispatcher::Toast(bool toast, int row) const {
    if (toast) Call(routes_.ShowText, row);
}

}  // namespace game
