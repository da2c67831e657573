#include "events/pass_panels/PickPanelRows.h"

#include "core/Activity.h"
#include "engine/Log.h"

namespace game {
namespace {

using A = Activity;

constexpr CommodityItem Piece(int id, int count) { return {CommodityType::Piece, id, count}; }
constexpr CommodityItem Diamond(int count) { return {CommodityType::Diamond, 0, count}; }
constexpr CommodityItem Energy(int count) { return {CommodityType::Energy, 0, count}; }

const std::array<std::string, 4> kPrices{"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text", "Buy4Btn/Btn4Text"};

}  // namespace

const std::vector<PickPanelRow>& PickPanelRow::All() {
    static const std::vector<PickPanelRow> all = {
        {Id(A::Cake), 906, kActivityPrefix<A::Cake, 1>, true, {"Desc1Text", "Desc2Text"}, kPrices, {}, {}, false, false},
        {Id(A::Dinosaur), 3100, kActivityPrefix<A::Dinosaur, 1>, true, {"Desc1Text", "Desc2Text"}, kPrices, {}, {}, false, false},
        {Id(A::Jigsaw), 973, kActivityPrefix<A::Jigsaw, 2>, false, {"Desc1Text", "BtnDescText"}, kPrices, {}, {}, false, false},
        {Id(A::Farm), 3078, kActivityPrefix<A::Farm, 2>, false, {"DescText", "BtnDescText"}, kPrices, {}, {}, true, false},
        {Id(A::Fishing), 850, kActivityPrefix<A::Fishing, 1>, true, {"Dese1Text", "Desc2Text"},
         {"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text", "Buy4Btn/BtnText"},
         {Piece(179, 2), Diamond(100), Piece(179, 3), Diamond(150), Energy(100), Piece(179, 5), Diamond(300), Energy(250),
          Piece(119, 1)},
         {2, 3, 4}, false, true},
        {Id(A::Maze), 869, kActivityPrefix<A::Maze, 1>, true, {"DescText", "BtnDescText"}, kPrices,
         {Piece(1717, 1), Diamond(80), Piece(1717, 2), Diamond(140), Energy(100), Piece(1717, 3), Diamond(280), Energy(300),
          Piece(119, 1)},
         {2, 3, 4}, false, false},
    };
    return all;
}

const PickPanelRow* PickPanelRow::Find(int activity) {
    for (const PickPanelRow& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PickPanelRow: activity ", activity, " has no pick shop");
    return nullptr;
}

}  // namespace game
