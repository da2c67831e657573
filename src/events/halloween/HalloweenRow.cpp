/*
 * Defines the two event rows and the lookups that turn a row into live state. Each row is a static
 * built on first use, and its small functions and member pointers select that event's record,
 * schedule and HUD stage. Data, Info and Stage go through them on every call and cache nothing, so
 * callers see the current player, director and HUD.
 */
#include "events/halloween/HalloweenRow.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"

namespace game {
namespace {

// The director's record; a default one before the game scene.
HalloweenInfo& ScheduleOf(std::shared_ptr<HalloweenInfo> EventSchedules::*field) {
    // One fallback shared by both rows: anything written to it before the director has a schedule
    // stays there and is seen through either row.
    static HalloweenInfo none;
    GameMgr* director = GameMgr::getInstance();
    std::shared_ptr<HalloweenInfo>* info = director ? &((*director).*field) : nullptr;
    return info && *info ? **info : none;
}

// A missing record counts as not doubled, so the check can run on a const player without creating
// one.
bool Doubles(const std::shared_ptr<HalloweenData>& record) { return record && record->IsDouble; }

}  // namespace

// Activity 12 with parts "3" gives "12_3".
std::string HalloweenRow::Tag(const std::string& parts) const { return std::to_string(activity) + "_" + parts; }

const HalloweenRow& HalloweenRow::Halloween() {
    // Designated initializers must keep the order in which the struct declares its fields, so a
    // new field goes in the same place here as there.
    static const HalloweenRow row{
        .activity = Id(Activity::Halloween),
        .name = "Halloween",
        .type = 0,
        .record = [](PlayerData& p) -> HalloweenData& { return RecordOf(p.HalloweenData); },
        .doubles = [](const PlayerData& p) { return Doubles(p.HalloweenData); },
        .orderPlace = 30,
        .schedule = []() -> HalloweenInfo& { return ScheduleOf(&EventSchedules::HalloweenData); },
        .stage = &Interface::HalloweenStage,
        .shortText = true,
        .updateEnd = [](int added) {
            // Without a director the change is dropped here; the extension itself is kept in the
            // saved record by HalloweenRules::Extend.
            if (GameMgr* director = GameMgr::getInstance()) director->UpdateHalloween(added);
        },
        .titleRow = 470,
        .startDescRow = 471,
        .endDescRow = 472,
        .introPlot = 80010,
        .completePlot = 80140,
        .hudGuide = 43,
        .panelGuide = 44,
        .boardGuide = 47,
        .lastGuide = 48,
        .currency = CommodityType::Halloween,
        .completePanel = "HalloweenActivityCompletePanel",
        .pickTitleRow = 726,
        .progressTitleRow = 761,
        .progressDescRow = 763,
        .progressPhoto = true,
        .progressCardAnyStage = true,
        .rankTitleRow = 31898,  // 898 "This code has been used" stays the gift code's
        .rankId = 10010,
        .pop = "Shell",
        .icon = "icon/halloween_icon",
        .cardLook = 1};
    return row;
}

const HalloweenRow& HalloweenRow::ThanksGiving() {
    // Fields not named keep the struct's defaults, so shortText is false for this event.
    static const HalloweenRow row{
        .activity = Id(Activity::ThanksGiving),
        .name = "ThanksGiving",
        .type = 1,
        .record = [](PlayerData& p) -> HalloweenData& { return RecordOf(p.ThanksGivingData); },
        .doubles = [](const PlayerData& p) { return Doubles(p.ThanksGivingData); },
        .orderPlace = 40,
        .schedule = []() -> HalloweenInfo& { return ScheduleOf(&EventSchedules::ThanksgivingData); },
        .stage = &Interface::ThanksGivingStage,
        .updateEnd = [](int added) {
            if (GameMgr* director = GameMgr::getInstance()) director->UpdateThanksGiving(added);
        },
        .titleRow = 418,
        .startDescRow = 419,
        .endDescRow = 420,
        .introPlot = 80011,
        .completePlot = 80139,
        .hudGuide = 57,
        .panelGuide = 58,
        .boardGuide = 59,
        .lastGuide = 60,
        .currency = CommodityType::ThanksGiving,
        .completePanel = "ThanksGivingCompletePanel",
        .pickTitleRow = 807,
        .progressTitleRow = 805,
        .progressDescRow = 806,
        .progressPhoto = false,
        .progressCardAnyStage = false,
        .rankTitleRow = 808,
        .rankId = 10016,
        .pop = "Shoe",
        .icon = "icon/thanksGiving_icon",
        .cardLook = 2};
    return row;
}

const HalloweenRow* const* HalloweenRow::All() {
    // The closing null is what ends the loops in Find and in the registry, so a new row goes
    // before it.
    static const HalloweenRow* const rows[] = {&Halloween(), &ThanksGiving(), nullptr};
    return rows;
}

// Returns null for an activity that is neither event, so callers must check the result.
const HalloweenRow* HalloweenRow::Find(int activity) {
    for (const HalloweenRow* const* r = All(); *r; ++r)
        if ((*r)->activity == activity) return *r;
    return nullptr;
}

HalloweenData& HalloweenRow::Data() const { return record(Player()); }
HalloweenInfo& HalloweenRow::Info() const { return schedule(); }

ActivityStage HalloweenRow::Stage() const {
    const Interface* hud = Interface::getInstance();
    // The member pointer picks this event's own stage field from the HUD that both events share.
    return hud ? hud->*stage : ActivityStage::None;
}

}  // namespace game
