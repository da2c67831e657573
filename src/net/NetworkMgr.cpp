/*
 * Sends the game's requests to the server and turns the answers into callback calls, writing some
 * results to the player data, ConfigMgr or UtilTools on the way. Calls are mostly framed with
 * path, headers and body, sent, and handed to a reader lambda that returns true once it has dealt
 * with the answer and false to refuse it. GetServerTime supplies the offset behind GetTime, so
 * expiry checks follow the server's clock only after it has succeeded. Bundle downloads run as a
 * routine that polls progress frame by frame.
 */
#include "net/NetworkMgr.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/AssetBundleMgr.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Application.h"
#include "engine/Handle.h"
#include "engine/Http.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "net/ActivityList.h"
#include "net/BundleDownload.h"
#include "net/MailAnswers.h"
#include "net/ProgressAnswer.h"
#include "net/RankingAnswer.h"

namespace game {
namespace {

// Held apart from the manager, so the addresses and key can be set before an instance exists.
struct Settings {
    std::string url;
    std::string appKey;
    std::string bundleUrl;
};

Settings& ServerSettings() {
    static Settings settings;
    return settings;
}

// Usable before SetBridge is called: the platform reads "android", the version comes from the
// application, and the third function is empty, which Invoke passes over.
NetworkBridge& Bridge() {
    static NetworkBridge bridge{
        [] { return std::string("android"); },
        [] { return engine::Application::version(); },
        {},
    };
    return bridge;
}

// Calls a callback only when one was given. It returns void, so a method can leave early with
// "return Invoke(fail);".
template <class F, class... A>
void Invoke(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// An unset bridge function reads as empty text, which equals no platform name tested here.
std::string Ask(const std::function<std::string()>& f) { return f ? f() : std::string(); }

// Creates the record on first access, so callers may read and write it without a null test; before
// a login its texts are simply those of a fresh UserLoginSave.
UserLoginSave& LoginRecord() {
    auto& record = PlayerDataManager::playerData().UserLoginSave;
    if (!record) record = std::make_shared<UserLoginSave>();
    return *record;
}

bool HasUser() { return UtilTools::getInstance().LoginUserIdExit(); }

// The saved user id as the body's number; one that is not a decimal 32-bit integer sends 0.
int SavedUserId() {
    const std::string& text = LoginRecord().userid;
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The end test refuses trailing characters: "123" gives 123, while "123a" and a number beyond
    // the int range give 0.
    if (text.empty() || ec != std::errc() || ptr != end) return 0;
    return id;
}

// Device Unix seconds, rounded to the nearest second with halves to the even one.
int64_t DeviceSeconds() {
    const double now = std::nearbyint(engine::Time::UnixNow());
    // Written as a negated range test so that NaN, which fails both comparisons, also takes the
    // error branch. The int limits keep the narrowing to 32 bits in the callers' reach.
    if (!(now >= std::numeric_limits<int>::min() && now <= std::numeric_limits<int>::max())) {
        engine::Log::Error("NetworkMgr: the device clock reads ", now, ", out of range");
        return 0;
    }
    return static_cast<int64_t>(now);
}

std::string& PlayerName() {
    auto& settings = PlayerDataManager::playerData().SettingData;
    if (!settings) settings = std::make_shared<SettingData>();
    return settings->Name;
}

// Maps the event type given to the ranking calls to that event's rank field. Null means an unknown
// type or an event with no data yet, and callers then store nothing. The pointer leads into the
// player data, so use it at once and do not keep it.
int* EventRanking(int type) {
    PlayerData& p = PlayerDataManager::playerData();
    const std::shared_ptr<HalloweenData>* halloween = nullptr;
    const std::shared_ptr<AliceData>* alice = nullptr;
    switch (type) {
        case 0: halloween = &p.HalloweenData; break;
        case 1: halloween = &p.ThanksGivingData; break;
        case 2: alice = &p.AliceData; break;
        case 3: alice = &p.WizardData; break;
        case 4: alice = &p.EasterData; break;
        default: return nullptr;
    }
    if (halloween) return *halloween ? &(*halloween)->Ranking : nullptr;
    return *alice ? &(*alice)->Ranking : nullptr;
}

// Passed to GetReceivedWords' failure callback when the server accepted the gift code but it has
// expired or holds no reward.
constexpr int kNothingToClaimRow = 896;

}  // namespace

// A live manager works from its own copy of the address, so that copy is renewed here; the key
// needs no such step because Frame reads it from the settings for each call.
void NetworkMgr::SetSettings(std::string url, std::string appKey) {
    ServerSettings().url = std::move(url);
    ServerSettings().appKey = std::move(appKey);
    if (NetworkMgr* mgr = current()) mgr->Url = ServerSettings().url;
}

void NetworkMgr::SetBridge(NetworkBridge bridge) { Bridge() = std::move(bridge); }

// Read when a download starts; while it is empty, bundles come from the server address instead.
void NetworkMgr::SetBundleUrl(std::string url) { ServerSettings().bundleUrl = std::move(url); }

// Server time estimated from the device clock. The offset is device minus server, so subtracting
// it leads back: with the device at 1000 and the server at 940 the offset is 60, and a device
// reading of 1010 later gives 950.
int NetworkMgr::GetTime() {
    return static_cast<int32_t>(DeviceSeconds() - UtilTools::getInstance().OffSetSeverLocalTime);
}

void NetworkMgr::Awake() {
    GameSingleton::Awake();
    // Picks up an address set before this instance existed; later changes arrive through
    // SetSettings.
    Url = ServerSettings().url;
}

// The common start of a request body: only the saved user id, to which the callers add their own
// fields.
UserNetWork NetworkMgr::Body() { return UserNetWork(SavedUserId()); }

// Headers are built from the login record as it stands at this moment, so a call framed before a
// login does not carry that login's token. The platform is asked for only when the Version set
// needs it.
ServerCall NetworkMgr::Frame(std::string path, HeaderSet set, std::optional<UserNetWork> body, Wait wait) {
    const std::string platform = set == HeaderSet::Version ? Ask(Bridge().BackPlatfromName) : std::string();
    return {std::move(path), ServerCall::HeadersOf(set, LoginRecord(), ServerSettings().appKey, platform), std::move(body), wait};
}

void NetworkMgr::Send(ServerCall call, Reader read, ServerCall::Failure fail) {
    // Built before the call is moved into the callback below, which needs it again to finish the
    // answer.
    engine::HttpRequest request = call.Request(Url);
    engine::Http::Send(std::move(request), [call = std::move(call), read = std::move(read), fail = std::move(fail)](const engine::HttpResult& r) {
        call.Finish(r, read, fail);
    }, handle<engine::Component>());
}

// For callers that do not care why a request failed: the failure details are dropped.
// GetVerifyPlayer needs the code and so uses Send directly.
void NetworkMgr::Request(std::string path, HeaderSet set, std::optional<UserNetWork> body, Reader read, Call fail, Wait wait) {
    Send(Frame(std::move(path), set, std::move(body), wait), std::move(read), [fail = std::move(fail)](const ServerFailure&) { Invoke(fail); });
}

// Checks the login data before anything is sent. kindKey names the field that identifies the
// account for this kind of login, such as "uuid" for a visitor, and it must hold non-empty text.
std::optional<ServerAnswer::Tree> NetworkMgr::LoginData(const std::string& str, const char* kindKey) {
    auto data = engine::Json::ParseTree(str);
    if (!data || !data->is_object()) {
        engine::Log::Warning("NetworkMgr: the login data is not a JSON object");
        return std::nullopt;
    }
    const auto kind = ServerAnswer::Text(*data, kindKey);
    if (!kind || kind->empty()) {
        engine::Log::Warning("NetworkMgr: the login data has no ", kindKey);
        return std::nullopt;
    }
    return data;
}

// Shared end of the three logins. The headers come from the login data rather than from the saved
// record, since no usable token need exist yet. Of the answer, only the name is written to the
// player data here; the record itself goes to the success callback.
void NetworkMgr::Login(const std::string& path, const Tree& loginData, std::optional<UserNetWork> body,
                       const std::string& namePrefix, LoginCall success, Call fail, Wait wait) {
    ServerCall call{path, ServerCall::LoginHeaders(loginData), std::move(body), wait};
    Send(std::move(call), [path, namePrefix, success = std::move(success)](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        const auto userid = data ? ServerAnswer::Text(*data, "userid") : std::nullopt;
        auto record = data ? ServerAnswer::Record<UserLoginSave>(*data) : std::nullopt;
        // All three are needed before anything changes, so a refused answer leaves the player's
        // name as it was.
        if (!userid || userid->empty() || !record) {
            engine::Log::Debug("NetworkMgr: ", path, " gave no user id");
            return false;
        }
        // The id and token may come as numbers; the record keeps them as the texts they read as.
        const std::string token = ServerAnswer::Text(*data, "accesstoken").value_or("");
        // Set after the record was read, so these texts replace whatever the record reader made of
        // the two fields.
        record->userid = *userid;
        record->accesstoken = token;
        // An account login sends the current name, which the server keeps as the nickname it
        // answers: a name that carries the prefix already does not get it twice.
        const std::string nickname = ServerAnswer::Text(*data, "nickname").value_or("");
        // With "Player_" as prefix, "42" becomes "Player_42" and "Player_42" stays as it is. An
        // empty prefix matches any nickname, so an Apple login keeps the server's text unchanged.
        PlayerName() = nickname.starts_with(namePrefix) ? nickname : namePrefix + nickname;
        // The caller gets the record first and the bridge hears of the user id afterwards, so a
        // bridge function that reads the player data sees what the callback stored.
        Invoke(success, *record);
        Invoke(Bridge().SetUserId, *userid, token);
        return true;
    }, [fail = std::move(fail)](const ServerFailure&) { Invoke(fail); });
}

// Sends no body: the visitor is identified by the headers made from the login data.
void NetworkMgr::GetVisitor(const std::string& str, LoginCall success, Call fail) {
    const auto data = LoginData(str, "uuid");
    if (!data) return Invoke(fail);
    Login("/tkv1/token/visitor", *data, std::nullopt, "Player_", std::move(success), std::move(fail), Wait::Transport);
}

void NetworkMgr::GetGoogleLoginValid(const std::string& str, LoginCall success, Call fail) {
    const auto data = LoginData(str, "google_id");
    if (!data) return Invoke(fail);
    // Optional fields such as the avatar or the address are sent as empty text when the host left
    // them out; only google_id has been checked.
    const auto text = [&](const char* key) { return ServerAnswer::Text(*data, key).value_or(""); };
    const UserNetWork body(text("google_id"), PlayerName(), text("avatar"), text("email"));
    Login("/tkv1/token/googleLoginValid", *data, body, "Player_", std::move(success), std::move(fail), Wait::Guarded);
}

// Takes just the account id from the login data and the current player name; the empty prefix
// leaves the nickname without "Player_".
void NetworkMgr::GetAppleLoginValid(const std::string& str, LoginCall success, Call fail) {
    const auto data = LoginData(str, "apple_client_user");
    if (!data) return Invoke(fail);
    const UserNetWork body(ServerAnswer::Text(*data, "apple_client_user").value_or(""), PlayerName());
    Login("/tkv1/token/appleLoginValid", *data, body, "", std::move(success), std::move(fail), Wait::Guarded);
}

// Confirms the saved login and renews its token. Without a user the failure code is 0 and nothing
// is sent.
void NetworkMgr::GetVerifyPlayer(Call success, CodeCall fail) {
    if (!HasUser()) return Invoke(fail, 0);
    Send(Frame("/tkv1/user/index", HeaderSet::Verification, Body(), Wait::Transport), [success = std::move(success)](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        if (const Tree* data = ServerAnswer::Data(env)) {
            UserLoginSave& login = LoginRecord();
            const auto token = ServerAnswer::Text(*data, "accesstoken");
            // Empty or absent values keep the old ones, so a sparse answer cannot wipe a working
            // login.
            if (token && !token->empty()) login.accesstoken = *token;
            const auto uuid = ServerAnswer::Text(*data, "uuid");
            if (uuid && !uuid->empty()) login.uuid = *uuid;
        }
        // Saved before the callback, so the renewed token is on record by the time the caller goes
        // on; this also happens when the answer has no data object.
        PlayerDataManager::Save();
        Invoke(success);
        return true;
    }, [fail = std::move(fail)](const ServerFailure& failure) { Invoke(fail, failure.code); });
}

void NetworkMgr::GetIsFirstLogin(Call success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    Request("/tkv1/user/isFirstLogin", HeaderSet::A, Body(), [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        // Success means "this is the first login". A returning player is refused here just like a
        // failed answer, so the failure callback does not imply a network error.
        if (!ServerAnswer::Succeeded(env) || !data || ServerAnswer::Text(*data, "is_first_login") != "1") return false;
        Invoke(success);
        return true;
    }, std::move(fail));
}

void NetworkMgr::GetGameActivity(Call success, Call fail) {
    Request("/tkv2/Activity/index", HeaderSet::A, Body(), [success](const Tree& env) {
        const Tree* list = ServerAnswer::Array(ServerAnswer::Data(env), "list");
        if (!list) return false;
        // The list is read against GetTime, so run GetServerTime first if its dates are to be
        // judged by the server's clock. The version is asked for when the answer arrives.
        UtilTools::getInstance().SetActivityInfos(ActivityList::Read(*list, Ask(Bridge().GetVsersionName), GetTime()));
        Invoke(success);
        return true;
    }, std::move(fail), Wait::Transport);
}

void NetworkMgr::GetServerTime(Call success, Call fail) {
    Request("/tkv1/index/getCurrentTime", HeaderSet::None, std::nullopt, [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        const auto server = data ? ServerAnswer::Int(*data, "current_time") : std::nullopt;
        if (!server) return false;
        // Device minus server, the sign GetTime expects; a device running 60 seconds ahead stores
        // 60. The time the answer spent on its way is included in the difference.
        UtilTools::getInstance().SetOffSetSeverLocalTime(static_cast<int32_t>(DeviceSeconds() - *server));
        Invoke(success);
        return true;
    }, std::move(fail), Wait::Transport);
}

void NetworkMgr::GetVersionInfo(Call success, Call fail) {
    Request("/tkv1/index/version", HeaderSet::Version, std::nullopt, [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        if (!data || !ServerAnswer::Succeeded(env)) return false;
        // Kept as JSON text, so whoever uses the version data parses it again.
        UtilTools::getInstance().SetUpdateGameData(data->dump());
        Invoke(success);
        return true;
    }, std::move(fail), Wait::Transport);
}

void NetworkMgr::GetOtherConfig(Call success, Call fail) {
    Request("/tkv1/index/otherConfig", HeaderSet::None, std::nullopt, [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        if (!data || !ServerAnswer::Succeeded(env)) return false;
        const auto storyTask = ServerAnswer::Int(*data, "update_story_task_id");
        const auto findActivity = ServerAnswer::Int(*data, "find_activity_id");
        const auto nextUpdate = ServerAnswer::Int(*data, "next_update_time");
        const auto iosCheck = ServerAnswer::Int(*data, "is_ios_check_new");
        const auto giftPack = ServerAnswer::Text(*data, "daily_gift_pack");
        // Every field is read before the first one is stored, so an incomplete answer leaves the
        // configuration and IsOtherConfig untouched.
        if (!storyTask || !findActivity || !nextUpdate || !iosCheck || !giftPack) return false;
        ConfigMgr::MaxMissionId = *storyTask;
        ConfigMgr::IsOtherConfig = true;
        ConfigMgr::MaxBuildItemId = *storyTask;
        ConfigMgr::LimitedId = *giftPack;
        // The server's flag counts only on iOS; the same answer leaves the check off on other
        // platforms.
        ConfigMgr::IsIosCheck = *iosCheck == 1 && Ask(Bridge().BackPlatfromName) == "ios";
        UtilTools::getInstance().SetNextUpdateTime(*nextUpdate);
        Invoke(success);
        return true;
    }, std::move(fail), Wait::Transport);
}

void NetworkMgr::GetUserGameProgress(ProgressCall success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    Request("/tkv1/UserGameProgress/index", HeaderSet::B, Body(), [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        // This answer is judged by its message text, not by ServerAnswer::Succeeded as in the
        // neighbouring calls.
        if (!data || ServerAnswer::Text(env, "msg") != "success") return false;
        auto state = ProgressAnswer::Read(*data, LoginRecord());
        if (!state) return false;
        // The state is only handed over; replacing the current progress with it is left to the
        // callback.
        Invoke(success, std::move(*state));
        return true;
    }, std::move(fail));
}

void NetworkMgr::GetAddUserGameProgress(Call success, Call fail) {
    const auto& mission = PlayerDataManager::playerData().MissionData;
    // Progress is uploaded only beyond mission 6001: 6001 itself fails at once, 6002 is sent. The
    // null test must come before the id is read.
    if (!HasUser() || !mission || mission->MissionId <= 6001) return Invoke(fail);
    UserNetWork body = Body();
    body.SetScene(ProgressAnswer::Scene(PlayerDataManager::playerData()));
    Request("/tkv1/UserGameProgress/add", HeaderSet::B, body, [success](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        Invoke(success);
        return true;
    }, std::move(fail));
}

void NetworkMgr::GetUnreceivedAward(std::function<void(const std::vector<NotiveInfo>&)> success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    Request("/tkv1/user/getUnreceivedAward", HeaderSet::A, Body(), [success](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        Invoke(success, MailAnswers::OpenMails(env, GetTime()));
        return true;
    }, std::move(fail));
}

// Reports through one callback: true only when the server accepted the code, false for a refusal,
// a failed request or a missing user.
void NetworkMgr::GetReceivedAward(const std::string& code, std::function<void(bool accepted)> call) {
    if (!HasUser()) return Invoke(call, false);
    UserNetWork body = Body();
    body.SetReceivecode(code);
    Send(Frame("/tkv1/user/receivedAward", HeaderSet::A, body), [call](const Tree& env) {
        Invoke(call, ServerAnswer::Succeeded(env));
        // True even for a refusal, because the callback has already been told; returning false
        // would hand the same answer to the failure path as well.
        return true;
    }, [call](const ServerFailure&) { Invoke(call, false); });
}

void NetworkMgr::GetQuestionReply(std::function<void(const std::vector<FedbackInfo>&)> success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    Request("/tkv1/QuestionReply/index", HeaderSet::A, Body(), [success](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        const Tree* list = ServerAnswer::Array(ServerAnswer::Data(env), "list");
        // A successful answer without a list counts as "no replies yet" and gives the callback an
        // empty vector rather than a failure.
        Invoke(success, list ? ServerAnswer::Records<FedbackInfo>(*list, "the feedback replies") : std::vector<FedbackInfo>{});
        return true;
    }, std::move(fail));
}

void NetworkMgr::GetQuestion(const std::string& contact, const std::string& question, Call success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    UserNetWork body = Body();
    // The order differs from this method's parameters: the question comes first, then the contact.
    body.SetQuestion(question, contact);
    Request("/tkv1/index/question", HeaderSet::Feedback, body, [success](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        Invoke(success);
        return true;
    }, std::move(fail));
}

void NetworkMgr::GetFeqnew(std::function<void(const std::vector<QuestionData>&)> success, Call fail) {
    Request("/tkv1/index/feqnew", HeaderSet::None, std::nullopt, [success](const Tree& env) {
        const Tree* list = ServerAnswer::Array(ServerAnswer::Data(env), "list");
        if (!ServerAnswer::Succeeded(env) || !list) return false;
        auto groups = MailAnswers::FaqGroups(*list);
        // One group without its childs refuses the whole FAQ, so the callback does not get a
        // partial list.
        if (!groups) return false;
        Invoke(success, *groups);
        return true;
    }, std::move(fail));
}

// Redeems a gift code. The failure callback receives the server's msg as a number,
// kNothingToClaimRow, or 0 when the request failed or msg is not numeric.
void NetworkMgr::GetReceivedWords(std::function<void(const std::vector<CommodityItem>&)> success, CodeCall fail,
                                  const std::string& str) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    body.SetWords(str);
    Request("/tkv1/user/receivedWords", HeaderSet::A, body, [success, fail](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        if (!ServerAnswer::Succeeded(env) || !data) {
            Invoke(fail, ServerAnswer::Int(env, "msg").value_or(0));
            // The caller has its code already; a false here would lead to a second failure call
            // with 0.
            return true;
        }
        const std::vector<CommodityItem> rewards = MailAnswers::GiftRewards(*data);
        const auto expire = ServerAnswer::Int(*data, "expire_time");
        // A code that expires exactly now still counts, unlike a mail in OpenMails, and one
        // without expire_time has no time limit here.
        if ((expire && *expire < GetTime()) || rewards.empty()) Invoke(fail, kNothingToClaimRow);
        else Invoke(success, rewards);
        return true;
    }, [fail] { Invoke(fail, 0); });
}

void NetworkMgr::GetOnlineOrOffline(int isOnline, int status, int time, Call success, Call fail) {
    if (!HasUser()) return Invoke(fail);
    UserNetWork body = Body();
    body.SetOnline(isOnline, status, time);
    Request("/tkv1/user/onlineOrOffline", HeaderSet::ACountry, body, [success](const Tree& env) {
        if (!ServerAnswer::Data(env) || !ServerAnswer::Succeeded(env)) return false;
        Invoke(success);
        return true;
    }, std::move(fail));
}

// Nothing here clears the saved login or the player data; that remains for the success callback to
// do.
void NetworkMgr::GetCancelAccount(Call success, Call fail) {
    if (!HasUser()) return;
    Request("/tkv1/user/cancelAccount", HeaderSet::A, Body(), [success](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        Invoke(success);
        return true;
    }, std::move(fail));
}

// Reports a purchase to the server and tries again on failure, with no callback to the caller.
// Started with count 0 it sends at counts 0, 1 and 2, and the call with count 3 returns at once.
void NetworkMgr::GetAccount(const std::string& content, const std::string& priceInfo, int count) {
    if (!HasUser() || count > 2) return;
    const auto purchase = engine::Json::ParseTree(content);
    if (!purchase || !purchase->is_object()) return;
    const auto receipt = ServerAnswer::Text(*purchase, "receipt_data");
    const auto transaction = ServerAnswer::Text(*purchase, "transaction_id");
    const auto product = ServerAnswer::Text(*purchase, "product_id");
    // A purchase lacking one of the three fields is not sent, and repeating it would not help, so
    // no retry is started.
    if (!receipt || !transaction || !product) return;
    UserNetWork body = Body();
    body.SetBuy(*receipt, *transaction, *product, priceInfo, 0);
    Request("/tkv1/account/add", HeaderSet::Purchase, body, [](const Tree& env) { return ServerAnswer::Succeeded(env); },
            [this, content, priceInfo, count] { GetAccount(content, priceInfo, count + 1); });
}

void NetworkMgr::GetTotalRankingList(std::function<void(const std::vector<WorldRankUser>&, int)> success, Call fail) {
    if (!HasUser()) return;
    Request("/tkv1/ActivityTeam/getTotalRankingList", HeaderSet::B, Body(), [success](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        const Tree* list = ServerAnswer::Array(data, "total_rank_list");
        // The list must be tested before data is dereferenced below: a missing data object is
        // expected to show up as a missing list.
        if (!ServerAnswer::Succeeded(env) || !list) return false;
        const auto own = RankingAnswer::OwnPlace(*data, "current_user_total_ranking", "the world ranking");
        Invoke(success, RankingAnswer::Read(*list, "the world ranking").rows,
               own ? *own : engine::Random::Range(5000, 8000));
        return true;
    }, std::move(fail));
}

// Shared by the two team rankings. Unlike the other callbacks, done is called without a test, so
// it must not be empty; fail may be.
void NetworkMgr::TeamList(const std::string& path, const UserNetWork& body,
                          std::function<void(const std::vector<WorldRankUser>&, int)> done, Call fail) {
    Request(path, HeaderSet::B, body, [path, done = std::move(done)](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        const Tree* list = ServerAnswer::Array(data, "activity_team_user_list");
        if (!ServerAnswer::Succeeded(env) || !list) return false;
        const std::string what = "the team ranking of " + path;
        const RankingAnswer::Rows read = RankingAnswer::Read(*list, what);
        // Without the server's place the player stands after every listed row.
        const int rank = RankingAnswer::OwnPlace(*data, "current_user_act_ranking", what)
                             .value_or(read.listed < INT32_MAX ? read.listed + 1 : INT32_MAX);
        done(read.rows, rank);
        return true;
    }, std::move(fail));
}

// Joins the team ranking with the current peak count, then fetches the list. Both steps share the
// callbacks: fail is copied into each, and once the join is accepted only the second request can
// still report.
void NetworkMgr::GetJoinWithBeat(RankCall success, Call fail) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    const auto& peak = PlayerDataManager::playerData().PeakData;
    body.SetPeak(peak ? peak->Count : 0);
    Request("/tkv1/ActivityTeam/joinWithBeat", HeaderSet::B, body, [this, success, fail](const Tree& env) {
        if (!ServerAnswer::Succeeded(env)) return false;
        GetGetBeatListData(success, fail);
        return true;
    }, fail);
}

