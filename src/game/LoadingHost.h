#pragma once

#include <functional>
#include <string>

#include "core/data/UserLoginSave.h"

namespace game {

// The platform-bridge calls the loading scene makes. The defaults stand in for a host that is
// not there: an empty advertising id at once, a guest login that fails, version "1.0.0".
struct LoadingHost {
    using GaidAnswer = std::function<void(const std::string& gaid)>;
    using LoginSuccess = std::function<void(const UserLoginSave&)>;

    std::function<void()> PlatfromInit;
    std::function<void()> HidePic;
    std::function<std::string()> GetLanguage;  // decimal text of a language number
    std::function<void(GaidAnswer)> GaidInit;
    std::function<void(const std::string& event)> SendUmengEvent;
    std::function<void(LoginSuccess, std::function<void()>)> UserTouristLogin;
    std::function<std::string()> GetVsersionName;

    static LoadingHost Fakes();
    // The host the loading scene uses; the integrator replaces it with the bridge's calls.
    static LoadingHost& Get();
};

}  // namespace game
