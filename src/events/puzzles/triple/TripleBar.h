#pragma once

#include <optional>
#include <vector>

#include "events/puzzles/triple/TriplePieceData.h"

namespace game {

// The seven-slot choose bar's lists: the entries in slot order and the kinds in tap order.
// Entries of one kind always stand side by side, since a tile joins the right end of its kind.
class TripleBar {
public:
    static constexpr int kSlots = 7;

    std::vector<TriplePieceData> Operate;
    std::vector<int> OperateType;

    void Clear();
    bool Empty() const { return Operate.empty(); }
    // A player's tap is refused once seven entries stand or more than six items show.
    bool IsFull(int shownItems) const;
    // The right end of the tile's kind, or the right end of the bar for a new kind.
    int BackIndex(const TriplePieceData& info) const;
    void Enter(const TriplePieceData& info, int slot);
    // The slot of the entry on the tile's cell; -1 when it is not in the bar.
    int GetWaitItemIndex(const TriplePieceData& info) const;
    // The kinds standing three times among the landed slots, in the order first met.
    std::vector<int> LandedTriples(const std::vector<bool>& landedSlots) const;
    // Takes out three entries of `kind` from its first slot; that slot, or -1 when absent.
    int RemoveOperate(int kind);
    void RemoveOperateType(int count, int kind, bool isBack);
    // The kind the Back prop takes: the latest tap whose kind stands at most twice.
    std::optional<int> BackOperateIndex() const;
    int LastSlotOf(int kind) const;
    // Seven or more entries with no kind three times: the level is lost.
    bool ShouldFinish() const;
    // What the Tip prop brings: the third of a pair, else two for a single; empty otherwise.
    std::vector<int> GetTipType() const;

private:
    int Count(int kind) const;
};

}  // namespace game
