#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "events/common/MilestoneClaim.h"

namespace game {

class Piece;
struct AnnaData;

// The Anna ladder's ties to the running game: its record, its rows, the schedule's own reward,
// the bat marks on merged pieces, the points of merges of marked pieces, and the claims.
class AnnaEvent {
public:
    static constexpr const char* kPanel = "AnnaPanel";
    static constexpr const char* kCard = "AnnaTaskItem";
    static constexpr const char* kBatSprite = "icon/piece_bat";
    static constexpr int kFirstBatGuide = 54;
    static constexpr float kTextAbove = 100;  // the points' text over the merged piece
    static constexpr float kTalkBelow = 200;  // the first bat's tutorial line under its piece

    static AnnaData& Data();
    static const MilestoneClaim::Rows& Rows();
    static CommodityItem Network();
    // While the top bar's Anna button shows.
    static bool Running();
    static bool After();  // the game clock is at or past the schedule's end
    static int Reached();

    // A merge of the two pieces, before it happens: their marks' points, with the bats flying
    // to the card.
    static void OnMerge(Piece& dragged, Piece& target);
    // The merged piece: marked by its item's chance while the event runs.
    static void Mark(Piece& piece);

    // The next reached row claimed, paid and saved in one step; none when nothing is owed.
    static std::optional<MilestoneClaim::Claimed> ClaimNext();
    // After the end: every reached row not yet claimed joins GetList and is paid, and IsEnd is
    // cleared, in one save. Returns what was paid, for the flights.
    static std::vector<MilestoneClaim::Claimed> PayEnd();
    static void RefreshCard();

private:
    static void FirstBatGuide(const Piece& piece);
};

}  // namespace game
