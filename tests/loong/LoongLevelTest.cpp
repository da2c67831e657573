/*
 * Feeds small JSON texts to the level and path readers and checks what they accept and what they
 * refuse. A refusal shows in two ways, an empty result and a message in the caller's fault string,
 * and the tests look at both. The cases sit right at the limits, such as index 400 on a grid that
 * ends at 399 or 19 points where 20 are needed, so moving a limit by one breaks a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/loong/LoongLevel.h"

namespace {

using game::LoongLevel;

// Puts one test's lists after a set of empty ones, so a list it names occurs twice in the text.
// The cases rely on the later value winning. Extra is a key that the good level below does not
// have.
std::string Level(const std::string& lists) {
    return R"({"UprightPosition":[0,-60,0],"ConveyerBeltList":[],"ParkList":[],"UprightList":[],"ObliqueList":[],)" + lists +
           R"(,"Extra":1})";
}

TEST(LoongLevelTest, AGoodLevelReadsWithItsOffsetsAndDefaults) {
    std::string fault;
    // The text leaves out ObliqueList and ConveyerBeltList on purpose: a missing list reads as
    // empty and is not a fault.
    const auto level = LoongLevel::ReadLevel(
        R"({"UprightPosition":[0,-60,0],"UprightList":[{"Index":185,"Color":2,"Code":3,"Type":1}],
            "ParkList":[{"Index":260,"Type":1,"List":[{"Color":1,"Code":2,"Type":1}]}]})",
        fault);
    ASSERT_TRUE(level) << fault;
    EXPECT_EQ(level->UprightPosition.y, -60);
    ASSERT_EQ(level->UprightList.size(), 1u);
    EXPECT_EQ(level->UprightList[0].Code, 3);
    EXPECT_TRUE(level->ObliqueList.empty());
    EXPECT_TRUE(level->ConveyerBeltList.empty());
    // A piece's name is its colour, code and type: the queued one gives "piece_1_2_1" and the one
    // on the grid "piece_2_3_1". No piece here has colour 9, so the third name comes from the park
    // itself.
    EXPECT_EQ(LoongLevel::Resources(*level), (std::vector<std::string>{"piece_1_2_1", "piece_2_3_1", "piece_9_1_1"}));
}

// Each of these would index past a grid, name no piece art or turn a piece the wrong way.
TEST(LoongLevelTest, LevelsThatBreakAGridOrAPieceAreRefused) {
    // Codes run from 1 to 3. The upright list refuses type 5 and the oblique list type 3. The park
    // on cell 20 fails through its queue: type 1 with code 2 releases 60 cells earlier, at -40,
    // while the same park on 260 releases at 200 and is fine.
    const char* cases[] = {
        R"("UprightList":[{"Index":400,"Color":1,"Code":1,"Type":1}])",
        R"("UprightList":[{"Index":-1,"Color":1,"Code":1,"Type":2}])",
        R"("ObliqueList":[{"Index":900,"Color":1,"Code":1,"Type":5}])",
        R"("UprightList":[{"Index":10,"Color":1,"Code":0,"Type":1}])",
        R"("UprightList":[{"Index":10,"Color":1,"Code":4,"Type":1}])",
        R"("UprightList":[{"Index":10,"Color":1,"Code":1,"Type":9}])",
        R"("UprightList":[{"Index":10,"Color":1,"Code":1,"Type":5}])",
        R"("ObliqueList":[{"Index":10,"Color":1,"Code":1,"Type":3}])",
        R"("ParkList":[{"Index":10,"Type":0,"List":[]}])",
        R"("ParkList":[{"Index":20,"Type":1,"List":[{"Color":1,"Code":2,"Type":1}]}])",
        R"("ParkList":[{"Index":260,"Type":1,"List":[{"Color":1,"Code":2,"Type":6}]}])",
        R"("ConveyerBeltList":[{"List":[{"Color":1,"Code":1,"Type":7}]}])",
        R"("ConveyerBeltList":[{"List":[{"Color":1,"Code":5,"Type":1}]}])",
    };
    for (const char* lists : cases) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check that a fault was given.
        std::string fault;
        EXPECT_FALSE(LoongLevel::ReadLevel(Level(lists), fault)) << lists;
        EXPECT_FALSE(fault.empty()) << lists;
    }
    std::string fault;
    // Valid JSON, but an array where the level's object is expected.
    EXPECT_FALSE(LoongLevel::ReadLevel("[1,2]", fault));
}

// A list of the wrong type used to read as an empty list and play an empty board.
TEST(LoongLevelTest, ALevelWithAWrongTypedValueIsRefusedNamingIt) {
    struct Case {
        const char* lists;
        const char* named;
    };
    // The fault names the outermost list, even when the bad value lies deeper: a park whose Index
    // is the text "260" is reported under ParkList.
    const Case cases[] = {
        {R"("UprightList":"none")", "UprightList"},
        {R"("ObliqueList":{"a":1})", "ObliqueList"},
        {R"("ParkList":[{"Index":"260","Type":1,"List":[]}])", "ParkList"},
        {R"("ConveyerBeltList":[{"List":7}])", "ConveyerBeltList"},
        {R"("UprightPosition":"up")", "UprightPosition"},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(LoongLevel::ReadLevel(Level(c.lists), fault)) << c.lists;
        EXPECT_NE(fault.find(c.named), std::string::npos) << fault;
        EXPECT_NE(fault.find("wrong type"), std::string::npos) << fault;
    }
    std::string fault;
    EXPECT_FALSE(LoongLevel::ReadPath(R"({"MapPosition":[0,700,0],"List":"twenty"})", fault));
    EXPECT_NE(fault.find("List has the wrong type"), std::string::npos) << fault;
}

TEST(LoongLevelTest, APathNeedsTwentyPoints) {
    // Builds a path whose point i has x = i, so the check on List[19] also shows that the points
    // keep their order.
    auto path = [](int points) {
        std::string list;
        for (int i = 0; i < points; ++i) list += std::string(i ? "," : "") + R"({"Position":[)" + std::to_string(i) + ",700,0]}";
        return R"({"MapPosition":[0,700,0],"List":[)" + list + "]}";
    };
    std::string fault;
    EXPECT_FALSE(LoongLevel::ReadPath(path(19), fault));
    EXPECT_NE(fault.find("19 points"), std::string::npos);
    const auto ok = LoongLevel::ReadPath(path(20), fault);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->List[19].Position.x, 19);
    EXPECT_FALSE(LoongLevel::ReadPath("nonsense", fault));
}

}  // namespace
