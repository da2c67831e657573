#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/NotiveInfo.h"
#include "net/QuestionData.h"
#include "net/ServerAnswer.h"

namespace game {

// Reads the answers of the mail list, the FAQ and the gift codes.
class MailAnswers {
public:
    using Tree = ServerAnswer::Tree;

    // The mails of `data.list` that are still open at `now`; an unreadable one is skipped.
    static std::vector<NotiveInfo> OpenMails(const Tree& envelope, int now);
    // Every group of the list, or nothing when a group has no `childs` list.
    static std::optional<std::vector<QuestionData>> FaqGroups(const Tree& list);
    // Energy, diamonds, then one piece per id of `treasure_box_id` (repeats counted).
    static std::vector<CommodityItem> GiftRewards(const Tree& data);
};

}  // namespace game
