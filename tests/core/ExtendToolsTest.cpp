/*
 * Exercises a broad set of helpers: text and date formatting, list and map operations, random
 * draws, vector maths, and shortcuts for nodes, buttons, texts, clips and tweens. The plain tests
 * need no engine, while the fixtures derived from EngineTest create nodes and, for counters,
 * advance time with RunFor. A common pattern is that optional arguments left empty keep the
 * current component. Bad input generally gives a neutral result, such as an empty text, an
 * unchanged list or null, and several helpers also log it.
 */
#include "core/ExtendTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/Layers.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ExtendTools, ToColor) {
    // Short forms double each digit, so the alpha 8 in 0F08 becomes 88 in hex, which is 136. Four
    // digits include alpha, which makes #ff00 a yellow with zero alpha. Other lengths, non-hex
    // digits and a second # give Clear.
    const struct {
        const char* text;
        Color color;
    } cases[] = {
        {"ff0000", {1, 0, 0, 1}},          {"#ff0000", {1, 0, 0, 1}},      {"#F00", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}}, {"0F08", {0, 1, 0, 136 / 255.0f}}, {"red", Color::Clear()},
        {"#ff00", {1, 1, 0, 0}},           {"#ff000", Color::Clear()},     {"", Color::Clear()},
        {"#gg0000", Color::Clear()},       {"##ff0000", Color::Clear()},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendTools::ToColor(c.text), c.color) << c.text;
}

TEST(ExtendTools, ToTimeStringOfSeconds) {
    EXPECT_EQ(ExtendTools::ToTimeString(65, false, true), "01:05");
    EXPECT_EQ(ExtendTools::ToTimeString(65, false, false), "1:5");
    EXPECT_EQ(ExtendTools::ToTimeString(3725, true, false), "1:2:5");
    EXPECT_EQ(ExtendTools::ToTimeString(3725, true, true), "01:02:05");
    // 3700 seconds is 1 h 1 min 40 s. Without the hours part the hour is dropped, not carried over
    // into 61 minutes.
    EXPECT_EQ(ExtendTools::ToTimeString(3700, false, false), "1:40");
    EXPECT_EQ(ExtendTools::ToTimeString(3700, false, true), "01:40");
}

