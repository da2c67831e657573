/*
 * Tests countdowns that report the seconds left once per second and then complete. The manager is
 * a component on a node, so RunFor drives it, while SkipTime moves all countdowns at once. Ticks
 * and completions are gathered in the fixture's fields.
 */
#include "core/TimetableMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Node.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Node;

class Owner : public engine::Behaviour {};

class TimetableMgrTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mgr = Node::Create("TimetableMgr")->AddComponent<TimetableMgr>();
        owner = Node::Create("Panel")->AddComponent<Owner>();
    }
    std::shared_ptr<TimetableItem> Count(double span, bool replace = false) {
        return mgr->Add(owner, span, [this](double left) { ticks.push_back(left); }, [this] { ++completed; }, replace);
    }

    TimetableMgr* mgr = nullptr;
    Owner* owner = nullptr;
    std::vector<double> ticks;
    int completed = 0;
};

TEST_F(TimetableMgrTest, ThreeSecondsTickOncePerSecondThenComplete) {
    EXPECT_EQ(TimetableMgr::getInstance(), mgr);
    Count(3);
    // The first tick comes from Add itself, before any frame has run.
    EXPECT_EQ(ticks, (std::vector<double>{3}));
    RunFor(0.9);
    EXPECT_EQ(ticks.size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(ticks, (std::vector<double>{3, 2}));
    RunFor(2.0);
    EXPECT_EQ(ticks, (std::vector<double>{3, 2, 1, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mgr->items().empty());
}

TEST_F(TimetableMgrTest, ReplaceRemoveAndSkip) {
    Count(10);
    Count(20);
    // With replace set, the owner's earlier countdowns of 10 and 20 are dropped first.
    Count(5, true);
    ASSERT_EQ(mgr->items().size(), 1u);

    Owner* other = Node::Create("Other")->AddComponent<Owner>();
    auto kept = mgr->Add(other, 8, nullptr, nullptr, false);
    mgr->SkipTime(6);
    // The skip is not clamped: 5 - 6 reports -1 and completes, while the other countdown goes on
    // with 8 - 6 = 2.
    EXPECT_EQ(ticks.back(), -1);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(mgr->items().size(), 1u);
    EXPECT_EQ(mgr->items()[0], kept);
    EXPECT_DOUBLE_EQ(kept->timeSpan(), 2);

    mgr->Remove(owner);  // nothing of this owner left
    EXPECT_EQ(mgr->items().size(), 1u);
    mgr->Remove(kept);
    EXPECT_TRUE(mgr->items().empty());
}

TEST_F(TimetableMgrTest, CallbackThatRemovesAnotherCountdownStopsIt) {
    std::shared_ptr<TimetableItem> second;
    // Captured by reference because second is assigned afterwards. Both fall due together, and the
    // one removed must not complete.
    mgr->Add(owner, 1, nullptr, [&] { mgr->Remove(second); }, false);
    second = Count(1);
    RunFor(1.1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(mgr->items().empty());
}

}  // namespace
}  // namespace game
