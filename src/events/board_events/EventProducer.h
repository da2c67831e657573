#pragma once

namespace game {

class EventPiece;
struct MergeItemInfoExcelItem;

// The production rules of event pieces: taps that spend event energy, running out and cooling
// down, the slow refill, automatic producers, demand producers and the period item 100064.
class EventProducer {
public:
    static constexpr int kPeriodItem = 100064;
    static constexpr int kMaxWaiting = 8;
    static constexpr int kRefillSeconds = 120;

    static void ToolOutput(EventPiece& piece);
    static void OutputArticle(EventPiece& piece);
    static void UpdateOutputCount(EventPiece& piece, int time);
    static void CheckAutoOutput(EventPiece& piece);
    static void AutoOutputArticle(EventPiece& piece);
    // The first free neighbour in the fixed order, or -1.
    static int BackAutoOutputIndex(const EventPiece& piece);
    static bool IsInput(const EventPiece& piece, int itemId);
    static void InputBegin(EventPiece& piece, int itemId);
    static void Check100064(EventPiece& piece, int time);
    static void Buy100064(EventPiece& piece);

private:
    static bool Removed(const EventPiece& piece);
    static void Leave(EventPiece& piece);
    static void ChangeItem(EventPiece& piece);
    static void CoolDown(EventPiece& piece, bool always);
    static bool PutOne(EventPiece& piece);
    static int DrawId(const MergeItemInfoExcelItem& row, int outputIndex, bool byWeight);
    static void WaitPeriod(EventPiece& piece, int period);
};

}  // namespace game