void NetworkMgr::GetGetBeatListData(RankCall success, Call fail) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    body.SetTeamId();
    TeamList("/tkv1/ActivityTeam/getBeatListData", body, [success](const std::vector<WorldRankUser>& rows, int rank) {
        // Stored before the callback runs, so a view refreshed there reads the new rank. Without
        // peak data the rank is dropped and the rows are still delivered.
        if (const auto& peak = PlayerDataManager::playerData().PeakData) peak->Ranking = rank;
        Invoke(success, rows);
    }, std::move(fail));
}

// Asks for the player's place in a given team without touching the stored rankings. The rank
// argument is the fallback when the answer has none, and count is handed back unchanged: rank 8
// and count 30 with no server place give (8, 30).
void NetworkMgr::GetGetSelfBeatListRank(std::function<void(int, int)> success, int team, int count, int rank, Call fail) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    body.SetTeamIdValue(team);
    Request("/tkv1/ActivityTeam/getBeatListData", HeaderSet::B, body, [success, count, rank](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        if (!ServerAnswer::Succeeded(env) || !ServerAnswer::Array(data, "activity_team_user_list")) return false;
        Invoke(success, ServerAnswer::Int(*data, "current_user_act_ranking").value_or(rank), count);
        return true;
    }, std::move(fail));
}

