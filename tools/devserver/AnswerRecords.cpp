#include "devserver/AnswerRecords.h"

#include <array>
#include <optional>
#include <string_view>

#include "devserver/Fixtures.h"
#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

constexpr std::array<std::string_view, 10> kLanguages = {"chinese", "zh_hant",  "spanish",  "russian", "french",
                                                          "german",  "italian", "japanese", "korean",  "portuguese"};

int64_t TimeOf(const Json& seed, std::string_view key, int64_t now) {
    const auto it = seed.find(key);
    return it == seed.end() ? 0 : Fixtures::ResolveTime(*it, now).value_or(0);
}

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
// Rounds count from Monday 1970-01-05 00:00 UTC, so every week of a round starts on a Monday.
constexpr int64_t kFirstMonday = 4 * kDay;
constexpr int64_t kLongestRound = 520;  // weeks

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A rotating entry runs in one week of every round, from a day of that week for some days. It
// is answered with its times in the round that runs now, or in the next once this one's run is
// over, and with "{round}" in its parameters replaced by that round's number: each round is a
// new edition of the event. Empty when the rotation is malformed.
struct Round {
    int64_t start, end, number;
};
std::optional<Round> RoundOf(const Json& rotation, int64_t now) {
    const auto weeks = IntOf(rotation, "weeks"), week = IntOf(rotation, "week");
    const auto day = IntOf(rotation, "day"), days = IntOf(rotation, "days");
    // A run longer than its round would overlap the next one's.
    if (!weeks || !week || !day || !days || *weeks < 1 || *weeks > kLongestRound || *week < 0 || *week >= *weeks ||
        *day < 0 || *day > 6 || *days < 1 || *days > *weeks * 7)
        return std::nullopt;
    const int64_t length = *weeks * kWeek, offset = kFirstMonday + *week * kWeek + *day * kDay;
    int64_t number = FloorDiv(now - offset, length);
    if (offset + number * length + *days * kDay <= now) ++number;
    const int64_t start = offset + number * length;
    return Round{start, start + *days * kDay, number};
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void CopyTexts(Json& out, const Json& seed, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) out[std::string(key)] = TextOf(seed, key);
}

void CopyInts(Json& out, const Json& seed, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) out[std::string(key)] = IntOf(seed, key).value_or(0);
}

void CopyLanguages(Json& out, const Json& seed, std::string_view suffix) {
    for (const std::string_view language : kLanguages) {
        const std::string key = std::string(language) + std::string(suffix);
        out[key] = TextOf(seed, key);
    }
}

}  // namespace

Json ActivityRecord(const Json& seed, int64_t now) {
    Json out = Json::object();
    out["activity_number"] = IntOf(seed, "activity_number").value_or(0);
    std::string param = TextOf(seed, "activity_param");
    std::optional<Round> round;
    if (const auto rotation = seed.find("rotation"); rotation != seed.end()) {
        round = rotation->is_object() ? RoundOf(*rotation, now) : std::nullopt;
        if (!round) Log::Error("devserver: activity ", IntOf(seed, "id").value_or(0), " has a malformed rotation; its times are 0");
    }
    if (round) ReplaceAll(param, "{round}", std::to_string(round->number));
    out["activity_param"] = std::move(param);
    out["start_time"] = round ? round->start : TimeOf(seed, "start_time", now);
    out["end_time"] = round ? round->end : TimeOf(seed, "end_time", now);
    CopyInts(out, seed, {"is_ranking", "id"});
    CopyTexts(out, seed, {"android_version", "ios_version"});
    return out;
}

Json MailRecord(const Json& seed, const std::string& receiveCode, bool claimed, int64_t now) {
    Json out = Json::object();
    out["title"] = TextOf(seed, "title");
    out["receive_code"] = receiveCode;
    out["content"] = TextOf(seed, "content");
    for (const char* reward : {"gold", "diamond"}) out[reward] = TextOf(seed, reward, "0");
    out["goods_ids"] = TextOf(seed, "goods_ids");
    out["physical_power"] = TextOf(seed, "physical_power", "0");
    out["is_receive"] = claimed ? "1" : "0";
    CopyTexts(out, seed, {"small_image_url", "big_image_url"});
    out["create_time"] = std::to_string(TimeOf(seed, "create_time", now));
    out["expire_time"] = std::to_string(TimeOf(seed, "expire_time", now));
    out["scene"] = TextOf(seed, "scene");
    out["is_reload_data"] = out["scene"].get_ref<const std::string&>().empty() ? "0" : "1";
    CopyInts(out, seed, {"ranking", "integral", "decorateIndex"});
    CopyLanguages(out, seed, "_title");
    CopyLanguages(out, seed, "_content");
    return out;
}

Json LoginRecord(const UserRecord& u) {
    Json out = Json::object();
    out["hasSignIn"] = u.kind != "guest";
    out["timeStamp"] = "";
    out["platformOS"] = u.platformOS;
    out["drivers"] = u.drivers;
    out["packageName"] = u.packageName;
    out["uuid"] = u.uuid;
    out["version"] = u.version;
    out["country"] = u.country;
    out["nickname"] = u.nickname;
    out["userid"] = std::to_string(u.id);
    out["accesstoken"] = u.token;
    out["apple_client_user"] = u.kind == "apple" ? u.loginKey : "";
    out["google_id"] = u.kind == "google" ? u.loginKey : "";
    out["google_token"] = "";
    out["avatar"] = u.avatar;
    out["email"] = u.email;
    out["gaid"] = u.gaid;
    return out;
}

Json FeedbackRecord(const FeedbackRow& row, const std::string& reply) {
    Json out = Json::object();
    out["question"] = row.question;
    out["create_time"] = std::to_string(row.time);
    out["content"] = reply;
    out["reply_time"] = reply.empty() ? "" : std::to_string(row.time);
    return out;
}

Json RankRecord(const Json& seed, int64_t rank) {
    Json out = Json::object();
    CopyTexts(out, seed, {"userid", "nickname", "avatar"});
    out["stage"] = TextOf(seed, "stage", "1");
    out["experience"] = TextOf(seed, "experience", "0");
    out["coin"] = TextOf(seed, "coin", "0");
    out["ranking"] = std::to_string(rank);
    out["json_userid"] = IntOf(seed, "json_userid").value_or(1);
    out["json_frame_id"] = IntOf(seed, "json_frame_id").value_or(1);
    out["integral"] = IntOf(seed, "integral").value_or(0);
    return out;
}

Json ScoreSeed(const ScoreRow& row) {
    Json out = Json::object();
    out["userid"] = std::to_string(row.userId);
    out["nickname"] = row.nickname;
    out["integral"] = row.integral;
    return out;
}

}  // namespace devserver
