/*
 * Answers the game's endpoints from one table of paths. Handle finds the entry, parses the body if
 * the entry wants one, has the gate check the headers and find the user, and then calls the
 * entry's handler. The handlers read and change state through the DevStore, take fixed content
 * from Fixtures and wrap their data in an envelope of error, msg and data. A refusal by a handler
 * is usually an HTTP 200 with a nonzero error, while a malformed request gets an HTTP error
 * status. The time is passed in once per request, so everything in one answer uses the same clock.
 */
#include "devserver/GameApi.h"

#include <algorithm>
#include <array>
#include <random>

#include "devserver/AnswerRecords.h"
#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

// These numbers go into the envelope's "error" field, which is separate from the HTTP status. 0
// means success there, so no refusal may use it.
constexpr int64_t kErrorBadScene = 10001;
constexpr int64_t kErrorNoLoginKey = 10002;
constexpr int64_t kErrorMailNotClaimable = 1;
constexpr int64_t kErrorUnknownGiftCode = 30001;
constexpr int64_t kErrorGiftCodeUsed = 30002;
constexpr int64_t kErrorUnauthorized = 401;
constexpr int64_t kErrorVerificationRefused = 40000;
// The language rows the game shows for a refused gift code.
constexpr const char* kUnknownCodeRow = "897";
constexpr const char* kUsedCodeRow = "898";
constexpr const char* kExpiredCodeRow = "895";
constexpr int64_t kErrorGiftCodeExpired = 30003;
constexpr const char* kVerifyPath = "/tkv1/user/index";

// The order matters, because NoteBodyShape compares the keys position by position. When a field is
// added, the array size and the number in that warning have to follow.
constexpr std::array<std::string_view, 26> kBodyFields = {
    "userid",       "receive_code",      "contact",     "question",    "is_online",
    "first_status", "first_time",        "receipt_data", "transaction_id", "product_id",
    "pay_price_id", "apple_client_user", "google_id",   "nickname",    "avatar",
    "email",        "scene",             "is_test",     "activity_id", "activity_number",
    "user_current_integral", "team_id",  "otherUserid", "level",       "isContailNewActivity",
    "words"};

ApiAnswer Answer(int status, int64_t error, std::string_view msg, Json data) {
    Json envelope = Json::object();
    envelope["error"] = error;
    envelope["msg"] = msg;
    envelope["data"] = std::move(data);
    return {status, envelope.dump()};
}

// Without an argument the data is an empty object, so the envelope has a "data" field even when
// there is nothing to tell.
ApiAnswer Ok(Json data = Json::object()) { return Answer(200, 0, "success", std::move(data)); }

// Gives 32 hexadecimal digits. Each thread has its own generator, seeded at its first use, so no
// lock is needed. Since 16 divides the generator's range evenly, the remainder favours no digit.
std::string NewToken() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token(32, '0');
    for (char& c : token) c = kHex[random() % 16];
    return token;
}

// The game writes every field of its body record in one order; a body that differs says
// more about the client than about this request, so it is only noted.
void NoteBodyShape(std::string_view path, const Json& body) {
    // The sizes are compared first; when they differ the loop does not run, so the index stays
    // inside kBodyFields.
    bool same = body.size() == kBodyFields.size();
    size_t i = 0;
    for (auto it = body.begin(); same && it != body.end(); ++it, ++i) same = it.key() == kBodyFields[i];
    if (!same) Log::Warning("devserver: ", path, ": the body's keys are not the 26 request fields in their order");
}

// A missing number reads as 0, so handlers cannot tell it from a 0 that was sent.
int64_t IntField(const Json& body, std::string_view key) { return IntOf(body, key).value_or(0); }

}  // namespace

// The store cannot be copied, so it is used by reference and has to outlive this object. DevServer
// declares it before api_, and members are destroyed in reverse order.
GameApi::GameApi(DevStore& store, const Fixtures& fixtures, const ServerSettings& settings)
    : store_(store), fixtures_(fixtures), gate_(store, settings) {}

