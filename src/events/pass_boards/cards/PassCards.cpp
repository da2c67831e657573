#include "events/pass_boards/cards/PassCards.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/engine/PassProgress.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using A = Activity;

using Kind = PassCardRow::Kind;


template <class R>
int ChestOf(std::shared_ptr<R>& record) {
    return static_cast<int>(RecordOf(record).Chest.size());
}

bool MazeLevelsLeft() { return RecordOf(Player().MazeData).Level < MazeRules::Levels(MazeConfigs::Shipped()); }

void OpenMaze(CanvasMgr& mgr) {
    if (MazeLevelsLeft()) mgr.ShowMazePanel();
    else mgr.ShowMazePassPanel();
}

// The first tap after the start with the guide still due starts the event as the panel
// manager's check does (the first period and the analytics code), closes the main board and
// lets the pop-up queue open the map.
void OpenTreasuremap(CanvasMgr& mgr) {
    TreasuremapData& map = RecordOf(Player().TreasuremapData);
    if (!(map.IsStart && map.IsGuide)) return mgr.ShowTreasuremapPanel();
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetTreasuremapData() : nullptr;
    const auto& now = UtilTools::getInstance().Now;
    TreasuremapRules::FirstStart(map, now ? now() : 0, info ? info->Start : 0);
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance())
        bridge->SendUmengEvent(kActivityCode<Activity::Treasuremap>);
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->ClosePanel();
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox("TreasuremapPanel", [held] {
        if (CanvasMgr* m = held.get()) m->ShowTreasuremapPanel();
    });
}

}  // namespace

PassCardProgress PassCardProgress::Of(const std::vector<TreasuremapItemConfigs>& rows, int points) {
    PassCardProgress p;
    if (rows.empty()) return p;
    const PassProgress pass = PassProgress::Of(rows, points, false, false, {});
    p.have = pass.have;
    p.need = pass.need;
    p.fill = pass.fill;
    if (points >= PassProgress::Total(rows)) {
        p.tier = static_cast<int>(rows.size());
        return p;
    }
    int sum = 0;
    for (const TreasuremapItemConfigs& row : rows) {
        sum += row.Count;
        ++p.tier;
        if (sum > points) break;
    }
    return p;
}

const std::vector<PassCardRow>& PassCards::Rows() {
    static const std::vector<PassCardRow> rows = {
        {.activity = Id(A::Treasuremap), .name = "TreasuremapTaskItem", .kind = Kind::Pass,
         .count = [] { return ChestOf(Player().TreasuremapData); },
         .points = [] { return RecordOf(Player().TreasuremapData).New; }, .rows = []() -> const std::vector<TreasuremapItemConfigs>& { return TreasuremapConfigs::Shipped().List; },
         .hintAllowed = [] { return true; }, .barByWidth = true, .restScale = 0.5f, .peakScale = 0.6f,
         .open = OpenTreasuremap},
        {.activity = Id(A::Fishing), .name = "FishingTaskItem", .kind = Kind::Pass,
         .count = [] { return ChestOf(Player().FishingData); },
         .points = [] { return RecordOf(Player().FishingData).New; }, .rows = []() -> const std::vector<TreasuremapItemConfigs>& { return FishingConfigs::Shipped().Pass; },
         .hintAllowed = [] { return true; }, .barByWidth = true, .restScale = 0.5f, .peakScale = 0.6f,
         .open = [](CanvasMgr& m) { m.ShowFishingPanel(); }},
        {.activity = Id(Activity::Maze), .name = "MazeTaskItem", .kind = Kind::Pass,
         .count = [] { return ChestOf(Player().MazeData); }, .points = [] { return RecordOf(Player().MazeData).New; },
         .rows = []() -> const std::vector<TreasuremapItemConfigs>& { return MazeConfigs::Shipped().Pass; },
         .hintAllowed = MazeLevelsLeft, .restScale = 0.5f, .peakScale = 0.6f, .open = OpenMaze},
        {.activity = Id(Activity::Cake), .name = "CakeTaskItem", .kind = Kind::Chest,
         .count = [] { return ChestOf(Player().CakeData); }, .hasPicture = false,
         .open = [](CanvasMgr& m) { m.ShowCakePanel(); }},
        {.activity = Id(Activity::Jigsaw), .name = "JigsawTaskItem", .kind = Kind::Chest,
         .count = [] { return ChestOf(Player().JigsawData); }, .open = [](CanvasMgr& m) { m.ShowJigsawPanel(); }},
        {.activity = Id(A::Farm), .name = "FarmTaskItem", .kind = Kind::Chest,
         .count = [] { return RecordOf(Player().FarmData).Count; }, .open = [](CanvasMgr& m) { m.ShowFarmPanel(); }},
        {.activity = Id(A::Dinosaur), .name = "DinosaurTaskItem", .kind = Kind::Chest,
         .count = [] { return ChestOf(Player().DinosaurData); }, .open = [](CanvasMgr& m) { m.ShowDinosaurPanel(); }},
    };
    return rows;
}

const PassCardRow* PassCards::Row(int activity) {
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [activity](const PassCardRow& r) { return r.activity == activity; });
    return it == rows.end() ? nullptr : &*it;
}

const PassCardRow* PassCards::Row(const std::string& name) {
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const PassCardRow& r) { return name == r.name; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace game
