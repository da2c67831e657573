#pragma once

#include <cstdint>
#include <string>

#include "devserver/DevStore.h"
#include "devserver/JsonText.h"

namespace devserver {

// The records that answers carry, with every field the game's readers know, in their order
// and in the type the reader expects; values come from a fixture object or the store.
Json ActivityRecord(const Json& seed, int64_t now);
Json MailRecord(const Json& seed, const std::string& receiveCode, bool claimed, int64_t now);
Json LoginRecord(const UserRecord& user);
Json FeedbackRecord(const FeedbackRow& row, const std::string& reply);
Json RankRecord(const Json& seed, int64_t rank);
// A stored score as a seed for RankRecord.
Json ScoreSeed(const ScoreRow& row);

}  // namespace devserver
