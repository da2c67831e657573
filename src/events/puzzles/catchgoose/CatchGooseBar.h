#pragma once

#include <vector>

namespace game {

// One entry of the CatchGoose choose bar: the code of the choose item showing it and the type.
struct CatchGooseEntry {
    int code = 0;
    int type = 0;
};

// The CatchGoose choose bar's entries in slot order. Entries of one type stand side by side,
// since a new one joins the right end of its type.
class CatchGooseBar {
public:
    static constexpr int kSlots = 7;

    std::vector<CatchGooseEntry> Operate;

    void Clear() { Operate.clear(); }
    bool Empty() const { return Operate.empty(); }
    int size() const { return static_cast<int>(Operate.size()); }
    // A tap on the pile is refused once seven entries stand or more than six items show.
    bool IsFull(int shownItems) const;
    // The right end of the type's group, or the right end of the bar for a new type.
    int BackIndex(int type) const;
    void Insert(int code, int type, int slot);
    // The slot of the entry shown by `code`; -1 when none.
    int GetWaitItemIndex(int code) const;
    // Types standing three times among the landed slots, in the order first met.
    std::vector<int> LandedTriples(const std::vector<bool>& landedSlots) const;
    // Takes out three entries of `type` from its first slot and returns their codes (empty when
    // the type is absent); `first` gets that slot.
    std::vector<int> RemoveOperate(int type, int& first);
    // Seven or more entries with no type three times: the round is lost.
    bool ShouldFinish() const;
    // What the Tips prop brings: the third of a pair, else two for a single; empty otherwise.
    std::vector<int> TipList() const;
};

}  // namespace game
