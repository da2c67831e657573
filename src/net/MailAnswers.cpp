/*
 * Converts parsed server answers into game records, with a different policy for bad entries in
 * each: an unreadable mail is skipped, a malformed FAQ group refuses the whole list, and a bad
 * reward entry is left out.
 */
#include "net/MailAnswers.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Log.h"

namespace game {
namespace {

// Gift-code pieces: one per id, repeated ids counted, in order of first appearance.
void AddPieces(std::vector<CommodityItem>& rewards, std::string_view ids) {
    size_t start = 0;
    // The bound is inclusive so that the last part, and an empty list, still get a pass; "12,7,12"
    // gives piece 12 with count 2 and piece 7 with count 1.
    while (start <= ids.size()) {
        const size_t comma = std::min(ids.find(',', start), ids.size());
        const std::string_view part = ids.substr(start, comma - start);
        int id = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part must be a positive number: "7x", " 7" and an empty part are dropped,
        // since from_chars skips no spaces and must stop at the part's end.
        if (ec == std::errc() && ptr == part.data() + part.size() && id > 0) {
            auto it = std::find_if(rewards.begin(), rewards.end(), [id](const CommodityItem& c) {
                return c.Type == CommodityType::Piece && c.ItemId == id;
            });
            if (it != rewards.end()) ++it->Count;
            else rewards.push_back({CommodityType::Piece, id, 1});
        }
        start = comma + 1;
    }
}

}  // namespace

std::vector<NotiveInfo> MailAnswers::OpenMails(const Tree& envelope, int now) {
    std::vector<NotiveInfo> mails;
    const Tree* list = ServerAnswer::Array(ServerAnswer::Data(envelope), "list");
    if (!list) return mails;
    for (const Tree& element : *list) {
        const auto expire = ServerAnswer::Int(element, "expire_time");
        auto mail = ServerAnswer::Record<NotiveInfo>(element);
        if (!expire || !mail) {
            engine::Log::Warning("NetworkMgr: a mail cannot be read; skipped");
            continue;
        }
        // A mail that expires exactly now is already closed. A received one is hidden only when
        // is_reload_data is "1" as well.
        if (now >= *expire || (mail->is_reload_data == "1" && mail->is_receive == "1")) continue;
        mails.push_back(std::move(*mail));
    }
    return mails;
}

std::optional<std::vector<QuestionData>> MailAnswers::FaqGroups(const Tree& list) {
    std::vector<QuestionData> groups;
    for (const Tree& element : list) {
        const Tree* childs = ServerAnswer::Array(&element, "childs");
        if (!childs) return std::nullopt;
        QuestionData group{ServerAnswer::Int(element, "associated_id").value_or(0), {}};
        for (const Tree& child : *childs)
            group.Childs.push_back({ServerAnswer::Int(child, "title_associated_id").value_or(0),
                                    ServerAnswer::Int(child, "content_associated_id").value_or(0)});
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<CommodityItem> MailAnswers::GiftRewards(const Tree& data) {
    std::vector<CommodityItem> rewards;
    // Zero, negative or missing amounts add no entry, so the result may be empty; physical_power
    // 20, diamond 0 and boxes "5,5" give 20 energy and piece 5 twice.
    if (const int energy = ServerAnswer::Int(data, "physical_power").value_or(0); energy > 0)
        rewards.push_back({CommodityType::Energy, 0, energy});
    if (const int diamond = ServerAnswer::Int(data, "diamond").value_or(0); diamond > 0)
        rewards.push_back({CommodityType::Diamond, 0, diamond});
    AddPieces(rewards, ServerAnswer::Text(data, "treasure_box_id").value_or(""));
    return rewards;
}

}  // namespace game
