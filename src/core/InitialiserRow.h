#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ActivityInfo.h"
#include "core/ActivityParams.h"
#include "core/CommodityItem.h"
#include "core/EventServices.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"

namespace game {

// One entry as an initialiser sees it.
struct EntryRead {
    const ActivityInfo& info;
    const ActivityParams& params;
    PlayerData& player;
    const EventServices& services;
};

// One activity number's initialiser, its schedule type erased.
struct InitialiserRow {
    // False when the entry was skipped; nothing is then changed.
    std::function<bool(EventSchedules& schedules, const EntryRead& entry)> Init;
    // The player-state record's code; null when the record is absent.
    std::function<const std::string*(const PlayerData& player)> StoredCode;
    // Whether the entry's parameters read as the row's layout; nothing is changed.
    std::function<bool(const EntryRead& entry)> Reads;
    // Where the entry's parameters hold its code.
    int codeAt = 1;
    // Its editions never count as running for a skin or a frame.
    bool neverRunning = false;
};

// One reward item "id_count" of a parameter string. An empty text, a malformed one and a building
// skin that its mission does not list all give piece 115, one of it; `entry` names the list entry
// in the log line.
CommodityItem RewardItemOf(std::string_view text, const std::function<const MissionInfoExcelItem*(int missionId)>& missionInfo,
                           std::string_view entry);
// The reward item at position `at` of the entry's parameters.
CommodityItem ItemAt(const EntryRead& entry, int at);

// The Nth numbered price field of a schedule type (Price1Id ...), null when it has none.
template <class S>
int S::*NumberedPrice(int n) {
    switch (n) {
    case 1: if constexpr (requires { &S::Price1Id; }) return &S::Price1Id; break;
    case 2: if constexpr (requires { &S::Price2Id; }) return &S::Price2Id; break;
    case 3: if constexpr (requires { &S::Price3Id; }) return &S::Price3Id; break;
    case 4: if constexpr (requires { &S::Price4Id; }) return &S::Price4Id; break;
    case 5: if constexpr (requires { &S::Price5Id; }) return &S::Price5Id; break;
    case 6: if constexpr (requires { &S::Price6Id; }) return &S::Price6Id; break;
    case 7: if constexpr (requires { &S::Price7Id; }) return &S::Price7Id; break;
    case 8: if constexpr (requires { &S::Price8Id; }) return &S::Price8Id; break;
    default: break;
    }
    return nullptr;
}

// One event's initialiser row, typed: where its schedule and player state live, its
// parameter layout beyond level and code, what a renewal keeps and its extra steps. Every
// row runs the one pattern in Run.
template <class S, class R>
struct InitialiserRowOf {
    struct PriceParam {
        int at;
        int S::*field;
        std::optional<int> fallback;  // none: the piece is required
        std::string name;
        bool price = true;  // false: an item id, which the price table does not hold
    };
    using FillStep = bool (*)(S& schedule, const EntryRead& entry);
    using CarryStep = void (*)(const R& old, R& fresh, const EntryRead& entry);
    using RenewStep = void (*)(R& fresh, const S& schedule, const EntryRead& entry);
    using AfterStep = void (*)(S& schedule, R& record, const EntryRead& entry);

    std::shared_ptr<S> EventSchedules::*schedule;
    std::shared_ptr<R> PlayerData::*record;
    bool keepsSchedule = false;
    bool neverRunning = false;
    int codeAt = 1;
    bool takesEnd = true;
    bool renewalSaves = true;
    int fillWidth = 0;  // the pieces the fill step reads
    std::vector<PriceParam> prices;
    FillStep fill = nullptr;
    CarryStep carry = nullptr;
    RenewStep renew = nullptr;
    AfterStep after = nullptr;

    InitialiserRowOf(std::shared_ptr<S> EventSchedules::*s, std::shared_ptr<R> PlayerData::*r) : schedule(s), record(r) {}

    InitialiserRowOf& Kept() { return keepsSchedule = true, *this; }
    InitialiserRowOf& NeverRunning() { return neverRunning = true, *this; }
    InitialiserRowOf& CodeAt(int at) { return codeAt = at, *this; }
    InitialiserRowOf& NoEnd() { return takesEnd = false, *this; }
    InitialiserRowOf& RenewalSavesItself() { return renewalSaves = false, *this; }
    InitialiserRowOf& Fill(FillStep step, int width = 0) { return fill = step, fillWidth = width, *this; }
    InitialiserRowOf& Carry(CarryStep step) { return carry = step, *this; }
    InitialiserRowOf& Renew(RenewStep step) { return renew = step, *this; }
    InitialiserRowOf& After(AfterStep step) { return after = step, *this; }
    InitialiserRowOf& Required(int at, int S::*field, std::string name = "PriceId") {
        return prices.push_back({at, field, std::nullopt, std::move(name)}), *this;
    }
    InitialiserRowOf& RequiredItem(int at, int S::*field, std::string name) {
        return prices.push_back({at, field, std::nullopt, std::move(name), false}), *this;
    }
    InitialiserRowOf& Price(int at, int S::*field, int fallback, std::string name = "PriceId") {
        return prices.push_back({at, field, fallback, std::move(name)}), *this;
    }
    // Price1Id, Price2Id ... from position `from`, with these defaults.
    InitialiserRowOf& Prices(int from, std::initializer_list<int> fallbacks) {
        int n = 1;
        for (const int fallback : fallbacks)
            Price(from + n - 1, NumberedPrice<S>(n), fallback, "Price" + std::to_string(n) + "Id"), ++n;
        return *this;
    }

