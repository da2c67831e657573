/*
 * Feeds small CSV texts to the parser and checks the header, the cells and the line number kept
 * with each record. Cells stay raw text here: spaces and the | separator come through untouched,
 * and turning them into values is left to the table layer. The second argument of Parse is a name
 * that shows up in warnings.
 */
#include "core/CsvDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace game {
namespace {

using Cells = std::vector<std::string>;

struct CsvCase {
    const char* name;
    std::string text;
    Cells cells;  // of the one record below the header
};

TEST(CsvDocument, SplitsCellsOfOneRecord) {
    const CsvCase cases[] = {
        {"plain", "A,B,C\n1,2,3\n", {"1", "2", "3"}},
        {"empty cells", "A,B,C\n,,\n", {"", "", ""}},
        {"quoted comma", "A,B\n1,\"a, b\"\n", {"1", "a, b"}},
        {"doubled quotes", "A,B\n1,\"say \"\"hi\"\"\"\n", {"1", "say \"hi\""}},
        {"line break inside quotes", "A,B\n1,\"two\nlines\"\n", {"1", "two\nlines"}},
        {"quote inside a plain cell", "A,B\n1,5\" screen\n", {"1", "5\" screen"}},
        {"crlf", "A,B\r\n1,2\r\n", {"1", "2"}},
        {"no final newline", "A,B\n1,2", {"1", "2"}},
        {"byte order mark", "\xEF\xBB\xBF" "A,B\n1,2\n", {"1", "2"}},
        {"utf-8 kept", "A,B\n1,中文 Русский\n", {"1", "中文 Русский"}},
        {"spaces kept", "A,B\n1, padded \n", {"1", " padded "}},
        {"array cell untouched", "A,B\n1,1|2|3\n", {"1", "1|2|3"}},
    };
    for (const auto& c : cases) {
        const auto doc = CsvDocument::Parse(c.text, "T");
        // Guards the index below; a failure here leaves the whole test, so later cases do not run.
        ASSERT_EQ(doc.Records().size(), 1u) << c.name;
        EXPECT_EQ(doc.Records()[0].cells, c.cells) << c.name;
    }
}

TEST(CsvDocument, HeaderIsTrimmedAndBlankLinesSkipped) {
    const auto doc = CsvDocument::Parse("\xEF\xBB\xBF Id , Name\n\n1,a\n\n2,\"b\nc\"\n3,d\n", "T");
    EXPECT_EQ(doc.Header(), (Cells{"Id", "Name"}));
    ASSERT_EQ(doc.Records().size(), 3u);
    // Rows are numbered as the file's lines, so a log line points at the right place.
    EXPECT_EQ(doc.Records()[0].rowNumber, 3);
    EXPECT_EQ(doc.Records()[1].rowNumber, 5);
    EXPECT_EQ(doc.Records()[2].rowNumber, 7);
}

TEST(CsvDocument, UnclosedQuoteRunsToTheEndWithAWarning) {
    testing_support::LogCapture log;
    const auto doc = CsvDocument::Parse("A,B\n1,\"open\n2,x\n", "Broken");
    ASSERT_EQ(doc.Records().size(), 1u);
    // Inside the open quote commas and line breaks are plain text, so the second row becomes part
    // of the first one's last cell.
    EXPECT_EQ(doc.Records()[0].cells, (Cells{"1", "open\n2,x\n"}));
    EXPECT_TRUE(log.Contains("Broken"));
}

TEST(CsvDocument, EmptyTextHasNoHeader) {
    EXPECT_TRUE(CsvDocument::Parse("", "T").Header().empty());
    // Blank lines are skipped while looking for the header too, so a text made of them has none.
    EXPECT_TRUE(CsvDocument::Parse("\n\r\n", "T").Header().empty());
}

}  // namespace
}  // namespace game
