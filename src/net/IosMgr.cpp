/*
 * Turns callback-style platform operations into a wait for the host's messages: a started
 * operation parks its callbacks in requests_, and the handler registered for its message in Awake
 * takes them out and runs them. Awake must therefore have run before an answer can be handled.
 */
#include "net/IosMgr.h"

#include "core/SoundManager.h"
#include "net/PlatfromMgr.h"

namespace game {

void IosMgr::Awake() {
    using Kind = BridgeRequests::LoginKind;
    RegisterMessage("TouristLoginDataInit",
                    [this](const std::string& text) { requests_.AnswerLogin(Kind::Guest, "TouristLoginDataInit", text); });
    RegisterMessage("AppleNativeLoginCallback", [this](const std::string& text) {
        requests_.AnswerLogin(Kind::Apple, "AppleNativeLoginCallback", text);
    });
    RegisterMessage("PlayAdsOver", [this](const std::string& text) { PlayAdsOver(text); });
    RegisterMessage("sendToGameAppleProductInfo", [this](const std::string& text) { ApplePurchaseAnswer(text); });
    RegisterMessage("ApplePayOverUploadContent", [](const std::string&) {});
    RegisterMessage("GaidInit", [this](const std::string& text) { requests_.AnswerGaid(text); });
}

void IosMgr::UserTouristLogin(LoginCallback success, BridgeCallback fail) {
    // Guest and Apple logins share the one login slot; the kind stored here is the counterpart of
    // the one that its handler in Awake passes to AnswerLogin.
    requests_.login.Begin({BridgeRequests::LoginKind::Guest, std::move(success), std::move(fail)});
}

void IosMgr::UserApplerLogin(LoginCallback success, BridgeCallback fail) {
    requests_.login.Begin({BridgeRequests::LoginKind::Apple, std::move(success), std::move(fail)});
}

void IosMgr::ShowVideo(BridgeCallback success, BridgeCallback fail) {
    SoundManager::getInstance()->setBGMPause();
    requests_.video.Begin({std::move(success), std::move(fail)});
}

void IosMgr::Buy(int32_t, const std::string& tag, BridgeCallback success, BridgeCallback fail) {
    // While a purchase waits, a new one is dropped: its callbacks are not kept and PriceInfo stays
    // as it was.
    if (requests_.PurchaseWaits(tag)) return;
    requests_.pay.Begin({std::move(success), std::move(fail)});
    PriceInfo = tag;
}

void IosMgr::GetUserGaid(TextCallback callback) { requests_.gaid.Begin(std::move(callback)); }

void IosMgr::PlayAdsOver(const std::string& text) {
    // Taking the request empties the slot, so a stray message ends here without a second callback,
    // music resume or progress upload.
    const auto video = requests_.video.Take("PlayAdsOver");
    if (!video) return;
    BridgeRequests::RunOutcome(*video, BridgeRequests::Succeeded(text));
    SoundManager::getInstance()->setBGMResume();
    PlatfromMgr::hooks().GetAddUserGameProgress();
}

// Taken like every purchase answer, so a repeated answer cannot grant the goods twice.
void IosMgr::ApplePurchaseAnswer(const std::string& text) {
    const auto pay = requests_.pay.Take("sendToGameAppleProductInfo");
    if (!pay) return;
    BridgeRequests::FinishPurchase(*pay, BridgeRequests::Succeeded(text));
}

}  // namespace game