// The first flag of an entry tells whether Handle must parse a JSON body; a handler that reads
// c.body needs it set. The flag at the end, set for the activity list alone, is passed to the gate
// as `anonymous`, and that handler reads no user. The table is built once and never changed, so
// the pointers Find returns stay valid.
const std::vector<GameApi::Endpoint>& GameApi::Catalogue() {
    using H = HeaderSet;
    static const std::vector<Endpoint> endpoints = {
        {"/tkv1/token/visitor", H::Login, false, &GameApi::Visitor},
        {"/tkv1/token/googleLoginValid", H::Login, true, &GameApi::GoogleLogin},
        {"/tkv1/token/appleLoginValid", H::Login, true, &GameApi::AppleLogin},
        {kVerifyPath, H::Verification, true, &GameApi::Verify},
        {"/tkv2/Activity/index", H::A, true, &GameApi::Activities, true},
        {"/tkv1/index/getCurrentTime", H::None, false, &GameApi::ServerTime},
        {"/tkv1/index/version", H::Version, false, &GameApi::VersionInfo},
        {"/tkv1/index/otherConfig", H::None, false, &GameApi::OtherConfig},
        {"/tkv1/user/isFirstLogin", H::A, true, &GameApi::IsFirstLogin},
        {"/tkv1/UserGameProgress/index", H::B, true, &GameApi::Restore},
        {"/tkv1/UserGameProgress/add", H::B, true, &GameApi::Upload},
        {"/tkv1/user/getUnreceivedAward", H::A, true, &GameApi::MailList},
        {"/tkv1/user/receivedAward", H::A, true, &GameApi::MailClaim},
        {"/tkv1/QuestionReply/index", H::A, true, &GameApi::FeedbackReplies},
        {"/tkv1/index/question", H::Feedback, true, &GameApi::FeedbackMessage},
        {"/tkv1/index/feqnew", H::None, false, &GameApi::Faq},
        {"/tkv1/user/receivedWords", H::A, true, &GameApi::GiftCode},
        {"/tkv1/user/onlineOrOffline", H::ACountry, true, &GameApi::Presence},
        {"/tkv1/user/cancelAccount", H::A, true, &GameApi::CancelAccount},
        {"/tkv1/account/add", H::Purchase, true, &GameApi::Purchase},
        {"/tkv1/ActivityTeam/getTotalRankingList", H::B, true, &GameApi::WorldRanking},
        {"/tkv1/ActivityTeam/joinWithBeat", H::B, true, &GameApi::JoinPeak},
        {"/tkv1/ActivityTeam/getBeatListData", H::B, true, &GameApi::TeamList},
        {"/tkv1/ActivityTeam/joinTeamToRefreshIntegral", H::B, true, &GameApi::JoinTeam},
        {"/tkv1/ActivityTeam/getRankingListDataWithFalse", H::B, true, &GameApi::TeamList},
    };
    return endpoints;
}

// Compares the whole path, so a trailing slash or a query string would not match.
const GameApi::Endpoint* GameApi::Find(std::string_view path) {
    const auto& all = Catalogue();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Endpoint& e) { return e.path == path; });
    return it == all.end() ? nullptr : &*it;
}

bool GameApi::IsEndpoint(std::string_view path) { return Find(path) != nullptr; }

// The HTTP status stays 200 and the error number carries the refusal. Without a message the number
// stands in for it: 10001 gives the msg "10001".
ApiAnswer GameApi::Refusal(int64_t error, std::string msg) {
    if (msg.empty()) msg = std::to_string(error);
    return Answer(200, error, msg, Json::object());
}

