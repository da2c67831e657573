#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/RewardRoutes.h"
#include "engine/Math.h"

namespace game {

struct PlayerData;

// Pays one reward into the player state, in one of four ways: paid with flights (and the
// reward panel for a building skin), paid with flights for currencies only, paid silently, or
// flights without paying, into the held player record. It never saves: the caller saves once
// it has paid everything.
class RewardDispatcher {
public:
    enum class Variant { Reward, Currency, NoAnimation, Animation };

    // Flight kinds of the currencies, named by their board item.
    static constexpr int kCoinFlight = 21;
    static constexpr int kGemFlight = 22;
    static constexpr int kEnergyFlight = 23;
    static constexpr int kActivityEnergyFlight = 61;
    static constexpr int kBuildTitleRow = 18;

    explicit RewardDispatcher(const RewardRoutes& routes) : routes_(routes) {}

    // A kind an event owns, from its module at install: the counter of its record that the Count
    // adds to, or the event whose own counter (RewardRoutes::EventCounters) takes it.
    using RecordCounter = int* (*)(PlayerData& player);
    static void AddCounter(CommodityType type, RecordCounter counter);
    static void AddEventCount(CommodityType type, int activity);
    // A kind whose payment changes an event's own collection; `toast` says whether it may show
    // its toast (routes.ShowText), as the variant allows.
    using Payment = void (*)(const CommodityItem& info, bool toast, const RewardRoutes& routes);
    static void AddPayment(CommodityType type, Payment pay);

    void Pay(Variant variant, engine::Vec3 position, const CommodityItem& info, int index) const;

private:
    bool Currency(Variant variant, engine::Vec3 position, const CommodityItem& info) const;
    void Piece(Variant variant, engine::Vec3 position, const CommodityItem& info, int index) const;
    // The kinds whose payment is a change of the player's collections or counters.
    void Other(Variant variant, const CommodityItem& info) const;
    void Character(bool toast, const CommodityItem& info) const;
    void Unlock(bool toast, std::vector<int>& owned, int id, int toastRow) const;
    void Toast(bool toast, int row) const;

    const RewardRoutes& routes_;
};

}  // namespace game
