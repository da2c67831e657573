#include "events/board_events/EventRanking.h"

#include <cmath>
#include <functional>
#include <string>
#include <map>

#include "events/board_events/BoardEventConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventRankPanel.h"
#include "game/GameMgr.h"
#include "hud/account/AccountOpeners.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr double kDay = 86400;

struct FinishState {
    bool inFlight = false;
    bool failed = false;
};

FinishState& Finish(const BoardEventRow& spec) {
    static std::map<int, FinishState> states;
    return states[spec.activity];
}

bool HasUser() { return UtilTools::getInstance().LoginUserIdExit(); }

// Opens the panel, runs its Init and then `fill` on it.
void OpenPanel(const BoardEventRow& spec, CanvasMgr& mgr, std::function<void(EventRankPanel&)> fill) {
    const std::string name = spec.rankPanel;
    mgr.ShowPanel(name, [name, fill = std::move(fill)](BasePanel* shown) {
        auto* panel = dynamic_cast<EventRankPanel*>(shown);
        if (!panel) return engine::Log::Error(name, ": the ranking panel could not be opened");
        panel->Init(std::any());
        fill(*panel);
    });
}

}  // namespace

const PeakConfigs& EventRanking::Bands(const BoardEventRow& spec) {
    return BoardEventConfig<PeakConfigs>(spec, spec.rankConfigs);
}

const PeakItemConfigs* EventRanking::Band(const PeakConfigs& bands, int place) { return bands.Band(place); }

void EventRanking::CheckRank(const BoardEventRow& spec, CanvasMgr* mgr, int time) {
    const GameMgr* director = GameMgr::getInstance();
    const std::shared_ptr<GardenInfo>* info = director ? &(director->*spec.schedule) : nullptr;
    if (!info || !*info) return;
    AliceData& data = spec.Data(Player());
    const int start = (*info)->Start;
    const double day = std::floor(static_cast<double>(time - start) / kDay);
    if (day < 4 || day > 7 || !data.IsPopRank) return;
    data.IsPopRank = false;
    data.RankTime = start + kLength;
    data.Integral = 0;
    PlayerDataManager::Save();
    if (!mgr) return;
    const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
    const BoardEventRow* row = &spec;
    mgr->InsertBulletBox(spec.rankPanel, [held, row] {
        if (CanvasMgr* m = held.get()) ShowRankPanel(*row, *m);
    });
}

void EventRanking::CheckRankFinish(const BoardEventRow& spec, int time, bool status) {
    AliceData& data = spec.Data(Player());
    if (data.RankTime <= 0 || !(data.RankTime < time || status)) return;
    FinishState& state = Finish(spec);
    if (state.inFlight || state.failed) return;
    if (!HasUser()) {
        engine::Log::Info(spec.name, ": no saved user id; the ranking ends without a reward");
        data.RankTime = -1;
        PlayerDataManager::Save();
        return;
    }
    state.inFlight = true;
    const BoardEventRow* row = &spec;
    NetworkMgr::getInstance()->GetJoinThanksGivingBeat(
        spec.rankId, spec.activity, data.Integral, spec.previewType,
        [row](const std::vector<WorldRankUser>&) {
            Finish(*row).inFlight = false;
            RankRewardInit(*row, CanvasMgr::getInstance());
        },
        [row] {
            FinishState& s = Finish(*row);
            s.inFlight = false;
            s.failed = true;
            engine::Log::Warning(row->name, ": the ranking's finish failed; it is sent again at the next start");
        });
}

void EventRanking::RankRewardInit(const BoardEventRow& spec, CanvasMgr* mgr) {
    AliceData& data = spec.Data(Player());
    if (data.RankTime <= 0) return;
    data.RankTime = -1;
    const PeakItemConfigs* band = Band(Bands(spec), data.Ranking);
    if (band) UtilTools::getInstance().GetRewardList(band->Reward);
    PlayerDataManager::Save();
    if (band && mgr) mgr->ShowGetPiecePanel(band->Reward, nullptr, kRewardTitleRow);
}

void EventRanking::Resume() {
    for (const BoardEventRow* spec : BoardEventRow::All()) Finish(*spec).failed = false;
}

// Without a user id the request layer answers nothing, so the local view shows instead of an
// overlay that would never come down.
void EventRanking::ShowRankPanel(const BoardEventRow& spec, CanvasMgr& mgr) {
    const AliceData& data = spec.Data(Player());
    if (data.Integral < kLocalBelow || !HasUser()) {
        OpenPanel(spec, mgr, [](EventRankPanel& panel) { panel.NodeInit(); });
        return;
    }
    mgr.WaitStatus(true);
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    const BoardEventRow* row = &spec;
    NetworkMgr::getInstance()->GetJoinThanksGivingBeat(
        spec.rankId, spec.activity, data.Integral, spec.previewType,
        [held, row](const std::vector<WorldRankUser>& list) {
            if (CanvasMgr* m = held.get()) InitRankPanel(*row, *m, list);
        },
        [held, row] {
            CanvasMgr* m = held.get();
            if (!m) return;
            m->WaitStatus(false);
            AccountOpeners::ShowNetworkErrorPanel(*m, [held, row] {
                if (CanvasMgr* again = held.get()) ShowRankPanel(*row, *again);
            });
        });
}

void EventRanking::InitRankPanel(const BoardEventRow& spec, CanvasMgr& mgr, const std::vector<WorldRankUser>& list) {
    mgr.WaitStatus(false);
    OpenPanel(spec, mgr, [list](EventRankPanel& panel) { panel.DataInit(list); });
}

}  // namespace game