// Turns the gate's finding into one of three answers. A missing header is a 400 that names it. On
// the verification path a wrong access token gives HTTP 200 with error 40000, but a wrong
// signature gives 401 there as on the other paths.
ApiAnswer GameApi::GateRefusal(const GateResult& gate, std::string_view path) {
    using K = GateResult::Kind;
    if (gate.kind == K::MissingHeader) {
        Log::Warning("devserver: ", path, ": header \"", gate.detail, "\" is missing");
        return Answer(400, 400, "missing header " + gate.detail, Json::object());
    }
    // Indexed by the number of the kind, so the order has to follow GateResult::Kind, and a new
    // kind needs its text here or the index runs past the end. The empty places are for kinds that
    // do not get this far.
    static constexpr std::array<const char*, 6> kReasons = {"", "", "wrong app key", "wrong signature",
                                                           "wrong access token", "unknown user"};
    const char* reason = kReasons[static_cast<size_t>(gate.kind)];
    Log::Info("devserver: ", path, " refused: ", reason);
    // The loading scene knows the verification's refusal by its number; other callers only
    // see a failure, which an HTTP status gives them.
    if (path == kVerifyPath && gate.kind != K::BadSignature) return Refusal(kErrorVerificationRefused, reason);
    return Answer(401, kErrorUnauthorized, reason, Json::object());
}

// An empty result means that the path is no endpoint, which differs from an endpoint that refuses;
// the caller can then answer the path in another way.
std::optional<ApiAnswer> GameApi::Handle(std::string_view path, const HeaderList& headers, std::string_view body,
                                         int64_t now) {
    const Endpoint* endpoint = Find(path);
    if (!endpoint) return std::nullopt;
    Json fields = Json::object();
    // Parsing comes before the gate because the gate is given the fields. A broken body is
    // therefore answered with 400 even when the headers would have been refused as well. Entries
    // without a body pass an empty object.
    if (endpoint->body) {
        auto parsed = ParseJson(body);
        if (!parsed || !parsed->is_object()) {
            Log::Warning("devserver: ", path, ": the body is not a JSON object");
            return Answer(400, 400, "body is not a JSON object", Json::object());
        }
        fields = std::move(*parsed);
        NoteBodyShape(path, fields);
    }
    const GateResult gate = gate_.Check(endpoint->headers, headers, fields, endpoint->anonymous);
    if (!gate.passed()) return GateRefusal(gate, path);
    // Each refusal has returned by now, so a handler starts with a request that passed the gate.
    return (this->*endpoint->handler)(Call{headers, fields, gate.user, now});
}

// Shared by the three logins, which differ in the kind and in where the key comes from. A known
// kind and key continue that account; otherwise the record starts with id 0 and SaveUser creates
// it. Each login stores a new token in place of the old one and refreshes the device fields from
// the headers.
ApiAnswer GameApi::Login(const Call& c, const std::string& kind, const std::string& key) {
    if (key.empty()) return Refusal(kErrorNoLoginKey, "no login id");
    UserRecord user = store_.FindLogin(kind, key).value_or(UserRecord{});
    user.kind = kind;
    user.loginKey = key;
    user.token = NewToken();
    user.uuid = RequestGate::Value(c.headers, "uuid");
    user.platformOS = RequestGate::Value(c.headers, "platformOS");
    user.drivers = RequestGate::Value(c.headers, "drivers");
    user.packageName = RequestGate::Value(c.headers, "packageName");
    user.version = RequestGate::Value(c.headers, "version");
    user.country = RequestGate::Value(c.headers, "country");
    user.gaid = RequestGate::Value(c.headers, "gaid");
    // A guest's names are left as stored; the other kinds overwrite them with what this login
    // sent.
    if (kind != "guest") {
        user.nickname = TextOf(c.body, "nickname");
        user.avatar = TextOf(c.body, "avatar");
        user.email = TextOf(c.body, "email");
    }
    user.id = store_.SaveUser(user);
    // SaveUser gives 0 only when the write failed, so no login record is sent for an account that
    // was not stored.
    if (user.id == 0) return Answer(500, 500, "store failed", Json::object());
    // A guest is named after the account's id, which exists only after the first save, hence the
    // second one. The first guest of a fresh database gets the id 100001 and the nickname
    // "100001".
    if (kind == "guest" && user.nickname.empty()) {
        user.nickname = std::to_string(user.id);
        store_.SaveUser(user);
    }
    Log::Info("devserver: ", kind, " login of user ", user.id);
    return Ok(LoginRecord(user));
}