// Sends the new score, then uses the team id from the answer to fetch that team's ranking. The
// type is not sent; it only selects which event's rank is updated at the end.
void NetworkMgr::GetJoinThanksGivingBeat(int number, int id, int intergal, int type, RankCall success, Call fail) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    body.SetThanksGiving(number, id, intergal);
    Request("/tkv1/ActivityTeam/joinTeamToRefreshIntegral", HeaderSet::B, body, [this, number, type, success, fail](const Tree& env) {
        const Tree* data = ServerAnswer::Data(env);
        const auto team = data ? ServerAnswer::Int(*data, "team_id") : std::nullopt;
        if (!ServerAnswer::Succeeded(env) || !team) return false;
        GetGetThanksGivingBeatListData(number, type, success, fail, *team);
        return true;
    }, fail);
}

void NetworkMgr::GetGetThanksGivingBeatListData(int number, int type, RankCall success, Call fail, int teamId) {
    if (!HasUser()) return;
    UserNetWork body = Body();
    body.SetThanksGivingTeamId(teamId, number);
    TeamList("/tkv1/ActivityTeam/getRankingListDataWithFalse", body, [type, success](const std::vector<WorldRankUser>& rows, int rank) {
        // Looked up when the answer arrives, not when the request is sent, so the rank goes into
        // the event data that exists by then.
        if (int* ranking = EventRanking(type)) *ranking = rank;
        Invoke(success, rows);
    }, std::move(fail));
}

