/*
 * Prints a board as text, one line per row and one padded column per cell. The PieceMap form wraps
 * its lookup in a function and passes it to the general form, so both give the same layout.
 */
#include "board/BoardRunnerView.h"

#include <sstream>

#include "board/BoardCells.h"
#include "board/Piece.h"
#include "board/PieceMap.h"

namespace game {
namespace {

char StateLetter(PieceState state) {
    switch (state) {
        case PieceState::Normal: return 'N';
        case PieceState::Bubble: return 'B';
        case PieceState::Disable: return 'D';
        case PieceState::Boxed: return 'X';
        case PieceState::Unlock: return 'U';
        case PieceState::Burial: return 'T';
    }
    // Reached for a status value outside the listed ones.
    return '?';
}

}  // namespace

std::string BoardRunnerView::Describe(const PieceMap& pieces) {
    return Describe([&pieces](int cell) -> const PieceData* {
        const Piece* piece = pieces.Find(cell);
        return piece ? &piece->Data : nullptr;
    });
}

std::string BoardRunnerView::Describe(const std::function<const PieceData*(int cell)>& at) {
    std::ostringstream out;
    for (int r = 0; r < BoardCells::kRows; ++r) {
        for (int c = 0; c < BoardCells::kColumns; ++c) {
            const PieceData* piece = at(c + BoardCells::kColumns * r);
            std::string cellText = piece ? std::to_string(piece->ItemId) + StateLetter(piece->Status) : ".";
            // Texts are padded on the left to six characters: item 154 in the Normal state gives
            // "154N" after two spaces. Longer texts are not cut, and the size test keeps the
            // unsigned subtraction from wrapping.
            out << (c ? " " : "") << std::string(cellText.size() < 6 ? 6 - cellText.size() : 0, ' ') << cellText;
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace game
