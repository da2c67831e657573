#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"
#include "events/album/IllustratedConfigs.h"

namespace game {

struct IllustratedData;
struct IllustratedInfo;
struct IllustratedSeasonData;

// The season's own rules over the album's records: the wish and its seek lists, the card store,
// the pass track and the season's end. Pure, given the records and the tables.
class AlbumSeasonRules {
public:
    static constexpr int kWishCost = 3;       // spare copies a wish spends
    static constexpr int kWishStep = 4;       // the meter's rise per wish
    static constexpr int kWishFull = 100;     // at the full meter the wish is certain
    static constexpr int kWishChance = 1;     // below it, a roll of 0..99 up to this comes true
    static constexpr int kVipKey = 100;       // row i's VIP claim is recorded as i + 100
    static constexpr int kStoreChoices = 3;
    static constexpr int kSurpriseEnergy = 388;
    static constexpr int kDiamondOffer = 120;
    static constexpr int kMoreTimeDiamonds = 11;
    static constexpr int kMoreTimeSeconds = 600;

    // The theme a card key names (its Index before "_"), and the card's number; null / 0 when
    // the key does not read.
    static const IllustratedItemConfigs* ThemeOf(const IllustratedConfigs& configs, const std::string& key);
    static int CardNumber(const std::string& key);
    static const IllustratedItemChildConfigs* Card(const IllustratedConfigs& configs, const std::string& key);
    // The number a player reads for a card key ("11_2" reads "11-2"); the key itself when it
    // names no theme.
    static std::string CodeOf(const IllustratedConfigs& configs, const std::string& key);

    // --- wish
    // Every copy but the first of each card of the normal themes the player may see, one entry
    // per spare copy, in list order.
    static std::vector<std::string> Spares(const IllustratedConfigs& configs, const IllustratedData& album,
                                           int playerLevel, int seasonId);
    // The roll: `pick(n)` is a whole number in [0, n). Certain at a full meter, else a roll of
    // 0..99 up to 1 comes true; otherwise any card of the wished card's album.
    static std::string WishRoll(const IllustratedConfigs& configs, const std::string& wished, int wishCount, int seasonId,
                                const std::function<int(int)>& pick);
    // The wish's bookkeeping: three copies spent, the card won, the pass point in a season, the
    // meter. Nothing changes (false, logged) unless the three are spare copies the player holds.
    static bool Wish(IllustratedData& album, IllustratedSeasonData& season, const std::array<std::string, 3>& spent,
                     const std::string& won);

    // --- seek
    // The unowned cards of a tab: permanent (normal themes up to the player's level) or the
    // running season's normal themes (none outside a season).
    static std::vector<std::string> SeekList(const IllustratedConfigs& configs, const IllustratedData& album,
                                             bool permanent, int playerLevel, int seasonId, int activityTime);

    // --- card store
    // The running season's missing cards of its unlocked themes.
    static std::vector<std::string> StoreOffer(const IllustratedConfigs& configs, const IllustratedData& album,
                                               int playerLevel, int seasonId);
    // The store's choice: cards as offer positions in the order chosen, and the mark slot each holds.
    struct StoreChoice {
        std::vector<int> ChooseList;
        std::vector<int> List;
        // Chooses or unchooses; a fourth choice drops the oldest, whose mark moves to the new
        // card. Gives the slot now marking `index`, or -1 when it was unchosen.
        int Tap(int index);
    };
    static int StorePrice(const IllustratedInfo& info, int chosen);
    // Adds the chosen cards (each once) and gives their keys in the order chosen.
    static std::vector<std::string> StoreBuy(IllustratedData& album, const std::vector<std::string>& items,
                                             const std::vector<int>& chooseList);

    // --- pass
    struct PassView {
        int Level = -1;               // last row reached by the points
        std::vector<float> Distance;  // the bar's stops: each reached row, then the partial progress
        int done = 0;                 // progress towards the next row
        int need = 0;
        int levelText = 0;            // the row being worked on, from 1
        float top = 0;                // the short bar's width
    };
    static PassView Pass(const std::vector<FeierPassItemConfigs>& rows, int points);
    // The filled track's resting length for the points the player last saw.
    static float OldLength(const std::vector<FeierPassItemConfigs>& rows, int old, float bottom);

    // --- season end
    struct SeasonEnd {
        std::vector<CommodityItem> List;  // merged by kind and item
        std::vector<int> themes;          // positions of the themes it pays, for RewardList
        std::vector<int> claims;          // pass rows it pays (i, VIP i + 100), for Get
        int owned = 0;
        int completed = 0;
        int copies() const { return 3 * (owned - completed); }
    };
    static SeasonEnd End(const IllustratedConfigs& configs, const IllustratedData& album,
                         const IllustratedSeasonData& season, const std::vector<FeierPassItemConfigs>& rows, int seasonId);
    // Records every claim that `end` pays, so neither the album nor the pass offers it again.
    static void Settle(IllustratedData& album, IllustratedSeasonData& season, const SeasonEnd& end);
};

}  // namespace game
