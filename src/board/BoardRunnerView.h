#pragma once

#include <functional>
#include <string>

namespace game {

class PieceMap;
struct PieceData;

// The board as the headless runner prints it: 7 x 9 cells of item id and state letter.
class BoardRunnerView {
public:
    static std::string Describe(const PieceMap& pieces);
    // Any board: the record standing on a cell, or null.
    static std::string Describe(const std::function<const PieceData*(int cell)>& at);
};

}  // namespace game
