/*
 * Lets the loading scene, the server client and the platform bridge call one another through
 * function objects. ConnectPlatform gives NetworkMgr its settings and its way to the bridge, then
 * fills the loading host and the bridge's hooks. The lambdas look up their targets when they run,
 * so connecting does not itself call the bridge.
 */
#include "game/PlatformWiring.h"

#include "game/LoadingHost.h"
#include "core/UtilTools.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "net/ServerSettings.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// The instance is dereferenced without a test, so the bridge must exist by the time one of the
// lambdas using it runs.
PlatfromMgr& Bridge() { return *PlatfromMgr::getInstance(); }

void ConnectLoadingHost() {
    LoadingHost& host = LoadingHost::Get();
    host.PlatfromInit = [] { Bridge().PlatfromInit(); };
    host.HidePic = [] { Bridge().HidePic(); };
    host.GetLanguage = [] { return Bridge().GetLanguage(); };
    // The callback arrives by value and is moved on, so it must not be used here after the call.
    host.GaidInit = [](LoadingHost::GaidAnswer answer) { Bridge().GaidInit(std::move(answer)); };
    host.SendUmengEvent = [](const std::string& code) { Bridge().SendUmengEvent(code); };
    host.UserTouristLogin = [](LoadingHost::LoginSuccess success, std::function<void()> fail) {
        Bridge().UserTouristLogin(std::move(success), std::move(fail));
    };
    host.GetVsersionName = [] { return Bridge().GetVsersionName(); };
}

void ConnectBridgeHooks() {
    PlatfromMgr::Hooks hooks;
    // The mask keeps taps off the game while the host works on a purchase or a video.
    hooks.ShowTopMask = [] { if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowTopMask(); };
    // The canvas is looked up anew for each call; while there is none, the mask and text requests
    // do nothing.
    hooks.HideTopMask = [] { if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->HideTopMask(); };
    hooks.ShowText = [](int row) { if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowText(row); };
    // The hook answers in 32 bits, so only times up to 2147483647 pass through unchanged.
    hooks.GetTime = [] { return static_cast<int32_t>(NetworkMgr::GetTime()); };
    hooks.GetUserGroup = [] { return UtilTools::getInstance().GetUserGroup(); };
    hooks.GetVisitor = [](const std::string& payload, LoginCallback success, BridgeCallback fail) {
        NetworkMgr::getInstance()->GetVisitor(payload, std::move(success), std::move(fail));
    };
    hooks.GetGoogleLoginValid = [](const std::string& payload, LoginCallback success, BridgeCallback fail) {
        NetworkMgr::getInstance()->GetGoogleLoginValid(payload, std::move(success), std::move(fail));
    };
    hooks.GetAppleLoginValid = [](const std::string& payload, LoginCallback success, BridgeCallback fail) {
        NetworkMgr::getInstance()->GetAppleLoginValid(payload, std::move(success), std::move(fail));
    };
    hooks.GetAddUserGameProgress = [] { NetworkMgr::getInstance()->GetAddUserGameProgress({}, {}); };
    // The filled set is moved away here, so a new hook has to be assigned above this line to be
    // installed.
    PlatfromMgr::SetHooks(std::move(hooks));
}

}  // namespace

void ConnectPlatform() {
    NetworkMgr::SetSettings(ServerSettings::Url(), ServerSettings::AppKey());
    NetworkMgr::SetBundleUrl(ServerSettings::BundleUrl());
    // The three functions are matched by position: platform name, version name, then the receiver
    // of the user id and token.
    NetworkMgr::SetBridge({[] { return Bridge().BackPlatfromName(); }, [] { return Bridge().GetVsersionName(); },
                           [](const std::string& userid, const std::string& token) { Bridge().SetUserId(userid, token); }});
    ConnectLoadingHost();
    ConnectBridgeHooks();
}

}  // namespace game
