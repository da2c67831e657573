/*
 * Works out the album's state from plain records: which cards are owned, new or complete, what a
 * pack draws, and which themes can be claimed. Cards are string keys held in GetList, one entry
 * per copy, and in NewList until they are looked at, while claims are list positions in
 * RewardList. Draw only picks a key; Record then adds it, Look spends its new mark, and Claim
 * records a complete theme and returns its reward. The remaining functions derive what the screens
 * show, such as dots, tabs, grid places, pass progress and season counts. Saving and paying are
 * left to the callers.
 */
#include "events/album/AlbumRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_set>

#include "core/EventCode.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/schedule/IllustratedInfo.h"
#include "engine/Log.h"

namespace game {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

constexpr float kPassWidth = 250;

// Puts the theme index in the high 32 bits and the card number in the low 32, so (12, 3) becomes
// 12 * 2^32 + 3 = 51539607555. The cast to uint32_t stops a negative number's sign bits from
// overwriting the index.
int64_t CardId(int index, int n) { return static_cast<int64_t>(index) << 32 | static_cast<uint32_t>(n); }

}  // namespace

std::string AlbumRules::Key(int index, int n) { return std::to_string(index) + "_" + std::to_string(n); }

std::string AlbumRules::Code(int index, int n) { return std::to_string(index) + "-" + std::to_string(n); }

// Counts distinct cards: five copies of one card still add 1, so the result never exceeds the
// theme's size.
int AlbumRules::OwnedCount(const IllustratedItemConfigs& theme, const IllustratedData& album) {
    int owned = 0;
    for (int n = 1; n <= static_cast<int>(theme.Items.size()); ++n)
        if (Holds(album.GetList, Key(theme.Index, n))) ++owned;
    return owned;
}

int AlbumRules::Copies(const IllustratedData& album, const std::string& key) {
    return static_cast<int>(std::count(album.GetList.begin(), album.GetList.end(), key));
}

// A theme without cards counts as complete, since 0 >= 0.
bool AlbumRules::IsComplete(const IllustratedItemConfigs& theme, const IllustratedData& album) {
    return OwnedCount(theme, album) >= static_cast<int>(theme.Items.size());
}

bool AlbumRules::HasNew(const IllustratedItemConfigs& theme, const IllustratedData& album) {
    for (int n = 1; n <= static_cast<int>(theme.Items.size()); ++n)
        if (Holds(album.NewList, Key(theme.Index, n))) return true;
    return false;
}

// Compares Index values rather than addresses, so a copy of a theme finds its place too. If two
// themes shared an Index, the first would win.
std::optional<int> AlbumRules::Position(const IllustratedConfigs& configs, const IllustratedItemConfigs& theme) {
    for (size_t i = 0; i < configs.List.size(); ++i)
        if (configs.List[i].Index == theme.Index) return static_cast<int>(i);
    return std::nullopt;
}

// RewardList stores positions in configs.List, not Index values, so reordering that list would
// move existing claims to other themes.
bool AlbumRules::IsClaimed(const IllustratedData& album, int position) { return Holds(album.RewardList, position); }

// A season theme whose code does not read as a whole number belongs to no season.
bool AlbumRules::OfSeason(const IllustratedItemConfigs& theme, int id) {
    if (!theme.IsSeason) return false;
    const std::optional<int> code = EventCode::WholeNumber(theme.Code);
    return code && *code == id;
}

// Past the end the difference is zero or negative as well, so callers test for > 0 instead of
// comparing with -1. With End 1000, now 900 gives 100 and now 1000 gives 0.
int AlbumRules::ActivityTime(const IllustratedInfo& info, int now, int playerLevel) {
    return now >= info.Start && playerLevel >= info.Level ? info.End - now : -1;
}

// Widened to 64 bits because Start minus the lead or End plus the tail could overflow an int. Both
// edges are inside the window.
bool AlbumRules::InClockWindow(const IllustratedInfo& info, int now) {
    return static_cast<int64_t>(now) >= static_cast<int64_t>(info.Start) - kClockLead &&
           static_cast<int64_t>(now) <= static_cast<int64_t>(info.End) + kClockTail;
}