// A guest has no id other than the uuid header, so the same uuid comes back to the same account.
ApiAnswer GameApi::Visitor(const Call& c) { return Login(c, "guest", RequestGate::Value(c.headers, "uuid")); }

ApiAnswer GameApi::GoogleLogin(const Call& c) { return Login(c, "google", TextOf(c.body, "google_id")); }

ApiAnswer GameApi::AppleLogin(const Call& c) { return Login(c, "apple", TextOf(c.body, "apple_client_user")); }

// The token stays as it is: the start-up sends the verification together with requests
// that carry the token it already has.
ApiAnswer GameApi::Verify(const Call& c) {
    Json data = Json::object();
    data["accesstoken"] = c.user->token;
    data["uuid"] = c.user->uuid;
    return Ok(std::move(data));
}

// Asking uses the answer up: the first request for an account gets "1" and later ones "0", both as
// text.
ApiAnswer GameApi::IsFirstLogin(const Call& c) {
    Json data = Json::object();
    data["is_first_login"] = store_.TakeFirstLogin(c.userId()) ? "1" : "0";
    return Ok(std::move(data));
}

ApiAnswer GameApi::Activities(const Call& c) {
    Json list = Json::array();
    // Built for each request with its own time, because the fixture's times may be relative to
    // now.
    for (const Json& seed : fixtures_.activities()) list.push_back(ActivityRecord(seed, c.now));
    Json data = Json::object();
    data["list"] = std::move(list);
    return Ok(std::move(data));
}

ApiAnswer GameApi::ServerTime(const Call& c) {
    Json data = Json::object();
    data["current_time"] = c.now;
    return Ok(std::move(data));
}

ApiAnswer GameApi::VersionInfo(const Call&) { return Ok(fixtures_.version()); }

ApiAnswer GameApi::OtherConfig(const Call& c) {
    // Works on a copy, so the fixture keeps a relative time such as "now+60" for the next request.
    // A time that cannot be read is sent as 0.
    Json data = fixtures_.otherConfig();
    if (const auto it = data.find("next_update_time"); it != data.end())
        *it = Fixtures::ResolveTime(*it, c.now).value_or(0);
    return Ok(std::move(data));
}

ApiAnswer GameApi::Restore(const Call& c) {
    Json data = Json::object();
    // The scene goes out as one JSON text, just as it was uploaded, not as a nested object.
    // Without a save "list" is left out altogether.
    if (auto scene = store_.Scene(c.userId())) data["list"] = std::move(*scene);
    return Ok(std::move(data));
}

ApiAnswer GameApi::Upload(const Call& c) {
    const std::string scene = TextOf(c.body, "scene");
    // Checked before saving, because the store holds one scene per player: a refused upload leaves
    // the previous one in place.
    if (!IsJsonObject(scene)) {
        Log::Warning("devserver: upload of user ", c.userId(), " refused: the scene is not a JSON object");
        return Refusal(kErrorBadScene, "scene is not a JSON object");
    }
    store_.SaveScene(c.userId(), scene, c.now);
    return Ok();
}

ApiAnswer GameApi::MailList(const Call& c) {
    Json list = Json::array();
    for (const StoredMail& mail : store_.Mails(c.userId())) {
        const auto seed = ParseJson(mail.body);
        // A stored mail whose body is no JSON object is left out of the list, and the others are
        // still sent.
        if (seed && seed->is_object()) list.push_back(MailRecord(*seed, mail.receiveCode, mail.claimed, c.now));
    }
    Json data = Json::object();
    data["list"] = std::move(list);
    return Ok(std::move(data));
}