// Finds the type's record or appends one with status None, so asking for a status also creates the
// entry. The callers here use the reference at once instead of keeping it.
DownloadAssetBundleData& NetworkMgr::GetDownloadAssetBundleData(AssetBundleType type) {
    auto& list = PlayerDataManager::playerData().DownloadAssetBundleList;
    for (auto& record : list)
        if (record.Type == type) return record;
    return list.emplace_back(DownloadAssetBundleData{type, DownloadStatus::None});
}

void NetworkMgr::SetDownloadAssetBundleData(AssetBundleType type, DownloadStatus value) {
    GetDownloadAssetBundleData(type).Status = value;
}

// Makes sure a bundle is on disk. A request for a type already being fetched returns without
// keeping its callbacks, so only the first caller is told of the result.
void NetworkMgr::GetDownloadAssetsBundle(AssetBundleType type, Call success, BundleFail fail) {
    const DownloadStatus status = GetDownloadAssetBundleData(type).Status;
    if (status == DownloadStatus::Ing) return;
    std::error_code ec;
    // The stored status alone is not enough: if the file has since been removed, the bundle is
    // fetched again. With the error code, a file system error reads as "not there" instead of
    // throwing.
    if (status == DownloadStatus::Success && std::filesystem::is_regular_file(AssetBundleMgr::GetAssetBundleUrl(type), ec)) {
        Invoke(success);
        return;
    }
    StartRoutine(DownloadBundle(type, std::move(success), std::move(fail)));
}

