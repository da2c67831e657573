/*
 * Builds the two rows that let one track implementation serve both Castle and Fruit, and finds
 * them by activity id. Callers hold a row by pointer or reference and reach the player's record,
 * the schedule, the HUD nodes and the text numbers through it. Data and Info go through the row's
 * function pointers at each call, so they follow whichever player record and game director exist
 * at that moment.
 */
#include "events/castle/CastleRow.h"

#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "hud/OfferButtons.h"

namespace game {
namespace {

// The director's record; a default one before the game scene (or when the record was dropped).
CastleInfo& ScheduleOf(std::shared_ptr<CastleInfo> EventSchedules::*field) {
    // Both events share this one fallback, and callers get it as a mutable reference, so anything
    // written to it stays until the program ends and shows through either row.
    static CastleInfo none;
    GameMgr* director = GameMgr::getInstance();
    std::shared_ptr<CastleInfo>* info = director ? &((*director).*field) : nullptr;
    return info && *info ? **info : none;
}

}  // namespace

// The middle "_2_" keeps a VIP purchase distinct from another one at the same price.
std::string CastleRow::Tag(int price, bool vip) const {
    return std::to_string(activity) + (vip ? "_2_" : "_") + std::to_string(price);
}

const CastleRow& CastleRow::Castle() {
    // Built on first use and kept until the program ends, so pointers to it, such as the one
    // CastleRewardPanel holds, stay valid. The lambdas capture nothing, which is what lets them
    // convert to the row's plain function pointers. The initializers must keep the order of the
    // fields in CastleRow.
    static const CastleRow row{.activity = Id(Activity::Castle),
                               .name = "Castle",
                               .record = [](PlayerData& p) -> CastleData& { return RecordOf(p.CastleData); },
                               .schedule = []() -> CastleInfo& { return ScheduleOf(&EventSchedules::CastleData); },
                               .titleRow = 399,
                               .contentExtra = 226,
                               .firstGuide = 23,
                               .points = CommodityType::Castle,
                               .tip = &CheckerboardPanel::CreateCaseleChild,
                               .startCloseRemoves = false,
                               .pickTitleRow = 400,
                               .pickArt = "castle",
                               .firstGoodY = 35,
                               .pickText = [](Interface& hud) { return hud.offers().CastlePackText; },
                               .pickBtn = [](Interface& hud) { return hud.offers().CastlePackBtn; },
                               .icon = "icon/castle_icon"};
    return row;
}

const CastleRow& CastleRow::Fruit() {
    static const CastleRow row{.activity = Id(Activity::Fruit),
                               .name = "Fruit",
                               .record = [](PlayerData& p) -> CastleData& { return RecordOf(p.FruitData); },
                               .schedule = []() -> CastleInfo& { return ScheduleOf(&EventSchedules::FruitData); },
                               .titleRow = 425,
                               .contentExtra = 176,
                               .firstGuide = 38,
                               .points = CommodityType::Fruit,
                               .tip = &CheckerboardPanel::CreateFruitChild,
                               .startCloseRemoves = true,
                               .pickTitleRow = 425,
                               .pickArt = "fruit",
                               .firstGoodY = 50,
                               .pickText = [](Interface& hud) { return hud.eventButtons().FruitPickText; },
                               .pickBtn = [](Interface& hud) { return hud.eventButtons().FruitPickBtn; },
                               .icon = "icon/fruit_icon"};
    return row;
}

const CastleRow* const* CastleRow::All() {
    static const CastleRow* const rows[] = {&Castle(), &Fruit(), nullptr};
    return rows;
}

const CastleRow* CastleRow::Find(int activity) {
    // The null entry ends the walk, so a new row must be placed before it; an id that neither row
    // has gives null.
    for (const CastleRow* const* r = All(); *r; ++r)
        if ((*r)->activity == activity) return *r;
    return nullptr;
}

CastleData& CastleRow::Data() const { return record(Player()); }

CastleInfo& CastleRow::Info() const { return schedule(); }

}  // namespace game