// Only the running season's themes light a dot, and only while they are not claimed.
AlbumRules::Dots AlbumRules::TipDots(const IllustratedConfigs& configs, const IllustratedData& album, int seasonId,
                                     int activityTime) {
    Dots dots;
    const std::string season = std::to_string(seasonId);
    for (size_t i = 0; i < configs.List.size(); ++i) {
        const IllustratedItemConfigs& theme = configs.List[i];
        // The loop index is the claim number here, so themes must be walked in list order without
        // filtering first.
        if (IsClaimed(album, static_cast<int>(i))) continue;
        if (theme.IsSeason && (theme.Code != season || activityTime <= 0)) continue;
        // A complete theme lights the dot even with no new card, because its reward is still
        // waiting.
        if (!HasNew(theme, album) && !IsComplete(theme, album)) continue;
        (theme.IsSeason ? dots.season : dots.permanent) = true;
    }
    return dots;
}

// With an even roll this gives one star 74% of the time, two stars 25% and three stars 1%. The
// bounds belong to the lower star: 0.74 is still one star and 0.99 still two.
int AlbumRules::RollStar(float r) {
    if (r <= 0.74f) return 1;
    return r <= 0.99f ? 2 : 3;
}

// Card packs draw from permanent themes the player's level has reached; every other pack type
// draws from the given season. The pointers lead into configs.List, so they last only while that
// list is unchanged.
std::vector<const IllustratedItemConfigs*> AlbumRules::PoolThemes(const IllustratedConfigs& configs, PieceType pack,
                                                                  int playerLevel, int seasonId) {
    std::vector<const IllustratedItemConfigs*> pool;
    for (const IllustratedItemConfigs& theme : configs.List) {
        if (theme.IsReward != CardType::Normal) continue;
        const bool in = pack == PieceType::Card ? !theme.IsSeason && theme.Level <= playerLevel : OfSeason(theme, seasonId);
        if (in) pool.push_back(&theme);
    }
    return pool;
}

std::string AlbumRules::Draw(const IllustratedConfigs& configs, IllustratedData& album, PieceType pack, int playerLevel,
                             int seasonId, bool tutorial, const Chance& chance) {
    if (tutorial) {
        // One copy is erased and LotteryCount stays as it was. If that was the only copy, Record
        // will then report the card as new.
        const auto it = std::find(album.GetList.begin(), album.GetList.end(), kTutorialCard);
        if (it != album.GetList.end()) album.GetList.erase(it);
        return kTutorialCard;
    }
    // Raised before the test below, so a count of 8 becomes 9 and makes this the favoured draw. It
    // advances even when the pool turns out empty.
    ++album.LotteryCount;
    const int star = RollStar(chance.roll ? chance.roll() : 0.0f);
    const bool ninth = album.LotteryCount % 9 == 0;
    // A look-up set only for the ninth draw, the one that asks what is owned: (theme, number)
    // read from the keys once, so no key is built per card.
    std::unordered_set<int64_t> owned;
    if (ninth)
        for (const std::string& key : album.GetList) {
            int index = 0, n = 0;
            const char* end = key.data() + key.size();
            const auto [cut, ok] = std::from_chars(key.data(), end, index);
            // For "12_3" the first parse stops at the underscore with index 12, and the second
            // reads 3. Keys of another shape are skipped, and the end test must come before *cut
            // is read.
            if (ok != std::errc() || cut == end || *cut != '_') continue;
            if (std::from_chars(cut + 1, end, n).ec == std::errc()) owned.insert(CardId(index, n));
        }
    // Cards as (theme, number) until one is picked, so only the picked one's key is built.
    using Card = std::pair<const IllustratedItemConfigs*, int>;
    const std::vector<const IllustratedItemConfigs*> pool = PoolThemes(configs, pack, playerLevel, seasonId);
    size_t cards = 0;
    for (const IllustratedItemConfigs* theme : pool) cards += theme->Items.size();
    std::vector<Card> favoured;
    std::vector<Card> fallback;
    favoured.reserve(cards);
    fallback.reserve(cards);
    for (const IllustratedItemConfigs* theme : pool) {
        for (int n = 1; n <= static_cast<int>(theme->Items.size()); ++n) {
            const bool rolled = theme->Items[static_cast<size_t>(n - 1)].Star == star;
            // An ordinary draw favours cards of the rolled star and falls back to the whole pool
            // when none has it. A ninth draw also favours every card not owned. Say two stars are
            // rolled, with A one star and owned, B one star and missing, C two stars and owned: B
            // and C are favoured, A is fallback.
            if (!ninth) {
                if (rolled) favoured.emplace_back(theme, n);
                fallback.emplace_back(theme, n);
            } else if (rolled || !owned.count(CardId(theme->Index, n))) {
                favoured.emplace_back(theme, n);
            } else {
                fallback.emplace_back(theme, n);
            }
        }
    }
    const std::vector<Card>& from = favoured.empty() ? fallback : favoured;
    if (from.empty()) return {};
    const int count = static_cast<int>(from.size());
    // Without a pick function the first candidate is taken, and a pick out of range is clamped
    // rather than read past the end.
    const int picked = chance.pick ? chance.pick(count) : 0;
    const Card& card = from[static_cast<size_t>(std::clamp(picked, 0, count - 1))];
    return Key(card.first->Index, card.second);
}

