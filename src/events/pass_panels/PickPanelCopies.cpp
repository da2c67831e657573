/*
 * Describes each event's pick shop by activity: its texts, purchase tag prefix and, for two of
 * them, a fixed list of goods. The table is built on first use and lives until exit, so pointers
 * from Find stay valid.
 */
#include "events/pass_panels/PickPanelCopies.h"

#include "engine/Log.h"

namespace game {
namespace {

constexpr CommodityItem Piece(int id, int count) { return {CommodityType::Piece, id, count}; }
constexpr CommodityItem Diamond(int count) { return {CommodityType::Diamond, 0, count}; }
constexpr CommodityItem Energy(int count) { return {CommodityType::Energy, 0, count}; }

// Shared by every row but 1029, whose fourth caption node has another name.
const std::array<std::string, 4> kPrices{"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text", "Buy4Btn/Btn4Text"};

}  // namespace

const std::vector<PickPanelCopy>& PickPanelCopy::All() {
    // Empty goods lists leave the packs to be found elsewhere. Where goods are fixed, the sizes 2,
    // 3 and 4 must add up to the nine listed; for 1029 the first pack is Piece(179, 2) and
    // Diamond(100).
    static const std::vector<PickPanelCopy> all = {
        {1032, 906, "1032_1_", true, {"Desc1Text", "Desc2Text"}, kPrices, {}, {}, false, false},
        {1046, 3100, "1046_1_", true, {"Desc1Text", "Desc2Text"}, kPrices, {}, {}, false, false},
        {1038, 973, "1038_2_", false, {"Desc1Text", "BtnDescText"}, kPrices, {}, {}, false, false},
        {1045, 3078, "1045_2_", false, {"DescText", "BtnDescText"}, kPrices, {}, {}, true, false},
        {1029, 850, "1029_1_", true, {"Dese1Text", "Desc2Text"},
         {"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text", "Buy4Btn/BtnText"},
         {Piece(179, 2), Diamond(100), Piece(179, 3), Diamond(150), Energy(100), Piece(179, 5), Diamond(300), Energy(250),
          Piece(119, 1)},
         {2, 3, 4}, false, true},
        {1031, 869, "1031_1_", true, {"DescText", "BtnDescText"}, kPrices,
         {Piece(1717, 1), Diamond(80), Piece(1717, 2), Diamond(140), Energy(100), Piece(1717, 3), Diamond(280), Energy(300),
          Piece(119, 1)},
         {2, 3, 4}, false, false},
    };
    return all;
}

// An unknown activity logs a warning and gives null, so callers must check.
const PickPanelCopy* PickPanelCopy::Find(int activity) {
    for (const PickPanelCopy& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PickPanelCopy: activity ", activity, " has no pick shop");
    return nullptr;
}

}  // namespace game
