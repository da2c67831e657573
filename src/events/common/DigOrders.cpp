/*
 * Connects order payments to the dig events' tool counters. Install puts a callback into each
 * event's order feed and extends the strip's badge test; both end in Pays, so a badge shows under
 * the same condition that lets an order pay. Pay then raises the counter in the player's record
 * and calls the refresh that was registered through OnPaid.
 */
#include "events/common/DigOrders.h"

#include <map>
#include <string>
#include <utility>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/GardenData.h"
#include "core/data/PlayerData.h"
#include "core/data/TreasureData.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kLastDigLevel = 13;
constexpr size_t kTreasureClaims = 4;

// Held in a function-local static, so the map exists by the time the first caller registers,
// whatever the start-up order.
std::map<int, std::function<void()>>& Refreshes() {
    static std::map<int, std::function<void()>> refreshes;
    return refreshes;
}

bool Shown(int activity) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(activity);
}

// Points straight into the player's record, so adding through it changes the stored count; null
// for any other activity.
int* ToolsOf(int activity) {
    PlayerData& p = Player();
    if (activity == Id(Activity::Treasure)) return &RecordOf(p.TreasureData).Count;
    if (activity == Id(Activity::Garden)) return &RecordOf(p.GardenData).Count;
    if (activity == Id(Activity::Search)) return &RecordOf(p.SearchData).Count;
    if (activity == Id(Activity::Archaeology)) return &RecordOf(p.ArchaeologyData).Count;
    return nullptr;
}

}  // namespace

bool DigOrders::Pays(int activity) {
    if (!Shown(activity)) return false;
    PlayerData& p = Player();
    // Four claims still pay and the fifth ends it; in the same way level 13 below still pays and
    // level 14 does not.
    if (activity == Id(Activity::Treasure)) return RecordOf(p.TreasureData).GetList.size() <= kTreasureClaims;
    if (activity == Id(Activity::Garden)) return RecordOf(p.GardenData).Level <= kLastDigLevel;
    if (activity == Id(Activity::Search)) return RecordOf(p.SearchData).Level <= kLastDigLevel;
    return activity == Id(Activity::Archaeology);
}

void DigOrders::Pay(int activity, int count) {
    int* tools = ToolsOf(activity);
    if (!tools || !Pays(activity)) return;
    *tools += count;
    // The tools are already added at this point; leaving early skips only the card's refresh.
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    const auto found = Refreshes().find(activity);
    if (found != Refreshes().end() && found->second) found->second();
}

void DigOrders::OnPaid(int activity, std::function<void()> refresh) { Refreshes()[activity] = std::move(refresh); }

void DigOrders::Install() {
    EventFeeds& feeds = UtilTools::getInstance().eventFeeds;
    for (const int activity : {Id(Activity::Treasure), Id(Activity::Garden), Id(Activity::Search), Id(Activity::Archaeology)})
        feeds.For(activity).order = [activity](int count) { Pay(activity, count); };
    // The strip's hooks outlive a scene, so the badges join them once.
    static bool joined = false;
    // The feeds above are assigned anew on each call, but the badge hook wraps the previous one,
    // so a second pass would stack another layer.
    if (std::exchange(joined, true)) return;
    static const std::map<std::string, int> badges = {{"TreasureItem", Id(Activity::Treasure)},
                                                      {"GardenItem", Id(Activity::Garden)},
                                                      {"SearchItem", Id(Activity::Search)},
                                                      {"Hammer", Id(Activity::Archaeology)}};
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        const auto found = badges.find(name);
        // The four dig badges are decided here; other names go to the hook that was installed
        // before, or count as hidden when there was none.
        if (found != badges.end()) return Pays(found->second);
        return before && before(name);
    };
}

}  // namespace game
