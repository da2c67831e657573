#pragma once

#include <cstdint>
#include <string>

#include "net/PlatfromBase.h"

namespace game {

// The editor variant: fixed test logins, and every video and purchase succeeds at once.
class EditorMgr : public PlatfromBase {
public:
    void UserTouristLogin(LoginCallback success, BridgeCallback fail) override;
    void UserGoogleLogin(LoginCallback success, BridgeCallback fail) override;
    void ShowVideo(BridgeCallback success, BridgeCallback fail) override;
    void Buy(int32_t priceId, const std::string& tag, BridgeCallback success, BridgeCallback fail) override;
};

}  // namespace game
