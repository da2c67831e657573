/*
 * Runs the development server inside the test process and talks to it over loopback with the
 * game's HTTP client. Most tests log in as a guest, build one of the header sets from that account
 * and post a body with the game's full list of fields. Answers are JSON envelopes with error, msg
 * and data, while some refusals are plain HTTP statuses. Control routes under /_dev set faults,
 * move the clock and list recorded requests. All state lives in a database in the test's data
 * folder, so accounts last for one test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "devserver/AnswerRecords.h"
#include "devserver/DevServer.h"
#include "devserver/JsonText.h"
#include "engine/Http.h"
#include "engine/Md5.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using devserver::DevServer;
using devserver::Json;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResult;
using Headers = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr const char* kVerify = "/tkv1/user/index";
constexpr const char* kActivities = "/tkv2/Activity/index";
constexpr const char* kRestore = "/tkv1/UserGameProgress/index";
constexpr const char* kUpload = "/tkv1/UserGameProgress/add";

// The control routes refuse a request that does not declare JSON, so all test code posting to them
// sends this.
const Headers kJsonType = {{"Content-Type", "application/json"}};

// What a login yields; later requests send the user id in the body and the token in a header.
struct Account {
    std::string userid;
    std::string token;
};

// Talks to the server through the game's own HTTP layer, so headers go out in the order given.
class DevServerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Port 0 lets the system choose a free port, which Send reads back from the server. The
        // assertion stops the test here if the server cannot start.
        ASSERT_TRUE(server_.Start(0, dataDir() / "dev.db", DevServer::DefaultFixtures()));
    }

    void TearDown() override {
        // Requests still in flight are cancelled before the server goes away, so its stop does not
        // reach them as a failure.
        Http::CancelAll();
        server_.Stop();
        EngineTest::TearDown();
    }

    // Makes an asynchronous request look like a call. The result arrives in a callback while
    // frames run, so the loop runs a frame, then sleeps 2 ms to give the server real time, since
    // engine time alone would not. After 3000 rounds, at least 6 s, it gives up: the check fails
    // and a default result is returned, so the test goes on instead of hanging.
    HttpResult Send(const std::string& path, Headers headers, std::string body = {},
                    HttpRequest::Method method = HttpRequest::Method::Post) {
        HttpRequest request{.method = method, .url = "http://127.0.0.1:" + std::to_string(server_.port()) + path};
        request.headers = std::move(headers);
        request.body = std::move(body);
        std::optional<HttpResult> result;
        Http::Send(std::move(request), [&](const HttpResult& r) { result = r; });
        for (int i = 0; i < 3000 && !result; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(result.has_value()) << path;
        return result.value_or(HttpResult{});
    }

    // The envelope of a 200 answer; null when there was none.
    Json Call(const std::string& path, Headers headers, const std::string& body = {}) {
        const HttpResult r = Send(path, std::move(headers), body);
        // A test that expects an HTTP status must use Send, because here every unsuccessful answer
        // becomes the same null value.
        if (!r.ok()) return Json();
        return devserver::ParseJson(r.body).value_or(Json());
    }

    // Every field of the game's request body, in its order, with the given ones replaced.
    static std::string Body(const std::string& userid, const Json& set = Json::object()) {
        // Only the listed keys are written: a key in set that is missing from the list is dropped
        // without notice, so a new request field has to be added here. Fields not set are empty
        // strings, except userid, which is sent as a number and must therefore be numeric text
        // unless set replaces it.
        Json body = Json::object();
        for (const char* key : {"userid", "receive_code", "contact", "question", "is_online", "first_status",
                                "first_time", "receipt_data", "transaction_id", "product_id", "pay_price_id",
                                "apple_client_user", "google_id", "nickname", "avatar", "email", "scene", "is_test",
                                "activity_id", "activity_number", "user_current_integral", "team_id", "otherUserid",
                                "level", "isContailNewActivity", "words"}) {
            const std::string k = key;
            body[k] = set.contains(k) ? set[k] : (k == "userid" ? Json(std::stoi(userid)) : Json(""));
        }
        return body.dump();
    }

    // The signature is the MD5 of the timestamp followed by the MD5 of the secret, both as hex
    // text. Passing another secret changes apptoken alone, which lets a test send a wrong
    // signature in an otherwise valid request.
    Headers LoginHeaders(const std::string& uuid, const std::string& secret) const {
        const std::string timestamp = "1767225600";
        const std::string apptoken = engine::Md5::Hex(timestamp + engine::Md5::Hex(secret));
        return {{"appkey", server_.settings().appKey}, {"timestamp", timestamp}, {"apptoken", apptoken},
                {"platformOS", "android"}, {"drivers", "android"}, {"packageName", "town.merge"},
                {"uuid", uuid}, {"version", "1.0.0"}, {"country", "US"}, {"gaid", "gaid-1"}};
    }

    // Used for the activity, mail, gift code and account routes. An empty appKey stands for the
    // server's own. The version must stay last, because one test removes it with pop_back to send
    // a request with a missing header.
    Headers SetA(const Account& a, const std::string& appKey = {}) const {
        return {{"appkey", appKey.empty() ? server_.settings().appKey : appKey}, {"accesstoken", a.token},
                {"drivers", "android"}, {"uuid", "device-1"}, {"version", "1.0.0"}};
    }

    // Used for cloud save and the rankings; unlike the set above it also carries the platform and
    // the country.
    Headers SetB(const Account& a) const {
        return {{"appkey", server_.settings().appKey}, {"accesstoken", a.token}, {"drivers", "android"},
                {"platformOS", "android"}, {"uuid", "device-1"}, {"version", "1.0.0"}, {"country", "US"}};
    }

    // Used for verifying a stored login, with gaid in place of the country.
    Headers SetVerify(const Account& a) const {
        return {{"appkey", server_.settings().appKey}, {"accesstoken", a.token}, {"drivers", "android"},
                {"platformOS", "android"}, {"uuid", "device-1"}, {"version", "1.0.0"}, {"gaid", "gaid-1"}};
    }

    // Logging in again with the same uuid returns the same user with a new token, so a test that
    // needs a second player passes another uuid.
    Account Guest(const std::string& uuid = "device-1") {
        const Json answer = Call("/tkv1/token/visitor", LoginHeaders(uuid, server_.settings().signingSecret));
        return {devserver::TextOf(answer["data"], "userid"), devserver::TextOf(answer["data"], "accesstoken")};
    }

    // Fails the calling test if the hook rejects the fault, since the requests that follow would
    // then be answered normally.
    void SetFault(const Json& fault) {
        EXPECT_EQ(Send("/_dev/fault", kJsonType, fault.dump()).status, 200);
    }

    DevServer server_;
};

TEST_F(DevServerTest, GuestLoginCreatesAUserAndRenewsItsTokenOnTheSameDevice) {
    const Json answer = Call("/tkv1/token/visitor", LoginHeaders("device-1", server_.settings().signingSecret));
    const Json& data = answer["data"];
    EXPECT_EQ(answer["error"], 0);
    EXPECT_TRUE(data["userid"].is_string());
    EXPECT_EQ(data["nickname"], data["userid"]);
    EXPECT_EQ(data["uuid"], "device-1");
    EXPECT_EQ(data["accesstoken"].get<std::string>().size(), 32u);

    const Account first{data["userid"], data["accesstoken"]};
    const Account again = Guest("device-1");
    EXPECT_EQ(again.userid, first.userid);
    // The account belongs to the device, the token to the login: the same uuid keeps the user id
    // but gets a new token.
    EXPECT_NE(again.token, first.token);
    EXPECT_NE(Guest("device-2").userid, first.userid);

    const Json verified = Call(kVerify, SetVerify(again), Body(again.userid));
    EXPECT_EQ(verified["error"], 0);
    // Verification hands back the token it was given and does not renew it.
    EXPECT_EQ(verified["data"]["accesstoken"], again.token);
    EXPECT_EQ(verified["data"]["uuid"], "device-1");
}

// A wrong key, signature or token is answered with 401, and a missing header or an unreadable body
// with 400. Verification differs: it answers 200 with an error number in the envelope, which is
// why it goes through Call.
TEST_F(DevServerTest, RefusesWrongKeysSignaturesTokensAndMissingHeaders) {
    const Account user = Guest();
    // Has the right user and a token of the right length that the server did not issue, so the
    // token's value alone causes the refusal.
    const Account stale{user.userid, "0123456789abcdef0123456789abcdef"};
    Headers noVersion = SetA(user);
    noVersion.pop_back();

    EXPECT_EQ(Send("/tkv1/token/visitor", LoginHeaders("device-9", "wrong-secret")).status, 401);
    EXPECT_EQ(Send(kActivities, SetA(user, "WrongKey"), Body(user.userid)).status, 401);
    EXPECT_EQ(Send(kRestore, SetB(stale), Body(user.userid)).status, 401);
    EXPECT_EQ(Send("/tkv1/user/getUnreceivedAward", noVersion, Body(user.userid)).status, 400);
    EXPECT_EQ(Send(kRestore, SetB(user), "not json").status, 400);
    // The loading scene tells a refused verification by its number.
    const Json refused = Call(kVerify, SetVerify(stale), Body(user.userid));
    EXPECT_EQ(refused["error"], 40000);
    // Feedback names its writer by the token as well as the user id.
    const auto feedback = [](const std::string& token) {
        return Headers{{"drivers", "android"}, {"platformOS", "android"}, {"version", "1.0.0"}, {"country", "US"},
                       {"accesstoken", token}};
    };
    Headers untokened = feedback("");
    // Removes accesstoken, the last header, which is a different case from sending a wrong one:
    // 400 against 401.
    untokened.pop_back();
    // The token is valid but belongs to another user than the body names, so the pair is refused.
    EXPECT_EQ(Send("/tkv1/index/question", feedback(user.token), Body("424242")).status, 401);
    EXPECT_EQ(Send("/tkv1/index/question", untokened, Body(user.userid, {{"question", "Hi"}})).status, 400);
    EXPECT_EQ(Send("/tkv1/index/question", feedback(stale.token), Body(user.userid, {{"question", "Hi"}})).status, 401);
    EXPECT_EQ(Call("/tkv1/index/question", feedback(user.token), Body(user.userid, {{"question", "Hi"}}))["error"], 0);
    // The activity list answers a player whose guest login failed.
    const Json anonymous = Call(kActivities, SetA({"0", ""}), Body("0"));
    EXPECT_FALSE(anonymous["data"]["list"].empty());
}

TEST_F(DevServerTest, CloudSaveRestoresTheUploadedTextUnchanged) {
    const Account user = Guest();
    const Json before = Call(kRestore, SetB(user), Body(user.userid));
    EXPECT_EQ(before["msg"], "success");
    // A player who has not uploaded gets a success without a list field, which is different from
    // an empty save.
    EXPECT_FALSE(before["data"].contains("list"));

    const std::string scene = R"({"UserLoginSave":{"userid":"1"},"Gold":12,"Name":"Caf\u00e9 \"x\""})";
    EXPECT_EQ(Call(kUpload, SetB(user), Body(user.userid, {{"scene", scene}}))["error"], 0);
    EXPECT_EQ(Call(kRestore, SetB(user), Body(user.userid))["data"]["list"], scene);

    // Text that is not valid JSON is refused before it is stored, so the earlier save survives.
    EXPECT_NE(Call(kUpload, SetB(user), Body(user.userid, {{"scene", "{broken"}}))["error"], 0);
    EXPECT_EQ(Call(kRestore, SetB(user), Body(user.userid))["data"]["list"], scene);
}

TEST_F(DevServerTest, MailIsClaimedOnceAndListedWithTextTimes) {
    const Account user = Guest();
    // Fetches the list anew on each call, so a lookup after claiming sees the changed state. An
    // unknown code gives null.
    const auto mail = [&](const std::string& code) {
        const Json list = Call("/tkv1/user/getUnreceivedAward", SetA(user), Body(user.userid))["data"]["list"];
        for (const Json& m : list)
            if (m["receive_code"] == code) return m;
        return Json();
    };
    const Json welcome = mail("WELCOME1");
    ASSERT_TRUE(welcome.is_object());
    // Flags and amounts are sent as text, so these compare with strings and not numbers.
    EXPECT_EQ(welcome["is_receive"], "0");
    EXPECT_EQ(welcome["gold"], "100");
    EXPECT_TRUE(welcome["expire_time"].is_string());
    EXPECT_TRUE(welcome["korean_content"].is_string());
    // Mail past its expiry is still listed; its time simply lies before the server's clock.
    EXPECT_LT(std::stoll(mail("OLD1")["expire_time"].get<std::string>()), server_.Now());

    const std::string claim = Body(user.userid, {{"receive_code", "WELCOME1"}});
    EXPECT_EQ(Call("/tkv1/user/receivedAward", SetA(user), claim)["error"], 0);
    // The second claim of the same mail fails, as does a code that no mail has, while the list
    // goes on showing the claimed one with is_receive 1.
    EXPECT_NE(Call("/tkv1/user/receivedAward", SetA(user), claim)["error"], 0);
    EXPECT_EQ(mail("WELCOME1")["is_receive"], "1");
    EXPECT_NE(Call("/tkv1/user/receivedAward", SetA(user), Body(user.userid, {{"receive_code", "NONE"}}))["error"], 0);
    // Another player still has it to claim.
    const Account other = Guest("device-2");
    EXPECT_EQ(Call("/tkv1/user/receivedAward", SetA(other), Body(other.userid, {{"receive_code", "WELCOME1"}}))["error"], 0);
}

TEST_F(DevServerTest, GiftCodeGivesItsRewardsOncePerPlayer) {
    const Account user = Guest();
    const std::string body = Body(user.userid, {{"words", "MERGE2024"}});
    const Json first = Call("/tkv1/user/receivedWords", SetA(user), body);
    EXPECT_EQ(first["error"], 0);
    // Amounts are numbers here, unlike in mail, and the box ids come as one comma-separated text
    // in which an id may repeat.
    EXPECT_EQ(first["data"]["physical_power"], 20);
    EXPECT_EQ(first["data"]["treasure_box_id"], "101,101,205");
    EXPECT_GT(first["data"]["expire_time"].get<int64_t>(), server_.Now());

    // Each refusal names the language row of its message.
    const std::pair<const char*, const char*> refusals[] = {{"MERGE2024", "898"}, {"NOSUCHCODE", "897"}, {"EXPIRED", "895"}};
    for (const auto& [words, row] : refusals) {
        const Json refused = Call("/tkv1/user/receivedWords", SetA(user), Body(user.userid, {{"words", words}}));
        EXPECT_NE(refused["error"], 0) << words;
        EXPECT_EQ(refused["msg"], row) << words;
    }
    const Account other = Guest("device-2");
    // Use is recorded per player, so the code still works for another account.
    EXPECT_EQ(Call("/tkv1/user/receivedWords", SetA(other), Body(other.userid, {{"words", "MERGE2024"}}))["error"], 0);
}

TEST_F(DevServerTest, OneGoogleIdIsOneAccountWhoseFirstLoginIsToldOnce) {
    // The Google id in the body decides the account here; the device in the headers may change.
    auto google = [&](const std::string& device) {
        const Json data = Call("/tkv1/token/googleLoginValid", LoginHeaders(device, server_.settings().signingSecret),
                               R"({"google_id":"g-77","nickname":"Ann"})")["data"];
        return Account{devserver::TextOf(data, "userid"), devserver::TextOf(data, "accesstoken")};
    };
    const Account first = google("device-1");
    ASSERT_FALSE(first.userid.empty());
    const Account again = google("device-2");  // a fresh data folder on another phone
    EXPECT_EQ(again.userid, first.userid);
    EXPECT_NE(again.token, first.token);
    const char* path = "/tkv1/user/isFirstLogin";
    // Asking is what uses up the first-login answer: two logins came before, yet the first
    // question still gets 1 and the next gets 0.
    EXPECT_EQ(Call(path, SetA(again), Body(again.userid))["data"]["is_first_login"], "1");
    EXPECT_EQ(Call(path, SetA(again), Body(again.userid))["data"]["is_first_login"], "0");
    const Account other = Guest("device-3");
    EXPECT_EQ(Call(path, SetA(other), Body(other.userid))["data"]["is_first_login"], "1");
}

TEST_F(DevServerTest, TheWorldRankingPlacesThePlayerByTheExperienceOfItsStoredProgress) {
    const Account user = Guest();
    const char* path = "/tkv1/ActivityTeam/getTotalRankingList";
    const Json unplaced = Call(path, SetB(user), Body(user.userid));
    EXPECT_EQ(unplaced["data"]["total_rank_list"].size(), 200u);
    // Without stored progress there is no experience to rank by, so the field is left out and the
    // 200 fixture rows come alone.
    EXPECT_FALSE(unplaced["data"].contains("current_user_total_ranking"));
    // The fixture's rows have 120000 - 550 * i experience: 5 rows have more than 117500.
    ASSERT_EQ(Call(kUpload, SetB(user), Body(user.userid, {{"scene", R"({"Exp":117500})"}}))["error"], 0);
    // Row 4 has 117800 and row 5 has 117250, so 117500 falls between them, behind five rows.
    EXPECT_EQ(Call(path, SetB(user), Body(user.userid))["data"]["current_user_total_ranking"], 6);
}

// A fault applies to one path, and setting another on that path replaces it. With times given it
// ends after that many answers; otherwise it lasts until mode none clears it.
TEST_F(DevServerTest, FaultsReplaceAnswersUntilClearedOrUsedUp) {
    const Account user = Guest();
    SetFault({{"path", kVerify}, {"mode", "code"}, {"code", 40000}});
    const Json coded = Call(kVerify, SetVerify(user), Body(user.userid));
    EXPECT_EQ(coded["error"], 40000);
    EXPECT_EQ(coded["msg"], "40000");

    SetFault({{"path", kActivities}, {"mode", "error"}, {"times", 1}});
    const Json failed = Call(kActivities, SetA(user), Body(user.userid));
    EXPECT_EQ(failed["error"], 1);
    EXPECT_FALSE(failed["data"].contains("list"));
    // The fault was set for one answer, so the same request now gets the real list.
    EXPECT_TRUE(Call(kActivities, SetA(user), Body(user.userid))["data"].contains("list"));

    SetFault({{"path", "/tkv1/index/getCurrentTime"}, {"mode", "http500"}});
    EXPECT_EQ(Send("/tkv1/index/getCurrentTime", {}).kind, HttpResult::Kind::HttpError);
    SetFault({{"path", "/tkv1/index/getCurrentTime"}, {"mode", "drop"}});
    // A dropped connection gives no HTTP answer at all, so the client reports a network error and
    // not an HTTP error as above.
    EXPECT_EQ(Send("/tkv1/index/getCurrentTime", {}).kind, HttpResult::Kind::NetworkError);
    SetFault({{"path", "/tkv1/index/getCurrentTime"}, {"mode", "none"}});
    EXPECT_TRUE(Send("/tkv1/index/getCurrentTime", {}).ok());

    // Mode code needs a code to answer with, so the fault is refused when it is set, not when it
    // would be used.
    EXPECT_EQ(Send("/_dev/fault", kJsonType, R"({"path": "/x", "mode": "code"})").status, 400);
}

// A page in the developer's browser may POST plain text to loopback; the hooks refuse it, and
// the database that holds every token is the developer's alone.
TEST_F(DevServerTest, TestHooksTakeOnlyJsonAndTheDatabaseIsOwnerOnly) {
    const int64_t before = server_.Now();
    const char* hooks[][2] = {{"/_dev/time", R"({"offset": 864000})"},
                              {"/_dev/mail", R"({"mail": {"receive_code": "m1"}})"},
                              {"/_dev/fault", R"({"path": "/tkv1/index/getCurrentTime", "mode": "http500"})"}};
    for (const auto& [path, body] : hooks) {
        for (const Headers& type : {Headers{}, Headers{{"Content-Type", "text/plain"}},
                                    Headers{{"Content-Type", "application/x-www-form-urlencoded"}}})
            EXPECT_EQ(Send(path, type, body).status, 415) << path;
    }
    // Had the refused request been applied, the clock would be 864000 s, or ten days, ahead.
    EXPECT_NEAR(static_cast<double>(server_.Now()), static_cast<double>(before), 2.0);
    // Likewise shows that the refused fault was not set, since it would have made this route
    // answer 500.
    EXPECT_TRUE(Send("/tkv1/index/getCurrentTime", {}).ok());
    // A charset parameter after the type is accepted.
    EXPECT_EQ(Send("/_dev/time", {{"Content-Type", "application/json; charset=utf-8"}}, R"({"offset": 0})").status, 200);
    for (const char* file : {"dev.db", "dev.db-wal"}) {
        // The -wal file is SQLite's write-ahead log, which need not exist at this moment.
        if (!std::filesystem::exists(dataDir() / file)) continue;
        // Compares all permission bits, so a right given to group or others fails the check just
        // as a missing one for the owner does.
        EXPECT_EQ(std::filesystem::status(dataDir() / file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << file;
    }
}

// Times in the fixtures are relative to the server's clock, so moving it by a day moves them too.
// The margins of 2 s allow for seconds that pass between the two readings.
TEST_F(DevServerTest, ClockOffsetMovesServerTimeAndRelativeFixtureTimes) {
    const Account user = Guest();
    EXPECT_EQ(Send("/_dev/time", kJsonType, R"({"offset": 86400})").status, 200);
    const int64_t now = server_.Now();
    const int64_t reported = Call("/tkv1/index/getCurrentTime", {})["data"]["current_time"];
    EXPECT_NEAR(static_cast<double>(reported), static_cast<double>(now), 2.0);
    // 86000 instead of the full 86400 leaves 400 s of slack for the test's own run time.
    EXPECT_GT(now, std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count() + 86000);

    const Json list = Call(kActivities, SetA(user), Body(user.userid))["data"]["list"];
    ASSERT_FALSE(list.empty());
    // The first activity is set to have begun an hour before the server's present time.
    EXPECT_NEAR(static_cast<double>(list[0]["start_time"].get<int64_t>()), static_cast<double>(now - 3600), 2.0);
    const Json config = Call("/tkv1/index/otherConfig", {})["data"];
    EXPECT_NEAR(static_cast<double>(config["next_update_time"].get<int64_t>()), static_cast<double>(now + 86400), 2.0);
}

// A rotating entry is answered with the run of its round that goes on now, else the next one,
// its parameters naming the round, so each round is a new edition.
TEST(DevServerRotationTest, ARotatingEntryIsAnsweredWithItsCurrentOrNextRound) {
    constexpr int64_t kDay = 86400;
    // Round 1000 of two weeks begins on this Monday; the entry runs three days from the ninth.
    constexpr int64_t kRound = 4 * kDay + 1000 * 14 * kDay;
    // Weeks and days count from 0: week 1 and day 2 give 1 * 7 + 2 = 9 days after the round's
    // start, and the run covers days 9 to 11. In the parameter, {round} is replaced by the round's
    // number.
    const Json seed = {{"id", 7}, {"activity_number", 1030}, {"activity_param", "5,1030_{round},1"},
                       {"rotation", {{"weeks", 2}, {"week", 1}, {"day", 2}, {"days", 3}}}};
    const struct {
        int64_t now, start;
        const char* param;
    } cases[] = {
        {kRound, kRound + 9 * kDay, "5,1030_1000,1"},                       // before the run
        {kRound + 9 * kDay, kRound + 9 * kDay, "5,1030_1000,1"},            // its first second
        {kRound + 12 * kDay - 1, kRound + 9 * kDay, "5,1030_1000,1"},       // its last second
        {kRound + 12 * kDay, kRound + 23 * kDay, "5,1030_1001,1"},          // over: the next round's
    };
    for (const auto& c : cases) {
        // Shows the offset into the round when a case fails, which is easier to read than the full
        // time.
        SCOPED_TRACE(c.now - kRound);
        const Json answer = devserver::ActivityRecord(seed, c.now);
        EXPECT_EQ(answer["start_time"], c.start);
        EXPECT_EQ(answer["end_time"], c.start + 3 * kDay);
        EXPECT_EQ(answer["activity_param"], c.param);
    }
    Json broken = seed;
    // A round of two weeks has weeks 0 and 1, so 2 is out of range. The entry is still answered,
    // with a start time of 0 and a log line.
    broken["rotation"]["week"] = 2;  // past the round's last week
    testing_support::LogCapture log;
    EXPECT_EQ(devserver::ActivityRecord(broken, kRound)["start_time"], 0);
    EXPECT_TRUE(log.Saw("malformed rotation"));
}

TEST_F(DevServerTest, RecordsEveryRequestWithItsHeadersInArrivalOrder) {
    // Clears what the server has recorded so far, so that the indexes below refer to this test's
    // own requests.
    server_.ClearRequests();
    const Headers sent = LoginHeaders("device-1", server_.settings().signingSecret);
    Send("/tkv1/token/visitor", sent);
    // Requests to unknown paths are recorded too. The header names are deliberately not in
    // alphabetical order, so that a sorted container anywhere on the way would show.
    Send("/tkv1/no/such", {{"zeta", "1"}, {"alpha", "2"}}, "raw");

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    Headers ours;
    // The HTTP client may add headers of its own, so the recorded ones are reduced to the names
    // that were sent before the order is compared.
    for (const auto& h : requests[0].headers)
        if (std::any_of(sent.begin(), sent.end(), [&](const auto& s) { return s.first == h.first; })) ours.push_back(h);
    EXPECT_EQ(ours, sent);
    EXPECT_EQ(requests[1].path, "/tkv1/no/such");
    EXPECT_EQ(requests[1].body, "raw");

    const HttpResult listed = Send("/_dev/requests", {}, {}, HttpRequest::Method::Get);
    const Json json = devserver::ParseJson(listed.body).value_or(Json());
    // The request for the list is not in it, so the count is still 2.
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[1]["headers"].size(), requests[1].headers.size());
    // The listing gives headers as pairs in an array, because the members of a JSON object have no
    // order to rely on.
    const auto zeta = std::find(json[1]["headers"].begin(), json[1]["headers"].end(), Json::array({"zeta", "1"}));
    const auto alpha = std::find(json[1]["headers"].begin(), json[1]["headers"].end(), Json::array({"alpha", "2"}));
    EXPECT_LT(zeta, alpha);
}

TEST_F(DevServerTest, TeamRankingsPlaceTheJoinedPlayerAmongTheSeeds) {
    const Account user = Guest();
    // The shared seeds (320, 140, 35 points), and a ranking with 60 rivals of its own.
    struct Case {
        int64_t ranking;
        int place;
        size_t rows;
    };
    // With 200 points the player is behind 320 and ahead of 140 and 35: place 2 of 4 rows. In the
    // other ranking 60 rivals and the player make 61 rows.
    for (const Case c : {Case{10011, 2, 4}, Case{10046, 57, 61}}) {
        SCOPED_TRACE(c.ranking);
        const Json joined = Call("/tkv1/ActivityTeam/joinTeamToRefreshIntegral", SetB(user),
                                 Body(user.userid, {{"activity_id", c.ranking}, {"activity_number", 1040},
                                                    {"user_current_integral", 200}}));
        ASSERT_EQ(joined["error"], 0);
        // Joining assigns the team, and the ranking is then asked for by that id together with the
        // activity.
        const int64_t team = joined["data"]["team_id"];
        const Json list = Call("/tkv1/ActivityTeam/getRankingListDataWithFalse", SetB(user),
                               Body(user.userid, {{"team_id", team}, {"activity_id", c.ranking}}))["data"];
        EXPECT_EQ(list["current_user_act_ranking"], c.place);
        EXPECT_EQ(list["activity_team_user_list"].size(), c.rows);
        // Places count from 1 and rows from 0. The row repeats its place as text, while
        // current_user_act_ranking is a number.
        EXPECT_EQ(list["activity_team_user_list"][c.place - 1]["userid"], user.userid);
        EXPECT_EQ(list["activity_team_user_list"][c.place - 1]["ranking"], std::to_string(c.place));
    }
    // A team nobody of ours joined answers the seeds alone and no own rank: the Peak race asks
    // with activity 0, whose 200 rivals are its own.
    const Json peak = Call("/tkv1/ActivityTeam/getBeatListData", SetB(user), Body(user.userid, {{"team_id", 7000000}}))["data"];
    EXPECT_EQ(peak["activity_team_user_list"].size(), 200u);
    EXPECT_FALSE(peak.contains("current_user_act_ranking"));
}

TEST_F(DevServerTest, DeletedAccountIsRefusedAfterwards) {
    const Account user = Guest();
    EXPECT_EQ(Call("/tkv1/user/cancelAccount", SetA(user), Body(user.userid))["error"], 0);
    // The token was valid until the account was deleted, and it is now refused with the same
    // number as a wrong one.
    EXPECT_EQ(Call(kVerify, SetVerify(user), Body(user.userid))["error"], 40000);
    // The device is free again after the deletion, so a guest login creates a new user instead of
    // reviving the old one.
    EXPECT_NE(Guest().userid, user.userid);
}

// The two kinds of input fail differently. Without usable settings the server does not start,
// while an unreadable fixture costs only its own content and a log line.
TEST_F(DevServerTest, BadSettingsRefuseToStartAndBadFixturesLeaveContentEmpty) {
    const auto write = [&](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write(dataDir() / "short.json", R"({"Url": "http://127.0.0.1:1", "AppKey": "abc", "SigningSecret": "def"})");
    // The JSON is cut off in the middle of the list, so parsing it fails.
    write(dataDir() / "fixtures" / "activities.json", "{\"list\": [");
    testing_support::LogCapture logs;
    DevServer other;
    // Uses the default fixtures and its own database, so the settings file is the only thing that
    // can make it fail.
    EXPECT_FALSE(other.Start(0, dataDir() / "other.db", DevServer::DefaultFixtures(), dataDir() / "short.json"));
    EXPECT_TRUE(logs.Saw("AppKey"));
    EXPECT_FALSE(other.Start(0, dataDir() / "other.db", DevServer::DefaultFixtures(), dataDir() / "missing.json"));

    // Stopped first because the restart uses the same database file, this time with the broken
    // fixtures.
    server_.Stop();
    ASSERT_TRUE(server_.Start(0, dataDir() / "dev.db", dataDir() / "fixtures"));
    EXPECT_TRUE(logs.Saw("activities.json"));
    const Account user = Guest();
    const Json answer = Call(kActivities, SetA(user), Body(user.userid));
    EXPECT_EQ(answer["error"], 0);
    // The list is present but empty, so the client gets a normal answer with no activities.
    EXPECT_TRUE(answer["data"]["list"].empty());
}

}  // namespace
