/*
 * Builds the two settings rows that let one set of dig classes serve both Garden and Search. Each
 * row is a static made on first use, so its address stays fixed and callers can keep pointers to
 * it. Code that differs between the boards reads the row, through values, member pointers into the
 * player's records and the search flag.
 */
#include "events/garden/DigRow.h"

#include "core/Activity.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "core/schedule/EventSchedules.h"

namespace game {

const DigRow& DigRow::Garden() {
    // Designated initializers must follow the order in which DigRow declares its fields, and a
    // field left out keeps the default given there. The member pointers select a field without
    // needing a player record at this point.
    static const DigRow row{.activity = Id(Activity::Garden), .name = "Garden", .record = &PlayerData::GardenData,
                            .schedule = &EventSchedules::GardenData, .search = false, .titleRow = 872,
                            .picture = "icon/animal_icon_", .tilePool = "GardenItem", .bottomGap = 244 + 47,
                            .guideStep = 136, .firstGuide = &UserOperateData::firstGarden,
                            .secondGuide = &UserOperateData::secondGarden, .endOpenRow = 875, .endDoneRow = 874,
                            .helpRows = {296, 877, 878, 879, 88}, .helpPanel = "GardenHelpPanel", .uncoverWait = 1.0f,
                            .growDelay = 0.6f, .growScale = 1.6f, .shrinkSeconds = 0.3f};
    return row;
}

const DigRow& DigRow::Search() {
    // The tutorial adds offsets 0 to 5 to guideStep, so this board takes steps 154 to 159 and
    // Garden takes 136 to 141; the two ranges must stay apart.
    static const DigRow row{.activity = Id(Activity::Search), .name = "Search", .record = &PlayerData::SearchData,
                            .schedule = &EventSchedules::SearchData, .search = true, .titleRow = 941,
                            .picture = "icon/ghost_icon_", .tilePool = "SearchItem", .bottomGap = 255 + 39,
                            .guideStep = 154, .firstGuide = &UserOperateData::firstSearch,
                            .secondGuide = &UserOperateData::secondSearch, .endOpenRow = 944, .endDoneRow = 943,
                            .helpRows = {296, 877, 945, 942, 88}, .helpPanel = "SearchInfoPanel", .uncoverWait = 0.6f,
                            .growDelay = 0.4f, .growScale = 1.3f, .shrinkSeconds = 0.2f};
    return row;
}

const DigRow* const* DigRow::All() {
    // The entries are the addresses of the same statics, so a row reached through this list is the
    // very object that Garden() or Search() returns.
    static const DigRow* const rows[] = {&Garden(), &Search(), nullptr};
    return rows;
}

}  // namespace game