// The parameters are taken by value because the routine outlives the call that started it, and its
// frame must own the callbacks across the waits.
engine::Routine NetworkMgr::DownloadBundle(AssetBundleType type, Call success, BundleFail fail) {
    // This mark is what makes GetDownloadAssetsBundle ignore further requests for the type, so
    // each way out below replaces it.
    SetDownloadAssetBundleData(type, DownloadStatus::Ing);
    BytesCount = 0;
    DownloadFraction = 0;
    const std::filesystem::path file = AssetBundleMgr::GetAssetBundleUrl(type);
    const std::string& base = ServerSettings().bundleUrl.empty() ? ServerSettings().url : ServerSettings().bundleUrl;
    engine::HttpRequest request;
    request.url = BundleDownload::Address(base, type, Ask(Bridge().BackPlatfromName));
    request.timeoutSeconds = 0;
    // A file at the final path counts as a finished bundle, so the bytes go to a temporary path
    // until Store has dealt with the result.
    request.downloadTo = BundleDownload::TempPath(file);
    // Shared with the request's callback, which outlives nothing here but may run first.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    const engine::Http::Id id = engine::Http::Send(
        std::move(request), [result](const engine::HttpResult& r) { *result = r; }, handle<engine::Component>());
    engine::HttpProgress progress;
    while (!*result) {
        // When no reading is available the last one stays, so the shown progress does not drop
        // back to zero.
        if (const auto now = engine::Http::Progress(id)) progress = *now;
        BytesCount = BundleDownload::ByteCount(progress);
        DownloadFraction = BundleDownload::Fraction(progress);
        co_await engine::NextFrame();
    }
    // The last poll may be older than the end of the transfer, so the final count is taken from
    // the result before Store uses it.
    progress.received = (*result)->bytes;
    BytesCount = BundleDownload::ByteCount(progress);
    if (const auto failure = BundleDownload::Store(**result, progress, BundleDownload::TempPath(file), file)) {
        // Set before the callback, so a retry started from there is not turned away as a download
        // still running.
        SetDownloadAssetBundleData(type, DownloadStatus::Fail);
        Invoke(fail, type, *failure);
        co_return;
    }
    // A small file ends between two frames; the widget still sees it whole.
    DownloadFraction = 1.0f;
    // Stored before the callback runs, so a save made there records the bundle as fetched.
    SetDownloadAssetBundleData(type, DownloadStatus::Success);
    Invoke(success);
}

}  // namespace game