ApiAnswer GameApi::MailClaim(const Call& c) {
    // The store checks and records the claim in one step, and its false does not tell an unknown
    // mail from a claimed one, so both share this refusal.
    if (!store_.ClaimMail(c.userId(), TextOf(c.body, "receive_code"), c.now))
        return Refusal(kErrorMailNotClaimable, "no such mail, or claimed already");
    return Ok();
}

ApiAnswer GameApi::FeedbackReplies(const Call& c) {
    Json list = Json::array();
    // Each message of the player is paired with the one reply text from the fixtures.
    for (const FeedbackRow& row : store_.Feedback(c.userId())) list.push_back(FeedbackRecord(row, fixtures_.feedbackReply()));
    Json data = Json::object();
    data["list"] = std::move(list);
    return Ok(std::move(data));
}

ApiAnswer GameApi::FeedbackMessage(const Call& c) {
    store_.AddFeedback(c.userId(), TextOf(c.body, "question"), TextOf(c.body, "contact"), c.now);
    return Ok();
}

ApiAnswer GameApi::Faq(const Call&) {
    Json data = Json::object();
    data["list"] = fixtures_.faq();
    return Ok(std::move(data));
}

// Unknown, used and expired codes are refused with the language row of their message; a code
// that gives nothing is answered as it stands, and the game shows its own row for it.
ApiAnswer GameApi::GiftCode(const Call& c) {
    const std::string words = TextOf(c.body, "words");
    const Json* code = fixtures_.GiftCode(words);
    if (!code) return Refusal(kErrorUnknownGiftCode, kUnknownCodeRow);
    const auto expiry = code->find("expire_time");
    // 0 stands for no expiry, and so does a time that cannot be read.
    const int64_t expires = expiry == code->end() ? 0 : Fixtures::ResolveTime(*expiry, c.now).value_or(0);
    // The moment of expiry itself still counts: with expiry 1000 the code works at 1000 and is
    // refused at 1001. A relative "now+60" is worked out anew each time and so never expires.
    if (expires != 0 && expires < c.now) return Refusal(kErrorGiftCodeExpired, kExpiredCodeRow);
    // Comes last because it records the use; an unknown or expired code leaves no trace for the
    // player.
    if (!store_.UseGiftCode(c.userId(), words, c.now)) return Refusal(kErrorGiftCodeUsed, kUsedCodeRow);
    Json data = Json::object();
    data["physical_power"] = IntField(*code, "physical_power");
    data["diamond"] = IntField(*code, "diamond");
    data["treasure_box_id"] = TextOf(*code, "treasure_box_id");
    data["expire_time"] = expires;
    return Ok(std::move(data));
}

ApiAnswer GameApi::Presence(const Call& c) {
    store_.AddPresence(c.userId(), IntField(c.body, "is_online"), IntField(c.body, "first_status"),
                       IntField(c.body, "first_time"), c.now);
    return Ok();
}

// A later login with the same key finds no account and starts a new one with a new id, without the
// old save, claims or scores.
ApiAnswer GameApi::CancelAccount(const Call& c) {
    store_.DeleteUser(c.userId());
    Log::Info("devserver: account ", c.userId(), " deleted");
    return Ok();
}

// The receipt is recorded as it was sent and is not verified here, so the answer is a success in
// each case.
ApiAnswer GameApi::Purchase(const Call& c) {
    store_.AddPurchase(c.userId(), TextOf(c.body, "receipt_data"), TextOf(c.body, "transaction_id"),
                       TextOf(c.body, "product_id"), TextOf(c.body, "pay_price_id"), c.now);
    return Ok();
}

