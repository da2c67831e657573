/*
 * Serves set POST replies over loopback HTTP from a background thread and logs each request before
 * answering it. Tests change replies and read the log while handlers run on server threads, so one
 * mutex guards both. A path with no set reply gets 404 and an empty body.
 */
#include "support/FakeGameServer.h"

#include <chrono>

namespace testing_support {

FakeGameServer::FakeGameServer() {
    server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    // Our client keeps connections alive; closing them lets stop() return at once.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so port_ is final before anyone can ask for
    // Url().
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

FakeGameServer::~FakeGameServer() {
    server_.stop();
    thread_.join();
}

std::string FakeGameServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeGameServer::Answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(mutex_);
    // Only status and body are replaced, so a delay set earlier for this path stays.
    Reply& reply = replies_[path];
    reply.status = status;
    reply.body = std::move(body);
}

void FakeGameServer::Delay(const std::string& path, int milliseconds) {
    const std::lock_guard lock(mutex_);
    // On a path without an answer this creates an entry that still replies 404, only later.
    replies_[path].delayMs = milliseconds;
}

std::vector<FakeGameServer::Seen> FakeGameServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

int FakeGameServer::Count(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    int n = 0;
    for (const Seen& s : seen_) n += s.path == path;
    return n;
}

void FakeGameServer::Handle(const httplib::Request& req, httplib::Response& res) {
    Reply reply;
    {
        // The reply is copied under the lock and the sleep comes after its release; otherwise one
        // delayed path would stall other requests and the test's own calls.
        const std::lock_guard lock(mutex_);
        seen_.push_back({req.path, req.headers, req.body});
        if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
}

}  // namespace testing_support
