#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevStore.h"
#include "devserver/Fixtures.h"
#include "devserver/RequestGate.h"
#include "devserver/ServerSettings.h"

namespace devserver {

struct ApiAnswer {
    int status = 200;
    std::string body;
};

// The game's endpoints: checks each request against its header set and answers in the
// envelope form ("error", "msg", "data") with the data that the endpoint's reader expects.
class GameApi {
public:
    GameApi(DevStore& store, const Fixtures& fixtures, const ServerSettings& settings);

    // Empty when the path is no endpoint of the game.
    std::optional<ApiAnswer> Handle(std::string_view path, const HeaderList& headers, std::string_view body,
                                    int64_t now);

    static bool IsEndpoint(std::string_view path);
    // The envelope of a refusal; `msg` is the error number's text unless one is given.
    static ApiAnswer Refusal(int64_t error, std::string msg = {});

private:
    struct Call {
        const HeaderList& headers;
        const Json& body;
        const std::optional<UserRecord>& user;
        int64_t now;
        int64_t userId() const { return user ? user->id : 0; }
    };
    using Handler = ApiAnswer (GameApi::*)(const Call&);
    struct Endpoint {
        std::string_view path;
        HeaderSet headers;
        bool body;
        Handler handler;
        bool anonymous = false;  // answers without a caller too
    };
    static const std::vector<Endpoint>& Catalogue();
    static const Endpoint* Find(std::string_view path);
    static ApiAnswer GateRefusal(const GateResult& gate, std::string_view path);

    ApiAnswer Login(const Call& c, const std::string& kind, const std::string& key);
    ApiAnswer Visitor(const Call& c);
    ApiAnswer GoogleLogin(const Call& c);
    ApiAnswer AppleLogin(const Call& c);
    ApiAnswer Verify(const Call& c);
    ApiAnswer IsFirstLogin(const Call& c);
    ApiAnswer Activities(const Call& c);
    ApiAnswer ServerTime(const Call& c);
    ApiAnswer VersionInfo(const Call& c);
    ApiAnswer OtherConfig(const Call& c);
    ApiAnswer Restore(const Call& c);
    ApiAnswer Upload(const Call& c);
    ApiAnswer MailList(const Call& c);
    ApiAnswer MailClaim(const Call& c);
    ApiAnswer FeedbackReplies(const Call& c);
    ApiAnswer FeedbackMessage(const Call& c);
    ApiAnswer Faq(const Call& c);
    ApiAnswer GiftCode(const Call& c);
    ApiAnswer Presence(const Call& c);
    ApiAnswer CancelAccount(const Call& c);
    ApiAnswer Purchase(const Call& c);
    ApiAnswer WorldRanking(const Call& c);
    ApiAnswer JoinPeak(const Call& c);
    ApiAnswer TeamList(const Call& c);
    ApiAnswer JoinTeam(const Call& c);
    // The experience of the player's stored progress, when there is one.
    std::optional<int64_t> StoredExperience(int64_t userId) const;

    DevStore& store_;
    const Fixtures& fixtures_;
    RequestGate gate_;
};

}  // namespace devserver
