#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pass_boards/engine/PassRecord.h"

namespace game {

class BasePanel;
class GameDataMgr;
struct EventSchedules;
struct PlayerData;

// The price ids an event's schedule record hands its panels; 0 where the event has none.
struct PassPrices {
    int Vip = 0;
    int Super = 0;
    std::array<int, 4> Packs{};    // packs 1 to 3 and the fourth that buys all three
    std::array<int, 2> Welfare{};  // the welfare offer's two paid steps
};

// The goods an event keeps for its own board: pieces of its chains, or any good of one item.
struct PassOwnKind {
    CommodityType Type = CommodityType::Piece;
    std::vector<int> Chains;  // of a Piece good's merge row
    int ItemId = 0;           // when set, any good of this item, whatever its type
};

// One pass event, as every pass panel reads it. The events differ only here.
struct PassEvent {
    int Activity = 0;
    std::string Name;  // its panels are named Name + "Panel", Name + "PassPanel", ...
    std::function<PassRecord(PlayerData&)> Record;
    std::function<const std::vector<TreasuremapItemConfigs>&()> PassRows;
    // Null where the event has no such rows (its packs are fixed or are store rows).
    std::function<const std::vector<BaileyActivityItemConfigs>*()> Pick;
    std::function<const std::vector<BaileyActivityItemConfigs>*()> Welfare;
    std::function<PassPrices(const EventSchedules&)> Prices;
    int SuperOffset = 1000;  // claim code of row i's super reward: i + this
    PassOwnKind Own;
    // The board's own flight of `count` copies of `picture` from `start` (a point of the
    // flying layer) to its chest or counter; it adds nothing.
    std::function<void(BasePanel& board, engine::Vec3 start, int count, const std::string& picture)> Flight;

    std::string BoardName() const { return Name + "Panel"; }
    static int FreeCode(int row) { return row; }
    static int VipCode(int row) { return row + 100; }
    int SuperCode(int row) const { return row + SuperOffset; }
};

// The pass events and the rules their panels share.
class PassEvents {
public:

    // The events whose modules added them (PassFamily), in the order they installed.
    static const std::deque<PassEvent>& All();
    // Null, with a line, for an activity or name that is not a pass event.
    static const PassEvent* Find(int activity);
    static const PassEvent* Named(std::string_view name);

    // Row i is reached when Count[0..i] summed is not above the points; the last reached row,
    // or -1 when none is.
    static int ReachedRow(const std::vector<TreasuremapItemConfigs>& rows, int points);

    // The event's record in the player's save, and its price ids in the director's schedule
    // (the schedule's defaults while there is no director).
    static PassRecord RecordOf(const PassEvent& event);
    static PassPrices PricesOf(const PassEvent& event);

    // A good of the event's own kind; a Piece without a merge row is not.
    static bool IsOwnKind(const PassEvent& event, const CommodityItem& good, const GameDataMgr* tables);
    // Keeps an own-kind good: its item Count times in the event's chest (the Farm: Count more
    // scythes). Nothing for a Count below 1.
    static void Keep(const PassEvent& event, PassRecord& record, const CommodityItem& good);
    // The board panel when the panel manager has it cached, else null.
    static BasePanel* CachedBoard(const PassEvent& event);
    // The board's flight, when its board is cached; false when nothing flies.
    static bool FlyToBoard(const PassEvent& event, engine::Vec3 start, int count, const std::string& picture);
    // What the HUD's timer of the event shows now; empty without a top bar.
    static std::string HudTimerText(const PassEvent& event);
};

}  // namespace game
