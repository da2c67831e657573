#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"
#include "events/album/IllustratedConfigs.h"
#include "core/data/PieceType.h"
#include "engine/Math.h"

namespace game {

struct IllustratedData;
struct IllustratedInfo;
struct IllustratedSeasonData;

// The album's rules over its records and themes: pure, given the records and the tables, so the
// draw, the claims and the dots are tested without a game running.
class AlbumRules {
public:
    static constexpr int kActivity = Id(Activity::Illustrated);
    // The clock runs from three days before a season to 36 hours after it.
    static constexpr int kClockLead = 259200;
    static constexpr int kClockTail = 129600;
    // The card store opens for the season's last two days.
    static constexpr int kStoreWindow = 172800;
    static constexpr int kNewCardEnergy = 5;  // energy per star on a new card's first look
    static constexpr const char* kTutorialCard = "1_1";

    // "<Index>_<n>", n from 1.
    static std::string Key(int index, int n);
    // The player's text of a key: "12-3".
    static std::string Code(int index, int n);

    static int OwnedCount(const IllustratedItemConfigs& theme, const IllustratedData& album);
    static int Copies(const IllustratedData& album, const std::string& key);
    static bool IsComplete(const IllustratedItemConfigs& theme, const IllustratedData& album);
    static bool HasNew(const IllustratedItemConfigs& theme, const IllustratedData& album);
    // The theme's claim number: its position in the list, none when it is not there.
    static std::optional<int> Position(const IllustratedConfigs& configs, const IllustratedItemConfigs& theme);
    static bool IsClaimed(const IllustratedData& album, int position);
    // Whether a season theme belongs to season `id` (its code, read as a number).
    static bool OfSeason(const IllustratedItemConfigs& theme, int id);

    // Seconds left in the season for the player: End - now once started and at its level, else -1.
    static int ActivityTime(const IllustratedInfo& info, int now, int playerLevel);
    static bool InClockWindow(const IllustratedInfo& info, int now);

    // The dots: the button's, and the two tabs' of the album screen.
    struct Dots {
        bool season = false;
        bool permanent = false;
        bool any() const { return season || permanent; }
    };
    static Dots TipDots(const IllustratedConfigs& configs, const IllustratedData& album, int seasonId, int activityTime);

    // --- the draw
    static int RollStar(float r);
    // The themes a pack draws from, in list order.
    static std::vector<const IllustratedItemConfigs*> PoolThemes(const IllustratedConfigs& configs, PieceType pack,
                                                                 int playerLevel, int seasonId);
    // What a draw needs of the world: the rarity roll in [0, 1] and a pick in [0, count).
    struct Chance {
        std::function<float()> roll;
        std::function<int(int count)> pick;
    };
    // One draw: the tutorial card while `tutorial` holds (its first copy taken back so it arrives
    // anew), else a counted draw; empty when the pool has no card.
    static std::string Draw(const IllustratedConfigs& configs, IllustratedData& album, PieceType pack, int playerLevel,
                            int seasonId, bool tutorial, const Chance& chance);
    // Adds one copy; true when the card is new (also marked new).
    static bool Record(IllustratedData& album, const std::string& key);
    // Spends a card's new mark; true when it had one.
    static bool Look(IllustratedData& album, const std::string& key);
    // Removes every card of the season's themes, their unseen marks and their claims.
    static void ClearIllustratedData(IllustratedData& album, const IllustratedConfigs& configs, int id);
    static void LoopClearGetList(IllustratedData& album, const std::string& key);

    // The claim of the theme at `position`: records it and gives the reward to pay; none (and
    // nothing recorded) when the position names no complete, unclaimed theme.
    static std::optional<std::vector<CommodityItem>> Claim(const IllustratedConfigs& configs, IllustratedData& album,
                                                           std::optional<int> position);

    // --- the views
    // The screen's themes of a tab, in list order.
    static std::vector<const IllustratedItemConfigs*> Tab(const IllustratedConfigs& configs, bool permanent, int seasonId);
    // The themes the theme page's arrows browse: their Index values, ascending.
    static std::vector<int> IndexList(const IllustratedConfigs& configs, const IllustratedItemConfigs& theme,
                                      int playerLevel);
    // A theme page card's place in the grid, by its 0-based number.
    static engine::Vec2 Cell(int i);
    static bool StoreMark(bool owned, bool seasonTheme, int activityTime);
    static bool StoreButton(int activityTime);

    // The pass bar of the screen.
    struct PassProgress {
        int value = 0;
        int count = 0;
        int level = 0;
        float width = 0;
    };
    static PassProgress Pass(const std::vector<FeierPassItemConfigs>& rows, int points);
    // Rows reached and not claimed, each side counted.
    static int PassBadge(const std::vector<FeierPassItemConfigs>& rows, const IllustratedSeasonData& season);
    // The collection's rows of past seasons: two a row, 0 for an empty slot.
    static std::vector<std::array<int, 2>> PastSeasons(int seasonId);
    // Owned and total cards over a season's themes.
    static std::array<int, 2> SeasonCounts(const IllustratedConfigs& configs, const IllustratedData& album, int season);
};

}  // namespace game
