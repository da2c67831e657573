#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/UserLoginSave.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResult.h"
#include "net/ServerAnswer.h"
#include "net/UserNetWork.h"

namespace game {

// Why a server call failed: 0 for a transport failure, an HTTP error status, an answer that is
// no JSON object or an envelope without an error number; otherwise the envelope's `error`.
struct ServerFailure {
    int code = 0;
};

// One request to the game server, the same road for every endpoint: the headers of its set in
// the set's order, the body (or none), the POST, the envelope, the endpoint's reader, and one
// failure that carries its code.
struct ServerCall {
    enum class HeaderSet { A, ACountry, B, Purchase, Verification, Feedback, Version, None };
    // Start-up requests wait as long as the transport does: the loading scene's watchdog is
    // their one limit. The others keep the engine's guard against a dead connection.
    enum class Wait { Transport, Guarded };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Tree = ServerAnswer::Tree;
    // Reads an envelope; true when it delivered its success, false sends the failure path.
    using Reader = std::function<bool(const Tree&)>;
    using Failure = std::function<void(const ServerFailure&)>;

    std::string path;
    Headers headers;
    std::optional<UserNetWork> body;
    Wait wait = Wait::Guarded;

    // The values of a header set, read now from the login record; `appKey` fills "appkey" and
    // `platformName` the version set's "drivers".
    static Headers HeadersOf(HeaderSet set, const UserLoginSave& login, const std::string& appKey,
                             const std::string& platformName);
    // The login set, from the host's login data ("platformOS" holds its "platformOs").
    static Headers LoginHeaders(const Tree& loginData);

    engine::HttpRequest Request(const std::string& url) const;
    // Hands a finished request's envelope to `read`, or calls `fail` once with its code.
    void Finish(const engine::HttpResult& result, const Reader& read, const Failure& fail) const;
};

}  // namespace game
