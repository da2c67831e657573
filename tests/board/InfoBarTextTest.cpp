/*
 * Checks how JoinSentences makes one line of two rows: a stop is added where the first row lacks
 * an ending, and an empty row leaves the other unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/CheckerboardInfoBar.h"

// Two rows shown as one line read as two sentences, never run together.
TEST(InfoBarText, RowsJoinWithASpaceAndAStopWhereTheFirstHasNone) {
    // An exclamation mark counts as an ending, and a trailing space as the separator, so neither
    // gets a stop.
    struct Case {
        std::string first, second, line;
    } const cases[] = {
        {"Tap to produce items.", "Top level reached", "Tap to produce items. Top level reached"},
        {"Top level reached", "Tap to produce items.", "Top level reached. Tap to produce items."},
        {"Merge two to get the next level!", "Tap to produce items.", "Merge two to get the next level! Tap to produce items."},
        {"Ends with a space ", "Next", "Ends with a space Next"},
        {"", "Top level reached", "Top level reached"},
        {"Tap to produce items.", "", "Tap to produce items."},
    };
    for (const Case& c : cases) EXPECT_EQ(game::CheckerboardInfoBar::JoinSentences(c.first, c.second), c.line) << c.first;
}