    operator InitialiserRow() const {
        return {[m = *this](EventSchedules& schedules, const EntryRead& entry) { return m.Run(schedules, entry); },
                [r = record](const PlayerData& player) -> const std::string* {
                    const auto& stored = player.*r;
                    return stored ? &stored->Code : nullptr;
                },
                [m = *this](const EntryRead& entry) {
                    S scratch{};
                    return m.FillSchedule(scratch, entry);
                },
                codeAt, neverRunning};
    }

    bool Run(EventSchedules& schedules, const EntryRead& entry) const {
        std::shared_ptr<S>& slot = schedules.*schedule;
        S filled = keepsSchedule && slot ? *slot : S{};
        if (!FillSchedule(filled, entry)) return false;
        // A kept record is overwritten in place, so whoever holds it reads the new values.
        if (keepsSchedule && slot) *slot = std::move(filled);
        else slot = std::make_shared<S>(std::move(filled));
        std::shared_ptr<R>& stored = entry.player.*record;
        if (!stored || stored->Code != slot->Code) Renewal(stored, *slot, entry);
        if (after) after(*slot, *stored, entry);
        return true;
    }

private:
    // How many pieces the row reads: level, code, its prices and what its fill step reads.
    int Width() const {
        int width = std::max(codeAt + 1, fillWidth);
        for (const PriceParam& price : prices) width = std::max(width, price.at + 1);
        return width;
    }

    bool FillSchedule(S& s, const EntryRead& entry) const {
        const ActivityParams& p = entry.params;
        const EventServices& services = entry.services;
        const auto level = p.Required(0, "Level", [&services](int value) -> const char* {
            if (value < 0) return "negative";
            return services.levelKnown && !services.levelKnown(value) ? "past the last player level" : nullptr;
        });
        const auto code = level ? p.Code(codeAt) : std::nullopt;
        if (!code) return false;
        p.ExpectWidth(Width());
        s.Level = *level;
        s.Start = EventHelpers::GameTime(entry.info.start_time);
        if (takesEnd) s.End = EventHelpers::GameTime(entry.info.end_time);
        s.Code = *code;
        const ActivityParams::Rule priceRule = [&services](int value) -> const char* {
            if (value < 0) return "negative";
            return services.priceKnown && !services.priceKnown(value) ? "not a price id" : nullptr;
        };
        const ActivityParams::Rule itemRule = [](int value) { return value < 0 ? "negative" : nullptr; };
        for (const PriceParam& price : prices) {
            const ActivityParams::Rule& rule = price.price ? priceRule : itemRule;
            if (price.fallback) {
                s.*price.field = p.Defaulted(price.at, *price.fallback, price.name, rule);
                continue;
            }
            const auto value = p.Required(price.at, price.name, rule);
            if (!value) return false;
            s.*price.field = *value;
        }
        return !fill || fill(s, entry);
    }

    void Renewal(std::shared_ptr<R>& stored, const S& s, const EntryRead& entry) const {
        const std::shared_ptr<R> old = stored ? stored : std::make_shared<R>();
        auto fresh = std::make_shared<R>();
        if constexpr (requires { fresh->IsGuide; }) fresh->IsGuide = old->IsGuide;
        fresh->Code = s.Code;
        if (carry) carry(*old, *fresh, entry);
        stored = fresh;
        if (renew) renew(*fresh, s, entry);
        if (renewalSaves && entry.services.save) entry.services.save();
    }
};

// The steps several events' rows share.

// Layout B: one reward item at position 2, the empty text when it is missing.
template <class S>
bool RewardItem(S& s, const EntryRead& e) {
    s.Item = ItemAt(e, 2);
    return true;
}

template <class R>
void KeepLimitedIndex(const R& old, R& fresh, const EntryRead&) {
    fresh.LimitedIndex = old.LimitedIndex;
}

// The collection events end later by what the player bought.
template <class S, class R>
void ExtendedEnd(S& s, R& record, const EntryRead& e) {
    s.End = EventHelpers::AddSeconds(e.info.end_time, record.ExtendTime);
}

}  // namespace game
