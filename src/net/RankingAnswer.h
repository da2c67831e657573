#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/ServerAnswer.h"
#include "net/WorldRankUser.h"

namespace game {

// A ranking's rows as the server sends them (the world ranking, the team and Peak lists). The
// rows are other players' data through the server: whatever of a row reads is kept, and one
// line per answer names what did not read.
class RankingAnswer {
public:
    // The longest list a ranking screen shows (the Peak race's podium and the 150 places after
    // it); rows past it are dropped.
    static constexpr int kMostRows = 153;

    struct Rows {
        std::vector<WorldRankUser> rows;  // at most kMostRows
        int listed = 0;                   // the rows the answer held, those past kMostRows included
    };

    // `what` names the answer in the log line ("the world ranking").
    static Rows Read(const ServerAnswer::Tree& list, std::string_view what);
    // The player's own place under `key` of the answer's data; empty, and a log line when the
    // key holds something else than a whole number.
    static std::optional<int> OwnPlace(const ServerAnswer::Tree& data, std::string_view key, std::string_view what);
};

}  // namespace game
