/*
 * Answers the questions the pass panels share: which event an activity or name means, where its
 * record and prices are, which goods belong to it and how they are kept or flown to its board. The
 * functions keep no state of their own and work through the callbacks and settings in PassEvent.
 * Callers find an event first, then pass it to the other functions.
 */
#include "events/pass_panels/PassEvents.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

const PassEvent* PassEvents::Find(int activity) {
    for (const PassEvent& event : All())
        if (event.Activity == activity) return &event;
    engine::Log::Warning("PassEvents: activity ", activity, " is not a pass event");
    return nullptr;
}

const PassEvent* PassEvents::Named(std::string_view name) {
    for (const PassEvent& event : All())
        if (event.Name == name) return &event;
    engine::Log::Warning("PassEvents: ", name, " is not a pass event");
    return nullptr;
}

int PassEvents::ReachedRow(const std::vector<TreasuremapItemConfigs>& rows, int points) {
    return PassTrack::Reached(rows, points);
}

// The record's fields point into the player's save, so writing through them changes the save. A
// field the event lacks may be null and must be tested first.
PassRecord PassEvents::RecordOf(const PassEvent& event) { return event.Record(Player()); }

PassPrices PassEvents::PricesOf(const PassEvent& event) {
    if (const GameMgr* director = GameMgr::getInstance()) return event.Prices(*director);
    // Prices are returned by value, so one set of defaults can serve all calls made without a
    // director.
    static const EventSchedules defaults;
    return event.Prices(defaults);
}

bool PassEvents::IsOwnKind(const PassEvent& event, const CommodityItem& good, const GameDataMgr* tables) {
    const PassOwnKind& own = event.Own;
    // An item id decides alone, before type and chains are looked at.
    if (own.ItemId != 0) return good.ItemId == own.ItemId;
    if (good.Type != own.Type) return false;
    // A kind without chains takes any good of its type. With chains {43}, a piece counts only when
    // its merge row has MergeType 43; without tables or a row it does not.
    if (own.Chains.empty()) return true;
    const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(good.ItemId) : nullptr;
    return row && std::find(own.Chains.begin(), own.Chains.end(), row->MergeType) != own.Chains.end();
}

void PassEvents::Keep(const PassEvent& event, PassRecord& record, const CommodityItem& good) {
    if (good.Count < 1) return;
    // The scythe counter goes before the chest: an event that has one gets the number added and no
    // item in the chest.
    if (record.Scythes) {
        *record.Scythes += good.Count;
        return;
    }
    if (!record.Chest) {
        engine::Log::Warning(event.Name, ": no chest to keep item ", good.ItemId, " in");
        return;
    }
    // The chest stores one entry per piece, so item 157 with Count 3 adds 157 three times.
    record.Chest->insert(record.Chest->end(), static_cast<size_t>(good.Count), good.ItemId);
}

BasePanel* PassEvents::CachedBoard(const PassEvent& event) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetPanel(event.BoardName()) : nullptr;
}

bool PassEvents::FlyToBoard(const PassEvent& event, engine::Vec3 start, int count, const std::string& picture) {
    BasePanel* board = CachedBoard(event);
    // False tells the caller that no flight was started, be it for a board that is not cached, an
    // event without a flight or an empty count.
    if (!board || !event.Flight || count < 1) return false;
    event.Flight(*board, start, count, picture);
    return true;
}

std::string PassEvents::HudTimerText(const PassEvent& event) {
    const Interface* hud = Interface::getInstance();
    const engine::Text* text = hud ? hud->eventButtons().Text(event.Activity) : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace game
