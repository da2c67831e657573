#pragma once

#include <vector>

namespace game {

struct PieceTypeConfigs;

// The atlas's red dots: the groups with a discovered level whose reward is still unclaimed.
class AtlasTips {
public:
    // Indices of those groups in the atlas configuration, in order.
    static std::vector<int> Groups(const PieceTypeConfigs& data);
    // Recomputes the list from the shipped atlas and lights the top bar's atlas dot.
    static void Refresh();
};

}  // namespace game
