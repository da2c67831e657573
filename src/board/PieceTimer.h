#pragma once

namespace game {

class CheckerboardPanel;
class Piece;

// The timers that act on one piece: cool-downs and warm-ups (`Burial`), bubbles, locked
// chests, and the ways to shorten, skip or buy them. Every time is a game-clock second.
class PieceTimer {
public:
    // The per-frame check: ends a timer whose end second has passed, else fills the ring.
    static void UpdateStatus(Piece& piece, int time);
    static void BurialFinish(Piece& piece, int time);
    static void BurialReduceTime(Piece& piece, int seconds);
    // The unlimited mode starts: every running cool-down ends at once.
    static void UnlimitedInit(Piece& piece);
    static void BuyBubble(Piece& piece);
    // The diamond price of the speed button: a bubble's `ShopGems`, else `CDGems[0]` (or 0).
    static int SpendDiamond(const Piece& piece);
    static int SellGold(const Piece& piece);
    // A tap on a selected locked chest: two taps within one clock second open it.
    static void UnlockClick(Piece& piece);
    static void UnlockChangeBurial(Piece& piece);
    // True while some chest on the board is opening.
    static bool IsPieceUnlockStatus(const CheckerboardPanel& board);
};

}  // namespace game
