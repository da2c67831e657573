#include "devserver/DevServer.h"

#include <chrono>

#include "devserver/GameApi.h"
#include "devserver/RecordingHttpServer.h"
#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

constexpr const char* kJson = "application/json";

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), kJson);
}

void ReplyError(httplib::Response& res, int status, const std::string& message) {
    Json body = Json::object();
    body["message"] = message;
    Reply(res, status, body);
}

std::optional<Fault> ParseFault(const Json& body) {
    static const std::map<std::string, Fault::Mode> modes = {
        {"http500", Fault::Mode::Http500}, {"error", Fault::Mode::Error},
        {"code", Fault::Mode::Code},       {"drop", Fault::Mode::Drop}};
    const auto mode = modes.find(TextOf(body, "mode"));
    if (mode == modes.end()) return std::nullopt;
    Fault fault{mode->second, IntOf(body, "code").value_or(0), static_cast<int>(IntOf(body, "times").value_or(0))};
    if (fault.mode == Fault::Mode::Code && fault.code == 0) return std::nullopt;
    return fault;
}

Json RequestJson(const RecordedRequest& r) {
    Json headers = Json::array();
    for (const auto& [name, value] : r.headers) headers.push_back(Json::array({name, value}));
    Json out = Json::object();
    out["method"] = r.method;
    out["path"] = r.path;
    out["headers"] = std::move(headers);
    out["body"] = r.body;
    return out;
}

// The hooks are for tests on this machine; the server only listens on loopback, and this
// keeps it so should that ever change.
bool FromLoopback(const httplib::Request& req, httplib::Response& res) {
    if (req.remote_addr == "127.0.0.1") return true;
    ReplyError(res, 403, "test hooks answer loopback only");
    return false;
}

// A web page can POST plain text to loopback without asking first, but not JSON: a hook that
// changes state takes only a JSON body, so no page the developer visits can add mail or move
// the clock.
bool JsonHook(const httplib::Request& req, httplib::Response& res) {
    if (!FromLoopback(req, res)) return false;
    const std::string type = req.get_header_value("Content-Type");
    if (type == kJson || type.starts_with(std::string(kJson) + ";")) return true;
    ReplyError(res, 415, "test hooks take application/json only");
    return false;
}

}  // namespace

DevServer::DevServer() = default;

DevServer::~DevServer() { Stop(); }

std::filesystem::path DevServer::DefaultFixtures() { return MG_DEVSERVER_FIXTURES; }

std::filesystem::path DevServer::LiveSchedule() { return DefaultFixtures() / "live_schedule.json"; }

bool DevServer::Start(int port, const std::filesystem::path& db, const std::filesystem::path& fixtures,
                      const std::filesystem::path& settings) {
    if (http_) {
        Log::Error("devserver: already running on port ", port_);
        return false;
    }
    auto loaded = ServerSettings::Load(settings);
    if (!loaded || !store_.Open(db)) return false;
    settings_ = std::move(*loaded);
    fixtures_.Load(fixtures, schedule_);
    bundles_.Load(bundleRoot_);
    for (const Json& mail : fixtures_.mails()) SeedMail(mail, 0);
    api_ = std::make_unique<GameApi>(store_, fixtures_, settings_);
    http_ = std::make_unique<RecordingHttpServer>();
    Route();
    port_ = port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        Log::Error("devserver: cannot listen on 127.0.0.1:", port);
        http_.reset();
        port_ = 0;
        return false;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Stop() only reaches a server that has begun to listen.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Log::Info("devserver: listening on 127.0.0.1:", port_);
    return true;
}

void DevServer::Stop() {
    if (!http_) return;
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
    port_ = 0;
}

int64_t DevServer::Now() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + clockOffset_.load();
}

std::vector<RecordedRequest> DevServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void DevServer::ClearRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

void DevServer::SetFault(const std::string& path, const Fault& fault) {
    const std::lock_guard lock(mutex_);
    faults_[path] = fault;
}

void DevServer::ClearFault(const std::string& path) {
    const std::lock_guard lock(mutex_);
    faults_.erase(path);
}

void DevServer::SeedMail(const Json& mail, int64_t user) {
    const std::string code = TextOf(mail, "receive_code");
    if (code.empty()) {
        Log::Warning("devserver: a mail without a receive_code is skipped");
        return;
    }
    store_.AddMail(code, user, mail.dump());
}

