#pragma once

#include <string>
#include <vector>

#include "board/PieceExchangeData.h"
#include "core/data/PieceData.h"
#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardGrid.h"
#include "events/pass_boards/engine/PassBoardMap.h"

namespace game {

class PassBoardPanel;
class PassPiece;

// The board half of a pass event panel: the cell -> piece map, placing and removing pieces,
// the drops (merge, feed, exchange, move, return), the selection frame and writing the board
// back into the event's record after every change.
class PassBoard {
public:
    explicit PassBoard(PassBoardPanel& panel);

    const PassBoardGrid& Grid() const { return grid_; }
    const PassBoardMap& Pieces() const { return pieces_; }
    int ChooseIndex = -1;

    engine::Vec3 IndexChangePosition(int index) const { return grid_.IndexChangePosition(index); }
    engine::Vec3 BackPiecePosition(engine::Vec2 screen) const;
    bool IsCreatePiece() const;

    // Building and placing.
    void CreateAllPiece();
    // With `fixedArrival` the flight takes 0.4 s and its settle 0.6 s, whatever the distance.
    PassPiece* CreatePiece(PieceData info, int index, bool isOut, engine::Vec3 position, bool isChest,
                           bool fixedArrival = false);
    void DeleteIndex(int index);
    void ApplicationPause();
    // Empties the map and sizes it for the settings' grid; the pieces are the caller's.
    void Resize();

    // Drops: the merge target's cell when probing (isDrag), else -1.
    int PositionCheckPiece(PassPiece& piece, engine::Vec3 p, bool isDrag);
    void PieceMerge(PassPiece& piece1, PassPiece& piece2);
    void InputPiece(PassPiece& piece1, PassPiece& piece2);
    void ExchangePiece(PassPiece& piece1, const PieceExchangeData& candidate);
    void ChangePieceIndex(PassPiece& piece, int index);
    int BackClosestIndex(int ix, int iy, int index, bool isContain) const;
    void PieceBoxInit(int index);
    void CheckPieceDTool();
    void PlayReduceEffect(int index) const;
    void RemoveReduceEffect(int index) const;

    // Selection frame.
    void SetChooseIndex(int value);
    void SetChooseStatus(bool value);
    void ChoooseAnimation(int index);
    bool SetClick(int index) const { return index == ChooseIndex; }

    // The runner's view of the board: one line per row.
    std::string Describe() const;

private:
    bool Busy(const PassPiece& piece) const;
    bool Taken(int cell) const { return pieces_.Contains(cell); }
    void Resolve(PassPiece& piece, const std::vector<PieceExchangeData>& list);
    // Why a saved record cannot stand on the board, or empty when it can.
    std::string Rejects(const PieceData& record) const;
    engine::Vec3 FrameCentre(int cell) const;

    PassBoardPanel& panel_;
    PassBoardGrid grid_;
    PassBoardMap pieces_;
};

}  // namespace game