TEST(ExtendTools, ToTimeStringOfASpan) {
    using std::chrono::seconds;
    // At most two units are shown: the largest one that is not zero, then the next one that is not
    // zero. 1 day and 9 seconds skips hours and minutes to give 1d9s, and when nothing follows the
    // second part is 0s. Anything smaller is cut, so 2 h 2 min 7 s reads 2h2m.
    const struct {
        int64_t span;
        const char* text;
    } cases[] = {
        {86400, "1d0s"},           {86400 + 300, "1d5m"}, {86400 + 7200 + 60, "1d2h"}, {86400 + 9, "1d9s"},
        {3600, "1h0s"},            {7200 + 7, "2h7s"},    {7200 + 120 + 7, "2h2m"},    {45, "45s"},
        {0, "0s"},                 {61, "1m1s"},          {120, "2m0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendTools::ToTimeString(seconds(c.span)), c.text) << c.span;
}

TEST(ExtendTools, DateTexts) {
    EXPECT_EQ(ExtendTools::DateAddMinuteStr("2024-02-28 23:30:00", 45), "2024-02-29 00:15:00");
    // Half a minute is 30 seconds, which carries 23:59:59 over into the new year. Slashes are
    // accepted on input, but the result uses dashes.
    EXPECT_EQ(ExtendTools::DateAddMinuteStr("2023/12/31 23:59:59", 0.5f), "2024-01-01 00:00:29");
    // A date without a time means midnight, so one minute less falls on the leap day before.
    EXPECT_EQ(ExtendTools::DateAddMinuteStr("2024-03-01", -1), "2024-02-29 23:59:00");
    EXPECT_EQ(ExtendTools::DateAddMinuteStr("2024-03-01 10:00", 1.5f), "2024-03-01 10:01:30");
    testing_support::LogCapture log;
    // The parts are checked against the calendar and the clock, so February 30 is refused instead
    // of rolling into March.
    for (const char* bad : {"", "yesterday", "2024-02-30", "2024-01-01 25:00:00", "2024-01-01 -1:00"})
        EXPECT_EQ(ExtendTools::DateAddMinuteStr(bad, 1), "") << bad;
    EXPECT_TRUE(log.Saw("DateAddMinuteStr"));
    EXPECT_EQ(ExtendTools::DateTime2Str({2025, 3, 7, 9, 5, 1}), "2025-03-07 09:05:01");
}

TEST(ExtendTools, ListSearches) {
    const std::vector<int> empty;
    const std::vector<int> items{4, 7, 9, 7};
    const auto isSeven = [](int v) { return v == 7; };
    // With no match Find returns a default value, so a caller cannot tell a missing item from a
    // stored 0. FindIndex gives -1 for that case.
    EXPECT_EQ(ExtendTools::Find(empty, isSeven), 0);
    EXPECT_EQ(ExtendTools::FindIndex(empty, isSeven), -1);
    EXPECT_EQ(ExtendTools::FindIndex(items, isSeven), 1);
    // A predicate with two parameters also gets the index, which here rules out the 7 at index 1.
    EXPECT_EQ(ExtendTools::FindIndex(items, [](int v, int i) { return v == 7 && i > 1; }), 3);
    EXPECT_EQ(ExtendTools::FindAll(items, isSeven), (std::vector<int>{7, 7}));
    EXPECT_EQ(ExtendTools::IndexOf(items, 9), 2);
    EXPECT_FALSE(ExtendTools::Contains(items, 5));
    const std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(ExtendTools::Find(names, [](const std::string& s) { return s == "z"; }), "");
}

TEST(ExtendTools, InsertAndRemoveAtCopyTheList) {
    const std::vector<int> items{1, 2, 3};
    EXPECT_EQ(ExtendTools::Insert(items, 0, 9), (std::vector<int>{9, 1, 2, 3}));
    // An index equal to the size appends; one more, as in the call with 4 below, is out of range.
    EXPECT_EQ(ExtendTools::Insert(items, 3, 9), (std::vector<int>{1, 2, 3, 9}));
    EXPECT_EQ(ExtendTools::RemoveAt(items, 1), (std::vector<int>{1, 3}));
    testing_support::LogCapture log;
    EXPECT_EQ(ExtendTools::Insert(items, 4, 9), items);
    EXPECT_EQ(ExtendTools::RemoveAt(items, 3), items);
    EXPECT_EQ(ExtendTools::RemoveAt(items, -1), items);
    // Three refused calls leave three log lines, while the returned copies equal the input.
    EXPECT_EQ(log.Problems(), 3);
}

TEST(ExtendTools, MapFormsKeepOrDropEmptyResults) {
    const std::vector<int> items{1, 2, 3, 4};
    EXPECT_EQ(ExtendTools::Map(items, [](int v, int i) { return v * 10 + i; }), (std::vector<int>{10, 21, 32, 43}));
    int calls = 0;
    const auto evenOrZero = [&calls](int v) { ++calls; return v % 2 == 0 ? v : 0; };
    // Map drops results equal to the default value, here the zeros for odd numbers. The callback
    // runs again for a kept item, so it should give the same answer both times.
    EXPECT_EQ(ExtendTools::Map(items, evenOrZero), (std::vector<int>{2, 4}));
    EXPECT_EQ(calls, 6);  // once per item, once more per kept item
    // MapArray keeps the zeros, so its result lines up with the input by index.
    EXPECT_EQ(ExtendTools::MapArray(items, [](int v) { return v % 2 == 0 ? v : 0; }), (std::vector<int>{0, 2, 0, 4}));
    const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ExtendTools::GetKeys(dict), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ExtendTools::GetValues(dict), (std::vector<int>{1, 2}));
    EXPECT_EQ(ExtendTools::ToJsonString(dict), R"({"a":1,"b":2})");
    EXPECT_EQ(ExtendTools::ToJsonString(items), "[1,2,3,4]");
}

TEST(ExtendTools, RandomIndexesAndShuffles) {
    // A fixed seed makes the draws the same on each run.
    engine::Random::InitState(3);
    const std::vector<char> items{'a', 'b', 'c', 'd', 'e'};
    EXPECT_TRUE(ExtendTools::GetRandomIndexList(items, 0).empty());
    // Asking for as many indexes as there are items, or more, returns them all in order instead of
    // a random draw.
    EXPECT_EQ(ExtendTools::GetRandomIndexList(items, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ExtendTools::GetRandomIndexList(items, 9), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int round = 0; round < 50; ++round) {
        auto drawn = ExtendTools::GetRandomIndexList(items, 3);
        ASSERT_EQ(drawn.size(), 3u);
        std::sort(drawn.begin(), drawn.end());
        // After sorting, a repeated index would sit beside its twin, so finding no equal
        // neighbours proves the draw is without repeats.
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
        EXPECT_GE(drawn.front(), 0);
        EXPECT_LE(drawn.back(), 4);
    }
    auto shuffled = ExtendTools::RandomSortList(items);
    // The order is random, so only the contents are compared: sorting must bring back the original
    // letters.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

TEST(ExtendTools, VectorsAndRotations) {
    EXPECT_EQ(ExtendTools::AddSelf({1, 2, 3}, {}, 5), Vec3(1, 7, 3));
    // An explicit 0 is a value to set, unlike an empty argument, which keeps the component.
    EXPECT_EQ(ExtendTools::SetSelf({1, 2, 3}, {}, {}, 0), Vec3(1, 2, 0));
    ExpectNear(ExtendTools::RotateRound({1, 0, 0}, {0, 0, 1}, 90), {0, 1, 0});
    // The axis has length 2, so it must be normalised before the rotation or the result would be
    // scaled.
    ExpectNear(ExtendTools::RotateRoundPoint({2, 1, 0}, {1, 1, 0}, {0, 0, 2}, 180), {0, 1, 0});
    // Relative to the centre the point is (1, 0, 5). A quarter turn about y makes it (5, 0, -1),
    // and adding the centre back gives (6, 1, -1).
    ExpectNear(ExtendTools::RotateRoundPoint({2, 1, 5}, {1, 1, 0}, {0, 1, 0}, 90), {6, 1, -1});
    // A zero axis has no direction, so the vector comes back unchanged.
    ExpectNear(ExtendTools::RotateRound({1, 2, 3}, {0, 0, 0}, 90), {1, 2, 3});
    EXPECT_EQ(ExtendTools::SetColor({0.1f, 0.2f, 0.3f, 0.4f}, {}, 1, {}, 0), Color(0.1f, 1, 0.3f, 0));
}

class ExtendToolsNodeTest : public testing_support::EngineTest {};

TEST_F(ExtendToolsNodeTest, OptionalSettersChangeOnlyTheGivenComponents) {
    Node* node = Node::Create("n");
    node->SetLocalPosition({1, 2, 3});
    ExtendTools::SetLocalPosition(node, {}, 9);
    EXPECT_EQ(node->localPosition(), Vec3(1, 9, 3));
    ExtendTools::AddLocalPosition(node, 1, 1, 1);
    EXPECT_EQ(node->localPosition(), Vec3(2, 10, 4));
    ExtendTools::SetScale(node, 2);
    EXPECT_EQ(node->localScale(), Vec3(2, 1, 1));
    ExtendTools::SetLocalAngles(node, {}, {}, 30);
    // Added angles are summed per component with those already set, so z becomes 30 + 5.
    ExtendTools::AddLocalRotation(node, 10, 0, 5);
    EXPECT_EQ(node->localEulerAngles(), Vec3(10, 0, 35));
    ExtendTools::SetPosition(nullptr, 1);  // nothing, no crash
}

TEST_F(ExtendToolsNodeTest, PointToLineDistance) {
    Node* node = Node::Create("n");
    node->SetPosition({3, 4, 0});
    EXPECT_NEAR(ExtendTools::GetPointToLineDistance(node, {0, 0, 0}, {10, 0, 0}), 4, 1e-5f);
    // The nearest point is at x = 3, beyond both ends, so a distance to the segment alone would be
    // larger than 4.
    EXPECT_NEAR(ExtendTools::GetPointToLineDistance(node, {0, 0, 0}, {-1, 0, 0}), 4, 1e-5f);  // the whole line
    // Equal ends define no line, so the distance to that point is used: sqrt(9 + 16) = 5.
    EXPECT_NEAR(ExtendTools::GetPointToLineDistance(node, {0, 0, 0}, {0, 0, 0}), 5, 1e-5f);
}

TEST_F(ExtendToolsNodeTest, ListenersAndLayers) {
    Node* node = Node::Create("n");
    Node* child = node->AddChild("a")->AddChild("b");
    // The inactive child shows that path lookup and layer changes also reach nodes that are
    // switched off.
    child->SetActive(false);
    int clicks = 0;
    engine::Button* button = ExtendTools::AddListener(node, [&clicks] { ++clicks; });
    ASSERT_EQ(button, node->GetComponent<engine::Button>());
    // The second listener joins the first on the same button, so one click adds 1 + 10.
    ExtendTools::AddListener(node, [&clicks] { clicks += 10; });
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(ExtendTools::RemoveAllListener(node), node);
    EXPECT_EQ(button->onClick().count(), 0);

    EXPECT_EQ(ExtendTools::GetChildByPath(node, "a/b"), child);
    EXPECT_EQ(ExtendTools::GetChildByPath<engine::Button>(node, "a/missing"), nullptr);
    // Only direct children are counted; b, one level deeper, is not.
    EXPECT_EQ(ExtendTools::GetChildren(node).size(), 1u);
    {
        // Lists that grow as they show ask for children not made yet: none, and no line.
        testing_support::LogCapture quiet;
        const struct {
            const Node* parent;
            int index;
            Node* found;
        } children[] = {{node, 0, child->parent()}, {node, 1, nullptr}, {node, -1, nullptr}, {nullptr, 0, nullptr}};
        for (const auto& c : children) EXPECT_EQ(ExtendTools::GetChildAt(c.parent, c.index), c.found) << c.index;
        EXPECT_EQ(quiet.Problems(), 0);
    }

    ExtendTools::SetObjectLayer(node, engine::Layers::kUI);
    EXPECT_EQ(child->layer(), engine::Layers::kUI);
    testing_support::LogCapture log;
    ExtendTools::SetObjectLayer(node, "NoSuchLayer");
    ExtendTools::SetObjectLayer(node, -1);
    // Neither the unknown name nor the negative index changed the layer set before.
    EXPECT_EQ(child->layer(), engine::Layers::kUI);
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "layer:[NoSuchLayer]"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "layer:[-1]"));
}

TEST_F(ExtendToolsNodeTest, SetTextWritesTheValuesTextForm) {
    engine::Text* text = Node::Create("t")->AddComponent<engine::Text>();
    EXPECT_EQ(ExtendTools::SetText(text, 0.1f)->text(), "0.1");
    // The text is returned so calls can be chained, and a null text comes back as null.
    EXPECT_EQ(ExtendTools::SetText(text, 42)->text(), "42");
    EXPECT_EQ(ExtendTools::SetText(text, "plain")->text(), "plain");
    EXPECT_EQ(ExtendTools::SetText(text, true)->text(), "True");
    EXPECT_EQ(ExtendTools::SetText<int>(nullptr, 1), nullptr);
}

TEST_F(ExtendToolsNodeTest, ClipEventsByNormalizedTime) {
    auto clip = std::make_shared<engine::AnimationClip>("jump", 2.0f, 30.0f);
    // 2 seconds at 30 frames a second is 60 frames, so frame 15 lies at 15 / 60 = 0.25.
    EXPECT_EQ(ExtendTools::GetFrameNum(*clip), 60);
    EXPECT_FLOAT_EQ(ExtendTools::GetClipNormalize(*clip, 15), 0.25f);
    engine::ClipPlayer* player = Node::Create("p")->AddComponent<engine::ClipPlayer>();
    // The player holds the clip under another key, so finding it as jump below has to go by the
    // clip's own name.
    player->AddClip(clip, "held under another name");
    ExtendTools::AddAnimationEvent(*player, "jump", "OnLand", 0.5f);
    ExtendTools::AddAnimationEvent(*player, "missing", "OnLand", 0.5f);
    ExtendTools::AddAnimationEvent(*clip, "OnHit", 7, 1.0f);
    // The call for the missing clip added nothing, which leaves the events from the other two
    // calls.
    ASSERT_EQ(clip->events().size(), 2u);
    // Callers give normalised time, but the event stores seconds: 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(clip->events()[0].time, 1.0f);
    EXPECT_EQ(clip->events()[1].argument, engine::AnimationClip::Argument(7));
    ExtendTools::CleanAllEvent(*player);
    EXPECT_TRUE(clip->events().empty());
    testing_support::LogCapture log;
    // A clip of zero length has no frames to divide by, so the result is 0 with a log line.
    EXPECT_EQ(ExtendTools::GetClipNormalize(engine::AnimationClip("empty", 0), 3), 0);
    EXPECT_TRUE(log.Saw("no frames"));
}

}  // namespace
}  // namespace game

