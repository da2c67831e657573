#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// How the six pick shops differ, beyond the event's own row in PassEvents.
struct PickPanelRow {
    int Activity = 0;
    int TitleRow = 0;
    std::string TagPrefix;  // a purchase's tag: this + the price id
    bool Analytics = true;
    std::array<std::string, 2> DescTexts;    // the two descriptions' nodes under "bg"
    std::array<std::string, 4> PriceTexts;   // packs 1 to 4's price texts under "bg"
    // Goods fixed in the shop (else the event's pick rows) and how many each of packs 1 to 3 holds.
    std::vector<CommodityItem> Fixed;
    std::vector<int> FixedPacks;
    bool ScytheScale = false;      // scythe icons stand at 0.8, the others at 1
    bool FillEveryOpening = false;  // the icons are filled at every opening, not once

    static const std::deque<PickPanelRow>& All();
    static const PickPanelRow* Find(int activity);
};

}  // namespace game
