/*
 * Gives a platform variant its inherited behaviour. Most operations here do nothing and drop their
 * callbacks, so neither success nor fail runs, while the language, version and advertising id
 * queries answer with fixed values. The Apple login and the interstitial reach the server client
 * and the game clock through the hooks of PlatfromMgr.
 */
#include "net/PlatfromBase.h"

#include <limits>

#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/SafeCall.h"
#include "net/PlatfromMgr.h"
#include "net/TestLoginData.h"

namespace game {

void PlatfromBase::UserTouristLogin(LoginCallback, BridgeCallback) {}

void PlatfromBase::UserApplerLogin(LoginCallback success, BridgeCallback fail) {
    PlatfromMgr::hooks().GetAppleLoginValid(TestLoginData::Apple(), std::move(success), std::move(fail));
}

void PlatfromBase::UserGoogleLogin(LoginCallback, BridgeCallback) {}

void PlatfromBase::HidePic() {}

void PlatfromBase::ShowVideo(BridgeCallback, BridgeCallback) {}

void PlatfromBase::Buy(int32_t, const std::string&, BridgeCallback, BridgeCallback) {}

void PlatfromBase::Copy(const std::string&) {}

void PlatfromBase::Jump() {}

std::string PlatfromBase::GetLanguage() { return kDefaultLanguage; }

void PlatfromBase::GetUserGaid(TextCallback callback) {
    if (callback) engine::SafeCall("advertising id callback", [&] { callback(""); });
}

void PlatfromBase::Vibrate() {}

void PlatfromBase::SendUmengEvent(const std::string&) {}

std::string PlatfromBase::GetVsersionName() { return kDefaultVersion; }

void PlatfromBase::SetUserId(const std::string&, const std::string&) {}

void PlatfromBase::JumpFb() {}

void PlatfromBase::Evaluate() {}

void PlatfromBase::ForceUpdates() {}

void PlatfromBase::ShowInterstitialAd(BridgeCallback callback) {
    engine::Log::Debug("出现插屏");
    // Count and time are written only when the player has an interstitial record; the callback
    // runs either way.
    if (auto& interstitial = PlayerDataManager::playerData().InterstitialData) {
        // Stops at the largest int, because one more increment would be signed overflow, which is
        // undefined.
        if (interstitial->Count < std::numeric_limits<int>::max()) ++interstitial->Count;
        interstitial->IntervalTime = PlatfromMgr::hooks().GetTime();
    }
    if (callback) engine::SafeCall("interstitial callback", callback);
}

}  // namespace game
