/*
 * Carries the platform operations to the native host by name and receives its answers as named
 * messages. Operations with callbacks from the host, such as logins, videos and purchases, first
 * store them in requests_ and then call the host; the matching message takes them out again and
 * finishes the work. When there is no host, the same finishing step is run at once with a failure,
 * so the caller is not left waiting. Awake has to run first, as it fetches the host and registers
 * the messages.
 */
#include "net/AndroidMgr.h"

#include <cstdlib>

#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"

namespace game {

namespace {

// Falls back to a default record that lives as long as the program, so the returned reference is
// valid even before a login is stored.
const UserLoginSave& LoginRecord() {
    static const UserLoginSave empty;
    const auto& record = PlayerDataManager::playerData().UserLoginSave;
    return record ? *record : empty;
}

}  // namespace

void AndroidMgr::Awake() {
    // The handle is read once, here; a host installed later is not picked up.
    host_ = NativeHost::Installed();
    using Kind = BridgeRequests::LoginKind;
    RegisterMessage("PlayAdsOver", [this](const std::string& text) { PlayAdsOver(text); });
    RegisterMessage("GooglePayOver", [this](const std::string& text) { GooglePayOver(text); });
    // Nothing has to be done for this message, but its name is still registered.
    RegisterMessage("GooglePayOverUploadContent", [](const std::string&) {});
    RegisterMessage("TouristLoginDataInit",
                    [this](const std::string& text) { requests_.AnswerLogin(Kind::Guest, "TouristLoginDataInit", text); });
    RegisterMessage("GoogleLoginDataInit",
                    [this](const std::string& text) { requests_.AnswerLogin(Kind::Google, "GoogleLoginDataInit", text); });
    RegisterMessage("GaidInit", [this](const std::string& text) { requests_.AnswerGaid(text); });
}

// Arguments are never logged: they carry user ids and access tokens.
std::optional<std::string> AndroidMgr::CallHost(const std::string& operation, const std::vector<std::string>& args) {
    if (!host_) {
        engine::Log::Warning("AndroidMgr: no native host for ", operation);
        return std::nullopt;
    }
    return host_->Call(operation, args);
}

void AndroidMgr::UserTouristLogin(LoginCallback success, BridgeCallback fail) {
    // The request is stored before the host is called, so that an answer finds it however early it
    // comes.
    requests_.login.Begin({BridgeRequests::LoginKind::Guest, std::move(success), std::move(fail)});
    if (!CallHost("TouristLogin")) requests_.FailLogin("TouristLogin");
}

void AndroidMgr::UserGoogleLogin(LoginCallback success, BridgeCallback fail) {
    requests_.login.Begin({BridgeRequests::LoginKind::Google, std::move(success), std::move(fail)});
    if (!CallHost("GoogleLogin")) requests_.FailLogin("GoogleLogin");
}

void AndroidMgr::HidePic() { CallHost("hidePic"); }

void AndroidMgr::ShowVideo(BridgeCallback success, BridgeCallback fail) {
    requests_.video.Begin({std::move(success), std::move(fail)});
    PlatfromMgr::hooks().ShowTopMask();
    // Takes the same route as a refusal by the host, so the fail callback, the upload, the save
    // and the removal of the mask all still happen.
    if (!CallHost("showVideoAd")) PlayAdsOver("false");
}

void AndroidMgr::Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) {
    const int32_t now = PlatfromMgr::hooks().GetTime();
    // Only the same second is refused: with LastTime 1000, a purchase at 1000 stops here and one
    // at 1001 goes on. The subtraction is done in 64 bits so that it cannot overflow. Neither
    // callback runs on a refusal.
    if (std::llabs(static_cast<int64_t>(now) - LastTime) < 1) {
        PlatfromMgr::hooks().ShowText(kSameSecondPurchaseRow);
        return;
    }
    if (requests_.PurchaseWaits(tag)) return;
    // Set after both checks, so a refused purchase does not move the time that the next one is
    // measured against.
    LastTime = now;
    requests_.pay.Begin({std::move(success), std::move(fail)});
    PriceInfo = tag;
    PlatfromMgr::hooks().ShowTopMask();
    const UserLoginSave& login = LoginRecord();
    if (!CallHost("GooglePay", {std::to_string(priceId), tag, login.userid, login.accesstoken})) GooglePayOver("false");
}

void AndroidMgr::Copy(const std::string& text) { CallHost("CopyID", {text}); }

void AndroidMgr::Jump() { CallHost("JumpOtherGame"); }

std::string AndroidMgr::GetLanguage() { return CallHost("LanguageInit").value_or(kDefaultLanguage); }

void AndroidMgr::GetUserGaid(TextCallback callback) {
    requests_.gaid.Begin(std::move(callback));
    // An empty id stands for "none", so the callback still gets its answer.
    if (!CallHost("getGaid")) requests_.AnswerGaid("");
}

void AndroidMgr::Vibrate() { CallHost("Vibrate", {std::to_string(kVibrateValue)}); }

// The host gets the code with an "A" in front: "12" is sent as "A12".
void AndroidMgr::SendUmengEvent(const std::string& code) { CallHost("clickEvent", {"A" + code}); }

std::string AndroidMgr::GetVsersionName() { return CallHost("GetVsersionName").value_or(kDefaultVersion); }

void AndroidMgr::SetUserId(const std::string& userId, const std::string& accessToken) {
    CallHost("setUserId", {userId, accessToken});
}

void AndroidMgr::JumpFb() { CallHost("openFb"); }

void AndroidMgr::Evaluate() { CallHost("JumpPlay"); }

void AndroidMgr::ForceUpdates() { CallHost("JumpPlay"); }

// The callback runs before the ad and does not wait for it; the host answers nothing.
void AndroidMgr::ShowInterstitialAd(BridgeCallback callback) {
    PlatfromBase::ShowInterstitialAd(std::move(callback));
    CallHost("PlayInsAdVideo");
}

void AndroidMgr::PlayAdsOver(const std::string& text) {
    // An answer with no video waiting ends here, before it can upload, save or lift the mask.
    const auto video = requests_.video.Take("PlayAdsOver");
    if (!video) return;
    // The callback runs before the upload and the save so that what it changes in the player data
    // is there for both.
    BridgeRequests::RunOutcome(*video, BridgeRequests::Succeeded(text));
    PlatfromMgr::hooks().GetAddUserGameProgress();
    PlayerDataManager::Save();
    PlatfromMgr::hooks().HideTopMask();
}

void AndroidMgr::GooglePayOver(const std::string& text) {
    const auto pay = requests_.pay.Take("GooglePayOver");
    if (!pay) return;
    // The mask is lifted before the purchase callback runs, whereas after a video it is lifted
    // last.
    PlatfromMgr::hooks().HideTopMask();
    BridgeRequests::FinishPurchase(*pay, BridgeRequests::Succeeded(text));
}

}  // namespace game
