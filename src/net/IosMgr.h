#pragma once

#include <cstdint>
#include <string>

#include "net/BridgeRequests.h"
#include "net/PlatfromBase.h"

namespace game {

// The iOS variant: its operations mostly store their callbacks for the host's answers.
class IosMgr : public PlatfromBase {
public:
    // Registers the answers.
    void Awake() override;

    void UserTouristLogin(LoginCallback success, BridgeCallback fail) override;
    void UserApplerLogin(LoginCallback success, BridgeCallback fail) override;
    void ShowVideo(BridgeCallback success, BridgeCallback fail) override;
    void Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) override;
    void GetUserGaid(TextCallback callback) override;
    std::string GetLanguage() override { return "0"; }
    std::string GetVsersionName() override { return ""; }
    void ShowInterstitialAd(BridgeCallback) override {}

    std::string PriceInfo;  // purchase tag of the last purchase started

private:
    void PlayAdsOver(const std::string& text);
    void ApplePurchaseAnswer(const std::string& text);

    BridgeRequests requests_;
};

}  // namespace game
