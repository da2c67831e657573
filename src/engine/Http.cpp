/*
 * Runs HTTP requests side by side on one curl multi handle, moved forward from the frame loop.
 * Start stores a Transfer in the driver's map and hands it to curl; curl's callbacks fill its body
 * or file and its progress; Finish turns the outcome into a result; Deliver later passes that to
 * the caller. Splitting finishing from delivering means callbacks run only from Tick, never inside
 * Send or Pump. The map has no lock, so calls belong on one thread.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SafeCall.h"

namespace engine {
namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// All that one request needs until its callback has run. Curl keeps raw pointers to this object
// and to its strings, so it must stay at one address; the map therefore holds it by unique_ptr.
struct Transfer {
    Http::Id id = 0;
    HttpRequest request;
    Http::Callback done;
    Handle<Component> owner;
    // An empty handle looks the same whether no owner was given or the owner has died. This flag
    // tells them apart, and only the second case drops the request.
    bool hasOwner = false;
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::unique_ptr<curl_slist, ListFree> headers;
    std::unique_ptr<std::FILE, FileClose> file;
    // Where a download is written until it is complete; the target path is not touched before the
    // rename.
    std::filesystem::path part;
    std::string body;
    bool attached = false;              // added to the multi handle
    std::optional<HttpResult> result;   // set when finished, delivered by the next tick
    HttpProgress progress;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Seconds from game code to curl's milliseconds; NaN and absurd values must not reach the cast.
long Millis(double seconds) {
    constexpr double kDay = 86400.0;
    // Negative and NaN values become 0, which for curl's total timeout means no limit. The cap of
    // one day is 86,400,000 ms, which fits a 32-bit long.
    return static_cast<long>(std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, kDay) * 1000.0);
}

const char* MethodName(HttpRequest::Method m) { return m == HttpRequest::Method::Post ? "POST" : "GET"; }

// The path alone: the query and any user info may carry secrets.
std::string_view UrlPath(std::string_view url) {
    const size_t scheme = url.find("://");
    // Starts past "://" so that its slashes are not taken for the path. A path and query of
    // "/a/b?x=1" gives "/a/b", and a URL with no slash after the scheme gives "/".
    const size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos) return "/";
    const size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string_view::npos ? url.npos : end - start);
}

HttpResult::Failure Classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return HttpResult::Failure::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpResult::Failure::Dns;
        case CURLE_OPERATION_TIMEDOUT: return HttpResult::Failure::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE: return HttpResult::Failure::Tls;
        // Comes from OnWrite returning less than it was given, for example on a full disk.
        case CURLE_WRITE_ERROR: return HttpResult::Failure::File;
        default: return HttpResult::Failure::Other;
    }
}

HttpResult Failed(HttpResult::Failure failure, std::string error) {
    HttpResult r;
    r.kind = HttpResult::Kind::NetworkError;
    r.failure = failure;
    r.error = std::move(error);
    return r;
}

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.file) {
        if (std::fwrite(data, 1, n, t.file.get()) != n) return 0;  // curl reports a write error
    } else {
        t.body.append(data, n);
    }
    t.progress.received += static_cast<int64_t>(n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    // Curl passes 0 while the size is unknown, so the total is left as it was.
    if (total > 0) t.progress.total = total;
    // Any other value would make curl abort the transfer.
    return 0;
}

class Driver {
public:
    Driver() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Driver() {
        // Must come first: Detach takes the easy handles out of the multi handle, which has to
        // exist still.
        CancelAll();
        curl_multi_cleanup(multi_);
    }

    Http::Id Start(HttpRequest request, Http::Callback done, Handle<Component> owner, bool hasOwner);
    void Cancel(Http::Id id);
    void CancelAll();
    std::optional<HttpProgress> Progress(Http::Id id) const;
    size_t InFlight() const { return transfers_.size(); }
    void Tick();
    void Wait(int maxMilliseconds);
    void Pump(int maxMilliseconds);

private:
    bool Configure(Transfer& t);
    void Finish(Transfer& t, CURLcode code);
    void Detach(Transfer& t);
    void Advance();
    void DropOrphans();
    void Deliver();

    CURLM* multi_ = nullptr;
    std::unordered_map<Http::Id, std::unique_ptr<Transfer>> transfers_;
    Http::Id next_ = 1;
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

// On failure the old list is unchanged and still owned by the transfer.
bool AppendHeader(Transfer& t, const std::string& line) {
    curl_slist* list = curl_slist_append(t.headers.get(), line.c_str());
    if (!list) return false;
    t.headers.release();  // the list grew in place or began here; either way it owns the old nodes
    t.headers.reset(list);
    return true;
}

// Expects the request to be in its final place in the Transfer already, since the options point
// into it. False means the request must not be sent.
bool Driver::Configure(Transfer& t) {
    CURL* e = t.easy.get();
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeoutSeconds));
    // Curl gives up when less than one byte a second arrives for this many whole seconds. 2.9
    // becomes 2, and 0.5 would become 0, so it is raised to 1. A limit of 0 switches the check
    // off.
    const long stall = Millis(r.stallSeconds) / 1000;
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, r.stallSeconds > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, stall));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (r.method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // An explicit size lets the body hold zero bytes. Curl does not copy the data behind
        // POSTFIELDS, so the body must stay untouched until the transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    }
    for (const auto& [name, value] : r.headers) {
        // A line break would end the header early and make the rest a header line of its own.
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            Log::Warning("Http: header ", name, " holds a line break; request not sent");
            return false;
        }
        // Curl reads "Name:" with nothing after it as an order to leave that header out; "Name;"
        // is its form for sending one with an empty value.
        if (!AppendHeader(t, value.empty() ? name + ";" : name + ": " + value)) return false;
    }
    // A large body would otherwise wait a second for a "100 Continue" that servers rarely send.
    if (!AppendHeader(t, "Expect:")) return false;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers.get());
    return true;
}

Http::Id Driver::Start(HttpRequest request, Http::Callback done, Handle<Component> owner, bool hasOwner) {
    // Hooks Tick into the frame loop on the first request, and leaves a stage that is already set
    // alone.
    if (!Engine::Get().HasStage(FrameStage::Network)) Engine::Get().SetStage(FrameStage::Network, &Http::Tick);
    auto t = std::make_unique<Transfer>();
    t->id = next_++;
    t->request = std::move(request);
    t->done = std::move(done);
    t->owner = std::move(owner);
    t->hasOwner = hasOwner;
    t->easy.reset(curl_easy_init());
    Log::Debug("Http: ", MethodName(t->request.method), " ", UrlPath(t->request.url));
    if (!t->request.downloadTo.empty()) {
        t->part = t->request.downloadTo;
        t->part += ".part";
        t->file.reset(std::fopen(t->part.c_str(), "wb"));
    }
    if (!t->request.downloadTo.empty() && !t->file) {
        // A request that cannot start still gets an id and a stored result, so its caller hears of
        // the failure through the callback on a later tick, like any other.
        t->result = Failed(HttpResult::Failure::File, "cannot write " + t->part.filename().string());
    } else if (!t->easy || !Configure(*t) || curl_multi_add_handle(multi_, t->easy.get()) != CURLM_OK) {
        t->result = Failed(HttpResult::Failure::Other, "request could not start");
    } else {
        t->attached = true;
    }
    const Http::Id id = t->id;
    transfers_.emplace(id, std::move(t));
    return id;
}

// Stops a transfer and deletes its partial file. After Finish the file pointer is empty, so a
// download already in place survives a later Cancel.
void Driver::Detach(Transfer& t) {
    if (t.attached) curl_multi_remove_handle(multi_, t.easy.get());
    t.attached = false;
    if (t.file) {
        t.file.reset();
        std::error_code ec;
        std::filesystem::remove(t.part, ec);
    }
}

void Driver::Cancel(Http::Id id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    Log::Debug("Http: cancelled ", MethodName(it->second->request.method), " ", UrlPath(it->second->request.url));
    Detach(*it->second);
    transfers_.erase(it);
}

void Driver::CancelAll() {
    for (auto& [id, t] : transfers_) Detach(*t);
    transfers_.clear();
}

std::optional<HttpProgress> Driver::Progress(Http::Id id) const {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return std::nullopt;
    return it->second->progress;
}

// A download is kept only when it is complete and the answer was not an error; false when
// a complete download could not be put in place.
bool CloseDownload(Transfer& t, bool keep) {
    // Closing flushes the last buffered bytes and can fail, so its result counts as part of a
    // complete download.
    const bool closed = std::fclose(t.file.release()) == 0;
    std::error_code ec;
    if (keep && closed) {
        std::filesystem::rename(t.part, t.request.downloadTo, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(t.part, ec);
    // When nothing was to be kept, removing the part file is the wanted outcome, and the HTTP or
    // network error stays the one reported.
    return !keep;
}

// Records the outcome but calls nobody. It must leave `attached` false and `result` set, which is
// what Deliver looks for.
void Driver::Finish(Transfer& t, CURLcode code) {
    HttpResult r;
    r.body = std::move(t.body);
    r.bytes = t.progress.received;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        r.kind = HttpResult::Kind::NetworkError;
        r.failure = Classify(code);
        // The buffer holds curl's detailed message if it wrote one; otherwise the general text for
        // the code serves.
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else {
        r.kind = r.status >= 400 ? HttpResult::Kind::HttpError : HttpResult::Kind::Ok;
    }
    curl_multi_remove_handle(multi_, t.easy.get());
    t.attached = false;
    // Replaces the whole result, so a download that arrived but could not be put in place reports
    // a file failure without status or byte count.
    if (t.file && !CloseDownload(t, r.ok())) r = Failed(HttpResult::Failure::File, "cannot finish the download file");
    Log::Debug("Http: ", MethodName(t.request.method), " ", UrlPath(t.request.url), " -> ", r.status,
               code != CURLE_OK ? " " + r.error : std::string());
    t.result = std::move(r);
}

// Also drops finished requests whose result still waits. Their callbacks do not run.
void Driver::DropOrphans() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        Transfer& t = *it->second;
        if (!t.hasOwner || t.owner) { ++it; continue; }
        Log::Debug("Http: owner gone, dropping ", UrlPath(t.request.url));
        Detach(t);
        it = transfers_.erase(it);
    }
}

// Callbacks may start or cancel requests, so each finished one is taken out before it runs.
void Driver::Deliver() {
    // Ids are gathered first because a callback that sends or cancels changes the map and would
    // upset a loop over it. Requests that a callback starts wait for a later tick.
    std::vector<Http::Id> ready;
    for (const auto& [id, t] : transfers_)
        if (t->result && !t->attached) ready.push_back(id);
    for (const Http::Id id : ready) {
        const auto it = transfers_.find(id);
        // An earlier callback in this loop may have cancelled it.
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        // Asked again because an earlier callback may have destroyed this owner since DropOrphans
        // ran.
        if (t->hasOwner && !t->owner) continue;
        // The local pointer keeps the result alive during the call, even if the callback cancels
        // everything.
        if (t->done) SafeCall("http callback", [&] { t->done(*t->result); });
    }
}

// Returns early when a socket becomes active, but moves no data itself; that is left to the next
// Advance.
void Driver::Wait(int maxMilliseconds) {
    if (transfers_.empty() || maxMilliseconds <= 0) return;
    curl_multi_poll(multi_, nullptr, 0, maxMilliseconds, nullptr);
}

void Driver::Advance() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The code is passed by value because the message is no longer valid once Finish removes
        // the handle.
        if (t) Finish(*t, msg->data.result);
    }
}

void Driver::Tick() {
    if (transfers_.empty()) return;
    // Runs first so that no work goes into requests nobody waits for; delivering last lets a
    // request that finishes in this tick reach its callback in the same tick.
    DropOrphans();
    Advance();
    Deliver();
}

// Keeps transfers moving for the whole time given, even if they finish sooner. Results stay stored
// until the next Tick.
void Driver::Pump(int maxMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(std::max(0, maxMilliseconds));
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        // Rounded up: with 0.4 ms left, a wait of 0 would return at once and the loop would spin.
        const int left = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count());
        const bool moving = std::any_of(transfers_.begin(), transfers_.end(), [](const auto& entry) { return entry.second->attached; });
        // With nothing attached there is nothing to poll for, so the rest of the time is slept
        // away.
        if (!moving) {
            std::this_thread::sleep_until(end);
            return;
        }
        curl_multi_poll(multi_, nullptr, 0, left, nullptr);
        Advance();
    }
}

}  // namespace

void Http::WaitForActivity(int maxMilliseconds) { TheDriver().Wait(maxMilliseconds); }
void Http::Pump(int maxMilliseconds) { TheDriver().Pump(maxMilliseconds); }

Http::Id Http::Send(HttpRequest request, Callback done) {
    return TheDriver().Start(std::move(request), std::move(done), {}, false);
}

Http::Id Http::Send(HttpRequest request, Callback done, Handle<Component> owner) {
    return TheDriver().Start(std::move(request), std::move(done), std::move(owner), true);
}

void Http::Cancel(Id id) { TheDriver().Cancel(id); }
void Http::CancelAll() { TheDriver().CancelAll(); }
std::optional<HttpProgress> Http::Progress(Id id) { return TheDriver().Progress(id); }
size_t Http::InFlight() { return TheDriver().InFlight(); }
void Http::Tick() { TheDriver().Tick(); }

}  // namespace engine
