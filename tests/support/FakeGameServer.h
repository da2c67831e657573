#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A game server on loopback for client tests: answers each POST path with a set status and
// body, and keeps what each request carried.
class FakeGameServer {
public:
    struct Seen {
        std::string path;
        httplib::Headers headers;
        std::string body;
    };

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    std::string Url() const;
    void Answer(const std::string& path, std::string body, int status = 200);
    // Holds the answers of `path` back for this long (requests that stay in flight).
    void Delay(const std::string& path, int milliseconds);
    std::vector<Seen> Requests() const;
    int Count(const std::string& path) const;

private:
    struct Reply {
        int status = 404;
        std::string body;
        int delayMs = 0;
    };
    void Handle(const httplib::Request& req, httplib::Response& res);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};

}  // namespace testing_support
