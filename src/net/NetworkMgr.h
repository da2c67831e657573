#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommodityItem.h"
#include "core/GameSingleton.h"
#include "core/NotiveInfo.h"
#include "core/data/AssetBundleType.h"
#include "core/data/DownloadAssetBundleData.h"
#include "core/data/DownloadStatus.h"
#include "core/data/PlayerData.h"
#include "core/data/UserLoginSave.h"
#include "engine/HttpResult.h"
#include "engine/Routine.h"
#include "net/DownloadFailure.h"
#include "net/FedbackInfo.h"
#include "net/QuestionData.h"
#include "net/ServerAnswer.h"
#include "net/ServerCall.h"
#include "net/UserNetWork.h"
#include "net/WorldRankUser.h"

namespace game {

// What the client asks of the platform bridge; the integrator points these at PlatfromMgr.
struct NetworkBridge {
    std::function<std::string()> BackPlatfromName;  // "android", "ios" or "windows"
    std::function<std::string()> GetVsersionName;   // the app version
    std::function<void(const std::string& userid, const std::string& accesstoken)> SetUserId;
};

// The game-server client: one operation per endpoint, each sending one POST whose answer comes
// back through exactly one of its callbacks. The object lives in the current scene; requests
// still in flight when it goes with its scene call neither callback. Every request travels the
// one call path (ServerCall); each operation's comment says where its answer lands.
class NetworkMgr : public GameSingleton<NetworkMgr, SingletonScope::Scene> {
public:
    using Call = std::function<void()>;
    using CodeCall = std::function<void(int)>;
    using LoginCall = std::function<void(const UserLoginSave&)>;
    using ProgressCall = std::function<void(std::shared_ptr<PlayerData>)>;  // null: nothing stored
    using RankCall = std::function<void(const std::vector<WorldRankUser>&)>;
    using BundleFail = std::function<void(AssetBundleType, DownloadFailure)>;

    static constexpr const char* kClassName = "NetworkMgr";

    std::string Url;
    int BytesCount = 0;
    // The running bundle download's fraction, 0 to 1; the download widget reads it each frame.
    float DownloadFraction = 0;

    // The server address (scheme and host, no trailing slash) and the app key; secrets, never logged.
    static void SetSettings(std::string url, std::string appKey);
    static void SetBridge(NetworkBridge bridge);
    // The resource server's address for bundles; the empty text means the game server's.
    static void SetBundleUrl(std::string url);
    // The game clock: device Unix seconds, rounded half to even, minus the server offset.
    static int GetTime();

    void Awake() override;

    // Logins: the record read from `data` goes to success (the caller stores it); the player's
    // name changes and the bridge hears the user id and token.
    void GetVisitor(const std::string& str, LoginCall success, Call fail);
    void GetGoogleLoginValid(const std::string& str, LoginCall success, Call fail);
    void GetAppleLoginValid(const std::string& str, LoginCall success, Call fail);
    // The saved login record's token and device id, then a save; fail gets the server's error.
    void GetVerifyPlayer(Call success, CodeCall fail);
    // Nothing is stored: success means the account logs in for the first time.
    void GetIsFirstLogin(Call success, Call fail);

    // UtilTools::ActivityInfos, replaced whole.
    void GetGameActivity(Call success, Call fail);
    // UtilTools::OffSetSeverLocalTime, and so the game clock.
    void GetServerTime(Call success, Call fail);
    // UtilTools::UpdateGameData, the `data` object as text.
    void GetVersionInfo(Call success, Call fail);
    // ConfigMgr's mission cap, daily pack and review flag, and UtilTools::NextUpdateTime.
    void GetOtherConfig(Call success, Call fail);

    // The stored state goes to success; nothing is stored here.
    void GetUserGameProgress(ProgressCall success, Call fail);
    // Nothing lands: the server keeps the uploaded state.
    void GetAddUserGameProgress(Call success, Call fail);

