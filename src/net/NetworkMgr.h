#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommodityItem.h"
#include "core/NotiveInfo.h"
#include "core/data/AssetBundleType.h"
#include "core/data/DownloadAssetBundleData.h"
#include "core/data/DownloadStatus.h"
#include "core/data/PlayerData.h"
#include "core/data/UserLoginSave.h"
#include "engine/Component.h"
#include "engine/HttpResult.h"
#include "engine/Routine.h"
#include "net/DownloadFailure.h"
#include "net/FedbackInfo.h"
#include "net/QuestionData.h"
#include "net/ServerAnswer.h"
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
// still in flight when it goes with its scene call neither callback.
class NetworkMgr : public engine::Behaviour {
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

    static NetworkMgr* getInstance();
    // The server address (scheme and host, no trailing slash) and the app key; secrets, never logged.
    static void SetSettings(std::string url, std::string appKey);
    static void SetBridge(NetworkBridge bridge);
    // The resource server's address for bundles; the empty text means the game server's.
    static void SetBundleUrl(std::string url);
    // The game clock: device Unix seconds, rounded half to even, minus the server offset.
    static int GetTime();

    void Awake() override;

    // Logins and verification.
    void GetVisitor(const std::string& str, LoginCall success, Call fail);
    void GetGoogleLoginValid(const std::string& str, LoginCall success, Call fail);
    void GetAppleLoginValid(const std::string& str, LoginCall success, Call fail);
    void GetVerifyPlayer(Call success, CodeCall fail);
    void GetIsFirstLogin(Call success, Call fail);

    // Start-up answers.
    void GetGameActivity(Call success, Call fail);
    void GetServerTime(Call success, Call fail);
    void GetVersionInfo(Call success, Call fail);
    void GetOtherConfig(Call success, Call fail);

    // Cloud save.
    void GetUserGameProgress(ProgressCall success, Call fail);
    void GetAddUserGameProgress(Call success, Call fail);

    // Mail, feedback, FAQ, gift codes, presence and account.
    void GetUnreceivedAward(std::function<void(const std::vector<NotiveInfo>&)> success, Call fail);
    void GetReceivedAward(const std::string& code, Call call);
    void GetQuestionReply(std::function<void(const std::vector<FedbackInfo>&)> success, Call fail);
    void GetQuestion(const std::string& contact, const std::string& question, Call success, Call fail);
    void GetFeqnew(std::function<void(const std::vector<QuestionData>&)> success, Call fail);
    void GetReceivedWords(std::function<void(const std::vector<CommodityItem>&)> success, CodeCall fail,
                          const std::string& str);
    void GetOnlineOrOffline(int isOnline, int status, int time, Call success, Call fail);
    void GetCancelAccount(Call success, Call fail);
    void GetAccount(const std::string& content, const std::string& priceInfo, int count);

    // Rankings.
    void GetTotalRankingList(std::function<void(const std::vector<WorldRankUser>&, int)> success, Call fail);
    void GetJoinWithBeat(RankCall success, Call fail);
    void GetGetBeatListData(RankCall success, Call fail);
    void GetGetSelfBeatListRank(std::function<void(int, int)> success, int team, int count, int rank, Call fail);
    void GetJoinThanksGivingBeat(int number, int id, int intergal, int type, RankCall success, Call fail);
    void GetGetThanksGivingBeatListData(int number, int type, RankCall success, Call fail, int teamId);

    // Download records of the player state, one per bundle type (made when missing).
    DownloadAssetBundleData& GetDownloadAssetBundleData(AssetBundleType type);
    void SetDownloadAssetBundleData(AssetBundleType type, DownloadStatus value);
    // Makes sure the bundle's file is stored: success at once when it is, else after a
    // download; fail once when the download fails; neither while the type is downloading.
    void GetDownloadAssetsBundle(AssetBundleType type, Call success, BundleFail fail);

private:
    enum class HeaderSet { A, ACountry, B, Purchase, Verification, Feedback, Version, None };
    // Start-up requests wait as long as the transport does: the loading scene's watchdog is
    // their one limit. The others keep the engine's guard against a dead connection.
    enum class Wait { Transport, Guarded };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Tree = ServerAnswer::Tree;
    // Reads an envelope; true when it delivered its success, false sends the failure path.
    using Reader = std::function<bool(const Tree&)>;

    static Headers HeadersOf(HeaderSet set);
    engine::Routine DownloadBundle(AssetBundleType type, Call success, BundleFail fail);
    static Headers LoginHeaders(const Tree& loginData);
    static UserNetWork Body();
    void Send(const std::string& path, Headers headers, const std::optional<UserNetWork>& body,
              std::function<void(const engine::HttpResult&)> done, Wait wait = Wait::Guarded);
    // The usual road: failure on transport, error status or a malformed envelope, else `read`.
    void Request(const std::string& path, HeaderSet set, const std::optional<UserNetWork>& body, Reader read,
                 Call fail, Wait wait = Wait::Guarded);
    // The host's login data, when it is an object whose `kindKey` is set.
    static std::optional<Tree> LoginData(const std::string& str, const char* kindKey);
    void Login(const std::string& path, const Tree& loginData, const std::optional<UserNetWork>& body,
               const std::string& namePrefix, LoginCall success, Call fail, Wait wait);
    // A team list answer: its rows and the player's rank (rows + 1 when the server gives none).
    void TeamList(const std::string& path, const UserNetWork& body, std::function<void(const std::vector<WorldRankUser>&, int)> done,
                  Call fail);
};

}  // namespace game
