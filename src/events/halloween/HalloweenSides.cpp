/*
 * Ties the side activities' record logic to the running game: a step's result becomes queued
 * pop-ups, saves, credited goods and effects. The day checks take the time and event day from
 * their caller, let HalloweenPick, HalloweenProgress or TeamRanking act on the row's record, and
 * then show or store what changed. Points earned in play go through UpdateProgress, which credits
 * the rows reached before it refreshes the card. The asset tables and ranking rows are function
 * statics, built on first use and kept for the whole run. Effects are optional: without a canvas
 * manager, pool or target the records still move on.
 */
#include "events/halloween/HalloweenSides.h"

#include <string>

#include "board/BoardEventWidget.h"
#include "board/CheckerboardPanel.h"
#include "core/ConfigAsset.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WorldFind.h"
#include "events/common/EventPool.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenProgress.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

constexpr int kFlownIcons = 10;
// The label waits 0.4 s at its start and then climbs 300 units in 0.6 s, so it goes back to the
// pool about one second after it appears.
constexpr float kPopDelay = 0.4f;
constexpr float kPopRise = 300;
constexpr float kPopSeconds = 0.6f;

// The asset is probed first, so a missing one gives a default-constructed config and a log entry.
// Callers then meet empty lists and have to cope with them.
template <class T>
T Load(const std::string& path) {
    if (engine::Resources::LoadText(path)) return LoadConfigAsset<T>(path);
    engine::Log::Error("HalloweenSides: no ", path, "; its side activity is empty");
    return {};
}

// The order has to follow the members of HalloweenSideConfigs: Progress, Rank, Pick, Pass.
// Progress and Pass have the same type, so swapping those two would still compile.
HalloweenSideConfigs LoadAll(const HalloweenRow& row) {
    return {Load<BaileyActivityConfigs>(row.Configs("ProgressData")), Load<PeakConfigs>(row.Configs("RankData")),
            Load<CastlePickConfigs>(row.Configs("PickData")), Load<BaileyActivityConfigs>(row.Configs("PassData"))};
}

constexpr float kGuideWait = 1;

// Queues `popUp` whose turn opens `open` with `data` handed to Init. Its turn may come while a
// tutorial step is up over another panel: the step's overlay would cover the pop-up's close and
// the pop-up the step's target, so the pop-up steps out of the queue and tries again later.
void Queue(CanvasMgr& mgr, const std::string& popUp, const std::string& open, std::any data = {}) {
    // The queued closure may run much later, so it holds a handle and does nothing if the manager
    // is gone by then.
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox(popUp, [held, popUp, open, data] {
        CanvasMgr* m = held.get();
        if (!m) return;
        if (m->GuidePanelStatus()) {
            m->RemoveBulletBox(popUp);
            // The retry goes through Queue again. If the tutorial is still up after the 1 s wait,
            // the next turn simply sets another wait, with the same `data` carried along.
            ExtendTools::SetTimeOut(m, [held, popUp, open, data] {
                if (CanvasMgr* later = held.get()) Queue(*later, popUp, open, data);
            }, kGuideWait);
            return;
        }
        m->ShowPanel(open, [data](BasePanel* panel) {
            if (panel) panel->Init(data);
        });
    });
}

// The closures keep the address of `row`, so the row has to outlive the returned value, which
// RankRow stores in a static.
RankingRow MakeRankRow(const HalloweenRow& row) {
    RankingRow rank;
    rank.activity = row.activity;
    rank.name = row.name;
    rank.rankId = row.rankId;
    rank.previewType = row.type;
    rank.rankPanel = row.RankPanel();
    rank.titleRow = row.rankTitleRow;
    const HalloweenRow* held = &row;
    // Data() is asked at each call instead of being captured once, so the ranking works on the
    // record the row currently gives.
    rank.record = [held] {
        HalloweenData& data = held->Data();
        return RankingRow::Record{data.IsPopRank, data.RankTime, data.Ranking, data.Integral};
    };
    rank.bands = [held]() -> const PeakConfigs& { return HalloweenSideConfigs::Of(*held).Rank; };
    rank.go = [](CanvasMgr& mgr) {
        if (!mgr.IsCheckerboardPanelStatus()) mgr.ShowCheckerboardPanel("");
    };
    return rank;
}

