#include "game/LoadingHost.h"

namespace game {

LoadingHost LoadingHost::Fakes() {
    LoadingHost host;
    host.PlatfromInit = [] {};
    host.HidePic = [] {};
    host.GetLanguage = [] { return std::string("0"); };
    // Answers before GaidInit returns, so the caller's next step runs inside this call.
    host.GaidInit = [](const GaidAnswer& answer) { if (answer) answer(""); };
    host.SendUmengEvent = [](const std::string&) {};
    host.UserTouristLogin = [](const LoginSuccess&, const std::function<void()>& fail) { if (fail) fail(); };
    host.GetVsersionName = [] { return std::string("1.0.0"); };
    return host;
}

LoadingHost& LoadingHost::Get() {
    // Handed out by reference, so an assignment reaches later callers.
    static LoadingHost host = Fakes();
    return host;
}

}  // namespace game
