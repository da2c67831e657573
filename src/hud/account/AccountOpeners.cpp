/*
 * Opens the account panels by handing the canvas manager a panel name and a callback that fills
 * the panel it is given. The ranking and mail openers ask the server first, and their two replies
 * share one shape: resolve the manager's handle, take the waiting indicator down, then show either
 * the result or the error panel. The value passed to Init travels in a std::any, so its exact type
 * is a contract between the opener and the panel that reads it.
 */
#include "hud/account/AccountOpeners.h"

#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "hud/account/DetailsPanel.h"
#include "hud/account/MailPanel.h"
#include "hud/account/WorldRankPanel.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// The manager may go with its scene while a request is in flight.
engine::Handle<CanvasMgr> Keep(CanvasMgr& mgr) { return mgr.handle<CanvasMgr>(); }

}  // namespace

void AccountOpeners::ShowNetworkErrorPanel(CanvasMgr& mgr, std::function<void()> again) {
    mgr.ShowPanel("NetworkErrorPanel", [again = std::move(again)](BasePanel* panel) { panel->Init(again); });
}

void AccountOpeners::ShowWorldRankPanel(CanvasMgr& mgr) {
    mgr.WaitStatus(true);
    const auto keep = Keep(mgr);
    // Exactly this pair of callbacks ends the wait begun above, so a new exit path in either one
    // has to call WaitStatus(false) too.
    NetworkMgr::getInstance()->GetTotalRankingList(
        [keep](const std::vector<WorldRankUser>& rows, int place) {
            CanvasMgr* m = keep.get();
            if (!m) return;
            m->WaitStatus(false);
            // The rows are captured by copy because the reference belongs to the reply, while the
            // panel callback may run after the reply has returned.
            m->ShowPanel(WorldRankPanel::kName, [rows, place](BasePanel* panel) {
                panel->Init({});
                if (auto* rank = dynamic_cast<WorldRankPanel*>(panel)) rank->DataInit(rows, place);
            });
        },
        [keep] {
            CanvasMgr* m = keep.get();
            if (!m) return;
            m->WaitStatus(false);
            ShowNetworkErrorPanel(*m, [keep] {
                // The handle is resolved again here, since the manager can go while the error
                // panel waits for the player.
                if (CanvasMgr* again = keep.get()) ShowWorldRankPanel(*again);
            });
        });
}

void AccountOpeners::ShowMailPanel(CanvasMgr& mgr) {
    mgr.WaitStatus(true);
    const auto keep = Keep(mgr);
    NetworkMgr::getInstance()->GetUnreceivedAward(
        [keep](const std::vector<NotiveInfo>& list) {
            CanvasMgr* m = keep.get();
            if (!m) return;
            m->WaitStatus(false);
            m->ShowPanel(MailPanel::kName, [list](BasePanel* panel) { panel->Init(list); });
        },
        [keep] {
            CanvasMgr* m = keep.get();
            if (!m) return;
            m->WaitStatus(false);
            ShowNetworkErrorPanel(*m, [keep] {
                if (CanvasMgr* again = keep.get()) ShowMailPanel(*again);
            });
        });
}

void AccountOpeners::ShowDetailsPanel(CanvasMgr& mgr, MailPanel* script, MailType type, const NotiveInfo& info,
                                      const FedbackInfo& data) {
    // A null script becomes an empty handle. The details panel checks the handle before it
    // refreshes the mail screen, so both cases take the same path.
    const engine::Handle<MailPanel> owner = script ? script->handle<MailPanel>() : engine::Handle<MailPanel>();
    mgr.ShowPanel(DetailsPanel::kName, [owner, type, info, data](BasePanel* panel) {
        // Init stores the owner and starts the show animation; DataInit then picks the form and
        // fills it. The handle must stay an engine::Handle<MailPanel>, or the any_cast in Init
        // yields an empty owner.
        panel->Init(owner);
        if (auto* details = dynamic_cast<DetailsPanel*>(panel)) details->DataInit(type, info, data);
    });
}

void AccountOpeners::ShowMoreGamePanel(CanvasMgr& mgr) { mgr.ShowPlainPanel("MoreGamePanel"); }

void AccountOpeners::RefreshSettingPanel(CanvasMgr* mgr) {
    // A null manager and a settings panel that GetPanel does not return both end here without
    // effect, so callers need not check either.
    if (BasePanel* settings = mgr ? mgr->GetPanel("SettingPanel") : nullptr) settings->Init(false);
}

void AccountOpeners::ShowDataPanel(CanvasMgr& mgr, std::shared_ptr<PlayerData> data) {
    // DataPanel::Init looks for exactly std::shared_ptr<PlayerData>; passing another pointer type
    // would make it fall back to a default state.
    mgr.ShowPanel("DataPanel", [data = std::move(data)](BasePanel* panel) { panel->Init(data); });
}

void AccountOpeners::ShowLoginTipPanel(CanvasMgr& mgr, LoginTipData tip) {
    mgr.ShowPanel("LoginTipPanel", [tip = std::move(tip)](BasePanel* panel) { panel->Init(tip); });
}

}  // namespace game
