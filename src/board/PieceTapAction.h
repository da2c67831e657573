#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace game {

class CanvasMgr;
class CheckerboardPanel;
class Piece;
struct MergeItemInfoExcelItem;

// Where a tap reaches the events above the board. Each event's module fills the handlers of its
// own activity, so an event adds no member here; any may stay empty, and the tap then goes on.
class PieceTapHooks {
public:
    // One event's part in a tap.
    struct Handlers {
        std::function<void(int cost, engine::Vec3 position)> toolTap;  // a producer tap spent energy
        std::function<void(engine::Vec3 position, int count)> coins;   // coins were collected
        // Its own collectable (the season pass's watering can, the Christmas tree): counted at the
        // tap, with the item's removal, and when the item's flight lands.
        std::function<void(int count)> collected;
        std::function<void(int count)> landed;
        int ownPiece = 0;  // that collectable's piece type; 0: none
        // The album's card packs: the player level they open at (0: this event has none), whether
        // the album runs, whether its season does, and the draw.
        int packLevel = 0;
        std::function<bool()> running;
        std::function<bool()> seasonRunning;
        std::function<void(int mergeType)> draw;
    };

    // The handlers of `activity`, for its module to fill.
    Handlers& For(int activity);
    // The handlers of `activity`; all empty when no module filled them.
    const Handlers& Of(int activity) const;
    // Every filled handler, in the order the modules installed them.
    const std::vector<std::pair<int, Handlers>>& All() const { return handlers_; }
    // The handlers of the event whose own collectable is `pieceType`; null for none.
    const Handlers* OwnerOf(int pieceType) const;
    // The handlers of the event whose card packs the taps open; null for none.
    const Handlers* PackOwner() const;

    // Whether an event board's energy runs, so producers may put out its energy.
    std::function<bool()> activityEnergyIng;

private:
    std::vector<std::pair<int, Handlers>> handlers_;
};

// What a tap on a card pack comes to, on every board: below the album's level a toast, a pack
// below its chain's top or an album not yet there nothing, a season pack off-season a toast.
enum class CardPackGate { Locked, Nothing, NoSeason, Draw };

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
    static CardPackGate CardGate(const MergeItemInfoExcelItem& row, const PieceTapHooks& hooks);
    // A tapped pack on any board: the gate's toast, or `usePack` (the board takes the pack off
    // its record) and then the draw, whose save holds both, so a kill at any moment of the
    // reveal finds the card and no pack, or the pack and no card.
    static void OpenCardPack(const MergeItemInfoExcelItem& row, const PieceTapHooks& hooks, CanvasMgr* mgr,
                             const std::function<void(int)>& toast, const std::function<void()>& usePack);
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
