#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/CommodityItem.h"
#include "core/RecordOf.h"
#include "core/schedule/CakeInfo.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Math.h"
#include "events/pass_panels/PassEvents.h"

namespace game {

class BasePanel;

// What several pass events' rows are made of.
namespace pass_rows {

// Cake, Dinosaur, Jigsaw and Farm share one schedule type and one price layout.
inline PassPrices CakeLike(const CakeInfo& i) {
    return {i.Price1Id, i.Price2Id, {i.Price3Id, i.Price4Id, i.Price5Id, i.Price6Id}, {i.Price7Id, i.Price8Id}};
}

// The schedule's record, or its defaults while the director has none.
template <class Info>
const Info& Or(const std::shared_ptr<Info>& held) {
    static const Info fallback;
    return held ? *held : fallback;
}

// A board's flight that takes (start, count, picture).
template <class P, void (P::*F)(engine::Vec3, int, const std::string&)>
void Fly(BasePanel& board, engine::Vec3 start, int count, const std::string& picture) {
    if (auto* panel = dynamic_cast<P*>(&board)) (panel->*F)(start, count, picture);
}

// The pick shops' four price texts under "bg".
inline const std::array<std::string, 4> kPrices{"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text",
                                                "Buy4Btn/Btn4Text"};

// A chest card's badge: the pieces kept in the event's chest.
template <class R>
int ChestOf(std::shared_ptr<R>& record) {
    return static_cast<int>(RecordOf(record).Chest.size());
}

// The event's own good: pieces of these merge chains. Made here, not braced inside the rows'
// temporary, where GCC 12 falsely warns that the chains' vector may be uninitialised.
inline PassOwnKind OwnPieces(std::initializer_list<int> chains) { return {CommodityType::Piece, chains, 0}; }

constexpr CommodityItem Piece(int id, int count) { return {CommodityType::Piece, id, count}; }
constexpr CommodityItem Diamond(int count) { return {CommodityType::Diamond, 0, count}; }
constexpr CommodityItem Energy(int count) { return {CommodityType::Energy, 0, count}; }

}  // namespace pass_rows
}  // namespace game
