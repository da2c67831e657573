/*
 * Checks how rows and a player's own place are read out of a ranking answer's JSON when parts of
 * it are faulty. Reading carries on past a fault: it keeps what it can, puts defaults in place of
 * bad values and reports in a single log line, which LogCapture catches.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "net/RankingAnswer.h"
#include "support/LogCapture.h"

namespace {

using game::RankingAnswer;
using Tree = nlohmann::json;

// Row(2) is userid "900002", nickname "P2", integral 2: the id is text, the integral a number.
Tree Row(int n) { return {{"userid", std::to_string(900000 + n)}, {"nickname", "P" + std::to_string(n)}, {"integral", n}}; }

// Each fault of a ranking's rows is named in one line with its answer; what reads is kept, up to
// the screen's length.
TEST(RankingAnswerTest, FaultyRowsAreNamedAndWhatReadsIsKept) {
    struct Case {
        const char* what;
        Tree list;
        int rows;         // kept
        int listed;
        std::string line;  // empty: no warning
    };
    Tree many = Tree::array();
    for (int i = 0; i < 100000; ++i) many.push_back(Row(i));
    // `listed` counts the objects before the cut to the screen's length: five entries with one
    // object give 1, and 100,000 rows give 100,000 with 100,000 - 99,847 = 153 kept. A row with
    // two bad values counts once, and positions are zero-based, so [1] is the second row.
    const Case cases[] = {
        {"clean", {Row(1), Row(2)}, 2, 2, ""},
        {"wrong type", {Row(1), {{"userid", "9"}, {"nickname", 7}, {"integral", "x"}}}, 2, 2,
         "the world ranking: 1 rows with values of the wrong type or null, kept with those at their defaults (first [1].nickname)"},
        {"null", {{{"userid", nullptr}, {"nickname", "N"}}}, 1, 1, "1 rows with values of the wrong type or null"},
        {"missing name", {Row(1), Row(2), {{"userid", "5"}}}, 3, 3, "1 rows without a player's id or name, kept (first [2].nickname)"},
        {"not objects", {Row(1), nullptr, 4, "x", Tree::array()}, 1, 1, "4 entries not objects, skipped"},
        {"100,000 rows", many, RankingAnswer::kMostRows, 100000, "99847 rows past the 153 a screen shows, dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        const RankingAnswer::Rows read = RankingAnswer::Read(c.list, "the world ranking");
        EXPECT_EQ(static_cast<int>(read.rows.size()), c.rows);
        EXPECT_EQ(read.listed, c.listed);
        if (c.line.empty()) EXPECT_EQ(log.Problems(), 0);
        else EXPECT_TRUE(log.Saw(c.line)) << c.line;
        EXPECT_LE(log.Problems(), 1);
    }
    // The readable values of a faulty row stand.
    const auto read = RankingAnswer::Read(Tree{{{"userid", "9"}, {"nickname", 7}, {"integral", 12}}}, "x");
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].userid, "9");
    // A number in a text field isn't turned into "7"; the field takes its empty default.
    EXPECT_EQ(read.rows[0].nickname, "");
    EXPECT_EQ(read.rows[0].integral, 12);
}

TEST(RankingAnswerTest, AnOwnPlaceThatIsNoNumberIsNamedAndNotTaken) {
    struct Case {
        Tree data;
        std::optional<int> place;
        bool logged;
    };
    // Digits as text count as a number. A missing rank is an ordinary answer and stays silent,
    // while null, which is present but unreadable, is logged.
    const Case cases[] = {
        {{{"rank", 12}}, 12, false},
        {{{"rank", "12"}}, 12, false},
        {Tree::object(), std::nullopt, false},
        {{{"rank", nullptr}}, std::nullopt, true},
        {{{"rank", "first"}}, std::nullopt, true},
        {{{"rank", Tree::array()}}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        testing_support::LogCapture log;
        EXPECT_EQ(RankingAnswer::OwnPlace(c.data, "rank", "the Peak ranking"), c.place);
        EXPECT_EQ(log.Saw("the Peak ranking: rank is not a whole number"), c.logged);
    }
}

}  // namespace
