/*
 * Decides what a season action may do and what it changes in the album and season records; drawing
 * and saving are left to the callers. A wish goes through Spares, which lists what can be given,
 * WishRoll, which picks the card, and Wish, which checks and books it. The store runs from
 * StoreOffer through the positions kept in StoreChoice to StoreBuy. Pass and OldLength turn points
 * into bar lengths, while End gathers the unpaid rewards and Settle marks that same result as
 * claimed.
 */
#include "events/album/AlbumSeasonRules.h"

#include <algorithm>
#include <map>

#include "core/EventCode.h"
#include "core/PassTrack.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/schedule/IllustratedInfo.h"
#include "engine/Log.h"
#include "events/album/AlbumRules.h"
#include "store/season/FeierPassRules.h"

namespace game {
namespace {

// The first row's stop lies 100 along the bar and each later row adds 200, so three reached rows
// stop at 100, 300 and 500.
constexpr float kRowLength = 200;
constexpr float kFirstLength = 100;
constexpr float kRestGap = 90;

bool Holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A normal theme of the running season, or a permanent one up to the player's level.
bool Offered(const IllustratedItemConfigs& theme, int playerLevel, int seasonId) {
    // A season theme goes by its season alone here; its Level is not looked at.
    if (theme.IsReward != CardType::Normal) return false;
    return theme.IsSeason ? AlbumRules::OfSeason(theme, seasonId) : theme.Level <= playerLevel;
}

// Appends to `out` without clearing it, so a caller can gather several themes into one list.
void Missing(const IllustratedItemConfigs& theme, const IllustratedData& album, std::vector<std::string>& out) {
    for (int n = 1; n <= static_cast<int>(theme.Items.size()); ++n) {
        std::string key = AlbumRules::Key(theme.Index, n);
        if (!Holds(album.GetList, key)) out.push_back(std::move(key));
    }
}

}  // namespace

const IllustratedItemConfigs* AlbumSeasonRules::ThemeOf(const IllustratedConfigs& configs, const std::string& key) {
    // Without an underscore, find gives npos and the whole key is read, so "11_2" and "11" both
    // lead to theme 11.
    const std::optional<int> index = EventCode::WholeNumber(std::string_view(key).substr(0, key.find('_')));
    if (!index) return nullptr;
    // The number is matched with Index, not with the position in List that reward claims are
    // recorded by.
    for (const IllustratedItemConfigs& theme : configs.List)
        if (theme.Index == *index) return &theme;
    return nullptr;
}

// Cards count from 1, so 0 can stand for an unreadable number, and Card turns it into null.
int AlbumSeasonRules::CardNumber(const std::string& key) {
    const size_t at = key.find('_');
    if (at == std::string::npos) return 0;
    return EventCode::WholeNumber(std::string_view(key).substr(at + 1)).value_or(0);
}

std::string AlbumSeasonRules::CodeOf(const IllustratedConfigs& configs, const std::string& key) {
    const IllustratedItemConfigs* theme = ThemeOf(configs, key);
    return theme ? AlbumRules::Code(theme->Index, CardNumber(key)) : key;
}

// The pointer leads into `configs` and lasts only as long as that table does.
const IllustratedItemChildConfigs* AlbumSeasonRules::Card(const IllustratedConfigs& configs, const std::string& key) {
    const IllustratedItemConfigs* theme = ThemeOf(configs, key);
    const int n = CardNumber(key);
    if (!theme || n < 1 || n > static_cast<int>(theme->Items.size())) return nullptr;
    return &theme->Items[static_cast<size_t>(n - 1)];
}

std::vector<std::string> AlbumSeasonRules::Spares(const IllustratedConfigs& configs, const IllustratedData& album,
                                                  int playerLevel, int seasonId) {
    std::vector<std::string> spares;
    for (const IllustratedItemConfigs& theme : configs.List) {
        if (!Offered(theme, playerLevel, seasonId)) continue;
        for (int n = 1; n <= static_cast<int>(theme.Items.size()); ++n) {
            const std::string key = AlbumRules::Key(theme.Index, n);
            // Three copies give two entries, which leaves one copy in the album whatever the
            // player spends.
            for (int c = AlbumRules::Copies(album, key); c > 1; --c) spares.push_back(key);
        }
    }
    return spares;
}

std::string AlbumSeasonRules::WishRoll(const IllustratedConfigs& configs, const std::string& wished, int wishCount,
                                       int seasonId, const std::function<int(int)>& pick) {
    // The test below is inclusive: under a full meter the picks 0 and 1 win, 2 in 100, and at a
    // full meter even 99 passes.
    const int limit = wishCount < kWishFull ? kWishChance : kWishFull;
    if (pick(kWishFull) <= limit) return wished;
    const IllustratedItemConfigs* own = ThemeOf(configs, wished);
    if (!own) {
        engine::Log::Warning("Album wish: card ", wished, " names no theme; the wished card is given");
        return wished;
    }
    std::vector<std::string> pool;
    for (const IllustratedItemConfigs& theme : configs.List) {
        // The pool keeps to the wished card's kind, seasonal or permanent. The wished card is not
        // taken out of it, so a failed roll may still land on it.
        if (theme.IsReward != CardType::Normal || theme.IsSeason != own->IsSeason) continue;
        if (theme.IsSeason && !AlbumRules::OfSeason(theme, seasonId)) continue;
        for (int n = 1; n <= static_cast<int>(theme.Items.size()); ++n) pool.push_back(AlbumRules::Key(theme.Index, n));
    }
    if (pool.empty()) return wished;
    const int b = pick(static_cast<int>(pool.size()));
    // The clamp keeps the index inside the pool even if `pick` strays from its range.
    return pool[static_cast<size_t>(std::clamp(b, 0, static_cast<int>(pool.size()) - 1))];
}

bool AlbumSeasonRules::Wish(IllustratedData& album, IllustratedSeasonData& season,
                            const std::array<std::string, 3>& spent, const std::string& won) {
    // Counting per key catches one card given several times: the same key three times needs four
    // copies, because one must stay.
    std::map<std::string, int> asked;
    for (const std::string& key : spent) ++asked[key];
    for (const auto& [key, n] : asked) {
        if (AlbumRules::Copies(album, key) > n) continue;
        engine::Log::Warning("Album wish: ", key, " has no ", n, " spare copies; the wish is refused");
        return false;
    }
    // Both refusals come before the first erase, so a refused wish leaves the records untouched.
    if (won.empty()) return false;
    // erase needs an element that was found; the count above is what vouches for each find.
    for (const std::string& key : spent) album.GetList.erase(std::find(album.GetList.begin(), album.GetList.end(), key));
    AlbumRules::Record(album, won);
    if (season.ActivityTime > 0) ++season.New;
    album.WishCount += kWishStep;
    // Exactly 100 is kept, as it makes the next wish certain. From 0, 25 wishes fill the meter,
    // and the 26th takes it to 104 and back to 4.
    if (album.WishCount > kWishFull) album.WishCount -= kWishFull;
    return true;
}

std::vector<std::string> AlbumSeasonRules::SeekList(const IllustratedConfigs& configs, const IllustratedData& album,
                                                    bool permanent, int playerLevel, int seasonId, int activityTime) {
    std::vector<std::string> list;
    if (!permanent && activityTime < 1) return list;
    for (const IllustratedItemConfigs& theme : configs.List) {
        if (theme.IsReward != CardType::Normal || theme.IsSeason == permanent) continue;
        // The level limits permanent themes only; season themes are filtered by the season number.
        if (permanent ? theme.Level > playerLevel : !AlbumRules::OfSeason(theme, seasonId)) continue;
        Missing(theme, album, list);
    }
    return list;
}

std::vector<std::string> AlbumSeasonRules::StoreOffer(const IllustratedConfigs& configs, const IllustratedData& album,
                                                      int playerLevel, int seasonId) {
    std::vector<std::string> items;
    // Unlike the seek list, the store holds season themes to the player's level too.
    for (const IllustratedItemConfigs& theme : configs.List)
        if (AlbumRules::OfSeason(theme, seasonId) && theme.Level <= playerLevel) Missing(theme, album, items);
    return items;
}

// ChooseList and List run in parallel: the card at position p wears the mark in List[p]. Each
// change must therefore touch the same position in both.
int AlbumSeasonRules::StoreChoice::Tap(int index) {
    const auto at = std::find(ChooseList.begin(), ChooseList.end(), index);
    if (at != ChooseList.end()) {
        const auto p = at - ChooseList.begin();
        ChooseList.erase(at);
        if (p < static_cast<std::ptrdiff_t>(List.size())) List.erase(List.begin() + p);
        return -1;
    }
    ChooseList.push_back(index);
    // Dropping the front removes the oldest choice; List still has three slots then, so the branch
    // below rotates it instead of growing it.
    if (static_cast<int>(ChooseList.size()) > kStoreChoices) ChooseList.erase(ChooseList.begin());
    if (static_cast<int>(List.size()) < kStoreChoices) {
        int slot = 0;
        while (Holds(List, slot)) ++slot;
        List.push_back(slot);
    } else {
        // With cards {4, 7, 9} on slots {0, 1, 2}, tapping 12 gives {7, 9, 12} on {1, 2, 0}; the
        // new card takes over slot 0.
        std::rotate(List.begin(), List.begin() + 1, List.end());
    }
    return List.back();
}

// Anything other than 2 or 3, zero included, falls to Price2Id.
int AlbumSeasonRules::StorePrice(const IllustratedInfo& info, int chosen) {
    if (chosen == 3) return info.Price4Id;
    return chosen == 2 ? info.Price3Id : info.Price2Id;
}

std::vector<std::string> AlbumSeasonRules::StoreBuy(IllustratedData& album, const std::vector<std::string>& items,
                                                    const std::vector<int>& chooseList) {
    std::vector<std::string> bought;
    for (const int i : chooseList) {
        if (i < 0 || i >= static_cast<int>(items.size())) {
            engine::Log::Warning("Album store: choice ", i, " is not on offer; skipped");
            continue;
        }
        const std::string& key = items[static_cast<size_t>(i)];
        // Compares keys rather than positions, so a card that appears twice among the choices is
        // added once.
        if (Holds(bought, key)) continue;
        bought.push_back(key);
        album.GetList.push_back(key);
        if (!Holds(album.NewList, key)) album.NewList.push_back(key);
    }
    return bought;
}

// With row counts 5, 10, 10 and 8 points, row 0 is reached and 3 of 10 are done towards row 1:
// Level 0, levelText 2, top 60, and stops at 100 and 160.
AlbumSeasonRules::PassView AlbumSeasonRules::Pass(const std::vector<FeierPassItemConfigs>& rows, int points) {
    PassView view;
    float d = 0;
    int reached = 0;
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].Count;
        if (points < sum) break;
        view.Level = static_cast<int>(i);
        d += i == 0 ? kFirstLength : kRowLength;
        view.Distance.push_back(d);
        reached += rows[i].Count;
    }
    const int n = static_cast<int>(rows.size());
    // Below the total there is a next row, which keeps Level + 1 inside the table, even from the
    // starting -1.
    if (points < PassTrack::Total(rows)) {
        const int c = rows[static_cast<size_t>(view.Level + 1)].Count;
        view.done = points - reached;
        view.need = c;
        const float b = c > 0 ? static_cast<float>(view.done) / static_cast<float>(c) * kRowLength : 0;
        view.levelText = view.Level + 2;
        view.top = std::min(kRowLength, b);
        view.Distance.push_back(d + b);
    } else {
        // A finished track shows its last row as full and gets no partial stop; an empty table
        // shows 0 of 0.
        const int c = rows.empty() ? 0 : rows.back().Count;
        view.done = view.need = c;
        view.levelText = n;
        view.top = kRowLength;
    }
    return view;
}