// Does nothing unless the board is up and the HUD has its UpdateTaskItem callback set.
void RefreshStrip() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    Interface* hud = Interface::getInstance();
    if (mgr && hud && mgr->IsCheckerboardPanelStatus() && hud->seams().events.UpdateTaskItem) hud->seams().events.UpdateTaskItem();
}

}  // namespace

// The first call loads both events' assets, whichever row was asked for. Type 0 selects the first
// set and every other type the second.
const HalloweenSideConfigs& HalloweenSideConfigs::Of(const HalloweenRow& row) {
    static const HalloweenSideConfigs halloween = LoadAll(HalloweenRow::Halloween());
    static const HalloweenSideConfigs thanksGiving = LoadAll(HalloweenRow::ThanksGiving());
    return row.type == 0 ? halloween : thanksGiving;
}

// An unchanged record returns without a pop-up or a save, so repeated calls within the same state
// cost little.
void HalloweenSides::CheckPick(const HalloweenRow& row, int time, int day) {
    switch (HalloweenPick::CheckPick(row.Data(), time, day)) {
        case HalloweenPick::Check::Started:
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) Queue(*mgr, row.PickPanel(), row.PickPanel());
            return;
        case HalloweenPick::Check::Reset: PlayerDataManager::Save(); return;
        case HalloweenPick::Check::Same: return;
    }
}

void HalloweenSides::CheckProgress(const HalloweenRow& row, int time, int day) {
    HalloweenData& data = row.Data();
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // Opening and settling are separate steps: Settle runs on every call, also when nothing was
    // opened, so an activity begun on an earlier call can finish here.
    if (HalloweenProgress::Open(data, time, day)) {
        if (mgr) Queue(*mgr, row.ProgressInfoPanel(), row.ProgressInfoPanel());
        HalloweenEvent::RefreshCard(row);
        RefreshStrip();
    }
    const std::optional<bool> settled = HalloweenProgress::Settle(data, HalloweenSideConfigs::Of(row).Progress.List, time);
    // This tests whether there is a result, not its value. An empty optional means nothing to
    // settle, while a contained false still saves and still queues the end panel, which receives
    // the bool through Init.
    if (!settled) return;
    PlayerDataManager::Save();
    RefreshStrip();
    if (mgr) Queue(*mgr, row.ProgressEndPanel(), row.ProgressEndPanel(), *settled);
}

// Points count only while the event runs and Add accepts them; otherwise nothing is credited,
// refreshed or animated.
void HalloweenSides::UpdateProgress(const HalloweenRow& row, int count, engine::Vec3 position) {
    if (!HalloweenEvent::Runs(row)) return;
    const auto& rows = HalloweenSideConfigs::Of(row).Progress.List;
    const HalloweenProgress::Gain gain = HalloweenProgress::Add(row.Data(), rows, count, static_cast<int>(NetworkMgr::GetTime()));
    if (!gain.counted) return;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // `reached` holds indexes into the same `rows` that Add was given. If it holds 2 and 3, the
    // first item's Count of each of those rows is credited and two flights start. Only the first
    // item of a row is used.
    for (const int reached : gain.reached) {
        const auto& items = rows[static_cast<size_t>(reached)].Items;
        if (!items.empty()) HalloweenEvent::UpdateCount(row, items.front().Count);
        if (mgr) FlyRow(row, *mgr);
    }
    HalloweenEvent::RefreshCard(row);
    if (mgr) ShowPop(row, *mgr, count, position);
}

// Must be called only after payment, since it makes no check of its own. Take moves the chain in
// the record, then the goods are credited, and a single save stores both together.
HalloweenPick::Taken HalloweenSides::TakePick(const HalloweenRow& row) {
    const HalloweenSideConfigs& configs = HalloweenSideConfigs::Of(row);
    HalloweenPick::Taken taken = HalloweenPick::Take(row.Data(), configs.Pick, configs.Pass.List);
    // No offer means the chain is empty: the result goes back without goods or a save, and the
    // caller can tell by the null `offer`.
    if (!taken.offer) {
        engine::Log::Error(row.name, ": the pick game has no offers; nothing is taken");
        return taken;
    }
    UtilTools& util = UtilTools::getInstance();
    for (const CommodityItem& item : taken.offer->Items) util.GetRewardNoAnimation(item);
    for (const CommodityItem& item : taken.milestones) util.GetRewardNoAnimation(item);
    PlayerDataManager::Save();
    // Comes after the credits so that an open main panel shows the new amount.
    CountInit(row);
    return taken;
}

