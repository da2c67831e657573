/*
 * Loads the JSON sections that the server answers from and finds entries in them. Section checks
 * each one against the type of its fallback, so the accessors can count on an array, object or
 * text even when a file is absent or wrong. Relative times stay as written and are worked out by
 * ResolveTime with the time of the request.
 */
#include "devserver/Fixtures.h"

#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

// The file's value under `key` when it has the shape of `fallback`, otherwise `fallback`.
Json Section(const std::filesystem::path& file, std::string_view key, Json fallback) {
    const auto tree = ReadJsonFile(file);
    if (!tree) return fallback;
    const auto it = tree->find(key);
    if (!tree->is_object() || it == tree->end() || it->type() != fallback.type()) {
        Log::Error("devserver: ", file.string(), " lacks \"", key, "\" of the expected kind");
        return fallback;
    }
    return *it;
}

}  // namespace

void Fixtures::Load(const std::filesystem::path& folder, const std::filesystem::path& schedule) {
    activities_ = Section(schedule.empty() ? folder / "activities.json" : schedule, "list", Json::array());
    version_ = Section(folder / "version.json", "data", Json::object());
    otherConfig_ = Section(folder / "other_config.json", "data", Json::object());
    faq_ = Section(folder / "faq.json", "list", Json::array());
    mails_ = Section(folder / "mail.json", "list", Json::array());
    giftCodes_ = Section(folder / "gift_codes.json", "list", Json::array());
    worldRanking_ = Section(folder / "rankings.json", "world", Json::array());
    teamRanking_ = Section(folder / "rankings.json", "team", Json::array());
    teams_ = Section(folder / "rankings.json", "teams", Json::object());
    // Section returns only a value of the fallback's type, here a string, so get cannot fail on
    // another type.
    feedbackReply_ = Section(folder / "feedback.json", "reply", Json("")).get<std::string>();
}

// The ids are object keys and therefore text: ranking 12 is looked up as "12". An entry that is
// not an array counts as absent.
const Json& Fixtures::teamRanking(int64_t ranking) const {
    const auto it = teams_.find(std::to_string(ranking));
    return it != teams_.end() && it->is_array() ? *it : teamRanking_;
}

std::optional<int64_t> Fixtures::ResolveTime(const Json& value, int64_t now) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string_view text = value.get_ref<const std::string&>();
    if (!text.starts_with("now")) return ParseInt(text);
    if (text == "now") return now;
    // The text is longer than "now" here, so index 3 exists. With now at 1000, "now-60" gives 940.
    const char sign = text[3];
    const auto amount = ParseInt(text.substr(4));
    if ((sign != '+' && sign != '-') || !amount) return std::nullopt;
    return sign == '+' ? now + *amount : now - *amount;
}

// The pointer leads into giftCodes_ and holds until the next Load.
const Json* Fixtures::GiftCode(std::string_view words) const {
    for (const Json& code : giftCodes_)
        if (TextOf(code, "words") == words) return &code;
    return nullptr;
}

}  // namespace devserver
