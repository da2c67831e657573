/*
 * Covers both ends of a server call without a network: how Request and the header builders put a
 * request together, and how Finish turns an HTTP result into a reader call, a failure or both.
 * Finish first needs an Ok result whose body is a JSON object; then the reader decides, and its
 * refusal becomes a failure that carries the body's error code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ServerAnswer.h"
#include "net/ServerCall.h"

using game::ServerCall;
using game::ServerFailure;

namespace {

engine::HttpResult Answer(engine::HttpResult::Kind kind, long status, std::string body) {
    engine::HttpResult r;
    r.kind = kind;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Every endpoint finishes through the same step, so one table covers each kind of ending: the
// reader runs only on an envelope, and a failure is reported once with the server's error.
TEST(ServerCallTest, AFailureCarriesTheServersErrorAndZeroWithoutOne) {
    using Kind = engine::HttpResult::Kind;
    struct Case {
        const char* what;
        engine::HttpResult result;
        bool readerAccepts;
        bool readerRuns;
        int code;  // -1: no failure
    };
    // The 503 body does carry 40000, yet the code is 0: the error is taken from the body of an Ok
    // result only. A refusal takes its code from a whole number or from digits in text ("40001"
    // gives 40001); 1.5 or no error at all gives 0.
    const std::vector<Case> cases = {
        {"transport failure", Answer(Kind::NetworkError, 0, ""), true, false, 0},
        {"error status", Answer(Kind::HttpError, 503, R"({"error":40000})"), true, false, 0},
        {"not JSON", Answer(Kind::Ok, 200, "<html>"), true, false, 0},
        {"not an object", Answer(Kind::Ok, 200, "[1]"), true, false, 0},
        {"accepted", Answer(Kind::Ok, 200, R"({"error":"0"})"), true, true, -1},
        {"refused with a number", Answer(Kind::Ok, 200, R"({"error":40000})"), false, true, 40000},
        {"refused with a text", Answer(Kind::Ok, 200, R"({"error":"40001"})"), false, true, 40001},
        {"refused without error", Answer(Kind::Ok, 200, R"({"msg":"no"})"), false, true, 0},
        {"refused with a fraction", Answer(Kind::Ok, 200, R"({"error":1.5})"), false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ServerCall call{"/tkv1/user/index", {}, std::nullopt};
        // `code` starts at -1, a value no case reports, so an untouched one can be told from a
        // failure with code 0.
        int reads = 0, fails = 0, code = -1;
        call.Finish(c.result, [&](const ServerCall::Tree&) { ++reads; return c.readerAccepts; },
                    [&](const ServerFailure& f) { ++fails; code = f.code; });
        EXPECT_EQ(reads, c.readerRuns ? 1 : 0);
        EXPECT_EQ(fails, c.code >= 0 ? 1 : 0);
        EXPECT_EQ(code, c.code);
    }
}

TEST(ServerCallTest, HeaderSetsHoldTheirNamesInOrderAndTheBodyIsJson) {
    game::UserLoginSave login;
    login.accesstoken = "tok";
    login.gaid = "g";
    struct Case {
        ServerCall::HeaderSet set;
        std::vector<std::string> names;
    };
    using S = ServerCall::HeaderSet;
    // Order counts, as whole vectors are compared: B and Purchase hold the same seven names and
    // differ just in where platformOS stands.
    const std::vector<Case> cases = {
        {S::A, {"appkey", "accesstoken", "drivers", "uuid", "version"}},
        {S::ACountry, {"appkey", "accesstoken", "drivers", "uuid", "version", "country"}},
        {S::B, {"appkey", "accesstoken", "drivers", "platformOS", "uuid", "version", "country"}},
        {S::Purchase, {"appkey", "accesstoken", "drivers", "uuid", "version", "platformOS", "country"}},
        {S::Verification, {"appkey", "accesstoken", "drivers", "platformOS", "uuid", "version", "gaid"}},
        {S::Feedback, {"drivers", "platformOS", "version", "country", "accesstoken"}},
        {S::Version, {"drivers"}},
        {S::None, {}},
    };
    for (const Case& c : cases) {
        const auto headers = ServerCall::HeadersOf(c.set, login, "KEY", "ios");
        std::vector<std::string> names;
        for (const auto& [name, value] : headers) names.push_back(name);
        EXPECT_EQ(names, c.names);
        if (c.set == S::Version) {
            EXPECT_EQ(headers[0].second, "ios");
        }
        if (c.set == S::Verification) {
            EXPECT_EQ(headers[6].second, "g");
        }
    }

    const ServerCall bare{"/tkv1/index/version", {{"drivers", "ios"}}, std::nullopt};
    const auto none = bare.Request("http://host");
    EXPECT_EQ(none.url, "http://host/tkv1/index/version");
    EXPECT_TRUE(none.body.empty());
    EXPECT_EQ(none.headers.size(), 1u);
    // No headers are given, so the single one found below was added because there is a body; the
    // call without a body gained none.
    const ServerCall withBody{"/tkv1/user/index", {}, game::UserNetWork(123)};
    const auto sent = withBody.Request("http://host");
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].first, "Content-Type");
    // rfind from position 0 can match just at the start, so this checks that userid comes first
    // and is written as a number.
    EXPECT_EQ(sent.body.rfind(R"({"userid":123,)", 0), 0u);
}

TEST(ServerCallTest, LoginHeadersComeFromTheLoginDataWithPlatformOsRenamed) {
    const auto data = nlohmann::json::parse(R"({"appkey":"k","timestamp":17,"platformOs":"android","uuid":"u"})");
    const auto headers = ServerCall::LoginHeaders(data);
    // Ten headers come out though the data holds four keys; an absent one, such as gaid, gets an
    // empty value, and the number 17 becomes text.
    ASSERT_EQ(headers.size(), 10u);
    EXPECT_EQ(headers[0], (std::pair<std::string, std::string>{"appkey", "k"}));
    EXPECT_EQ(headers[1], (std::pair<std::string, std::string>{"timestamp", "17"}));
    EXPECT_EQ(headers[3], (std::pair<std::string, std::string>{"platformOS", "android"}));
    EXPECT_EQ(headers[9], (std::pair<std::string, std::string>{"gaid", ""}));
}

}  // namespace
