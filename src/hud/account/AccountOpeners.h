#pragma once

#include <functional>
#include <memory>

#include "core/NotiveInfo.h"
#include "core/data/PlayerData.h"
#include "hud/account/LoginTipData.h"
#include "hud/account/MailType.h"
#include "net/FedbackInfo.h"

namespace game {

class CanvasMgr;
class MailPanel;

// The openers of the account and service panels. Those that need the server first show the
// waiting indicator and, on a failure, the network error panel with themselves as the retry.
class AccountOpeners {
public:
    static void ShowNetworkErrorPanel(CanvasMgr& mgr, std::function<void()> again);
    static void ShowWorldRankPanel(CanvasMgr& mgr);
    static void ShowMailPanel(CanvasMgr& mgr);
    // `script` is the mail screen that asks, or null (the form opened from elsewhere).
    static void ShowDetailsPanel(CanvasMgr& mgr, MailPanel* script, MailType type, const NotiveInfo& info,
                                 const FedbackInfo& data);
    static void ShowMoreGamePanel(CanvasMgr& mgr);
    // Refreshes the settings panel, without its show animation, when it has been made.
    static void RefreshSettingPanel(CanvasMgr* mgr);
    static void ShowLoginTipPanel(CanvasMgr& mgr, LoginTipData tip);
    // The choice between the device's state and the server's copy `data`.
    static void ShowDataPanel(CanvasMgr& mgr, std::shared_ptr<PlayerData> data);
};

}  // namespace game
