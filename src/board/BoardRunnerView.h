#pragma once

#include <string>

namespace game {

class PieceMap;

// The board as the headless runner prints it: 7 x 9 cells of item id and state letter.
class BoardRunnerView {
public:
    static std::string Describe(const PieceMap& pieces);
};

}  // namespace game
