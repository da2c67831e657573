#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/HalloweenConfigs.h"
#include "core/data/HalloweenData.h"

namespace game {

// The collection events' arithmetic, apart from their panels: the event day and the day plan of
// the limited and double windows, the currency, the level rewards, the end payout and the
// extension. Halloween and ThanksGiving share it.
class HalloweenRules {
public:
    static constexpr int kDaySeconds = 86400;
    static constexpr int kWindowSeconds = 7200;
    static constexpr int kExtendSeconds = 172800;
    static constexpr int kExtendCount = 200;
    static constexpr int kCoinDiv = 10;
    static constexpr int kFirstPiece = 146;   // after more than kFirstPieceAt decorations
    static constexpr int kSecondPiece = 147;  // after more than kSecondPieceAt
    static constexpr int kFirstPieceAt = 2;
    static constexpr int kSecondPieceAt = 6;

    // The event day from 0, the division done in single precision as the game always did.
    static int Day(int time, int start);

    // The limited-order window: opens on days 0, 4, 8, 12 and 16 for 7200 s, once a day.
    static void CheckLimited(HalloweenData& data, int time, int day);
    // The double window: opens on days 1, 5, 9 and 13 for 7200 s, once a day.
    enum class Window { Same, Opened, Closed };
    static Window CheckDouble(HalloweenData& data, int time, int day);

    // Currency in: `Count`, and the ranking points while a ranking is open.
    static void AddCount(HalloweenData& data, int count);

    // The end panel's shown coins and paid coins (at least 1 for any currency left).
    static int ShownCoins(int count);
    static int EndCoins(int count);
    // The milestone pieces not yet paid for the decorations bought.
    static std::vector<CommodityItem> EndPieces(const HalloweenData& data);
    // What the end owes, recorded: pieces into `Reward`, `IsEnd` cleared. The coins are
    // returned with the pieces; the caller credits both and saves once.
    struct Payout {
        std::vector<CommodityItem> pieces;
        int coins = 0;
    };
    static Payout TakeEnd(HalloweenData& data);

    // The bought extension: 172800 s from `now` on top of the server's end, and 200 currency.
    // Returns the seconds the end moves by.
    static int Extend(HalloweenData& data, int now, int end);
    // The offer's day count: 2 while a whole day of it is left, else 1.
    static int OfferDays(int end, int now);

    // Pays the current level when all its decorations are bought: `Level` up and the level in
    // `GetReward`. Null when nothing is due.
    static const std::vector<CommodityItem>* TakeLevel(const HalloweenConfigs& track, HalloweenData& data);

    // How a decoration cell shows.
    struct Cell {
        bool bought = false;
        bool affordable = false;
        bool locked = false;
        // The buyable background and the green price.
        bool Buyable() const { return !bought && affordable && !locked; }
    };
    static Cell CellOf(const HalloweenData& data, const HalloweenItemDataConfigs& item, int level);
    // The strip card's red dot: a decoration of the current level the player can buy.
    static bool Tip(const HalloweenConfigs& track, const HalloweenData& data);
    // The main panel's scroll to the current level.
    static float ContentY(float contentHeight, int level);
};

}  // namespace game