const RankingRow& HalloweenSides::RankRow(const HalloweenRow& row) {
    static const RankingRow halloween = MakeRankRow(HalloweenRow::Halloween());
    static const RankingRow thanksGiving = MakeRankRow(HalloweenRow::ThanksGiving());
    return row.type == 0 ? halloween : thanksGiving;
}

void HalloweenSides::CheckRank(const HalloweenRow& row, int time, int day) {
    // Days count from 0, so this is the fifth to the eighth day. The closing time is counted from
    // the step that starts the ranking: a start on day 7 still gets the full 259000 s (71 h 56 min
    // 40 s).
    if (day < 4 || day > 7 || !row.Data().IsPopRank) return;
    TeamRanking::Start(RankRow(row), CanvasMgr::getInstance(), time + kRankSeconds);
}

void HalloweenSides::ShowRankPanel(const HalloweenRow& row, CanvasMgr& mgr) { TeamRanking::ShowRankPanel(RankRow(row), mgr); }

void HalloweenSides::CountInit(const HalloweenRow& row) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // The cast gives null when the panel is absent or of another type, which makes the call
    // harmless while the main panel is closed.
    if (auto* main = mgr ? dynamic_cast<HalloweenPanel*>(mgr->GetPanel(row.Panel())) : nullptr) main->CountInit();
}

// A reached row's currency flies from the middle of the effect layer to the event's strip card,
// or to its HUD button away from the board.
void HalloweenSides::FlyRow(const HalloweenRow& row, CanvasMgr& mgr) {
    auto* flights = mgr.node()->GetComponent<RewardFlights>();
    if (!flights || !mgr.PrefabParent) return;
    engine::Vec3 target{};
    const CheckerboardPanel* board = mgr.IsCheckerboardPanelStatus() ? CheckerboardPanel::Find() : nullptr;
    const BoardEventWidget* card = board ? board->eventHooks.FindWidget(row.activity) : nullptr;
    // `iconPosition` is a callable that may be unset, and then the HUD button is used instead. Its
    // world position is converted to PrefabParent's local space, the same space as the flight's
    // start at 0, 0, 0.
    if (card && card->iconPosition) {
        target = mgr.PrefabParent->InverseTransformPoint(card->iconPosition());
    } else {
        Interface* hud = Interface::getInstance();
        const engine::Node* button = hud ? hud->eventButtons().Button(row.activity) : nullptr;
        if (!button) return;
        target = mgr.PrefabSpacePosition(button);
    }
    flights->ActivityBezier({0, 0, 0}, target, kFlownIcons, row.icon, nullptr);
}

// "+n" rises from where the points were earned, also for none.
void HalloweenSides::ShowPop(const HalloweenRow& row, CanvasMgr& mgr, int count, engine::Vec3 position) {
    PoolMgr* pools = mgr.PrefabParent ? EventPool::Of(*mgr.node()) : nullptr;
    engine::Node* pop = pools ? pools->GetPool(row.pop) : nullptr;
    if (!pop) return;
    pop->SetActive(true);
    pop->SetParent(mgr.PrefabParent, false);
    // A pooled node can still carry a tween from its last use, which would go on moving it. It is
    // stopped before position, scale and rotation are reset.
    engine::Tweens::Kill(pop);
    const engine::Vec3 at = mgr.PrefabParent->InverseTransformPoint(position);
    pop->SetLocalPosition(at);
    pop->SetLocalScale({1, 1, 1});
    pop->SetLocalEulerAngles({0, 0, 0});
    if (engine::Node* label = pop->Find("text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(count));
    // The node may be destroyed before the tween ends, so the completion holds a handle, and it
    // looks the pool manager up afresh.
    const engine::NodeHandle held = pop->handle();
    const std::string pool = row.pop;
    engine::Tweens::LocalMove(pop, at + engine::Vec3{0, kPopRise, 0}, kPopSeconds)
        .SetDelay(kPopDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, pool] {
            engine::Node* n = held.get();
            PoolMgr* p = engine::FindInWorld<PoolMgr>();
            if (!n) return;
            engine::Tweens::Kill(n);
            if (p) p->PutPool(pool, n);
        });
}

}  // namespace game
