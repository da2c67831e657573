/*
 * Describes the tool packs of the two dig boards as data rows and decides how bought tools reach
 * the player's record. Each row points to functions: one reads the four price ids from the board's
 * schedule, the other hands the tools over through Arrive. The small wrappers pick the DigRow,
 * because the row's callbacks take none.
 */
#include "events/garden/DigPackRows.h"

#include <array>

#include "core/Activity.h"
#include "core/CommodityType.h"
#include "core/PlayerDataManager.h"
#include "core/data/GardenData.h"
#include "core/schedule/GardenInfo.h"
#include "events/common/ToolPackPanel.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Garden's board credits the scissors as they fly; Search's pack credits them first.
void Arrive(const DigRow& row, engine::Vec3 from, int count) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    DigPanel* board = mgr ? DigEvent::Panel(row, *mgr) : nullptr;
    // Each purchase must be counted exactly once. Garden with its board present is skipped here
    // because ItemAnimation adds the count itself. With Count at 3 and 5 bought, every path ends
    // at 8.
    if (row.search || !board) DigEvent::Data(row).Count += count;
    if (board) board->ItemAnimation(from, count);
}

void GardenTools(engine::Vec3 from, int count) { Arrive(DigRow::Garden(), from, count); }
void SearchTools(engine::Vec3 from, int count) { Arrive(DigRow::Search(), from, count); }

std::array<int, 4> Prices(const DigRow& row) {
    const GardenInfo& info = DigEvent::Schedule(row);
    return {info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
}

std::array<int, 4> GardenPrices() { return Prices(DigRow::Garden()); }
std::array<int, 4> SearchPrices() { return Prices(DigRow::Search()); }

}  // namespace

const ToolPackRow& DigPackRows::Garden() {
    // Built on the first call and kept, so the returned reference stays valid. The price ids are
    // not frozen with it; they are read when the pointer is called.
    static const ToolPackRow row{.name = "GardenPickPanel", .activity = Id(Activity::Garden), .tool = CommodityType::Scissors,
                                 .prices = &GardenPrices, .tagPrefix = "1030_1_", .analytics = true,
                                 .titleRow = 891, .desc1Row = 629, .desc2Row = 851, .toolIcon = {95, 95},
                                 .otherIcon = {128, 128}, .countdown = true, .tools = &GardenTools};
    return row;
}

const ToolPackRow& DigPackRows::Search() {
    static const ToolPackRow row{.name = "SearchPickPanel", .activity = Id(Activity::Search), .tool = CommodityType::Search,
                                 .prices = &SearchPrices, .tagPrefix = "1036_", .analytics = false,
                                 .titleRow = 941, .desc1Row = 629, .desc2Row = 851, .toolIcon = {100, 100},
                                 .otherIcon = {100, 100}, .countdown = false, .tools = &SearchTools};
    return row;
}

}  // namespace game
