/*
 * Runs the Peak race on one saved PeakData record and a per-run RunState. PeakInit starts a run
 * once the server's other configuration is there, and UpdatePeakTime then keeps the button fresh
 * and watches for the end. A finished race goes from CheckPeakFinish through the pop-up queue to
 * ShowPeakRewardPanel, which asks the server for the final rank before it opens the panel.
 * PayReward closes the circle: it pays, clears IsEnd and lets NewRace replace the record. Until
 * that happens the old record blocks the next race.
 */
#include "events/peak/PeakEvent.h"

#include <string>

#include "core/Activity.h"
#include "core/ConfigAsset.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PeakData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/PeakConfigs.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRewardPanel.h"
#include "events/peak/PeakRules.h"
#include "events/peak/PeakStripBtn.h"
#include "hud/Interface.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/HeadFrameConfigs.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Compared with the seconds left, which go below zero after the end: with the end at 1000, the
// configuration is asked again from time 1011 on.
constexpr int kConfigAgain = -11;

// What one top bar's life remembers: the set-up waits for the other configuration, the
// configuration is asked again once, the reward is queued once.
struct RunState {
    bool initDone = false;
    bool configAsked = false;
    bool rewardQueued = false;
};

RunState& Run() {
    static RunState state;
    return state;
}

bool HasUser() { return UtilTools::getInstance().LoginUserIdExit(); }

// Ends the wait that ShowPeakPanel began. The list must travel as exactly
// std::vector<WorldRankUser>, since the panel's step in PeakModule casts to that type and skips
// DataInit otherwise.
void OpenPanel(CanvasMgr& mgr, const std::vector<WorldRankUser>& list) {
    mgr.WaitStatus(false);
    EventOpeners::Open(mgr, "PeakPanel", std::any(), nullptr, PeakEvent::Clean(list));
}

}  // namespace

// A reference to the live record, so writes through it take effect at once but need
// PlayerDataManager::Save to be kept.
PeakData& PeakEvent::Data() { return RecordOf(Player().PeakData); }

const PeakConfigs& PeakEvent::Bands() {
    static const PeakConfigs bands = LoadConfigAsset<PeakConfigs>(PeakConfigs::kAsset);
    return bands;
}

bool PeakEvent::InPeak() { return PeakRules::InPeak(RecordOf(Player().MissionData).MissionId, ConfigMgr::MaxMissionId); }

bool PeakEvent::Shown() {
    const Interface* hud = Interface::getInstance();
    return hud && NodeLookup::IsShown(hud->PeakBtn);
}

int PeakEvent::Left(int time) { return UtilTools::getInstance().GetNextUpdateTime() - time; }

void PeakEvent::PeakInit(Interface& hud, int time) {
    // A new top bar starts with clean flags, so an owed reward can be queued again and the
    // configuration asked again.
    Run() = RunState{};
    // initDone stays false here, and UpdatePeakTime calls PeakInit again on a later tick once the
    // configuration is in.
    if (!ConfigMgr::IsOtherConfig) {
        engine::Log::Info("Peak: the server's other configuration has not come; the race waits for it");
        return;
    }
    // Must be set before the calls below: the two checks return at once without it, and
    // UpdatePeakTime would call PeakInit again without end.
    Run().initDone = true;
    CheckPeakFinish(Left(time));
    NewRace();
    CheckPeakOpen();
    UpdatePeakTime(hud, time);
    // Read after UpdatePeakTime, because that call decides whether the button shows.
    if (Shown()) JoinPeak();
}

// A race whose reward is still owed keeps its record until the reward is paid.
void PeakEvent::NewRace() {
    PeakData& data = Data();
    // A record that already carries the current mission cap belongs to the running race, so a
    // restart keeps its count and rank.
    if (data.MissionId == ConfigMgr::MaxMissionId || PeakRules::Owed(data)) return;
    data = PeakRules::Fresh(data, ConfigMgr::MaxMissionId, ConfigMgr::ThisPeakTeamId);
    PlayerDataManager::Save();
}

void PeakEvent::CheckPeakOpen() {
    if (!Run().initDone) return;
    PeakData& data = Data();
    if (!InPeak() || !data.IsStart || data.MissionId != ConfigMgr::MaxMissionId) return;
    // Cleared and saved before the pop-up is queued, so later calls from the expShown hook or
    // PayReward do not queue a second one.
    data.IsStart = false;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->InsertBulletBox(kStartPanel, [mgr] { mgr->ShowPeakStartPanel(); });
}

void PeakEvent::UpdatePeakTime(Interface& hud, int time) {
    if (!Run().initDone) {
        if (ConfigMgr::IsOtherConfig) PeakInit(hud, time);
        return;
    }
    const int left = Left(time);
    if (InPeak()) Refresh(hud, left);
    // Out of the race (a raised mission cap) the button goes, so no order coins go to a race
    // that is over.
    else if (NodeLookup::IsShown(hud.PeakBtn)) {
        NodeLookup::Show(hud.PeakBtn, false);
        PeakStripBtn::Mirror(false);
    }
    CheckPeakFinish(left);
}

void PeakEvent::Refresh(Interface& hud, int left) {
    const PeakData& data = Data();
    // While an owed reward keeps an older race's record in place, the mission numbers differ and
    // the button stays hidden.
    const bool shown = PeakRules::ButtonShown(data, left) && data.MissionId == ConfigMgr::MaxMissionId;
    NodeLookup::Show(hud.PeakBtn, shown);
    PeakStripBtn::Mirror(shown);
    NodeLookup::Write(hud.PeakTimeText, UtilTools::TimeCountDown(left));
    NodeLookup::Write(hud.PeakCountText, data.Count);
    NodeLookup::Write(hud.PeakRankText, data.Ranking);
    if (left <= kConfigAgain && !Run().configAsked) {
        // Set before the request goes out, so the following ticks do not repeat it; only a new
        // PeakInit allows another.
        Run().configAsked = true;
        NetworkMgr::getInstance()->GetOtherConfig(nullptr, nullptr);
    }
}

