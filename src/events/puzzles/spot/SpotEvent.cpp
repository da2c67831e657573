/*
 * Holds the two fixed option sets of the paired events and answers what differs between them.
 * Callers pick a SpotTwin by type, by panel name or directly, then hand it back to these
 * functions, which mostly branch on its goods flag to reach the right record, level table, price
 * or panel. Records are handed out as references into the player's data, so a write through them
 * changes that data at once, while saving is a separate step. The panel lookups go through the
 * canvas manager and can give null.
 */
#include "events/puzzles/spot/SpotEvent.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Node.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Gives null when the panel was never made, when it or a parent is inactive, or when it is of
// another class than T.
template <class T>
T* Showing(const CanvasMgr& mgr, const char* name) {
    BasePanel* panel = mgr.GetPanel(name);
    if (!panel || !panel->node()->activeInHierarchy()) return nullptr;
    return dynamic_cast<T*>(panel);
}

// The braces fill SpotRecord by position, so this order must match its members: most are int
// references, and two swapped ones would still compile. R only needs fields of these names, which
// lets one template serve both record types.
template <class R>
SpotRecord RecordFields(R& r) {
    return {r.Life, r.LifeRecoveryTime, r.PropCount, r.Level, r.VideoCount, r.IsGuide, r.GetList};
}

}  // namespace

const SpotTwin& SpotEvent::Different() {
    // Built on the first call and kept for the rest of the run, so callers may hold a reference or
    // pointer to it, as the row callbacks do.
    static const SpotTwin twin{.activity = Activity::Different,
                               .type = 0,
                               .play = "DifferentPanel",
                               .map = "DifferentMapPanel",
                               .life = "DifferentLifePanel",
                               .lifeColour = "<color=#F95647> ",
                               .warnTag = ConfigMgr::DifferentAnimationId,
                               .mapGuideStep = 67,
                               .rowGuideStep = 68,
                               .goods = false};
    return twin;
}

const SpotTwin& SpotEvent::SeekGoods() {
    static const SpotTwin twin{.activity = Activity::SeekGoods,
                               .type = 1,
                               .play = "SeekGoodsPanel",
                               .map = "SeekGoodsMapPanel",
                               .life = "SeekGoodsLifePanel",
                               .lifeColour = "<color=#FF0000> ",
                               .warnTag = ConfigMgr::SeekGoodsAnimationId,
                               .mapGuideStep = 85,
                               .rowGuideStep = 86,
                               .goods = true};
    return twin;
}

// Every number but 1 gives Different, so 0 and an unknown 5 end up the same.
const SpotTwin& SpotEvent::ByType(int type) { return type == 1 ? SeekGoods() : Different(); }

const SpotTwin* SpotEvent::ByPanel(const std::string& panel) {
    // Compares the text of the play, map and life names. The pack and revive panels are shared by
    // both twins and match neither, so their names give null.
    for (const SpotTwin* twin : {&Different(), &SeekGoods()})
        if (panel == twin->play || panel == twin->map || panel == twin->life) return twin;
    return nullptr;
}

// The returned struct is a temporary, but its members refer to the player's own fields and stay
// usable after it is gone.
SpotRecord SpotEvent::Record(const SpotTwin& twin) {
    PlayerData& player = Player();
    if (twin.goods) return RecordFields(RecordOf(player.SeekGoodsData));
    return RecordFields(RecordOf(player.DifferentData));
}

int SpotEvent::LevelCount(const SpotTwin& twin) {
    const DifferentConfigs& configs = DifferentConfigs::Shipped();
    return twin.goods ? static_cast<int>(configs.seekGoods.List.size()) : DifferentRules::LevelCount(configs.chapters);
}

std::vector<CommodityItem> SpotEvent::Rewards(const SpotTwin& twin, int level) {
    const DifferentConfigs& configs = DifferentConfigs::Shipped();
    if (twin.goods) {
        // The range is tested while level is still signed: -1 cast to size_t would become a huge
        // index.
        if (level < 0 || level >= static_cast<int>(configs.seekGoods.List.size())) return {};
        return configs.seekGoods.List[static_cast<size_t>(level)].Items;
    }
    const DifferentSubsectionConfigs* row = DifferentRules::Level(configs.chapters, level);
    // An unknown level gives an empty list here too, so callers need no check of their own.
    return row ? row->Reward : std::vector<CommodityItem>{};
}

std::vector<std::vector<CommodityItem>> SpotEvent::AllRewards(const SpotTwin& twin) {
    std::vector<std::vector<CommodityItem>> all;
    // A level without rewards still adds its empty list, which keeps entry i the rewards of level
    // i.
    for (int i = 0; i < LevelCount(twin); ++i) all.push_back(Rewards(twin, i));
    return all;
}

int SpotEvent::PriceId(const SpotTwin& twin) {
    const GameMgr* director = GameMgr::getInstance();
    // Without a game manager or the event's data the price falls back to a fixed id, 1 here and 7
    // for the other twin.
    if (twin.goods) return director && director->SeekGoodsData ? director->SeekGoodsData->PriceId : 1;
    return director && director->DifferentData ? director->DifferentData->PriceId : 7;
}

DifferentPanel* SpotEvent::Play(const CanvasMgr& mgr, const SpotTwin& twin) {
    // A panel that is made but hidden is returned as well; ShowingPlay is the stricter choice.
    return dynamic_cast<DifferentPanel*>(mgr.GetPanel(twin.play));
}

DifferentPanel* SpotEvent::ShowingPlay(const CanvasMgr& mgr, const SpotTwin& twin) {
    return Showing<DifferentPanel>(mgr, twin.play);
}

DifferentMapPanel* SpotEvent::ShowingMap(const CanvasMgr& mgr, const SpotTwin& twin) {
    return Showing<DifferentMapPanel>(mgr, twin.map);
}

void SpotEvent::ShowMap(CanvasMgr& mgr, const SpotTwin& twin) {
    if (twin.goods) return mgr.ShowSeekGoodsMapPanel();
    mgr.ShowDifferentMapPanel();
}

void SpotEvent::ShowLife(CanvasMgr& mgr, const SpotTwin& twin, bool giveUp, std::function<void()> close) {
    if (twin.goods) return mgr.ShowSeekGoodsLifePanel(giveUp, std::move(close));
    mgr.ShowDifferentLifePanel(giveUp, std::move(close));
}

void SpotEvent::GiveLives(CanvasMgr& mgr, const SpotTwin& twin, engine::Vec3 from, int count) {
    // One branch runs per call, the play panel before the map. The record is written and saved
    // here only when neither is showing.
    if (DifferentPanel* play = ShowingPlay(mgr, twin)) return play->LifeAnimation(from, count);
    if (DifferentMapPanel* map = ShowingMap(mgr, twin)) return map->LifeAnimation(from, count);
    Record(twin).Life += count;
    PlayerDataManager::Save();
}

void SpotEvent::DrawSeekGoods(SeekGoodsData& fresh) {
    // Replaces the whole goods list and then saves, so whoever calls this for a renewal need not
    // save again.
    fresh.Items = DifferentRules::DrawGoods(DifferentConfigs::Shipped().seekGoods);
    PlayerDataManager::Save();
}

}  // namespace game