bool AlbumRules::Record(IllustratedData& album, const std::string& key) {
    // Must be read before the push below, or the key would always be found and no card would ever
    // be new.
    const bool fresh = !Holds(album.GetList, key);
    album.GetList.push_back(key);
    if (fresh) album.NewList.push_back(key);
    return fresh;
}

bool AlbumRules::Look(IllustratedData& album, const std::string& key) {
    const auto it = std::find(album.NewList.begin(), album.NewList.end(), key);
    if (it == album.NewList.end()) return false;
    // Record marks a key only when no copy is owned, so one erase spends the mark.
    album.NewList.erase(it);
    return true;
}

// Clears by position for claims and by key for cards. The configs stay untouched, so the claims of
// other themes keep their positions.
void AlbumRules::ClearIllustratedData(IllustratedData& album, const IllustratedConfigs& configs, int id) {
    const std::string season = std::to_string(id);
    for (size_t i = 0; i < configs.List.size(); ++i) {
        const IllustratedItemConfigs& theme = configs.List[i];
        if (!theme.IsSeason || theme.Code != season) continue;
        for (size_t k = 1; k <= theme.Items.size(); ++k) {
            const std::string key = Key(theme.Index, static_cast<int>(k));
            Look(album, key);
            LoopClearGetList(album, key);
        }
        if (const auto claim = std::find(album.RewardList.begin(), album.RewardList.end(), static_cast<int>(i));
            claim != album.RewardList.end())
            album.RewardList.erase(claim);
    }
}

// Removes all copies, where Draw takes back just one.
void AlbumRules::LoopClearGetList(IllustratedData& album, const std::string& key) { std::erase(album.GetList, key); }

// A theme missing from the list would otherwise claim position 0, another theme's claim.
std::optional<std::vector<CommodityItem>> AlbumRules::Claim(const IllustratedConfigs& configs, IllustratedData& album,
                                                            std::optional<int> position) {
    if (!position || *position < 0 || *position >= static_cast<int>(configs.List.size())) {
        engine::Log::Error("Album: a claim names no theme of the list; nothing is paid");
        return std::nullopt;
    }
    const IllustratedItemConfigs& theme = configs.List[static_cast<size_t>(*position)];
    if (IsClaimed(album, *position) || !IsComplete(theme, album)) {
        engine::Log::Warning("Album: theme ", theme.Index, " is claimed already or not complete; nothing is paid");
        return std::nullopt;
    }
    // Recorded before the reward is handed out, so a second call for the same position returns
    // none.
    album.RewardList.push_back(*position);
    return theme.Reward;
}

