#pragma once

namespace game {

class CheckerboardPanel;
class Piece;

// The split tool (154) and the upgrade tool (152) dropped on a piece: the confirm panel,
// then the split into two of the level below or a full merge step up.
class BoardToolDrop {
public:
    static constexpr int kUpgradeTool = 152;
    static constexpr int kSplitTool = 154;

    // True when the tool takes the drop (the confirm panel opens); false for an ordinary exchange.
    static bool Drop(CheckerboardPanel& board, Piece& tool, Piece& target);
    static bool GetDecomposeStatus(const Piece& piece);
    static bool GetUpgradationStatus(const Piece& piece);
    static void PieceDecompose(CheckerboardPanel& board, Piece& tool, Piece& target);
    static void PieceUpgradation(CheckerboardPanel& board, Piece& tool, Piece& target);
};

}  // namespace game
