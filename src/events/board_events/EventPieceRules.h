#pragma once

#include "core/data/PieceData.h"

namespace game {

class EventPiece;

// What an event piece does: the merge rule and its result, the rolls after a merge, box and
// chest opening, taps by state and kind, collecting, card packs, timers and their purchases.
class EventPieceRules {
public:
    static constexpr int kBubbleItem = 100;
    static constexpr int kAcceleratorItem = 153;
    static constexpr int kAccelerateSeconds = 3600;

    static bool IsMerge(const EventPiece& piece, int itemId);
    static void MergeBegin(EventPiece& piece);
    static void BoxUnlock(EventPiece& piece);
    static void CompleteLock(EventPiece& piece);
    static void Tap(EventPiece& piece);
    static void UnlockChangeBurial(EventPiece& piece);
    static void BurialFinish(EventPiece& piece, int now);
    static void BubbleBreak(EventPiece& piece);
    static void BuyBubble(EventPiece& piece);
    static void BurialReduceTime(EventPiece& piece, int seconds);
    static int SpendDiamond(const EventPiece& piece);

private:
    static void MergeExtras(EventPiece& piece);
    static void Roll(EventPiece& piece, float chance, const PieceData& record, const char* sound);
    static void TapNormal(EventPiece& piece);
    static void ChestTap(EventPiece& piece, int now);
    static void Collect(EventPiece& piece);
    static void CardPack(EventPiece& piece);
    static void Remove(EventPiece& piece);
};

}  // namespace game