// Permanent themes are listed whatever the player's level, unlike in IndexList.
std::vector<const IllustratedItemConfigs*> AlbumRules::Tab(const IllustratedConfigs& configs, bool permanent,
                                                           int seasonId) {
    std::vector<const IllustratedItemConfigs*> list;
    for (const IllustratedItemConfigs& theme : configs.List)
        if (permanent ? !theme.IsSeason : OfSeason(theme, seasonId)) list.push_back(&theme);
    return list;
}

// A permanent theme above the player's level is missing from its own list, so callers should not
// assume that its Index is found.
std::vector<int> AlbumRules::IndexList(const IllustratedConfigs& configs, const IllustratedItemConfigs& theme,
                                       int playerLevel) {
    std::vector<int> list;
    for (const IllustratedItemConfigs& other : configs.List) {
        const bool in = theme.IsSeason ? other.IsSeason && other.Code == theme.Code
                                       : !other.IsSeason && other.Level <= playerLevel;
        if (in) list.push_back(other.Index);
    }
    std::sort(list.begin(), list.end());
    return list;
}

// Three columns 230 apart, centred on x = 0, with rows 316 apart going down from 209. Card 4 is
// column 1, row 1, at (0, -107).
engine::Vec2 AlbumRules::Cell(int i) {
    return {static_cast<float>((i % 3) * 230 - 230), static_cast<float>((i / 3) * -316 + 209)};
}

// At 0 the season has ended; the store is closed then.
bool AlbumRules::StoreMark(bool owned, bool seasonTheme, int activityTime) {
    return !owned && seasonTheme && StoreButton(activityTime);
}

bool AlbumRules::StoreButton(int activityTime) { return activityTime > 0 && activityTime <= kStoreWindow; }

// Each row's Count is the cost of that row alone, not a running total. With rows 10, 20, 30 and 25
// points, the first row uses 10, leaving 15 of 20: level 2, width 187.5.
AlbumRules::PassProgress AlbumRules::Pass(const std::vector<FeierPassItemConfigs>& rows, int points) {
    PassProgress bar;
    if (rows.empty()) return bar;
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int count = rows[i].Count;
        // The count > 0 test keeps a zero row from becoming a divisor below; such a row is simply
        // passed.
        if (total + count > points && count > 0) {
            bar.value = points - total;
            bar.count = count;
            bar.level = static_cast<int>(i) + 1;
            bar.width = static_cast<float>(bar.value) / static_cast<float>(count) * kPassWidth;
            return bar;
        }
        total += count;
    }
    // Past the last row the bar stays full, however many points are left over.
    bar.value = bar.count = rows.back().Count;
    bar.level = static_cast<int>(rows.size());
    bar.width = kPassWidth;
    return bar;
}

// Get holds the free side as the row number and the VIP side as the row plus 100, so the two stay
// apart only up to 100 rows. With counts 10 and 20, New at 30, Get holding 0 and VIP on, the badge
// is 3.
int AlbumRules::PassBadge(const std::vector<FeierPassItemConfigs>& rows, const IllustratedSeasonData& season) {
    int badge = 0;
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        total += rows[i].Count;
        if (total > season.New) break;
        const int row = static_cast<int>(i);
        if (!Holds(season.Get, row)) ++badge;
        if (season.IsVip && !Holds(season.Get, row + 100)) ++badge;
    }
    return badge;
}

// Season 4 has three past seasons and gives {1, 2} and {3, 0}. Season 1 or lower gives no rows.
std::vector<std::array<int, 2>> AlbumRules::PastSeasons(int seasonId) {
    const int past = std::max(0, seasonId - 1);
    std::vector<std::array<int, 2>> rows;
    for (int k = 0; 2 * k < past; ++k) rows.push_back({2 * k + 1, 2 * k + 2 <= past ? 2 * k + 2 : 0});
    return rows;
}

std::array<int, 2> AlbumRules::SeasonCounts(const IllustratedConfigs& configs, const IllustratedData& album, int season) {
    std::array<int, 2> counts{0, 0};
    for (const IllustratedItemConfigs& theme : configs.List) {
        if (!OfSeason(theme, season)) continue;
        counts[0] += OwnedCount(theme, album);
        counts[1] += static_cast<int>(theme.Items.size());
    }
    return counts;
}

}  // namespace game
