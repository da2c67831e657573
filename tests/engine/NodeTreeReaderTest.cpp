/*
 * Feeds JSON text to NodeTreeReader and checks both the tree it returns and the messages it logs.
 * Structural errors and excessive nesting give no tree at all, while a component that fails to
 * read, an unknown field or a bad component value costs only that piece. Tests that expect
 * components register their types first, and the log capture is in place before the text is read.
 */
#include "engine/NodeTreeReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/TestComponents.h"
#include "engine/TouchBox.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using engine::NodeTreeReader;

namespace {

TEST(NodeTreeReader, MalformedTreesGiveNothingAndSayWhere) {
    // Each row parses as JSON but breaks one rule. 3000000000 is an integer too large for a 32-bit
    // int, and 1e300 is a number beyond the range of float, so these two fail on range, not type.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"[1, 2]", "top must be a node object"},
        {R"({"active": "yes"})", "'active' must be true or false"},
        {R"({"layer": 1.5})", "'layer' must be an integer"},
        {R"({"layer": 3000000000})", "'layer' must be an int"},
        {R"({"tag": 7})", "'tag' must be a string"},
        {R"({"rect": {"pos": [1]}})", "'pos' must be [x, y]"},
        {R"({"rect": {"pivot": [1e300, 0]}})", "'pivot' must be a float"},
        {R"({"scale": [1]})", "'scale' must be [x, y, z]"},
        {R"({"rotation": [1, 2, 3, 4]})", "'rotation' must be [x, y, z]"},
        {R"({"components": {}})", "'components' must be an array"},
        {R"({"components": [{"text": "no type"}]})", "objects with a type"},
        {R"({"children": [{"name": "a", "children": [3]}]})", "node 'Top/a': 'children' must be objects"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier row's message from satisfying a later
        // check.
        testing_support::LogCapture log;
        EXPECT_FALSE(NodeTreeReader::FromText(c.text, "case", "Top")) << c.text;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << c.text;
    }
}

TEST(NodeTreeReader, RunawayNestingIsRefused) {
    std::string deep;
    // Each round opens an object and an array, so the innermost {} sits 200 child levels down; the
    // second loop closes them all, leaving depth as the only fault.
    for (int i = 0; i < 200; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 200; ++i) deep += "]}";
    testing_support::LogCapture log;
    EXPECT_FALSE(NodeTreeReader::FromText(deep, "deep", "Top"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "levels deep"));
}

TEST(NodeTreeReader, FaultyComponentIsSkippedAndTheRestKept) {
    engine_test::RegisterTestComponents();
    // The exception has to be caught while the tree is read; otherwise the TestLabel after it
    // would never be reached.
    engine::ComponentRegistry::Register("Throws", [](engine::Node&, const nlohmann::json&) {
        throw std::runtime_error("broken data");
    });
    testing_support::LogCapture log;
    const auto tree = NodeTreeReader::FromText(
        R"({"components": [{"type": "Throws"}, {"type": "TestLabel", "text": "kept"}], "colour": 1,
            "children": [{}]})",
        "case", "Fallback");
    ASSERT_TRUE(tree);
    // The JSON gives the top node no name, so the last argument of FromText is used.
    EXPECT_EQ(tree->name(), "Fallback");
    EXPECT_EQ(tree->childCount(), 1);
    ASSERT_EQ(tree->components().size(), 1u);
    EXPECT_EQ(tree->GetComponent<engine_test::TestLabel>()->text, "kept");
    EXPECT_TRUE(log.Has(LogLevel::Error, "component 'Throws' not read"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "unknown field 'colour'"));
}

TEST(NodeTreeReader, AComponentReadThroughItsFieldsKeepsTheDefaultOfARejectedValueAndWarns) {
    engine::ComponentRegistry::RegisterFields<engine::TouchBox>("TouchBox");
    testing_support::LogCapture log;
    const auto tree = NodeTreeReader::FromText(
        R"({"components": [{"type": "TouchBox", "center": [1, 2], "size": [2, 3, 4]}]})", "case", "Box");
    ASSERT_TRUE(tree);
    const auto* box = tree->GetComponent<engine::TouchBox>();
    ASSERT_NE(box, nullptr);
    // Two numbers cannot fill a Vec3, so center stays at its default, while the valid size in the
    // same entry still applies.
    EXPECT_EQ(box->center, (engine::Vec3{}));
    EXPECT_EQ(box->size, (engine::Vec3{2, 3, 4}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "TouchBox entry kept their defaults, first at center"));
}

}  // namespace
