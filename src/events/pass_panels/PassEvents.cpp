#include "events/pass_panels/PassEvents.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using Rows = std::vector<BaileyActivityItemConfigs>;

// Cake, Dinosaur, Jigsaw and Farm share one schedule type and one price layout.
PassPrices CakeLike(const CakeInfo& i) {
    return {i.Price1Id, i.Price2Id, {i.Price3Id, i.Price4Id, i.Price5Id, i.Price6Id}, {i.Price7Id, i.Price8Id}};
}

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

void MazeFly(BasePanel& board, engine::Vec3 start, int count, const std::string& picture) {
    if (auto* panel = dynamic_cast<MazePanel*>(&board)) panel->ItemAnimation(start, picture, count, 0);
}

// The map also re-reads its highest treasure, its progress and its reward button.
void TreasuremapFly(BasePanel& board, engine::Vec3 start, int count, const std::string& picture) {
    auto* panel = dynamic_cast<TreasuremapPanel*>(&board);
    if (!panel) return;
    panel->MergeItemAnimation(start, picture, count, nullptr, 0);
    panel->CheckHigh();
}

std::vector<PassEvent> MakeAll() {
    std::vector<PassEvent> all;
    all.push_back({Id(Activity::Cake), "Cake", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.CakeData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return CakeConfigs::Shipped().Pass; },
                   []() -> const Rows* { return &CakeConfigs::Shipped().Pick; },
                   []() -> const Rows* { return &CakeConfigs::Shipped().Welfare; },
                   [](const EventSchedules& s) { return CakeLike(Or(s.CakeData)); }, 1000,
                   {CommodityType::Piece, {53, 54, 55, 56}, 0}, Fly<PassBoardPanel, &PassBoardPanel::ItemAnimation>});
    all.push_back({Id(Activity::Dinosaur), "Dinosaur",
                   [](PlayerData& p) { return PassRecord::Of(RecordOf(p.DinosaurData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return DinosaurConfigs::Shipped().Pass; },
                   []() -> const Rows* { return &DinosaurConfigs::Shipped().Pick; },
                   []() -> const Rows* { return &DinosaurConfigs::Shipped().Welfare; },
                   [](const EventSchedules& s) { return CakeLike(Or(s.DinosaurData)); }, 1000,
                   {CommodityType::Piece, {130}, 0}, Fly<DinosaurPanel, &DinosaurPanel::DinosaurPickAnimation>});
    all.push_back({Id(Activity::Jigsaw), "Jigsaw", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.JigsawData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return JigsawRules::Shipped().Pass; },
                   []() -> const Rows* { return &JigsawRules::Shipped().Pick; },
                   []() -> const Rows* { return &JigsawRules::Shipped().Welfare; },
                   [](const EventSchedules& s) { return CakeLike(Or(s.JigsawData)); }, 1000,
                   {CommodityType::Piece, {58, 59}, 0}, Fly<JigsawPanel, &JigsawPanel::JigsawPickAnimation>});
    all.push_back({Id(Activity::Farm), "Farm",
                   [](PlayerData& p) {
                       FarmData& farm = RecordOf(p.FarmData);
                       PassRecord record = PassRecord::Of(farm);
                       record.Scythes = &farm.Count;
                       return record;
                   },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return FarmRules::Shipped().Pass; },
                   []() -> const Rows* { return &FarmRules::Shipped().Pick; },
                   []() -> const Rows* { return &FarmRules::Shipped().Welfare; },
                   [](const EventSchedules& s) { return CakeLike(Or(s.FarmData)); }, 1000,
                   {CommodityType::Scythe, {}, 0}, Fly<FarmPanel, &FarmPanel::FarmPickAnimation>});
    all.push_back({Id(Activity::Fishing), "Fishing",
                   [](PlayerData& p) { return PassRecord::Of(RecordOf(p.FishingData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return FishingConfigs::Shipped().Pass; }, nullptr,
                   nullptr,
                   [](const EventSchedules& s) {
                       const FishingInfo& i = Or(s.FishingData);
                       return PassPrices{i.Price5Id, i.Price6Id, {i.Price1Id, i.Price2Id, i.Price3Id, i.Price4Id}, {}};
                   },
                   10000, {CommodityType::Piece, {}, 179}, Fly<PassBoardPanel, &PassBoardPanel::ItemAnimation>});
    all.push_back({Id(Activity::Maze), "Maze", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.MazeData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return MazeConfigs::Shipped().Pass; }, nullptr,
                   nullptr,
                   [](const EventSchedules& s) {
                       const GardenInfo& i = Or(s.MazeData);
                       return PassPrices{i.Price1Id, i.Price2Id, {i.Price3Id, i.Price4Id, i.Price5Id, i.Price6Id}, {}};
                   },
                   10000, {CommodityType::Piece, {52}, 0}, MazeFly});
    all.push_back({Id(Activity::Treasuremap), "Treasuremap",
                   [](PlayerData& p) { return PassRecord::Of(RecordOf(p.TreasuremapData)); },
                   []() -> const std::vector<TreasuremapItemConfigs>& { return TreasuremapConfigs::Shipped().List; },
                   nullptr, nullptr,
                   [](const EventSchedules& s) {
                       const TripleInfo& i = Or(s.TreasuremapData);
                       return PassPrices{i.Price1Id, i.Price2Id, {}, {}};
                   },
                   10000, {CommodityType::Piece, {43}, 0}, TreasuremapFly});
    return all;
}

}  // namespace

const std::vector<PassEvent>& PassEvents::All() {
    static const std::vector<PassEvent> all = MakeAll();
    return all;
}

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

PassRecord PassEvents::RecordOf(const PassEvent& event) { return event.Record(Player()); }

PassPrices PassEvents::PricesOf(const PassEvent& event) {
    if (const GameMgr* director = GameMgr::getInstance()) return event.Prices(*director);
    static const EventSchedules defaults;
    return event.Prices(defaults);
}

bool PassEvents::IsOwnKind(const PassEvent& event, const CommodityItem& good, const GameDataMgr* tables) {
    const PassOwnKind& own = event.Own;
    if (own.ItemId != 0) return good.ItemId == own.ItemId;
    if (good.Type != own.Type) return false;
    if (own.Chains.empty()) return true;
    const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(good.ItemId) : nullptr;
    return row && std::find(own.Chains.begin(), own.Chains.end(), row->MergeType) != own.Chains.end();
}

void PassEvents::Keep(const PassEvent& event, PassRecord& record, const CommodityItem& good) {
    if (good.Count < 1) return;
    if (record.Scythes) {
        *record.Scythes += good.Count;
        return;
    }
    if (!record.Chest) {
        engine::Log::Warning(event.Name, ": no chest to keep item ", good.ItemId, " in");
        return;
    }
    record.Chest->insert(record.Chest->end(), static_cast<size_t>(good.Count), good.ItemId);
}

BasePanel* PassEvents::CachedBoard(const PassEvent& event) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetPanel(event.BoardName()) : nullptr;
}

bool PassEvents::FlyToBoard(const PassEvent& event, engine::Vec3 start, int count, const std::string& picture) {
    BasePanel* board = CachedBoard(event);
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
