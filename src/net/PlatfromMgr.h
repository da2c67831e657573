#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/GameSingleton.h"
#include "engine/Handle.h"
#include "net/PlatformCallbacks.h"
#include "net/PlatformType.h"
#include "net/PlatfromBase.h"

namespace game {

// The game's one road to the native host: a scene component that forwards to the platform
// variant set up in its scene. getInstance makes it as the object "[PlatfromMgr]"; it is not
// kept across scenes, as each scene sets up a bridge of its own.
class PlatfromMgr : public GameSingleton<PlatfromMgr, SingletonScope::Scene> {
public:
    static constexpr const char* kClassName = "PlatfromMgr";
    static constexpr const char* kVariantName = "AndroidMgr";

    // What the bridge asks of the panel manager, the server client and the player's group.
    // Each defaults to a Debug line and no effect (the clock ones read the device clock).
    struct Hooks {
        using LoginRequest = std::function<void(const std::string& payload, LoginCallback, BridgeCallback)>;
        std::function<void()> ShowTopMask;
        std::function<void()> HideTopMask;
        std::function<void(int languageRow)> ShowText;
        std::function<int32_t()> GetTime;      // the game clock, whole seconds
        std::function<int32_t()> RefreshTime;  // the next daily reset
        std::function<int()> GetUserGroup;     // 1 to 4
        LoginRequest GetVisitor;
        LoginRequest GetGoogleLoginValid;
        LoginRequest GetAppleLoginValid;
        std::function<void()> GetAddUserGameProgress;
    };
    // Members left empty keep their defaults; an empty struct restores them all.
    static void SetHooks(Hooks hooks);
    static const Hooks& hooks();

    PlatformType Type = PlatformType::EDITOR;
    engine::Handle<PlatfromBase> Platfrom;

    // Creates the Android variant under this object and sets the frame rate and idle hint.
    void PlatfromInit();
    std::string BackPlatfromName() const;
    bool BackPlatfromType(PlatformType type) const { return type == Type; }

    void HidePic() const;
    void UserTouristLogin(LoginCallback success, BridgeCallback fail) const;
    void UserApplerLogin(LoginCallback success, BridgeCallback fail) const;
    void UserGoogleLogin(LoginCallback success, BridgeCallback fail) const;
    void ShowVideo(BridgeCallback success, BridgeCallback fail) const;
    void Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) const;
    void Copy(const std::string& text) const;
    void Jump() const;
    void JumpFb() const;
    void Evaluate() const;
    void ForceUpdates() const;
    std::string GetLanguage() const;
    void GaidInit(TextCallback callback) const;
    // Only when the player has vibration on; the duration is not used.
    void Vibrate(float seconds = 0) const;
    void SendUmengEvent(const std::string& code) const;
    std::string GetVsersionName() const;
    void SetUserId(const std::string& userId, const std::string& accessToken) const;
    // Runs the callback and shows no ad (after plots and orders).
    void ShowInterstitialAd(BridgeCallback callback) const;
    // An interstitial when the player's group and InterstitialData.Point call for one.
    void ShowSmallInterstitialAd(BridgeCallback callback) const;
    void ShowTestInterstitialAd() const;

    // The pacing rule alone: whether a group shows an interstitial at a point.
    static bool InterstitialDue(int group, int point);

private:
    // Null, with a warning, before PlatfromInit.
    PlatfromBase* Variant(const char* operation) const;
};

}  // namespace game
