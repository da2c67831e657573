/*
 * Runs NetworkMgr over real local HTTP and checks what it sends, which callback it runs and what
 * it leaves in the shared game state. A test usually scripts a path on the fake server, starts an
 * operation and pumps frames until a callback has run; a raw socket peer stands in where exact
 * bytes matter. Player data, clock offset, activity list, settings and bridge outlive a single
 * test, so SetUp puts them in a known state. Operations gated on a user id need SignIn first.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/FakeGameServer.h"

using game::NetworkMgr;
using game::PlayerDataManager;
using testing_support::FakeGameServer;

namespace {

// Accepts one connection and keeps the request exactly as it came, so header order shows.
class RawPeer {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // tells which. The thread starts last, when the socket is listening and `port_` is set.
    RawPeer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    // If no client ever connected, Serve still sits in accept; shutting the socket down wakes it
    // so that join can return.
    ~RawPeer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string request;  // read once the client has had its answer

private:
    // Handles a single connection: reads until the whole request is in, then answers with an empty
    // activity list and closes.
    void Serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        // Total bytes expected, unknown until the headers are complete. With the blank line at
        // offset 200 and a length of 50, it becomes 200 + 4 + 50 = 254.
        size_t need = std::string::npos;
        while (need == std::string::npos || request.size() < need) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
            const size_t end = request.find("\r\n\r\n");
            const size_t cl = request.find("Content-Length: ");
            // Waiting for the blank line makes sure the length digits are not cut off between two
            // reads. The 16 skips "Content-Length: ", and stoul stops at the line end.
            if (end != std::string::npos && cl != std::string::npos)
                need = end + 4 + std::stoul(request.substr(cl + 16));
        }
        const std::string body = R"({"data":{"list":[]}})";
        // The exact length and "Connection: close" tell the client where the answer ends.
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + body;
        ::send(c, answer.data(), answer.size(), 0);
        ::close(c);
    }
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class NetworkMgrTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::Reset();
        auto& util = game::UtilTools::getInstance();
        // UtilTools is a single shared object; an offset or activities from an earlier test would
        // shift the times and lists checked here.
        util.OffSetSeverLocalTime = 0;
        util.ActivityInfos.clear();
        game::ConfigMgr::MaxMissionId = 7000;
        NetworkMgr::SetSettings(server_.Url(), "KEY41");
        // The version is read from `appVersion_` on every call, so a test can change it between
        // requests. The third hook, told of a login, stays empty unless a test sets it.
        NetworkMgr::SetBridge({[] { return std::string("android"); }, [this] { return appVersion_; }, {}});
    }
    void TearDown() override {
        // Callbacks capture the locals of a test, so pending requests are cancelled before
        // anything else is taken down.
        engine::Http::CancelAll();
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }
    // Refers to the live record: writing through it changes what the next request sends.
    static game::UserLoginSave& Login() { return *PlayerDataManager::playerData().UserLoginSave; }
    static void SignIn(const std::string& id = "123") {
        // Wiping the record first keeps fields that are not set below, such as `gaid` or
        // `google_token`, from surviving an earlier sign-in.
        Login() = {};
        Login().userid = id;
        Login().accesstoken = "tok";
        Login().drivers = "dev";
        Login().uuid = "uu";
        Login().version = "1.0.0";
    }
    // Outcomes of one request: how many times each callback ran.
    struct Outcome {
        int success = 0, fail = 0;
        bool settled() const { return success + fail > 0; }
    };
    // Waits for the first callback, then runs three more frames so that a wrong second callback
    // would still be counted. Without them the "exactly once" checks would prove little.
    Outcome Settle(Outcome& o) {
        EXPECT_TRUE(RunUntil([&] { return o.settled(); }));
        RunFrames(3);
        return o;
    }

    FakeGameServer server_;
    std::string appVersion_ = "1.2.9";
};

TEST_F(NetworkMgrTest, ActivityListSendsHeadersInOrderAndTheWholeRecord) {
    RawPeer peer;
    // Replaces the fake server's address from SetUp, so this request goes to the raw peer.
    NetworkMgr::SetSettings(peer.Url(), "KEY41");
    SignIn("00123");
    bool done = false;
    NetworkMgr::getInstance()->GetGameActivity([&] { done = true; }, {});
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const std::string& r = peer.request;
    EXPECT_EQ(r.rfind("POST /tkv2/Activity/index HTTP/1.1\r\n", 0), 0u);
    // Start of the last header found. Each header must begin further on than the one before, which
    // checks the order and not just the presence.
    size_t at = 0;
    for (const char* header : {"appkey: KEY41\r\n", "accesstoken: tok\r\n", "drivers: dev\r\n", "uuid: uu\r\n",
                               "version: 1.0.0\r\n", "Content-Type: application/json\r\n"}) {
        const size_t next = r.find(header);
        ASSERT_NE(next, std::string::npos) << header;
        EXPECT_GT(next, at) << header << " is out of order";
        at = next;
    }
    // Compared byte for byte, so field order counts too. Fields the test never set go out with
    // their empty or zero values, and the id "00123" is sent as the number 123.
    const std::string body =
        R"({"userid":123,"receive_code":"","contact":"","question":"","is_online":0,"first_status":0,)"
        R"("first_time":0,"receipt_data":"","transaction_id":"","product_id":"","pay_price_id":"",)"
        R"("apple_client_user":"","google_id":"","nickname":"","avatar":"","email":"","scene":"","is_test":0,)"
        R"("activity_id":0,"activity_number":0,"user_current_integral":0,"team_id":0,"otherUserid":0,)"
        R"("level":0,"isContailNewActivity":1,"words":""})";
    EXPECT_EQ(r.substr(r.find("\r\n\r\n") + 4), body);
}

TEST_F(NetworkMgrTest, WithoutUserIdGatedOperationsSendNothing) {
    Login().userid.clear();
    NetworkMgr* net = NetworkMgr::getInstance();
    // `verifyCode` starts at -1 so that a reported 0 proves the callback ran. `others` counts
    // callbacks that must stay silent.
    int verifyCode = -1, fails = 0, calls = 0, others = 0;
    net->GetVerifyPlayer([&] { ++others; }, [&](int code) { verifyCode = code; });
    net->GetUserGameProgress([&](auto) { ++others; }, [&] { ++fails; });
    net->GetIsFirstLogin([&] { ++others; }, [&] { ++fails; });
    // An acceptance would add 100, so a total of 1 means one refusal and no acceptance.
    net->GetReceivedAward("c", [&](bool accepted) { calls += accepted ? 100 : 1; });
    net->GetTotalRankingList([&](auto&, int) { ++others; }, [&] { ++others; });
    net->GetCancelAccount([&] { ++others; }, [&] { ++others; });
    net->GetReceivedWords([&](auto&) { ++others; }, [&](int) { ++others; }, "code");
    // These checks come before any frame is run: the refusals have to arrive inside the calls
    // themselves.
    EXPECT_EQ(verifyCode, 0);
    EXPECT_EQ(fails, 2);
    EXPECT_EQ(calls, 1);
    // Gives a stray request or a late callback time to show up before the counts are checked.
    RunFrames(10);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(engine::Http::InFlight(), 0u);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(NetworkMgrTest, MalformedOrRefusedAnswersReachTheFailureCallbackOnce) {
    SignIn();
    struct Case {
        const char* what;
        std::string path;
        std::string body;
        int status;
        bool succeeds;
    };
    // What counts as success differs by operation. Server time may come as digits in a string but
    // not as 1.5, and status 500 fails even with a good body. A version answer with error "00" is
    // refused while 0 passes. A restore goes by its msg: error "1" with "success" still succeeds.
    const std::vector<Case> cases = {
        {"server time", "/tkv1/index/getCurrentTime", R"({"data":{"current_time":"1767225000"}})", 200, true},
        {"server time without data", "/tkv1/index/getCurrentTime", R"({"error":"0"})", 200, false},
        {"server time of the wrong type", "/tkv1/index/getCurrentTime", R"({"data":{"current_time":1.5}})", 200, false},
        {"not JSON", "/tkv1/index/getCurrentTime", "<html>", 200, false},
        {"error status", "/tkv1/index/getCurrentTime", R"({"data":{"current_time":1}})", 500, false},
        {"activity list without list", "/tkv2/Activity/index", R"({"error":"0","data":{}})", 200, false},
        // A bad entry costs only itself: the list stands without it.
        {"activity entry not an object", "/tkv2/Activity/index", R"({"data":{"list":[5]}})", 200, true},
        {"activity version not numeric", "/tkv2/Activity/index", R"({"data":{"list":[{"android_version":"1.x"}]}})", 200, true},
        {"empty activity list", "/tkv2/Activity/index", R"({"data":{"list":[]}})", 200, true},
        {"version refused", "/tkv1/index/version", R"({"error":"00","data":{}})", 200, false},
        {"version", "/tkv1/index/version", R"({"error":0,"data":{"v":"2"}})", 200, true},
        {"config without find_activity_id", "/tkv1/index/otherConfig",
         R"({"error":"0","data":{"update_story_task_id":7100,"next_update_time":1,"is_ios_check_new":0,"daily_gift_pack":"7"}})", 200, false},
        {"restore with another msg", "/tkv1/UserGameProgress/index", R"({"error":"0","msg":"fail","data":{}})", 200, false},
        {"restore with nothing stored", "/tkv1/UserGameProgress/index", R"({"error":"1","msg":"success","data":{}})", 200, true},
        {"restore of an unreadable state", "/tkv1/UserGameProgress/index", R"({"msg":"success","data":{"list":"{oops"}})", 200, false},
    };
    // Scripting a path again replaces its answer, so cases that share a path do not disturb each
    // other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_.Answer(c.path, c.body, c.status);
        Outcome o;
        auto ok = [&o] { ++o.success; };
        auto no = [&o] { ++o.fail; };
        NetworkMgr* net = NetworkMgr::getInstance();
        if (c.path == "/tkv1/index/getCurrentTime") net->GetServerTime(ok, no);
        else if (c.path == "/tkv2/Activity/index") net->GetGameActivity(ok, no);
        else if (c.path == "/tkv1/index/version") net->GetVersionInfo(ok, no);
        else if (c.path == "/tkv1/index/otherConfig") net->GetOtherConfig(ok, no);
        else net->GetUserGameProgress([&o](auto) { ++o.success; }, no);
        Settle(o);
        EXPECT_EQ(o.success, c.succeeds ? 1 : 0);
        EXPECT_EQ(o.fail, c.succeeds ? 0 : 1);
    }
    // The config case carried 7100 but lacked one field. Nothing of it may be applied, so the 7000
    // from SetUp stands.
    EXPECT_EQ(game::ConfigMgr::MaxMissionId, 7000);
    // The accepted version answer leaves its "data" object behind as compact text.
    EXPECT_EQ(game::UtilTools::getInstance().UpdateGameData, R"({"v":"2"})");
}

TEST_F(NetworkMgrTest, AMailClaimTellsWhetherTheServerAcceptedIt) {
    SignIn();
    struct Case {
        std::string body;
        int status;
        bool accepted;
    };
    // Acceptance needs both a 200 status and error "0"; the third case has the right body and is
    // still refused.
    const std::vector<Case> cases = {
        {R"({"error":"0"})", 200, true},
        {R"({"error":"1"})", 200, false},
        {R"({"error":"0"})", 500, false},
        {"<html>", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server_.Answer("/tkv1/user/receivedAward", c.body, c.status);
        Outcome o;
        // The conditional yields the counter itself, so the increment lands in `success` or
        // `fail`.
        NetworkMgr::getInstance()->GetReceivedAward("code7", [&](bool accepted) { ++(accepted ? o.success : o.fail); });
        Settle(o);
        EXPECT_EQ(o.success, c.accepted ? 1 : 0);
        EXPECT_EQ(o.fail, c.accepted ? 0 : 1);
    }
}

TEST_F(NetworkMgrTest, VerificationPassesTheServerErrorAndKeepsAnEmptyToken) {
    SignIn();
    // Set after SignIn, which would have wiped them. They are looked for in the request headers at
    // the end.
    Login().gaid = "g";
    Login().platformOS = "android";
    struct Case {
        std::string body;
        int status;
        int code;  // -1: success
    };
    // A numeric server error is passed on as it is, while a missing error field or a 503 status
    // gives 0. The last case succeeds, so `code` keeps its -1.
    const std::vector<Case> cases = {
        {R"({"error":40000})", 200, 40000},
        {R"({"msg":"no error field"})", 200, 0},
        {R"({"error":"0"})", 503, 0},
        {R"({"error":"0","data":{"accesstoken":"","uuid":"u2"}})", 200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server_.Answer("/tkv1/user/index", c.body, c.status);
        Outcome o;
        int code = -1;
        NetworkMgr::getInstance()->GetVerifyPlayer([&] { ++o.success; }, [&](int n) { ++o.fail; code = n; });
        Settle(o);
        EXPECT_EQ(o.success + o.fail, 1);
        EXPECT_EQ(code, c.code);
    }
    // The last answer carried a blank token and a new uuid: the blank must not overwrite "tok",
    // but "u2" is taken over.
    EXPECT_EQ(Login().accesstoken, "tok");
    EXPECT_EQ(Login().uuid, "u2");
    const auto seen = server_.Requests().back();
    // Checked first, because the lines below dereference what find returns.
    ASSERT_TRUE(seen.headers.count("gaid") && seen.headers.count("platformOS"));
    EXPECT_EQ(seen.headers.find("gaid")->second, "g");
    EXPECT_EQ(seen.headers.find("platformOS")->second, "android");
}

TEST_F(NetworkMgrTest, ActivitiesNewerThanTheAppEndTwentySecondsAgo) {
    SignIn();
    server_.Answer("/tkv2/Activity/index", R"({"data":{"list":[
        {"activity_number":1001,"end_time":2000000000,"android_version":"1.2.10"},
        {"activity_number":1002,"end_time":2000000000,"android_version":"1.2.9"},
        {"activity_number":1003,"end_time":2000000000,"android_version":""},
        {"activity_number":1004,"end_time":2000000000,"android_version":"1.3"},
        {"activity_number":1005,"end_time":2000000000,"android_version":"1.2.0"}]}})");
    struct Case {
        std::string app;
        std::vector<bool> ended;
    };
    // Versions compare number by number: for app 1.2.9 an entry asking for 1.2.10 is newer, though
    // it sorts lower as text. A missing part ranks below 0, so app 1.2 is older than 1.2.0. An
    // equal version is not newer, and entry 1003 is left alone in all three rounds.
    const std::vector<Case> cases = {
        {"1.2.9", {true, false, false, true, false}},
        {"1.2", {true, true, false, true, true}},
        {"1.3", {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        appVersion_ = c.app;
        bool done = false;
        int now = 0;
        // The time is read inside the callback, as close as possible to the moment the list was
        // processed, because the rewritten ends are compared with it exactly.
        NetworkMgr::getInstance()->GetGameActivity([&] { done = true; now = NetworkMgr::GetTime(); }, {});
        ASSERT_TRUE(RunUntil([&] { return done; }));
        const auto& infos = game::UtilTools::getInstance().ActivityInfos;
        ASSERT_EQ(infos.size(), c.ended.size());
        // A newer entry stays in the list but ends 20 seconds before now; the others keep the end
        // the server sent.
        for (size_t i = 0; i < infos.size(); ++i)
            EXPECT_EQ(infos[i].end_time, c.ended[i] ? now - 20 : 2000000000) << infos[i].activity_number;
    }
}

TEST_F(NetworkMgrTest, GameClockRoundsHalvesToEvenAndFollowsTheServer) {
    // 1000.5 goes down to 1000 and 1001.5 goes up to 1002, so a half goes to the even neighbour.
    // The offset is 0 here, which leaves rounding as the sole effect.
    const std::vector<std::pair<double, int>> readings = {{1000.4, 1000}, {1000.6, 1001}, {1000.5, 1000}, {1001.5, 1002}};
    for (const auto& [device, expected] : readings) {
        clock().SetUnix(device);
        EXPECT_EQ(NetworkMgr::GetTime(), expected) << device;
    }
    clock().SetUnix(1767225600.0);
    server_.Answer("/tkv1/index/getCurrentTime", R"({"data":{"current_time":1767225000}})");
    // Doubles as the flag the wait below looks at, so it has to start at 0.
    int atAnswer = 0;
    NetworkMgr::getInstance()->GetServerTime([&] { atAnswer = NetworkMgr::GetTime(); }, {});
    ASSERT_TRUE(RunUntil([&] { return atAnswer != 0; }));
    // The server is 600 seconds behind the device, and the game clock must already follow it when
    // the success callback runs.
    EXPECT_EQ(atAnswer, 1767225000);
    EXPECT_EQ(game::UtilTools::getInstance().Now(), NetworkMgr::GetTime());
}

TEST_F(NetworkMgrTest, RequestInFlightWhenTheClientGoesCallsNeither) {
    SignIn();
    server_.Answer("/tkv1/index/getCurrentTime", R"({"data":{"current_time":1}})");
    server_.Delay("/tkv1/index/getCurrentTime", 150);
    int callbacks = 0;
    NetworkMgr* first = NetworkMgr::getInstance();
    first->GetServerTime([&] { ++callbacks; }, [&] { ++callbacks; });
    // Waits until the server has the request, so the client is destroyed while the answer is
    // really outstanding.
    ASSERT_TRUE(RunUntil([&] { return server_.Count("/tkv1/index/getCurrentTime") == 1; }));
    engine::Node::Destroy(first->node());
    RunFrames(1);
    // Longer than the 150 ms delay, so the answer has been sent before the next frames run and
    // could have triggered a callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    RunFrames(5);
    EXPECT_EQ(callbacks, 0);
    // `first` must not be used any more. Asking again has to give a working instance on a node
    // with the usual name.
    EXPECT_NE(NetworkMgr::getInstance(), nullptr);
    EXPECT_EQ(NetworkMgr::getInstance()->node()->name(), "[NetworkMgr]");
}

TEST_F(NetworkMgrTest, CloudUploadWaitsForTheFirstMissionAndSendsTheSavedText) {
    SignIn();
    server_.Answer("/tkv1/UserGameProgress/add", R"({"error":"0"})");
    auto& mission = *PlayerDataManager::playerData().MissionData;
    mission.MissionId = 6001;
    Outcome early;
    NetworkMgr::getInstance()->GetAddUserGameProgress([&] { ++early.success; }, [&] { ++early.fail; });
    // Mission 6001 is still too early, and the refusal comes inside the call; 6002 below is
    // enough.
    EXPECT_EQ(early.fail, 1);
    mission.MissionId = 6002;
    Login().google_token = "gtok";
    // The server hands the scene to any device of the account: the login's secrets stay home.
    game::PlayerData expected = PlayerDataManager::playerData();
    // The expected record gets a login object of its own, so the clearing below does not reach the
    // live login that the upload reads.
    expected.UserLoginSave = std::make_shared<game::UserLoginSave>(Login());
    expected.UserLoginSave->accesstoken.clear();
    expected.UserLoginSave->uuid.clear();
    expected.UserLoginSave->google_token.clear();
    Outcome o;
    NetworkMgr::getInstance()->GetAddUserGameProgress([&] { ++o.success; }, [&] { ++o.fail; });
    Settle(o);
    EXPECT_EQ(o.success, 1);
    // One request in total, so the early attempt sent nothing.
    ASSERT_EQ(server_.Requests().size(), 1u);
    const auto body = engine::Json::ParseTree(server_.Requests()[0].body);
    ASSERT_TRUE(body);
    const std::string scene = (*body)["scene"].get<std::string>();
    EXPECT_EQ(scene, expected.ToString());
    // The quotes around the two short values keep them from matching inside longer words. The
    // scene has already been decoded from the body, so its quotes are plain here.
    for (const char* secret : {"\"tok\"", "\"uu\"", "gtok"}) EXPECT_EQ(scene.find(secret), std::string::npos) << secret;
    EXPECT_EQ(Login().accesstoken, "tok") << "the device keeps its own";
    // Together with the comparison above, this shows that the user id does stay in the uploaded
    // scene.
    EXPECT_EQ(expected.UserLoginSave->userid, "123");
}

// A restored record signs in with this device's login, whatever login the copy carries.
TEST_F(NetworkMgrTest, ARestoredRecordKeepsTheDevicesOwnLogin) {
    SignIn();
    game::PlayerData stored;
    stored.Level = 12;
    // The copy belongs to the same user but has another token and uuid, so a mix-up of the two
    // logins would show.
    stored.UserLoginSave->userid = "123";
    stored.UserLoginSave->accesstoken = "stale";
    stored.UserLoginSave->uuid = "other-device";
    // The stored state travels as a string inside the answer, JSON within JSON, so ToString is
    // placed as text and dump escapes it.
    nlohmann::json answer = {{"msg", "success"}, {"data", {{"list", stored.ToString()}}}};
    server_.Answer("/tkv1/UserGameProgress/index", answer.dump());
    std::shared_ptr<game::PlayerData> restored;
    Outcome o;
    NetworkMgr::getInstance()->GetUserGameProgress([&](auto data) { ++o.success, restored = data; }, [&] { ++o.fail; });
    Settle(o);
    ASSERT_EQ(o.success, 1);
    ASSERT_TRUE(restored);
    // Progress comes from the stored copy, while token and uuid below come from this device.
    EXPECT_EQ(restored->Level, 12);
    EXPECT_EQ(restored->UserLoginSave->accesstoken, "tok");
    EXPECT_EQ(restored->UserLoginSave->uuid, "uu");
    EXPECT_NE(restored->UserLoginSave, PlayerDataManager::playerData().UserLoginSave) << "a copy, not the live record";
}

TEST_F(NetworkMgrTest, GuestLoginNeedsAUuidAndJudgesTheAnswerByItsUserId) {
    // Refused inside the call. The single request counted further down belongs to the second
    // login, so this one sent nothing.
    Outcome none;
    NetworkMgr::getInstance()->GetVisitor(R"({"uuid":""})", [&](auto&) { ++none.success; }, [&] { ++none.fail; });
    EXPECT_EQ(none.fail, 1);
    // Error "9" does not matter for this login: the answer holds a user id, and that makes it a
    // success.
    server_.Answer("/tkv1/token/visitor", R"({"error":"9","data":{"userid":"77","nickname":"N","accesstoken":"t"}})");
    Outcome o;
    game::UserLoginSave got;
    NetworkMgr::getInstance()->GetVisitor(R"({"uuid":"u","platformOs":"android","appkey":"K"})",
                                          [&](const game::UserLoginSave& s) { ++o.success; got = s; }, [&] { ++o.fail; });
    Settle(o);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(got.userid, "77");
    EXPECT_EQ(PlayerDataManager::playerData().SettingData->Name, "Player_N");
    ASSERT_EQ(server_.Requests().size(), 1u);
    const auto seen = server_.Requests()[0];
    ASSERT_TRUE(seen.headers.count("platformOS"));
    // The login data travels in headers, with "platformOs" sent as "platformOS", and the body
    // stays empty.
    EXPECT_EQ(seen.headers.find("platformOS")->second, "android");
    EXPECT_TRUE(seen.body.empty());
}

// A Google login sends the guest's name ("Player_N"), which a server answers back as the
// nickname: the name keeps one prefix.
TEST_F(NetworkMgrTest, AnAccountLoginNamesThePlayerWithOnePrefix) {
    struct Case {
        const char* nickname;
        const char* name;
    };
    for (const Case c : {Case{"N", "Player_N"}, Case{"Player_N", "Player_N"}, Case{"", "Player_"}}) {
        SCOPED_TRACE(c.nickname);
        // Each login rewrites the name, and the next one sends it, so every round starts again
        // from "Player_N".
        PlayerDataManager::playerData().SettingData->Name = "Player_N";
        server_.Answer("/tkv1/token/googleLoginValid",
                       std::string(R"({"data":{"userid":"77","accesstoken":"t","nickname":")") + c.nickname + R"("}})");
        Outcome o;
        NetworkMgr::getInstance()->GetGoogleLoginValid(R"({"google_id":"g"})", [&](auto&) { ++o.success; }, [&] { ++o.fail; });
        Settle(o);
        EXPECT_EQ(o.success, 1);
        EXPECT_EQ(PlayerDataManager::playerData().SettingData->Name, c.name);
    }
    // Unlike the guest login, this one sends its data in the body, with the name added as the
    // nickname.
    const auto sent = engine::Json::ParseTree(server_.Requests().back().body);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["nickname"].get<std::string>(), "Player_N") << "the login sends the name as it stands";
}

TEST_F(NetworkMgrTest, ANumericUserIdLogsIn) {
    std::string hostId, hostToken;
    // Installs the third hook, which is told the user id and token of a login, so both can be
    // compared with what the success callback got.
    NetworkMgr::SetBridge({[] { return std::string("android"); }, [this] { return appVersion_; },
                           [&](const std::string& id, const std::string& token) { hostId = id, hostToken = token; }});
    struct Case {
        std::string data;
        std::string userid;  // empty: the login fails
    };
    // An integer id is turned into text, 77 into "77", and so is a numeric token. A fraction or
    // null is not an id, and the login fails.
    const std::vector<Case> cases = {
        {R"({"userid":77,"accesstoken":9001})", "77"},
        {R"({"userid":"78","accesstoken":"t"})", "78"},
        {R"({"userid":""})", ""},
        {R"({"userid":7.5})", ""},
        {R"({"userid":null})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        server_.Answer("/tkv1/token/visitor", R"({"data":)" + c.data + "}");
        Outcome o;
        game::UserLoginSave got;
        NetworkMgr::getInstance()->GetVisitor(R"({"uuid":"u"})", [&](const game::UserLoginSave& s) { ++o.success; got = s; },
                                              [&] { ++o.fail; });
        Settle(o);
        EXPECT_EQ(o.success, c.userid.empty() ? 0 : 1);
        EXPECT_EQ(o.fail, c.userid.empty() ? 1 : 0);
        // After a failure the recorded values are still those of an earlier round, so there is
        // nothing to compare.
        if (c.userid.empty()) continue;
        EXPECT_EQ(got.userid, c.userid);
        EXPECT_EQ(hostId, c.userid);
        EXPECT_EQ(got.accesstoken, hostToken);
    }
    // "t" came from the second case. The three failures after it did not reach the hook, or this
    // would have changed.
    EXPECT_EQ(hostToken, "t");
    // What the loading scene stores opens the gated requests.
    *PlayerDataManager::playerData().UserLoginSave = {};
    PlayerDataManager::playerData().UserLoginSave->userid = "77";
    EXPECT_TRUE(game::UtilTools::getInstance().LoginUserIdExit());
}

// One bad entry costs that entry only, with a line naming it; the list around it stands.
TEST_F(NetworkMgrTest, AnActivityEntryThatCannotBeReadIsSkippedAndTheRestStand) {
    SignIn();
    // Placed on both sides of the bad entry, so a reader that stopped at the fault would lose the
    // second copy.
    const std::string good = R"({"activity_number":1001,"activity_param":"1,2","start_time":5,"end_time":2000000000})";
    struct Case {
        // `named` is the part of the log line that identifies the entry, `fault` the reason given
        // for skipping it.
        std::string entry, named, fault;
    };
    // Entries count from 0, so the bad one is entry 1. 18446744073709551616 is two to the 64th,
    // one more than an unsigned 64-bit integer holds, so it does not read as an integer. The array
    // has no fields to name, which leaves just its position.
    const std::vector<Case> bad = {
        {R"({"activity_number":"1002","id":4})", "entry 1 activity_number 1002 id 4", "wrong type"},
        {R"({"activity_number":1003,"start_time":1.5})", "activity_number 1003", "wrong type"},
        {R"({"activity_number":1004,"activity_param":7})", "activity_number 1004", "wrong type"},
        {R"({"activity_number":1005,"android_version":null})", "activity_number 1005", "wrong type"},
        {R"({"activity_number":1006,"is_ranking":true})", "activity_number 1006", "wrong type"},
        {R"({"activity_number":1007,"end_time":18446744073709551616})", "activity_number 1007", "wrong type"},
        {R"({"activity_number":1008,"android_version":"1.x"})", "activity_number 1008", "not a version"},
        {R"({"activity_number":1009,"start_time":900,"end_time":800})", "activity_number 1009", "ends before it starts"},
        {R"([1009])", "entry 1", "not an object"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.entry);
        // A new capture for each case keeps an earlier case's log line from satisfying the checks.
        testing_support::LogCapture log;
        server_.Answer("/tkv2/Activity/index", R"({"data":{"list":[)" + good + "," + c.entry + "," + good + "]}}");
        Outcome o;
        NetworkMgr::getInstance()->GetGameActivity([&] { ++o.success; }, [&] { ++o.fail; });
        Settle(o);
        EXPECT_EQ(o.success, 1);
        const auto& infos = game::UtilTools::getInstance().ActivityInfos;
        // Exactly two also shows that a new list replaces the previous one instead of adding to
        // it.
        ASSERT_EQ(infos.size(), 2u);
        // Index 1 is the good entry that came after the bad one.
        EXPECT_EQ(infos[1].start_time, 5);
        EXPECT_TRUE(log.Saw(c.named)) << c.named;
        EXPECT_TRUE(log.Saw(c.fault)) << c.fault;
    }
    // Times are read whole: an end past 2038 keeps its entry and its value.
    server_.Answer("/tkv2/Activity/index",
                   R"({"data":{"list":[{"activity_number":1030,"start_time":5,"end_time":3900000000}]}})");
    Outcome late;
    NetworkMgr::getInstance()->GetGameActivity([&] { ++late.success; }, [&] { ++late.fail; });
    Settle(late);
    ASSERT_EQ(game::UtilTools::getInstance().ActivityInfos.size(), 1u);
    // 3900000000 is above 2147483647, the largest signed 32-bit value, so a narrower field on the
    // way would change it.
    EXPECT_EQ(game::UtilTools::getInstance().ActivityInfos[0].end_time, 3900000000);
}

}  // namespace
