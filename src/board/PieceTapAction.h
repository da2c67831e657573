#pragma once

#include <functional>

#include "engine/Math.h"

namespace game {

class CheckerboardPanel;
class Piece;
struct MergeItemInfoExcelItem;

// Where a tap reaches the floors above the board: the events fed by a producer tap or by
// collected coins, the season-pass and Christmas-tree cards and the card draw. The composition
// floor fills them; each may stay empty, and the tap then goes on.
struct PieceTapHooks {
    std::function<void(int cost, engine::Vec3 position)> toolTapEvents;
    std::function<bool()> activityEnergyIng;
    std::function<void(engine::Vec3 position, int count)> coinEvents;
    // The pass points count at the tap, with the item's removal; their landing only shows them.
    std::function<void(int count)> feierPassPoints;
    std::function<void()> feierPassLanded;
    std::function<void(int count)> christmasTreePoints;
    std::function<bool()> albumRunning;
    std::function<bool()> seasonAlbumRunning;
    std::function<void(int mergeType)> illustratedLottery;
};

// What a tap on a selected piece does, by state and category: produce, collect, open a chest,
// use a prop, open a pick box or a card pack.
class PieceTapAction {
public:
    explicit PieceTapAction(CheckerboardPanel& board) : board_(board) {}

    // What every new board's taps start with; the composition floor fills it.
    static PieceTapHooks& InstalledHooks();
    PieceTapHooks hooks = InstalledHooks();

    void Tap(Piece& piece);
    void ToolOutput(Piece& piece);
    static int ReduceEnergy(const Piece& piece);
    void CollectCoin(Piece& piece);
    void PropClick(Piece& piece);
    void CardClick(Piece& piece);
    void PickBoxChangeOtherPiece(Piece& piece, int itemId);
    // The end of every action that uses up the tapped piece.
    void RemovePiece(Piece& piece);

private:
    void OutputArticle(Piece& piece);
    const MergeItemInfoExcelItem* EventOutputItems(const Piece& piece, int id) const;
    void PieceAccelerate(Piece& piece);
    void UnlimitedStart();
    void BurialTap(Piece& piece) const;

    CheckerboardPanel& board_;
};

}  // namespace game
