#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "net/NativeHost.h"

namespace app {

class DelayedAnswers;

// The phone's native host, played on the desktop: it takes the bridge's operations by name
// and answers on "AndroidMgr" by method name, as the phone does. Logins and the advertising
// id are answered at the next frame, videos and purchases after a short delay.
class DesktopHost : public game::NativeHost {
public:
    // How an operation that expects an answer is answered.
    enum class Mode { Success, Failure, None };
    using Choice = std::function<void(bool accepted)>;
    // Asks the player about a video or purchase; `choice` is to be called once, on any thread.
    using Confirm = std::function<void(const std::string& operation, Choice choice)>;

    static constexpr double kAnswerDelay = 0.5;
    static constexpr const char* kReceiver = "AndroidMgr";
    static constexpr const char* kAnalyticsFile = "analytics.log";

    // Keeps its device id and the analytics log in `dataFolder`.
    explicit DesktopHost(std::filesystem::path dataFolder);

    std::string Call(const std::string& operation, const std::vector<std::string>& args) override;

    void SetMode(const std::string& operation, Mode mode) { modes_[operation] = mode; }
    Mode mode(const std::string& operation) const;
    // Without one (headless), videos and purchases succeed after the delay.
    void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
    void SetLanguage(int language) { language_ = language; }
    const std::string& clipboard() const { return clipboard_; }
    const std::string& deviceId() const { return deviceId_; }

private:
    void Respond(const std::string& operation, const std::string& method, std::string success, std::string failure);
    void RespondConfirmed(const std::string& operation, const std::string& method);
    void Schedule(double delay, std::string method, std::string text);
    std::string GuestLoginData(const std::string& uuid) const;
    std::string GoogleLoginData(const std::string& account) const;
    std::string AdvertisingId() const;
    void AppendAnalytics(const std::vector<std::string>& args) const;
    void LoadDeviceId();

    std::filesystem::path dataFolder_;
    std::map<std::string, Mode> modes_;
    Confirm confirm_;
    int language_ = 0;
    std::string clipboard_;
    std::string deviceId_;
    engine::Handle<DelayedAnswers> answers_;
};

}  // namespace app
