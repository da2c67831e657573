#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/BridgeRequests.h"
#include "net/PlatfromBase.h"

namespace game {

class NativeHost;

// The variant the game runs on: every operation is a call of the native host by name, and
// the host answers by method name on this object.
class AndroidMgr : public PlatfromBase {
public:
    // The language row of the toast that refuses a second purchase in one second.
    static constexpr int kSameSecondPurchaseRow = 469;
    static constexpr int kVibrateValue = 100;

    // Takes the host handle and registers the answers.
    void Awake() override;

    void UserTouristLogin(LoginCallback success, BridgeCallback fail) override;
    void UserGoogleLogin(LoginCallback success, BridgeCallback fail) override;
    void HidePic() override;
    void ShowVideo(BridgeCallback success, BridgeCallback fail) override;
    void Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) override;
    void Copy(const std::string& text) override;
    void Jump() override;
    std::string GetLanguage() override;
    void GetUserGaid(TextCallback callback) override;
    void Vibrate() override;
    void SendUmengEvent(const std::string& code) override;
    std::string GetVsersionName() override;
    void SetUserId(const std::string& userId, const std::string& accessToken) override;
    void JumpFb() override;
    void Evaluate() override;
    void ForceUpdates() override;
    void ShowInterstitialAd(BridgeCallback callback) override;

    std::string PriceInfo;  // purchase tag of the last purchase started
    int32_t LastTime = 0;   // game-clock second of the last purchase passed to the host

private:
    // Nothing when no host is installed: requests that wait for an answer then fail at once.
    std::optional<std::string> CallHost(const std::string& operation, const std::vector<std::string>& args = {});
    void PlayAdsOver(const std::string& text);
    void GooglePayOver(const std::string& text);

    std::shared_ptr<NativeHost> host_;
    BridgeRequests requests_;
};

}  // namespace game
