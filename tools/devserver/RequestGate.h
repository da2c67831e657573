#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/CaptureStream.h"
#include "devserver/DevStore.h"
#include "devserver/JsonText.h"
#include "devserver/ServerSettings.h"

namespace devserver {

// The header sets that the game's requests carry.
enum class HeaderSet { A, ACountry, B, Purchase, Verification, Feedback, Version, Login, None };

struct GateResult {
    enum class Kind { Pass, MissingHeader, BadAppKey, BadSignature, BadToken, UnknownUser };
    Kind kind = Kind::Pass;
    std::string detail;              // the missing header's name
    std::optional<UserRecord> user;  // the caller, for sets that name one
    bool passed() const { return kind == Kind::Pass; }
};

// Checks a request against its header set: every header present, the app key, the login
// signature and the caller's access token.
class RequestGate {
public:
    RequestGate(const DevStore& store, const ServerSettings& settings);

    static const std::vector<std::string_view>& Names(HeaderSet set);
    // The value of the first header called `name` (any letter case); empty when there is none.
    static std::string Value(const HeaderList& headers, std::string_view name);

    // `anonymous` lets a request through that names no user (user id 0 and no token).
    GateResult Check(HeaderSet set, const HeaderList& headers, const Json& body, bool anonymous) const;

private:
    bool SignatureMatches(const HeaderList& headers) const;
    GateResult CheckCaller(HeaderSet set, const HeaderList& headers, const Json& body, bool anonymous) const;

    const DevStore& store_;
    const ServerSettings& settings_;
};

}  // namespace devserver
