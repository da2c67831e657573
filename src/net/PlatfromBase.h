#pragma once

#include <cstdint>
#include <string>

#include "engine/MessageReceiver.h"
#include "net/PlatformCallbacks.h"

namespace game {

// One platform variant behind the facade. The base's own behaviour is what a variant keeps
// for an operation it does not override. Host answers arrive as messages by method name.
class PlatfromBase : public engine::MessageReceiver {
public:
    static constexpr const char* kDefaultLanguage = "1";
    static constexpr const char* kDefaultVersion = "1.0.0";

    virtual void UserTouristLogin(LoginCallback success, BridgeCallback fail);
    // Sends the fixed test Apple login.
    virtual void UserApplerLogin(LoginCallback success, BridgeCallback fail);
    virtual void UserGoogleLogin(LoginCallback success, BridgeCallback fail);
    virtual void HidePic();
    virtual void ShowVideo(BridgeCallback success, BridgeCallback fail);
    virtual void Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail);
    virtual void Copy(const std::string& text);
    virtual void Jump();
    virtual std::string GetLanguage();
    // Answers the empty id at once.
    virtual void GetUserGaid(TextCallback callback);
    virtual void Vibrate();
    virtual void SendUmengEvent(const std::string& code);
    virtual std::string GetVsersionName();
    virtual void SetUserId(const std::string& userId, const std::string& accessToken);
    virtual void JumpFb();
    virtual void Evaluate();
    virtual void ForceUpdates();
    // Counts the interstitial, stamps its time and runs the callback; shows nothing.
    virtual void ShowInterstitialAd(BridgeCallback callback);
};

}  // namespace game