// The reward stays owed (IsEnd) until its panel has paid it, so a quit before that offers it
// again at the next start; within one run it is queued once.
void PeakEvent::CheckPeakFinish(int left) {
    if (!Run().initDone || Run().rewardQueued) return;
    const PeakData& data = Data();
    // A record from an earlier cap, say 300 when the cap is now 350, does not count as the running
    // race, whatever time is left.
    const bool current = data.MissionId == ConfigMgr::MaxMissionId;
    if (!PeakRules::Over(left, InPeak() && current) || !PeakRules::Owed(data)) return;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    // Set only once the canvas manager is known to exist; without one, a later tick tries again.
    Run().rewardQueued = true;
    // Copied now, since the pop-up may wait in the queue while the record changes.
    const int team = PeakRules::Team(data.MissionId);
    const int count = data.Count;
    const int rank = data.Ranking;
    mgr->InsertBulletBox(kRewardPanel, [mgr, team, count, rank] { ShowPeakRewardPanel(*mgr, team, count, rank); });
    // On the main board the task items are refreshed at once; each hook may be unset, hence the
    // tests.
    if (Interface* hud = Interface::getInstance(); hud && mgr->IsCheckerboardPanelStatus()) {
        for (const int card : {Id(Activity::Bailey), Id(Activity::Sailboat), Id(Activity::Sand)})
            if (const auto& refresh = hud->seams().events.Of(card).taskItem) refresh();
        if (hud->seams().events.UpdateTaskItem) hud->seams().events.UpdateTaskItem();
    }
}

void PeakEvent::JoinPeak() { NetworkMgr::getInstance()->GetJoinWithBeat(nullptr, nullptr); }

void PeakEvent::ShowPeakPanel(CanvasMgr& mgr) {
    if (!HasUser()) {
        engine::Log::Info("Peak: no stored user id; the ranking shows the own row only");
        return OpenPanel(mgr, {});
    }
    // Both replies below must lift this wait, the success one through OpenPanel.
    mgr.WaitStatus(true);
    // The reply can come after the canvas manager is gone, so the callbacks hold a handle and test
    // it instead of keeping the reference.
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    NetworkMgr::getInstance()->GetJoinWithBeat(
        [held](const std::vector<WorldRankUser>& list) {
            if (CanvasMgr* m = held.get()) OpenPanel(*m, list);
        },
        [held] {
            CanvasMgr* m = held.get();
            if (!m) return;
            m->WaitStatus(false);
            AccountOpeners::ShowNetworkErrorPanel(*m, [held] {
                if (CanvasMgr* again = held.get()) ShowPeakPanel(*again);
            });
        });
}

void PeakEvent::ShowPeakRewardPanel(CanvasMgr& mgr, int team, int count, int rank) {
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    // Shared by the run without a user, the server's answer and its failure. It takes rank before
    // count, while the request below takes count before rank; both are ints, so a swap would
    // compile unnoticed.
    auto open = [held](int finalRank, int finalCount) {
        if (CanvasMgr* m = held.get()) EventOpeners::Open(*m, "PeakRewardPanel", std::any(), nullptr, PeakRewardPanel::Result{finalRank, finalCount});
    };
    if (!HasUser()) return open(rank, count);
    NetworkMgr::getInstance()->GetGetSelfBeatListRank(open, team, count, rank, [open, rank, count] { open(rank, count); });
}

std::vector<CommodityItem> PeakEvent::PayReward(int rank, int count) {
    PeakData& data = Data();
    // Makes a second call harmless: once IsEnd is cleared nothing is owed and the list comes back
    // empty.
    if (!PeakRules::Owed(data)) return {};
    const std::vector<CommodityItem> list = PeakRules::RewardList(Bands(), rank, count);
    if (!list.empty()) UtilTools::getInstance().GetRewardList(list);
    // Cleared even when the list is empty, or NewRace would go on keeping the old record.
    data.IsEnd = false;
    PlayerDataManager::Save();
    // Order matters: NewRace needs the end cleared, and CheckPeakOpen needs the record NewRace has
    // set to the current cap.
    NewRace();
    CheckPeakOpen();
    return list;
}

void PeakEvent::ShowStep(CanvasMgr& mgr, int index, engine::Node* raised) {
    // A bad index or a missing node still opens the step, only with nothing raised.
    if (index < 0 || index >= static_cast<int>(mgr.GuideData.List.size()) || !raised) return mgr.ShowGuidePanel(index);
    // A reference into the manager's own list, so the raised node stays stored in that step.
    GuideItemConfigs& step = mgr.GuideData.List[static_cast<size_t>(index)];
    step.UpTransfrom = raised->handle();
    mgr.ShowGuidePanel(index, step);
}

std::vector<WorldRankUser> PeakEvent::Clean(const std::vector<WorldRankUser>& rows) {
    std::vector<WorldRankUser> shown;
    shown.reserve(rows.size());
    const HeadFrameConfigs& pictures = HeadFrameConfigs::Shipped();
    // Keeps the number and order of rows, because the panel derives each place from the row's
    // index.
    for (const WorldRankUser& row : rows) shown.push_back(PeakRules::Clean(row, pictures));
    return shown;
}

}  // namespace game
