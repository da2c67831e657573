/*
 * Checks how the queue places, refuses and removes named entries, with Names() showing the
 * occupied slots in slot order rather than in order of arrival.
 */
#include "ui/BulletBoxQueue.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(BulletBoxQueueTest, NewEntriesReuseTheMostRecentlyFreedSlot) {
    game::BulletBoxQueue queue;
    for (const char* name : {"A", "B", "C"}) queue.Insert(name, nullptr);
    queue.Remove("B");
    queue.Insert("D", nullptr);
    EXPECT_EQ(queue.Names(), (Names{"A", "D", "C"}));
    queue.Remove("A");
    queue.Remove("C");
    // A freed slot 0 and then C freed slot 2, so E takes slot 2 and the list reads D, E. F then
    // gets slot 0 and stands in front of both.
    queue.Insert("E", nullptr);
    EXPECT_EQ(queue.Names(), (Names{"D", "E"}));
    queue.Insert("F", nullptr);
    EXPECT_EQ(queue.Names(), (Names{"F", "D", "E"}));
    EXPECT_EQ(queue.Count(), 3);
}

TEST(BulletBoxQueueTest, ANameIsQueuedOnceAndKeepsItsFirstCallback) {
    game::BulletBoxQueue queue;
    int first = 0, second = 0;
    EXPECT_TRUE(queue.Insert("A", [&] { ++first; }));
    // A refused insert must not replace the stored callback, which the counters show when the
    // first one is run.
    EXPECT_FALSE(queue.Insert("A", [&] { ++second; }));
    ASSERT_NE(queue.FirstCallback(), nullptr);
    (*queue.FirstCallback())();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(queue.Remove("missing"));
    EXPECT_TRUE(queue.Remove("A"));
    EXPECT_EQ(queue.FirstCallback(), nullptr);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