namespace {

TEST(ExtendTools, FormatOneFillsEveryPlaceholder) {
    const struct {
        const char* format;
        const char* out;
    } cases[] = {{"{0}", "7"}, {"x{0}/{0}", "x7/7"}, {"{{0}} {0}", "{0} 7"}, {"none", "none"}, {"{1}", "{1}"}};
    // Doubled braces are an escape and come out as single ones, so {{0}} prints {0} rather than
    // the value. An index other than 0 stays as written.
    for (const auto& c : cases) EXPECT_EQ(game::ExtendTools::FormatOne(c.format, "7"), c.out) << c.format;
}

class CounterTest : public testing_support::EngineTest {};

TEST_F(CounterTest, CountsUpOnTheTextAndStopsWithTheTextsTweens) {
    auto* text = engine::Node::Create("coins")->AddComponent<engine::Text>();
    std::vector<int> steps;
    // The callback sees the same whole number that is written to the text, which lets the check
    // below rebuild the text from the last step.
    game::ExtendTools::DOCounterFormat(text, 0, 100, 1.0f, "+{0}", [&](int v) { steps.push_back(v); });
    RunFor(0.5);
    ASSERT_FALSE(steps.empty());
    EXPECT_GT(steps.back(), 0);
    EXPECT_LT(steps.back(), 100);
    EXPECT_EQ(text->text(), "+" + std::to_string(steps.back()));
    // Together with the first 0.5 seconds this passes the tween's 1 second, so the final value
    // must have been written.
    RunFor(0.6);
    EXPECT_EQ(text->text(), "+100");

    game::ExtendTools::DOCounterFormat(text, 0, 50, 1.0f, "{0}");
    RunFor(0.2);
    // The counter is registered with the text as its target, so killing the text's tweens stops it
    // part-way. Were it tied to something else, the text would go on changing during the next
    // second.
    engine::Tweens::Kill(text);
    const std::string stopped = text->text();
    RunFor(1.0);
    EXPECT_EQ(text->text(), stopped);
}

}  // namespace
