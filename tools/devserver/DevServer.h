#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/BundleShelf.h"
#include "devserver/CaptureStream.h"
#include "devserver/DevStore.h"
#include "devserver/Fixtures.h"
#include "devserver/ServerSettings.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class GameApi;
class RecordingHttpServer;

struct RecordedRequest {
    std::string method;
    std::string path;
    HeaderList headers;  // in arrival order, transport headers included
    std::string body;
};

// A fault that replaces the answers of one path: an HTTP 500, a refusal with error 1 or with
// a given number (also written as "msg"), or a connection closed without an answer.
struct Fault {
    enum class Mode { Http500, Error, Code, Drop };
    Mode mode = Mode::Error;
    int64_t code = 0;
    int times = 0;  // answers it replaces before it ends itself; 0 until cleared
};

// The local game server: the game's endpoints on 127.0.0.1, state in SQLite, fixed content
// from fixture files, and hooks for tests (recorded requests, faults, a movable clock).
class DevServer {
public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Port 0 picks a free port. False, with a log line, when the settings, the database or
    // the port cannot be had.
    bool Start(int port, const std::filesystem::path& db, const std::filesystem::path& fixtures,
               const std::filesystem::path& settings = ServerSettings::DefaultPath());
    void Stop();
    int port() const { return port_; }
    const ServerSettings& settings() const { return settings_; }
    // The fixture folder; its activity list runs every event at once, for the tests.
    static std::filesystem::path DefaultFixtures();
    // The schedule a live game runs: a few events at a time, in a rotation over the weeks.
    static std::filesystem::path LiveSchedule();
    // The activity list's file in place of the fixture folder's (set before Start).
    void SetSchedule(std::filesystem::path file) { schedule_ = std::move(file); }
    // Where the bundle folders are packed from when the server starts (set before Start).
    void SetBundleRoot(std::filesystem::path root) { bundleRoot_ = std::move(root); }
    // Serves these bytes for a bundle name from now on.
    void PutBundle(const std::string& name, std::string bytes);

    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();
    void SetFault(const std::string& path, const Fault& fault);
    void ClearFault(const std::string& path);
    // Seconds added to the real clock.
    void SetClockOffset(int64_t seconds) { clockOffset_ = seconds; }
    int64_t Now() const;

private:
    void Route();
    void ServeGame(const httplib::Request& req, httplib::Response& res);
    bool ServeBundle(const std::string& path, httplib::Response& res) const;
    bool ApplyFault(const std::string& path, httplib::Response& res);
    void ServeRequests(const httplib::Request& req, httplib::Response& res) const;
    void ServeFault(const httplib::Request& req, httplib::Response& res);
    void ServeTime(const httplib::Request& req, httplib::Response& res);
    void ServeMail(const httplib::Request& req, httplib::Response& res);
    void SeedMail(const Json& mail, int64_t user);

    ServerSettings settings_;
    DevStore store_;
    Fixtures fixtures_;
    BundleShelf bundles_;
    std::filesystem::path schedule_;
    std::filesystem::path bundleRoot_ = BundleShelf::DefaultRoot();
    std::unique_ptr<GameApi> api_;
    std::unique_ptr<RecordingHttpServer> http_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int64_t> clockOffset_{0};

    mutable std::mutex mutex_;  // one request at a time touches the state below and the store
    std::vector<RecordedRequest> requests_;
    std::map<std::string, Fault> faults_;
};

}  // namespace devserver