void DevServer::Route() {
    const auto serve = [this](auto member) {
        return httplib::Server::Handler(
            [this, member](const httplib::Request& req, httplib::Response& res) { (this->*member)(req, res); });
    };
    http_->Get("/_dev/requests", serve(&DevServer::ServeRequests));
    http_->Delete("/_dev/requests", [this](const httplib::Request& req, httplib::Response& res) {
        if (!FromLoopback(req, res)) return;
        ClearRequests();
        Reply(res, 200, Json::object());
    });
    http_->Post("/_dev/fault", serve(&DevServer::ServeFault));
    http_->Post("/_dev/time", serve(&DevServer::ServeTime));
    http_->Post("/_dev/mail", serve(&DevServer::ServeMail));
    http_->Post(".*", serve(&DevServer::ServeGame));
    http_->Get(".*", serve(&DevServer::ServeGame));
}

void DevServer::ServeGame(const httplib::Request& req, httplib::Response& res) {
    const std::lock_guard lock(mutex_);
    requests_.push_back({req.method, req.path, RecordingHttpServer::RequestHeaders(), req.body});
    if (ApplyFault(req.path, res)) return;
    if (req.method == "GET" && ServeBundle(req.path, res)) return;
    const auto answer = req.method == "POST" ? api_->Handle(req.path, RecordingHttpServer::RequestHeaders(), req.body, Now())
                                             : std::nullopt;
    if (!answer) {
        Log::Warning("devserver: no endpoint ", req.method, " ", req.path);
        ReplyError(res, 404, "no such endpoint");
        return;
    }
    res.status = answer->status;
    res.set_content(answer->body, kJson);
}

bool DevServer::ServeBundle(const std::string& path, httplib::Response& res) const {
    auto bytes = bundles_.Find(path);
    if (!bytes) return false;
    res.status = 200;
    res.set_content(std::move(*bytes), "application/octet-stream");
    return true;
}

void DevServer::PutBundle(const std::string& name, std::string bytes) {
    const std::lock_guard lock(mutex_);
    bundles_.Put(name, std::move(bytes));
}

bool DevServer::ApplyFault(const std::string& path, httplib::Response& res) {
    const auto it = faults_.find(path);
    if (it == faults_.end()) return false;
    const Fault fault = it->second;
    if (fault.times > 0 && --it->second.times == 0) faults_.erase(it);
    Log::Info("devserver: fault on ", path);
    switch (fault.mode) {
        case Fault::Mode::Http500: ReplyError(res, 500, "fault"); break;
        case Fault::Mode::Error: res.set_content(GameApi::Refusal(1, "fault").body, kJson); break;
        case Fault::Mode::Code: res.set_content(GameApi::Refusal(fault.code).body, kJson); break;
        case Fault::Mode::Drop: RecordingHttpServer::DropConnection(); break;
    }
    return true;
}

void DevServer::ServeRequests(const httplib::Request& req, httplib::Response& res) const {
    if (!FromLoopback(req, res)) return;
    Json list = Json::array();
    for (const RecordedRequest& r : Requests()) list.push_back(RequestJson(r));
    Reply(res, 200, list);
}

void DevServer::ServeFault(const httplib::Request& req, httplib::Response& res) {
    if (!JsonHook(req, res)) return;
    const Json body = ParseJson(req.body).value_or(Json());
    const std::string path = TextOf(body, "path");
    if (path.empty()) return ReplyError(res, 400, "a fault needs a path");
    if (TextOf(body, "mode") == "none") {
        ClearFault(path);
        return Reply(res, 200, Json::object());
    }
    const auto fault = ParseFault(body);
    if (!fault) return ReplyError(res, 400, "mode is http500, error, code (with a non-zero code), drop or none");
    SetFault(path, *fault);
    Reply(res, 200, Json::object());
}

void DevServer::ServeTime(const httplib::Request& req, httplib::Response& res) {
    if (!JsonHook(req, res)) return;
    const auto offset = IntOf(ParseJson(req.body).value_or(Json()), "offset");
    if (!offset) return ReplyError(res, 400, "time needs an integer offset");
    SetClockOffset(*offset);
    Json body = Json::object();
    body["now"] = Now();
    Reply(res, 200, body);
}

void DevServer::ServeMail(const httplib::Request& req, httplib::Response& res) {
    if (!JsonHook(req, res)) return;
    const Json body = ParseJson(req.body).value_or(Json());
    const auto mail = body.is_object() ? body.find("mail") : body.end();
    if (!body.is_object() || mail == body.end() || !mail->is_object() || TextOf(*mail, "receive_code").empty())
        return ReplyError(res, 400, "mail needs a \"mail\" object with a receive_code");
    const std::lock_guard lock(mutex_);
    SeedMail(*mail, IntOf(body, "userid").value_or(0));
    Reply(res, 200, Json::object());
}

}  // namespace devserver
