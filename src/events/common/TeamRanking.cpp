/*
 * Runs a team ranking from start to payout: the row's record holds the saved progress, and a state
 * per activity in memory tracks the finish request. Start sets the end time, CheckRankFinish sends
 * the points once it has passed, and the answer leads to RankRewardInit, which pays and ends the
 * record. The panel uses the same request to get its list. Callbacks keep a pointer to the row, so
 * a row must outlive its requests.
 */
#include "events/common/TeamRanking.h"

#include <functional>
#include <map>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "events/common/TeamRankPanel.h"
#include "hud/account/AccountOpeners.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// While `inFlight` is set no second finish goes out; `failed` holds further ones back until
// Resume. Neither is saved.
struct FinishState {
    bool inFlight = false;
    bool failed = false;
};

std::map<int, FinishState>& States() {
    static std::map<int, FinishState> states;
    return states;
}

// An activity not seen yet gets a fresh state, so a callback that arrives after Reset still finds
// one.
FinishState& Finish(const RankingRow& row) { return States()[row.activity]; }

bool HasUser() { return UtilTools::getInstance().LoginUserIdExit(); }

// Opens the panel, runs its Init and then `fill` on it.
void OpenPanel(const RankingRow& row, CanvasMgr& mgr, std::function<void(TeamRankPanel&)> fill) {
    const std::string name = row.rankPanel;
    mgr.ShowPanel(name, [name, fill = std::move(fill)](BasePanel* shown) {
        auto* panel = dynamic_cast<TeamRankPanel*>(shown);
        if (!panel) return engine::Log::Error(name, ": the ranking panel could not be opened");
        panel->Init(std::any());
        fill(*panel);
    });
}

// The length of the first `count` characters of UTF-8 text.
size_t CutAt(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; at < text.size() && n < count; ++n) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the character's size in bytes: a letter below 0x80 steps 1, a lead
        // of 0xC3 steps 2, so those two characters end at byte 3.
        at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    // A character broken off at the end would step past the text.
    return std::min(at, text.size());
}

}  // namespace

const PeakItemConfigs* TeamRanking::Band(const PeakConfigs& bands, int place) { return bands.Band(place); }

// Cutting comes before escaping, so what the escape adds neither counts towards the limit nor gets
// split.
std::string TeamRanking::ShownName(const std::string& name) { return engine::RichText::Escape(name.substr(0, CutAt(name, kNameLength))); }

void TeamRanking::Start(const RankingRow& row, CanvasMgr* mgr, int end) {
    const RankingRow::Record data = row.record();
    if (!data.IsPopRank) return;
    // The flag is spent here, so later calls leave the running record and its points alone.
    data.IsPopRank = false;
    data.RankTime = end;
    data.Integral = 0;
    PlayerDataManager::Save();
    if (!mgr) return;
    const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
    const RankingRow* r = &row;
    mgr->InsertBulletBox(row.rankPanel, [held, r] {
        if (CanvasMgr* m = held.get()) ShowRankPanel(*r, *m);
    });
}

void TeamRanking::CheckRankFinish(const RankingRow& row, int time, bool status) {
    const RankingRow::Record data = row.record();
    // Zero or less means no ranking is running. The end itself is not yet due: with RankTime 100,
    // time 100 returns and 101 goes on.
    if (data.RankTime <= 0 || !(data.RankTime < time || status)) return;
    FinishState& state = Finish(row);
    if (state.inFlight || state.failed) return;
    if (!HasUser()) {
        engine::Log::Info(row.name, ": no saved user id; the ranking ends without a reward");
        data.RankTime = -1;
        PlayerDataManager::Save();
        return;
    }
    state.inFlight = true;
    const RankingRow* r = &row;
    NetworkMgr::getInstance()->GetJoinThanksGivingBeat(
        row.rankId, row.activity, data.Integral, row.previewType,
        [r](const std::vector<WorldRankUser>&) {
            Finish(*r).inFlight = false;
            RankRewardInit(*r, CanvasMgr::getInstance());
        },
        [r] {
            FinishState& s = Finish(*r);
            s.inFlight = false;
            s.failed = true;
            engine::Log::Warning(r->name, ": the ranking's finish failed; it is sent again at the next start");
        });
}

void TeamRanking::RankRewardInit(const RankingRow& row, CanvasMgr* mgr) {
    const RankingRow::Record data = row.record();
    if (data.RankTime <= 0) return;
    // Ending the record first makes a repeated call return at the check above, so a band is paid
    // once. A place outside the bands ends the ranking without a reward.
    data.RankTime = -1;
    const PeakItemConfigs* band = Band(row.bands(), data.Ranking);
    if (band) UtilTools::getInstance().GetRewardList(band->Reward);
    PlayerDataManager::Save();
    if (band && mgr) mgr->ShowGetPiecePanel(band->Reward, nullptr, kRewardTitleRow);
}

void TeamRanking::Resume() {
    // An open request keeps its `inFlight`, so resuming sends no second one beside it.
    for (auto& [activity, state] : States()) state.failed = false;
}

void TeamRanking::Reset() { States().clear(); }

// Without a user id the request layer answers nothing, so the local view shows instead of an
// overlay that would never come down.
void TeamRanking::ShowRankPanel(const RankingRow& row, CanvasMgr& mgr) {
    const RankingRow::Record data = row.record();
    if (data.Integral < kLocalBelow || !HasUser()) {
        OpenPanel(row, mgr, [](TeamRankPanel& panel) { panel.NodeInit(); });
        return;
    }
    // This overlay is taken down by InitRankPanel or by the failure callback, so both paths must
    // keep their WaitStatus(false).
    mgr.WaitStatus(true);
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    const RankingRow* r = &row;
    NetworkMgr::getInstance()->GetJoinThanksGivingBeat(
        row.rankId, row.activity, data.Integral, row.previewType,
        [held, r](const std::vector<WorldRankUser>& list) {
            if (CanvasMgr* m = held.get()) InitRankPanel(*r, *m, list);
        },
        [held, r] {
            CanvasMgr* m = held.get();
            if (!m) return;
            m->WaitStatus(false);
            AccountOpeners::ShowNetworkErrorPanel(*m, [held, r] {
                if (CanvasMgr* again = held.get()) ShowRankPanel(*r, *again);
            });
        });
}

void TeamRanking::InitRankPanel(const RankingRow& row, CanvasMgr& mgr, const std::vector<WorldRankUser>& list) {
    mgr.WaitStatus(false);
    OpenPanel(row, mgr, [list](TeamRankPanel& panel) { panel.DataInit(list); });
}

}  // namespace game