    // The unexpired mails go to success.
    void GetUnreceivedAward(std::function<void(const std::vector<NotiveInfo>&)> success, Call fail);
    // Nothing lands; `call` runs whatever the answer and hears whether the server accepted the
    // claim (`error` "0"), so that a refused claim pays nothing.
    void GetReceivedAward(const std::string& code, std::function<void(bool accepted)> call);
    // The feedback rows go to success.
    void GetQuestionReply(std::function<void(const std::vector<FedbackInfo>&)> success, Call fail);
    // Nothing lands: the server keeps the message.
    void GetQuestion(const std::string& contact, const std::string& question, Call success, Call fail);
    // The FAQ groups go to success.
    void GetFeqnew(std::function<void(const std::vector<QuestionData>&)> success, Call fail);
    // The code's rewards go to success; fail gets a language row (0 without an answer).
    void GetReceivedWords(std::function<void(const std::vector<CommodityItem>&)> success, CodeCall fail,
                          const std::string& str);
    // Nothing lands: a presence report.
    void GetOnlineOrOffline(int isOnline, int status, int time, Call success, Call fail);
    // Nothing lands: the server deletes the account.
    void GetCancelAccount(Call success, Call fail);
    // Nothing lands; a failure sends again, three sends at most.
    void GetAccount(const std::string& content, const std::string& priceInfo, int count);

    // The world ranking's rows and the player's rank go to success.
    void GetTotalRankingList(std::function<void(const std::vector<WorldRankUser>&, int)> success, Call fail);
    // Joins the Peak race, then asks for its list with the same callbacks.
    void GetJoinWithBeat(RankCall success, Call fail);
    // PeakData.Ranking; the rows go to success.
    void GetGetBeatListData(RankCall success, Call fail);
    // The server's rank of `team` (or `rank`) and `count` go to success; nothing is stored.
    void GetGetSelfBeatListRank(std::function<void(int, int)> success, int team, int count, int rank, Call fail);
    // Joins an event ranking, then asks for its list with the same callbacks.
    void GetJoinThanksGivingBeat(int number, int id, int intergal, int type, RankCall success, Call fail);
    // The event's Ranking chosen by `type`; the rows go to success.
    void GetGetThanksGivingBeatListData(int number, int type, RankCall success, Call fail, int teamId);

    // Download records of the player state, one per bundle type (made when missing).
    DownloadAssetBundleData& GetDownloadAssetBundleData(AssetBundleType type);
    void SetDownloadAssetBundleData(AssetBundleType type, DownloadStatus value);
    // Makes sure the bundle's file is stored: success at once when it is, else after a
    // download; fail once when the download fails; neither while the type is downloading.
    void GetDownloadAssetsBundle(AssetBundleType type, Call success, BundleFail fail);

private:
    using HeaderSet = ServerCall::HeaderSet;
    using Wait = ServerCall::Wait;
    using Tree = ServerAnswer::Tree;
    using Reader = ServerCall::Reader;

    engine::Routine DownloadBundle(AssetBundleType type, Call success, BundleFail fail);
    static UserNetWork Body();
    // A call with the headers of `set`, read now.
    static ServerCall Frame(std::string path, HeaderSet set, std::optional<UserNetWork> body, Wait wait = Wait::Guarded);
    // The one call path: every request of the client is sent here.
    void Send(ServerCall call, Reader read, ServerCall::Failure fail);
    // The usual endpoint: the frame of `set`, and a failure callback that takes no code.
    void Request(std::string path, HeaderSet set, std::optional<UserNetWork> body, Reader read, Call fail,
                 Wait wait = Wait::Guarded);
    // The host's login data, when it is an object whose `kindKey` is set.
    static std::optional<Tree> LoginData(const std::string& str, const char* kindKey);
    void Login(const std::string& path, const Tree& loginData, std::optional<UserNetWork> body,
               const std::string& namePrefix, LoginCall success, Call fail, Wait wait);
    // A team list answer: its rows and the player's rank (rows + 1 when the server gives none).
    void TeamList(const std::string& path, const UserNetWork& body, std::function<void(const std::vector<WorldRankUser>&, int)> done,
                  Call fail);
};

}  // namespace game
