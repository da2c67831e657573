/*
 * Forwards the game's platform calls to the variant created by PlatfromInit, and holds the hooks
 * through which the bridge reaches the panels, the server client and the clock. A forwarded call
 * looks the variant up first; before PlatfromInit it logs a warning and does nothing, except that
 * the language and version queries return their defaults. The hooks are one static set shared by
 * all PlatfromMgr objects, so they outlast a scene, while the variant is set up per object.
 */
#include "net/PlatfromMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SafeCall.h"
#include "engine/Time.h"
#include "net/AndroidMgr.h"

namespace game {

namespace {

constexpr int64_t kDaySeconds = 86400;

// Saturates instead of wrapping, so a time past the 32-bit range stays at 2147483647 rather than
// turning negative.
int32_t ClampToInt32(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

int32_t DeviceSeconds() {
    const double now = engine::Time::UnixNow();
    // NaN and infinity have no integer value, so they become 0. The clamp below keeps the cast to
    // int64_t in range, since casting a double that does not fit is undefined. The fraction is cut
    // off: 1.9 gives 1.
    if (!std::isfinite(now)) return 0;
    return ClampToInt32(static_cast<int64_t>(std::clamp(now, -9.0e15, 9.0e15)));
}

// The next multiple of 86400 above `now`, held to the int32_t range: 86399 gives 86400, and 86400
// itself gives 172800.
int32_t NextDailyReset(int32_t now) {
    int64_t day = now / kDaySeconds;
    // Integer division rounds toward zero, so a negative time inside a day needs one step down.
    // For -1 the division gives 0, the step makes it day -1, and the reset comes out as 0.
    if (now < 0 && now % kDaySeconds != 0) --day;
    return ClampToInt32(day * kDaySeconds + kDaySeconds);
}

// The lambda keeps the pointer and not the text, so `name` must outlive the hook; string literals
// do. Neither login callback runs.
PlatfromMgr::Hooks::LoginRequest UnconnectedLogin(const char* name) {
    return [name](const std::string&, LoginCallback, BridgeCallback) {
        engine::Log::Debug("bridge: no server client connected; ", name, " not sent");
    };
}

std::function<void()> UnconnectedStep(const char* name) {
    return [name] { engine::Log::Debug("bridge: no panel manager or server client connected for ", name); };
}

PlatfromMgr::Hooks Defaults() {
    PlatfromMgr::Hooks h;
    h.ShowTopMask = UnconnectedStep("ShowTopMask");
    h.HideTopMask = UnconnectedStep("HideTopMask");
    h.ShowText = [](int row) { engine::Log::Debug("bridge: no panel manager connected for the toast of row ", row); };
    h.GetTime = DeviceSeconds;
    // Asks the connected clock at call time, so connecting another GetTime also moves this default
    // reset.
    h.RefreshTime = [] { return NextDailyReset(PlatfromMgr::hooks().GetTime()); };
    // Group 1 matches no case in InterstitialDue, so with this default ShowSmallInterstitialAd
    // shows nothing.
    h.GetUserGroup = [] { return 1; };
    h.GetVisitor = UnconnectedLogin("GetVisitor");
    h.GetGoogleLoginValid = UnconnectedLogin("GetGoogleLoginValid");
    h.GetAppleLoginValid = UnconnectedLogin("GetAppleLoginValid");
    h.GetAddUserGameProgress = UnconnectedStep("GetAddUserGameProgress");
    return h;
}

template <class F>
void KeepDefault(F& given, const F& fallback) {
    // Invoking an empty std::function throws std::bad_function_call; filling the gaps lets callers
    // run a hook without testing it first.
    if (!given) given = fallback;
}

// Built at first use, so the hooks are ready even for code that runs during static initialisation.
PlatfromMgr::Hooks& connected() {
    static PlatfromMgr::Hooks hooks = Defaults();
    return hooks;
}

}  // namespace

void PlatfromMgr::SetHooks(Hooks hooks) {
    // Gaps are filled from fresh defaults and not from the hooks now connected, so a later call
    // must pass again whatever it wants to keep.
    const Hooks d = Defaults();
    KeepDefault(hooks.ShowTopMask, d.ShowTopMask);
    KeepDefault(hooks.HideTopMask, d.HideTopMask);
    KeepDefault(hooks.ShowText, d.ShowText);
    KeepDefault(hooks.GetTime, d.GetTime);
    KeepDefault(hooks.RefreshTime, d.RefreshTime);
    KeepDefault(hooks.GetUserGroup, d.GetUserGroup);
    KeepDefault(hooks.GetVisitor, d.GetVisitor);
    KeepDefault(hooks.GetGoogleLoginValid, d.GetGoogleLoginValid);
    KeepDefault(hooks.GetAppleLoginValid, d.GetAppleLoginValid);
    KeepDefault(hooks.GetAddUserGameProgress, d.GetAddUserGameProgress);
    connected() = std::move(hooks);
}

const PlatfromMgr::Hooks& PlatfromMgr::hooks() { return connected(); }

void PlatfromMgr::PlatfromInit() {
    // A repeated call keeps the existing variant and adds no second child, but still applies the
    // frame rate and interval below.
    if (Platfrom) {
        engine::Log::Debug("PlatfromMgr: already set up in this scene");
    } else {
        engine::Node* child = node()->AddChild(kVariantName);
        Type = PlatformType::ANDROID;
        Platfrom = child->AddComponent<AndroidMgr>()->handle<PlatfromBase>();
    }
    engine::Time::SetTargetFrameRate(60);
    ConfigMgr::CheckerboardOperateInterval = 150;
}

std::string PlatfromMgr::BackPlatfromName() const {
    switch (Type) {
        case PlatformType::ANDROID: return "android";
        case PlatformType::IOS: return "ios";
        // EDITOR, the type held until PlatfromInit, ends up here.
        default: return "windows";
    }
}

PlatfromBase* PlatfromMgr::Variant(const char* operation) const {
    PlatfromBase* variant = Platfrom.get();
    if (!variant) engine::Log::Warning("PlatfromMgr: ", operation, " before PlatfromInit; ignored");
    return variant;
}

void PlatfromMgr::HidePic() const {
    if (auto* v = Variant("HidePic")) v->HidePic();
}

void PlatfromMgr::UserTouristLogin(LoginCallback success, BridgeCallback fail) const {
    if (auto* v = Variant("UserTouristLogin")) v->UserTouristLogin(std::move(success), std::move(fail));
}

void PlatfromMgr::UserApplerLogin(LoginCallback success, BridgeCallback fail) const {
    if (auto* v = Variant("UserApplerLogin")) v->UserApplerLogin(std::move(success), std::move(fail));
}

void PlatfromMgr::UserGoogleLogin(LoginCallback success, BridgeCallback fail) const {
    if (auto* v = Variant("UserGoogleLogin")) v->UserGoogleLogin(std::move(success), std::move(fail));
}

void PlatfromMgr::ShowVideo(BridgeCallback success, BridgeCallback fail) const {
    if (auto* v = Variant("ShowVideo")) v->ShowVideo(std::move(success), std::move(fail));
}

void PlatfromMgr::Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) const {
    if (auto* v = Variant("Buy")) v->Buy(priceId, tag, std::move(success), std::move(fail));
}

void PlatfromMgr::Copy(const std::string& text) const {
    if (auto* v = Variant("Copy")) v->Copy(text);
}

void PlatfromMgr::Jump() const {
    if (auto* v = Variant("Jump")) v->Jump();
}

void PlatfromMgr::JumpFb() const {
    if (auto* v = Variant("JumpFb")) v->JumpFb();
}

void PlatfromMgr::Evaluate() const {
    if (auto* v = Variant("Evaluate")) v->Evaluate();
}

void PlatfromMgr::ForceUpdates() const {
    if (auto* v = Variant("ForceUpdates")) v->ForceUpdates();
}

std::string PlatfromMgr::GetLanguage() const {
    auto* v = Variant("GetLanguage");
    return v ? v->GetLanguage() : PlatfromBase::kDefaultLanguage;
}

void PlatfromMgr::GaidInit(TextCallback callback) const {
    if (auto* v = Variant("GaidInit")) v->GetUserGaid(std::move(callback));
}

void PlatfromMgr::Vibrate(float) const {
    const auto& settings = PlayerDataManager::playerData().SettingData;
    // Tested before the variant lookup, so a player without a settings record or with vibration
    // off causes no warning either.
    if (!settings || !settings->Vibrate) return;
    if (auto* v = Variant("Vibrate")) v->Vibrate();
}

void PlatfromMgr::SendUmengEvent(const std::string& code) const {
    if (auto* v = Variant("SendUmengEvent")) v->SendUmengEvent(code);
}

std::string PlatfromMgr::GetVsersionName() const {
    auto* v = Variant("GetVsersionName");
    return v ? v->GetVsersionName() : PlatfromBase::kDefaultVersion;
}

void PlatfromMgr::SetUserId(const std::string& userId, const std::string& accessToken) const {
    if (auto* v = Variant("SetUserId")) v->SetUserId(userId, accessToken);
}

void PlatfromMgr::ShowInterstitialAd(BridgeCallback callback) const {
    // Needs no variant, so the caller's next step runs even before PlatfromInit.
    if (callback) engine::SafeCall("interstitial callback", callback);
}

void PlatfromMgr::ShowSmallInterstitialAd(BridgeCallback callback) const {
    const auto& interstitial = PlayerDataManager::playerData().InterstitialData;
    // With no record or no ad due the method ends here and the callback does not run, unlike in
    // ShowInterstitialAd.
    if (!interstitial || !InterstitialDue(hooks().GetUserGroup(), interstitial->Point)) return;
    if (auto* v = Variant("ShowSmallInterstitialAd")) v->ShowInterstitialAd(std::move(callback));
}

void PlatfromMgr::ShowTestInterstitialAd() const {
    // Skips the group and point test, and passes an empty callback that a variant has to accept.
    if (auto* v = Variant("ShowTestInterstitialAd")) v->ShowInterstitialAd(nullptr);
}

// Point 0 is due for groups 2, 3 and 4, since it leaves no remainder. Point 40 is also due for all
// three, 16 only for group 3, and 15 only for group 4.
bool PlatfromMgr::InterstitialDue(int group, int point) {
    switch (group) {
        case 2: return point % 10 == 0;
        case 3: return point % 8 == 0;
        case 4: return point % 5 == 0;
        default: return false;
    }
}

}  // namespace game