// The player's place comes from the experience of the progress stored for it: one behind
// every row with more. Without stored progress no place is given and the game draws one.
ApiAnswer GameApi::WorldRanking(const Call& c) {
    Json rows = Json::array();
    // The place is the row count before the insertion plus one. The rows keep the fixture's order;
    // they are not sorted by experience.
    for (const Json& seed : fixtures_.worldRanking()) rows.push_back(RankRecord(seed, static_cast<int64_t>(rows.size()) + 1));
    Json data = Json::object();
    if (const auto exp = StoredExperience(c.userId())) {
        // Only rows with strictly more experience push the player back. Against rows of 900, 500
        // and 500, a player with 500 gets place 2.
        int64_t place = 1;
        for (const Json& row : rows) place += IntOf(row, "experience").value_or(0) > *exp ? 1 : 0;
        data["current_user_total_ranking"] = place;
    }
    // Moves the rows away, so it has to follow the count above.
    data["total_rank_list"] = std::move(rows);
    return Ok(std::move(data));
}

// Gives nothing when there is no save, when the save is no JSON object or when it has no readable
// "Exp". These cases stay apart from an experience of 0, which does get a place.
std::optional<int64_t> GameApi::StoredExperience(int64_t userId) const {
    const auto scene = store_.Scene(userId);
    const auto state = scene ? ParseJson(*scene) : std::nullopt;
    if (!state || !state->is_object()) return std::nullopt;
    return IntOf(*state, "Exp");
}

ApiAnswer GameApi::JoinPeak(const Call& c) {
    // Stored under activity 0, so TeamList finds these scores when activity_id is 0 or missing.
    store_.SetScore(IntField(c.body, "team_id"), 0, c.userId(), IntField(c.body, "user_current_integral"), c.now);
    return Ok();
}

// One team per event ranking: its number is the ranking id with a 01 behind it.
ApiAnswer GameApi::JoinTeam(const Call& c) {
    const int64_t ranking = IntField(c.body, "activity_id");
    const int64_t team = ranking * 100 + 1;
    // TeamList looks scores up by team and activity together. For ranking 12 the score is stored
    // under team 1201 and activity 12, and a list request has to name both to find it.
    store_.SetScore(team, ranking, c.userId(), IntField(c.body, "user_current_integral"), c.now);
    Json data = Json::object();
    data["team_id"] = team;
    return Ok(std::move(data));
}

// The fixture's seeded rivals and the players who joined, highest score first.
ApiAnswer GameApi::TeamList(const Call& c) {
    const Json& rivals = fixtures_.teamRanking(IntField(c.body, "activity_id"));
    // Copied, because the joined players are added and the list is sorted, while the fixture has
    // to stay as loaded for later requests.
    std::vector<Json> seeds(rivals.begin(), rivals.end());
    for (const ScoreRow& row : store_.Scores(IntField(c.body, "team_id"), IntField(c.body, "activity_id")))
        seeds.push_back(ScoreSeed(row));
    // Stable, so at equal scores the seeded rivals stay before the players, and the players keep
    // the store's order of earlier time first.
    std::stable_sort(seeds.begin(), seeds.end(),
                     [](const Json& a, const Json& b) { return IntField(a, "integral") > IntField(b, "integral"); });
    Json rows = Json::array();
    std::optional<int64_t> own;
    const std::string self = std::to_string(c.userId());
    for (const Json& seed : seeds) {
        rows.push_back(RankRecord(seed, static_cast<int64_t>(rows.size()) + 1));
        // Read after the row was added, so the row count is the player's place, counted from 1.
        // The ids are compared as text.
        if (TextOf(seed, "userid") == self) own = static_cast<int64_t>(rows.size());
    }
    Json data = Json::object();
    data["activity_team_user_list"] = std::move(rows);
    // A player without a score in this list gets no place, and the field is left out instead of
    // being sent as 0.
    if (own) data["current_user_act_ranking"] = *own;
    return Ok(std::move(data));
}

}  // namespace devserver
