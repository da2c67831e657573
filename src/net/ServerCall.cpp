/*
 * Builds the HTTP request of one server call and sorts its result into success or failure. The
 * header functions give ordered name and value pairs, which Request copies along with the JSON
 * body. When the transport is done, Finish parses the envelope and runs the reader or the failure
 * callback.
 */
#include "net/ServerCall.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

// Each list is written out because the order belongs to the set: B and Purchase carry the same
// seven names, but platformOS stands in a different place.
ServerCall::Headers ServerCall::HeadersOf(HeaderSet set, const UserLoginSave& l, const std::string& key,
                                          const std::string& platformName) {
    switch (set) {
        case HeaderSet::A:
            return {{"appkey", key}, {"accesstoken", l.accesstoken}, {"drivers", l.drivers}, {"uuid", l.uuid}, {"version", l.version}};
        case HeaderSet::ACountry:
            return {{"appkey", key}, {"accesstoken", l.accesstoken}, {"drivers", l.drivers}, {"uuid", l.uuid},
                    {"version", l.version}, {"country", l.country}};
        case HeaderSet::B:
            return {{"appkey", key}, {"accesstoken", l.accesstoken}, {"drivers", l.drivers}, {"platformOS", l.platformOS},
                    {"uuid", l.uuid}, {"version", l.version}, {"country", l.country}};
        case HeaderSet::Purchase:
            return {{"appkey", key}, {"accesstoken", l.accesstoken}, {"drivers", l.drivers}, {"uuid", l.uuid},
                    {"version", l.version}, {"platformOS", l.platformOS}, {"country", l.country}};
        case HeaderSet::Verification:
            return {{"appkey", key}, {"accesstoken", l.accesstoken}, {"drivers", l.drivers}, {"platformOS", l.platformOS},
                    {"uuid", l.uuid}, {"version", l.version}, {"gaid", l.gaid}};
        case HeaderSet::Feedback:
            // The token last: a message sent under a player's name proves it is theirs.
            return {{"drivers", l.drivers}, {"platformOS", l.platformOS}, {"version", l.version}, {"country", l.country},
                    {"accesstoken", l.accesstoken}};
        case HeaderSet::Version:
            return {{"drivers", platformName}};
        case HeaderSet::None:
            break;
    }
    return {};
}

ServerCall::Headers ServerCall::LoginHeaders(const Tree& loginData) {
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {"appkey", "appkey"}, {"timestamp", "timestamp"}, {"apptoken", "apptoken"}, {"platformOS", "platformOs"},
        {"drivers", "drivers"}, {"packageName", "packageName"}, {"uuid", "uuid"}, {"version", "version"},
        {"country", "country"}, {"gaid", "gaid"}};
    Headers out;
    // A key that is missing or unreadable still sends its header, with an empty value, so all ten
    // go out in this order.
    for (const auto& [header, key] : kKeys) out.emplace_back(header, ServerAnswer::Text(loginData, key).value_or(""));
    return out;
}

engine::HttpRequest ServerCall::Request(const std::string& url) const {
    // The two texts are joined as they are, so the slash between them must come from one of them.
    engine::HttpRequest request{.method = engine::HttpRequest::Method::Post, .url = url + path};
    request.headers = headers;
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = engine::Json::Write(*body);
    }
    request.timeoutSeconds = 0;  // requests wait as long as the transport does
    if (wait == Wait::Transport) {
        request.connectTimeoutSeconds = 0;
        request.stallSeconds = 0;
    }
    return request;
}

void ServerCall::Finish(const engine::HttpResult& result, const Reader& read, const Failure& fail) const {
    const auto envelope = ServerAnswer::Envelope(result, path);
    // The reader must be callable, while an empty failure callback is allowed. A reader that
    // returns false ends in the failure path too, even when the envelope reports success.
    if (envelope && read(*envelope)) return;
    if (envelope) engine::Log::Debug("NetworkMgr: ", path, " refused or incomplete");
    // An envelope with error "1003" gives code 1003; one whose error is 0, absent or not a number
    // gives 0.
    const ServerFailure failure{envelope ? ServerAnswer::Int(*envelope, "error").value_or(0) : 0};
    if (fail) fail(failure);
}

}  // namespace game
