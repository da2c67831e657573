#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/JsonText.h"

namespace devserver {

// The server's fixed content, read once from a folder of JSON files: activities, version
// information, other configuration, FAQ, mail seeds, gift codes, ranking seeds and the feedback
// reply. A missing or malformed file is logged and leaves that content empty.
class Fixtures {
public:
    // `schedule`, when given, is the activity list's file in place of the folder's.
    void Load(const std::filesystem::path& folder, const std::filesystem::path& schedule = {});

    // Times in fixtures may be numbers or texts "now", "now+N" and "now-N", read when answering.
    static std::optional<int64_t> ResolveTime(const Json& value, int64_t now);

    const Json& activities() const { return activities_; }
    const Json& version() const { return version_; }
    const Json& otherConfig() const { return otherConfig_; }
    const Json& faq() const { return faq_; }
    const Json& mails() const { return mails_; }
    const Json& worldRanking() const { return worldRanking_; }
    const Json& teamRanking() const { return teamRanking_; }
    // The seeded rivals of one ranking id when the fixture has its own, else the shared ones.
    const Json& teamRanking(int64_t ranking) const;
    const std::string& feedbackReply() const { return feedbackReply_; }
    // The gift code whose "words" equal the typed text; null when there is none.
    const Json* GiftCode(std::string_view words) const;

private:
    Json activities_ = Json::array(), version_ = Json::object(), otherConfig_ = Json::object();
    Json faq_ = Json::array(), mails_ = Json::array(), giftCodes_ = Json::array();
    Json worldRanking_ = Json::array(), teamRanking_ = Json::array(), teams_ = Json::object();
    std::string feedbackReply_;
};

}  // namespace devserver
