/*
 * Plays the phone's native side on the desktop: an operation reaches Call by name, which returns
 * text at once, records something locally or arranges a later answer. Later answers travel either
 * through a queue held by a node in the world or, when the player is asked, through a message
 * posted from the confirm callback. A mode set per operation picks success, failure or silence,
 * though a Google account setting of "false" fails the sign-in whatever the mode. The device id
 * loaded during construction feeds the login data and the advertising id.
 */
#include "app/DesktopHost.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/DelayedAnswers.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "net/ServerSettings.h"

namespace app {

namespace {

constexpr const char* kDeviceIdFile = "device_id";
constexpr const char* kGoogleIdSetting = "host_google_id";
// Hex digits, four bits each. AdvertisingId cuts the id at fixed offsets that count on this
// length.
constexpr size_t kDeviceIdLength = 32;

// Operations the desktop has nothing to do for; they are accepted and logged.
const std::set<std::string>& PlainOperations() {
    static const std::set<std::string> ops = {"hidePic", "PlayInsAdVideo", "JumpOtherGame", "openFb",
                                              "JumpPlay", "Vibrate",        "setUserId"};
    return ops;
}

bool IsDeviceId(const std::string& text) {
    // The parameter is unsigned because isxdigit must not be given the negative values a plain
    // char can hold. Both letter cases pass.
    return text.size() == kDeviceIdLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewDeviceId() {
    std::random_device random;
    std::ostringstream out;
    out << std::hex;
    // Masking to the low four bits makes each draw print as exactly one digit, so no padding is
    // needed: 0x2B7 becomes "7".
    for (size_t i = 0; i < kDeviceIdLength; ++i) out << (random() & 0xF);
    return out.str();
}

std::string Dump(const nlohmann::ordered_json& object) {
    // By default dump throws on text that is not valid UTF-8; with `replace` the bad bytes become
    // U+FFFD, so an odd account name from the settings cannot stop a login.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) { LoadDeviceId(); }

DesktopHost::Mode DesktopHost::mode(const std::string& operation) const {
    // An operation with no mode set succeeds; find keeps the lookup from adding an entry.
    const auto it = modes_.find(operation);
    return it == modes_.end() ? Mode::Success : it->second;
}

// Only the operation's name is logged: the arguments carry user ids and access tokens.
std::string DesktopHost::Call(const std::string& operation, const std::vector<std::string>& args) {
    engine::Log::Debug("host: ", operation);
    if (operation == "TouristLogin") {
        // A failed guest login still sends the whole object, only with an empty uuid, where a
        // failed Google login sends the bare word "false".
        Respond(operation, "TouristLoginDataInit", GuestLoginData(deviceId_), GuestLoginData(""));
    } else if (operation == "GoogleLogin") {
        // The setting names the account that signs in; "false" makes the sign-in fail.
        const std::string account = engine::Prefs::GetString(kGoogleIdSetting, "");
        // Goes around Respond, so this answer is sent even when the operation's mode is None.
        if (account == "false") Schedule(0, "GoogleLoginDataInit", "false");
        else Respond(operation, "GoogleLoginDataInit", GoogleLoginData(account), "false");
    } else if (operation == "getGaid") {
        Respond(operation, "GaidInit", AdvertisingId(), "");
    } else if (operation == "showVideoAd") {
        RespondConfirmed(operation, "PlayAdsOver");
    } else if (operation == "GooglePay") {
        RespondConfirmed(operation, "GooglePayOver");
    } else if (operation == "LanguageInit") {
        // This operation and the version name below answer through the return value; the others
        // return an empty string whatever comes of them.
        return std::to_string(language_);
    } else if (operation == "GetVsersionName") {
        return engine::Application::version();
    } else if (operation == "clickEvent") {
        AppendAnalytics(args);
    } else if (operation == "CopyID") {
        // The text is held in a member that clipboard() exposes; a call with no argument empties
        // it.
        clipboard_ = args.empty() ? std::string() : args.front();
    } else if (!PlainOperations().count(operation)) {
        engine::Log::Warning("host: unknown operation ", operation);
    }
    return {};
}

// Logins and the advertising id come back at the next frame, never inside the call.
void DesktopHost::Respond(const std::string& operation, const std::string& method, std::string success,
                          std::string failure) {
    switch (mode(operation)) {
        case Mode::Success: Schedule(0, method, std::move(success)); return;
        case Mode::Failure: Schedule(0, method, std::move(failure)); return;
        case Mode::None: engine::Log::Debug("host: ", operation, " left unanswered"); return;
    }
}

void DesktopHost::RespondConfirmed(const std::string& operation, const std::string& method) {
    const Mode m = mode(operation);
    if (m == Mode::None) {
        engine::Log::Debug("host: ", operation, " left unanswered");
        return;
    }
    // The player is asked only when the mode is Success and a hook is set. A forced failure
    // answers "false" after the delay even with a hook in place.
    if (m == Mode::Failure || !confirm_) {
        Schedule(kAnswerDelay, method, m == Mode::Success ? "true" : "false");
        return;
    }
    // The callback may be copied, so its copies share one flag on the heap. The exchange lets only
    // the first call through, even when two threads choose at once. Nothing of the host itself is
    // captured.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    confirm_(operation, [answered, method](bool accepted) {
        if (answered->exchange(true)) return;
        // Schedule would not do here: it appends to a plain vector with no lock, while the choice
        // may be made on any thread.
        engine::Application::PostMessage(kReceiver, method, accepted ? "true" : "false");
    });
}

void DesktopHost::Schedule(double delay, std::string method, std::string text) {
    // Made at the first delayed answer, and made again if the handle no longer leads to a
    // component.
    if (!answers_) {
        engine::Node* node = engine::Node::Create("[DesktopHost]");
        engine::World::Get().DontDestroyOnLoad(node);
        answers_ = node->AddComponent<DelayedAnswers>()->handle<DelayedAnswers>();
    }
    answers_->Add(delay, kReceiver, std::move(method), std::move(text));
}

std::string DesktopHost::GuestLoginData(const std::string& uuid) const {
    nlohmann::ordered_json data = {{"appkey", game::ServerSettings::AppKey()},
                                   {"platformOs", "android"},
                                   {"drivers", "desktop"},
                                   {"packageName", "com.mergetown.desktop"},
                                   {"uuid", uuid},
                                   {"version", engine::Application::version()},
                                   {"country", "US"},
                                   {"gaid", AdvertisingId()}};
    return Dump(data);
}

std::string DesktopHost::GoogleLoginData(const std::string& account) const {
    auto data = nlohmann::ordered_json::parse(GuestLoginData(deviceId_));
    // With no account set, the name is derived from the device id, so the same desktop signs in as
    // the same account for as long as its id is kept.
    data["google_id"] = account.empty() ? "desktop-" + deviceId_ : account;
    data["avatar"] = "";
    data["email"] = "player-" + deviceId_.substr(0, 8) + "@desktop.invalid";
    return Dump(data);
}

// The device id laid out as the phone's advertising ids are.
std::string DesktopHost::AdvertisingId() const {
    if (deviceId_.size() != kDeviceIdLength) return {};
    // Groups of 8, 4, 4, 4 and 12 digits: "0123456789abcdef0123456789abcdef" becomes
    // "01234567-89ab-cdef-0123-456789abcdef".
    return deviceId_.substr(0, 8) + "-" + deviceId_.substr(8, 4) + "-" + deviceId_.substr(12, 4) + "-" +
           deviceId_.substr(16, 4) + "-" + deviceId_.substr(20);
}

void DesktopHost::AppendAnalytics(const std::vector<std::string>& args) const {
    if (args.empty()) {
        engine::Log::Warning("host: clickEvent without an event code");
        return;
    }
    std::string code = args.front();
    // Line breaks become spaces so that one event takes one line of the log: "a\nb" is written as
    // "a b".
    std::replace_if(code.begin(), code.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::ofstream log(dataFolder_ / kAnalyticsFile, std::ios::app);
    // A failed open leaves the stream in its fail state, so this one test covers the open as well
    // as the write.
    if (!(log << code << '\n')) engine::Log::Warning("host: cannot append to ", kAnalyticsFile);
}

// Kept in the data folder, so the same desktop logs in as the same guest every run. The id is
// the guest's login credential: its file is readable by its owner only, as the settings store.
void DesktopHost::LoadDeviceId() {
    const auto path = dataFolder_ / kDeviceIdFile;
    std::ifstream in(path);
    // Reading one word drops the line end written after the id. A file that is missing, empty or
    // of the wrong shape falls through to a new id, which overwrites whatever was read.
    if (in >> deviceId_ && IsDeviceId(deviceId_)) {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
        if (ec) engine::Log::Warning("host: cannot restrict the mode of ", path.string());
        return;
    }
    // If the write fails the id still serves this run, but the next one draws another and logs in
    // as a different guest.
    deviceId_ = NewDeviceId();
    if (!engine::AtomicFile::Write(path, deviceId_ + '\n', engine::AtomicFile::Access::OwnerOnly))
        engine::Log::Warning("host: cannot keep the device id in ", path.string());
}

}  // namespace app