// With counts 5, 10, 10 and 8 old points, 3 of 10 gives 60, and the length is 60 + 200 - 90 = 170.
// A finished track rests at `bottom`.
float AlbumSeasonRules::OldLength(const std::vector<FeierPassItemConfigs>& rows, int old, float bottom) {
    if (old >= PassTrack::Total(rows)) return bottom;
    const int next = PassTrack::Reached(rows, old);
    const int c = rows[static_cast<size_t>(next + 1)].Count;
    const int done = old - PassTrack::Sum(rows, next);
    const float part = c > 0 ? static_cast<float>(done) / static_cast<float>(c) * kRowLength : 0;
    return part + (kRowLength * static_cast<float>(next + 1) - kRestGap);
}

AlbumSeasonRules::SeasonEnd AlbumSeasonRules::End(const IllustratedConfigs& configs, const IllustratedData& album,
                                                  const IllustratedSeasonData& season,
                                                  const std::vector<FeierPassItemConfigs>& rows, int seasonId) {
    SeasonEnd end;
    for (size_t i = 0; i < configs.List.size(); ++i) {
        const IllustratedItemConfigs& theme = configs.List[i];
        if (!AlbumRules::OfSeason(theme, seasonId)) continue;
        end.owned += AlbumRules::OwnedCount(theme, album);
        if (!AlbumRules::IsComplete(theme, album)) continue;
        // Counted before the claim check, so `completed` includes themes already paid, while
        // `themes` and List hold only unpaid ones.
        ++end.completed;
        if (AlbumRules::IsClaimed(album, static_cast<int>(i))) continue;
        end.themes.push_back(static_cast<int>(i));
        for (const CommodityItem& item : theme.Reward) FeierPassRules::Merge(end.List, item);
    }
    const int last = PassTrack::Reached(rows, season.New);
    for (int i = 0; i <= last; ++i) {
        const FeierPassItemConfigs& row = rows[static_cast<size_t>(i)];
        // The normal and VIP rewards of a row are checked apart, so a row whose normal reward was
        // taken earlier can still pay its VIP one.
        if (!Holds(season.Get, i)) {
            end.claims.push_back(i);
            for (const CommodityItem& item : row.Normal) FeierPassRules::Merge(end.List, item);
        }
        if (season.IsVip && !Holds(season.Get, i + kVipKey)) {
            end.claims.push_back(i + kVipKey);
            for (const CommodityItem& item : row.Vip) FeierPassRules::Merge(end.List, item);
        }
    }
    return end;
}

// Works from the claims stored in `end`, not from a new count, so what is marked is what was
// listed. Entries already present are skipped, and a second call adds nothing.
void AlbumSeasonRules::Settle(IllustratedData& album, IllustratedSeasonData& season, const SeasonEnd& end) {
    for (const int position : end.themes)
        if (!Holds(album.RewardList, position)) album.RewardList.push_back(position);
    for (const int claim : end.claims)
        if (!Holds(season.Get, claim)) season.Get.push_back(claim);
}

}  // namespace game
