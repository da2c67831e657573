/*
 * Decides whether a request may reach its endpoint, from its headers and the "userid" in its body.
 * The checks run from cheap to costly: header presence, app key, login signature, and last the
 * caller's token, which needs a store lookup. The first failure is the one reported. A pass can
 * come without a user, so code behind the gate must not take a pass as proof of a known caller.
 */
#include "devserver/RequestGate.h"

#include <algorithm>
#include <cctype>

#include "engine/Md5.h"

namespace devserver {

namespace {

// Lengths are compared first because this form of std::equal would read past the end of a shorter
// second name. The unsigned char parameters keep std::tolower defined for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool Has(const HeaderList& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

// Must agree with the rows in Names(): a set counted here without an "appkey" entry would be
// refused as a bad key, not as a missing header.
bool CarriesAppKey(HeaderSet set) {
    return set != HeaderSet::Feedback && set != HeaderSet::Version && set != HeaderSet::None;
}

// Feedback carries no app key, but it writes under a player's name, so it proves whose it is.
bool CarriesToken(HeaderSet set) {
    return (CarriesAppKey(set) && set != HeaderSet::Login) || set == HeaderSet::Feedback;
}

}  // namespace

RequestGate::RequestGate(const DevStore& store, const ServerSettings& settings) : store_(store), settings_(settings) {}

// Rows are indexed by the enum's numeric value, so they must stay in HeaderSet order: Feedback is
// 5 and picks the sixth row. A new set needs a row at the same position.
const std::vector<std::string_view>& RequestGate::Names(HeaderSet set) {
    static const std::vector<std::vector<std::string_view>> sets = {
        {"appkey", "accesstoken", "drivers", "uuid", "version"},
        {"appkey", "accesstoken", "drivers", "uuid", "version", "country"},
        {"appkey", "accesstoken", "drivers", "platformOS", "uuid", "version", "country"},
        {"appkey", "accesstoken", "drivers", "uuid", "version", "platformOS", "country"},
        {"appkey", "accesstoken", "drivers", "platformOS", "uuid", "version", "gaid"},
        {"drivers", "platformOS", "version", "country", "accesstoken"},
        {"drivers"},
        {"appkey", "timestamp", "apptoken", "platformOS", "drivers", "packageName", "uuid", "version", "country", "gaid"},
        {},
    };
    return sets[static_cast<size_t>(set)];
}

std::string RequestGate::Value(const HeaderList& headers, std::string_view name) {
    const auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
    return it == headers.end() ? std::string() : it->second;
}

bool RequestGate::SignatureMatches(const HeaderList& headers) const {
    const std::string timestamp = Value(headers, "timestamp");
    if (timestamp.empty()) return false;
    return Value(headers, "apptoken") == engine::Md5::Hex(timestamp + engine::Md5::Hex(settings_.signingSecret));
}

GateResult RequestGate::Check(HeaderSet set, const HeaderList& headers, const Json& body, bool anonymous) const {
    // Only presence counts here. An empty "accesstoken" gets through, which an anonymous caller
    // relies on.
    for (const std::string_view name : Names(set))
        if (!Has(headers, name)) return {GateResult::Kind::MissingHeader, std::string(name), std::nullopt};
    if (CarriesAppKey(set) && Value(headers, "appkey") != settings_.appKey) return {GateResult::Kind::BadAppKey, {}, {}};
    if (set == HeaderSet::Login && !SignatureMatches(headers)) return {GateResult::Kind::BadSignature, {}, {}};
    return CheckCaller(set, headers, body, anonymous);
}

GateResult RequestGate::CheckCaller(HeaderSet set, const HeaderList& headers, const Json& body, bool anonymous) const {
    if (!CarriesToken(set)) return {};
    // A missing or non-integer id becomes 0, while the string "42" gives 42.
    const int64_t id = IntOf(body, "userid").value_or(0);
    const std::string token = Value(headers, "accesstoken");
    // Both must be absent: id 0 with a token still goes to the lookup.
    if (anonymous && id == 0 && token.empty()) return {};
    auto user = store_.FindUser(id);
    if (!user) return {CarriesToken(set) ? GateResult::Kind::BadToken : GateResult::Kind::UnknownUser, {}, {}};
    // The empty test keeps an empty header from matching a record whose stored token is empty.
    if (CarriesToken(set) && (token.empty() || token != user->token)) return {GateResult::Kind::BadToken, {}, {}};
    return {GateResult::Kind::Pass, {}, std::move(user)};
}

}  // namespace devserver
