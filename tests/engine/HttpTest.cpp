/*
 * Sends real requests over loopback to a small server on its own thread and checks what the Http
 * client hands back. The client's work and its callbacks happen while the test pumps or runs
 * frames, so a test sends, lets frames pass until an answer has come, and then looks at it.
 * Different paths on the server echo, fail, stall or send a paced file. The slow ones watch a
 * shared flag, so that tear-down needn't wait for them.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/Http.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

using engine::Http;
using engine::HttpRequest;
using engine::HttpResult;

namespace {

// A port with nothing listening: bound and closed again, so a connection is refused.
int ClosedPort() {
    // The port in addr is left at 0, so the system picks a free one; getsockname then reads back
    // which.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is in network byte order until here.
    return ntohs(addr.sin_port);
}

class HttpTest : public testing_support::EngineTest {
protected:
    // Much more than the 16384 bytes of one chunk: the file takes 19 of them, at 3 ms or more
    // each.
    static constexpr size_t kFileSize = 300000;

    void SetUp() override {
        EngineTest::SetUp();
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            // Joins the values in the order they arrived, so the order of repeated headers can be
            // checked as one string.
            for (size_t i = 0; i < req.get_header_value_count("X-Order"); ++i)
                order_ += req.get_header_value("X-Order", i);
            token_ = req.get_header_value("Authorization");
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Up to 200 x 5 ms, about a second, unless the test is being torn down.
            for (int i = 0; i < 200 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            // About 1.5 seconds without a byte, longer than the stall limit of 1 second used
            // against it.
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        server_.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kFileSize, "application/octet-stream",
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // Paced, so the download spans frames and its progress shows.
                                         std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                         // The server asks again with the next offset until the
                                         // whole size is sent.
                                         const size_t n = std::min<size_t>(length, 16384);
                                         std::string chunk(n, '\0');
                                         // Each byte follows from its position in the file, so a
                                         // reader can check it without a second copy.
                                         for (size_t i = 0; i < n; ++i) chunk[i] = static_cast<char>((offset + i) % 251);
                                         return sink.write(chunk.data(), n);
                                     });
        });
        // Our client keeps connections alive; the server closing them lets stop() return at once.
        server_.set_keep_alive_max_count(1);
        // Bound here and not on the thread, so the port is known before a test builds its first
        // URL. A free port is picked each time.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The loop after this waits until the server accepts requests; otherwise a quick test
        // could ask too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        // Requests are dropped first, so that no callback runs into a finished test. The flag must
        // be set before stop and join, or they would wait for the slow handlers to sleep to their
        // end.
        Http::CancelAll();
        stopping_ = true;
        server_.stop();
        thread_.join();
        EngineTest::TearDown();
    }

    // With "https" the URL still leads to this plain server, which makes the TLS handshake fail.
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Sends and runs frames until the callback has come. If none comes in time the test is marked
    // as failed and an empty result returned, so the caller can go on.
    HttpResult Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        Http::Send(std::move(request), [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Set by the test's thread and read by the handlers on the server's threads.
    std::atomic<bool> stopping_{false};
    // Written by the echo handler on a server thread; read them only once the answer is there.
    std::string order_, token_;
};

TEST_F(HttpTest, PostCarriesHeadersInOrderAndTheBodyBytes) {
    // Seven characters of text, a zero byte and 0xff: the given length keeps the zero from ending
    // the string.
    const std::string body("{\"a\":1}\0\xff", 9);
    HttpRequest request{.method = HttpRequest::Method::Post, .url = Url("/echo?sign=secret")};
    // The order 3, 1, 2 is not sorted and has another header in between, so sorting or regrouping
    // by value would show.
    request.headers = {{"X-Order", "3"}, {"Authorization", "Bearer t"}, {"X-Order", "1"}, {"X-Order", "2"}};
    request.body = body;
    const HttpResult r = Fetch(request);
    EXPECT_EQ(r.kind, HttpResult::Kind::Ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(r.bytes, static_cast<int64_t>(body.size()));
    EXPECT_EQ(order_, "312");
    EXPECT_EQ(token_, "Bearer t");
}

// The window spends the rest of each frame pumping: an answer that lands then is finished but
// its callback waits for the next network stage, so game code never runs outside a frame.
TEST_F(HttpTest, PumpFinishesAnswersBetweenFramesAndTheNextTickDeliversThem) {
    int calls = 0;
    std::string body;
    Http::Send({.method = HttpRequest::Method::Post, .url = Url("/echo"), .body = "ping"}, [&](const HttpResult& r) {
        ++calls;
        body = r.body;
    });
    for (int i = 0; i < 50; ++i) Http::Pump(10);  // half a second: loopback answers in a few ms
    EXPECT_EQ(calls, 0);
    // The answer was finished during the pumps; this one call delivers it, and the request no
    // longer counts as in flight.
    Http::Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "ping");
    EXPECT_EQ(Http::InFlight(), 0u);

    const auto start = std::chrono::steady_clock::now();
    Http::Pump(20);  // nothing in flight: it only waits out the frame
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

TEST_F(HttpTest, TransportFailuresAndErrorStatusesAreToldApart) {
    struct Case {
        std::string url;
        HttpResult::Kind kind;
        HttpResult::Failure failure;
        long status;
    };
    // With an answer from the server the status is kept and the failure is None. Without one the
    // status is 0 and the failure says why. The name under .invalid can't resolve, as that ending
    // is reserved, and a file URL is turned down although it is well formed.
    const std::vector<Case> cases = {
        {Url("/fail"), HttpResult::Kind::HttpError, HttpResult::Failure::None, 500},
        {Url("/missing"), HttpResult::Kind::HttpError, HttpResult::Failure::None, 404},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", HttpResult::Kind::NetworkError,
         HttpResult::Failure::Refused, 0},
        {Url("/", "https"), HttpResult::Kind::NetworkError, HttpResult::Failure::Tls, 0},
        {"http://no-such-host.invalid/", HttpResult::Kind::NetworkError, HttpResult::Failure::Dns, 0},
        {Url("/slow"), HttpResult::Kind::NetworkError, HttpResult::Failure::Timeout, 0},
        {"file:///etc/passwd", HttpResult::Kind::NetworkError, HttpResult::Failure::Other, 0},
    };
    for (const auto& c : cases) {
        // Only the slow answer needs the short time-out; the others must not hit it on a busy machine.
        const double timeout = c.failure == HttpResult::Failure::Timeout ? 0.2 : 10.0;
        const HttpResult r = Fetch(HttpRequest{.url = c.url, .timeoutSeconds = timeout});
        EXPECT_EQ(r.kind, c.kind) << c.url << " " << r.error;
        EXPECT_EQ(r.failure, c.failure) << c.url << " " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
    }
    // An error status still brings its body along.
    EXPECT_EQ(Fetch(HttpRequest{.url = Url("/fail")}).body, "boom");
}

TEST_F(HttpTest, ASilentAnswerEndsOnlyWhenAStallLimitIsSet) {
    const HttpResult guarded = Fetch(HttpRequest{.url = Url("/silent"), .stallSeconds = 1});
    EXPECT_EQ(guarded.failure, HttpResult::Failure::Timeout) << guarded.error;
    // Zero switches a limit off. With all three off the request outlasts the silence and gets its
    // answer.
    const HttpResult patient =
        Fetch(HttpRequest{.url = Url("/silent"), .timeoutSeconds = 0, .connectTimeoutSeconds = 0, .stallSeconds = 0});
    EXPECT_EQ(patient.kind, HttpResult::Kind::Ok) << patient.error;
    EXPECT_EQ(patient.body, "late");
}

TEST_F(HttpTest, DownloadReportsProgressAndAppearsOnlyWhenComplete) {
    const auto dest = dataDir() / "bundle.bin";
    auto part = dest;
    part += ".part";
    std::optional<HttpResult> result;
    // Sent by hand and not with Fetch, because the id is needed to ask for progress on the way.
    const Http::Id id = Http::Send(HttpRequest{.url = Url("/file"), .downloadTo = dest},
                                   [&](const HttpResult& r) { result = r; });
    int64_t last = 0, total = -1;
    bool monotonic = true;
    ASSERT_TRUE(RunUntil([&] {
        // Empty once the request is over, so the last values seen are kept outside.
        if (const auto p = Http::Progress(id)) {
            monotonic = monotonic && p->received >= last;
            last = p->received;
            total = p->total;
            // Only checked while bytes are missing: with the last byte in, the file may already
            // have its final name.
            if (p->received < static_cast<int64_t>(kFileSize)) {
                EXPECT_FALSE(std::filesystem::exists(dest));
            }
        }
        return result.has_value();
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(total, static_cast<int64_t>(kFileSize));
    EXPECT_EQ(result->kind, HttpResult::Kind::Ok);
    EXPECT_EQ(result->bytes, static_cast<int64_t>(kFileSize));
    // The bytes went to the file, so the body stays empty.
    EXPECT_TRUE(result->body.empty());
    EXPECT_FALSE(Http::Progress(id).has_value());
    EXPECT_FALSE(std::filesystem::exists(part));
    std::ifstream in(dest, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), {});
    // Must hold before the next line reads the last byte by its index.
    ASSERT_EQ(data.size(), kFileSize);
    EXPECT_EQ(static_cast<unsigned char>(data[kFileSize - 1]), (kFileSize - 1) % 251);

    const auto missing = dataDir() / "missing.bin";
    // An error answer leaves nothing on disk, neither under the final name nor as a part file.
    EXPECT_EQ(Fetch(HttpRequest{.url = Url("/missing"), .downloadTo = missing}).kind, HttpResult::Kind::HttpError);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "missing.bin.part"));
}

TEST_F(HttpTest, CancelledOrOrphanedRequestsNeverCallBack) {
    // Any component will do; it is only needed for its handle, which ties a request to its life.
    struct Owner : engine::Component {};
    engine::Node* node = engine::Node::Create("asker");
    auto* owner = node->AddComponent<Owner>();
    int calls = 0;
    const Http::Id cancelled = Http::Send(HttpRequest{.url = Url("/slow")}, [&](const HttpResult&) { ++calls; });
    Http::Send(HttpRequest{.url = Url("/slow")}, [&](const HttpResult&) { ++calls; }, owner->handle());
    std::optional<HttpResult> control;
    // The control goes to the same slow path after the other two. Once it has been answered they
    // would have been too, so a count of zero then means dropped and not just late.
    Http::Send(HttpRequest{.url = Url("/slow")}, [&](const HttpResult& r) { control = r; });
    // Gets all three requests under way first, so that it is running ones that are cancelled and
    // orphaned.
    RunFrames(2);
    Http::Cancel(cancelled);
    engine::Node::Destroy(node);
    ASSERT_TRUE(RunUntil([&] { return control.has_value(); }));
    EXPECT_EQ(control->body, "late");
    // A few more frames, in case a callback was still waiting for its turn.
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Http::InFlight(), 0u);
}

}  // namespace
