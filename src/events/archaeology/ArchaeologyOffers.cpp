/*
 * Describes the event's two shovel offers as rows of data and callbacks, and credits the shovels
 * they sell. Prices, turns and the welfare counter are read through functions, so each use sees
 * the current schedule and record. Both offers deliver through AddShovels, which changes the
 * record first and animates the board second.
 */
#include "events/archaeology/ArchaeologyOffers.h"

#include <array>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Node.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/common/OfferTurn.h"
#include "events/common/PaidFreePackPanel.h"
#include "events/common/ToolPackPanel.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kWelfareType = 1;
constexpr int kPackType = 2;

ArchaeologyData& Data() { return RecordOf(Player().ArchaeologyData); }

// Returns a copy. With no director or no schedule it is a default GardenInfo, so the price
// functions below need no null checks of their own.
GardenInfo Schedule() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->ArchaeologyData ? *director->ArchaeologyData : GardenInfo{};
}

// The first four price ids belong to the pack shop; the fifth goes to the welfare ladder through
// WelfarePrice.
std::array<int, 4> PackPrices() {
    const GardenInfo info = Schedule();
    return {info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
}

int WelfarePrice() { return Schedule().Price5Id; }

int SwitchTime() { return Data().Time; }

// Both turns share one switch time but test their own PickType, so at most one is active at a
// time.
const OfferTurn kPackTurn{&SwitchTime, [] { return Data().PickType == kPackType; }};
const OfferTurn kWelfareTurn{&SwitchTime, [] { return Data().PickType == kWelfareType; }};

using T = CommodityType;
const std::array<CommodityItem, 9> kPackGoods{{{T::Shovel, 0, 2},
                                               {T::Diamond, 0, 80},
                                               {T::Shovel, 0, 3},
                                               {T::Diamond, 0, 150},
                                               {T::Energy, 0, 100},
                                               {T::Shovel, 0, 6},
                                               {T::Diamond, 0, 300},
                                               {T::Energy, 0, 250},
                                               {T::Piece, 119, 1}}};

// The two rows expect their callbacks' arguments in opposite orders; these adapters bring both to
// the order AddShovels takes.
void PackShovels(engine::Vec3 from, int count) { ArchaeologyOffers::AddShovels(from, count); }
void WelfareShovels(int count, engine::Vec3 from) { ArchaeologyOffers::AddShovels(from, count); }

}  // namespace

const ToolPackRow& ArchaeologyOffers::Pack() {
    static const ToolPackRow row{.name = kPickPanel, .activity = Id(Activity::Archaeology), .tool = T::Shovel,
                                 .prices = &PackPrices, .tagPrefix = "1041_", .analytics = false, .titleRow = 584,
                                 .desc1Row = 629, .desc2Row = 851, .toolIcon = {90, 90}, .otherIcon = {90, 90},
                                 .countdown = true, .tools = &PackShovels, .goods = &kPackGoods, .turn = &kPackTurn};
    return row;
}

const PaidFreePackRow& ArchaeologyOffers::Welfare() {
    // The welfareCount callback returns a reference into the player's record, so whoever calls it
    // can advance the counter in place.
    static const PaidFreePackRow row{
        .owner = kWelfarePanel,
        .activity = Id(Activity::Archaeology),
        .titleRow = 146,
        .descRow = 783,
        .goods = {{{T::Shovel, 0, 1}, {T::Diamond, 0, 80}, {T::Energy, 0, 60},
                   {T::Shovel, 0, 1}, {T::Diamond, 0, 20}, {T::Energy, 0, 20}}},
        .own = T::Shovel,
        .priceId = &WelfarePrice,
        .welfareCount = []() -> int& { return Data().WelfareCount; },
        .addOwn = &WelfareShovels,
        .amountPrefix = "",
        .turn = &kWelfareTurn,
    };
    return row;
}

void ArchaeologyOffers::AddShovels(engine::Vec3 from, int count) {
    // The credit comes before the search for the board, so shovels count even when no board is
    // showing.
    Data().Count += count;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    auto* board = mgr && mgr->IsPanelActive(ArchaeologyPanel::kPanel)
                      ? dynamic_cast<ArchaeologyPanel*>(mgr->GetPanel(ArchaeologyPanel::kPanel))
                      : nullptr;
    if (!board) return;
    // HammerAnimation expects a point in PopParent's space and turns it back to world space.
    // Without a PopParent both sides leave the point as it is, so they still agree.
    board->HammerAnimation(board->PopParent ? board->PopParent->InverseTransformPoint(from) : from, count);
}

}  // namespace game
