/*
 * Runs the director's start-up queue and checks what moves it on and what holds it. A stored or
 * freshly fetched bundle moves it on, and so does one that arrives but cannot be read, while a
 * bundle marked as downloading or a server error keeps the index where it is. Hooks on the
 * director record when the code that waits for the bundles is let through, and the widget's count
 * text mirrors the index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundles/BundleFixture.h"
#include "core/Activity.h"
#include "game/GameMgr.h"
#include "engine/Text.h"
#include "support/LogCapture.h"

namespace {

using game::AssetBundleMgr;
using game::AssetBundleType;
using game::DownloadStatus;
using game::GameMgr;

class DownloadQueueTest : public bundles_test::BundleTest {
protected:
    // A director of a later start, as the scene places it; its start-up ends in the queue.
    GameMgr* Director() {
        // The flag is cleared before the director exists, because its start-up already runs in the
        // first frame after it is made.
        game::PlayerDataManager::playerData().OperateData->firstGame = false;
        auto* director = engine::Node::Create("GameMgr")->AddComponent<GameMgr>();
        director->reportPresence = [](int, int, int) {};
        // Both hooks write to one list, so the tests check the order of the two events along with
        // their arrival.
        director->parkSectionInit = [this] { events_.push_back("park section"); };
        director->bundlesIn[game::Id(game::Activity::Illustrated)] = [this] { events_.push_back("album shown"); };
        return director;
    }
    std::string Count() const { return widget_->node()->Find("CountText")->GetComponent<engine::Text>()->text(); }
    static void StoreAll() {
        for (const auto type : AssetBundleMgr::kDownloadOrder) Stored(type, DownloadStatus::Success);
    }

    std::vector<std::string> events_;
};

TEST_F(DownloadQueueTest, ThirteenStoredBundlesFinishWithinTheStartUp) {
    StoreAll();
    GameMgr* director = Director();
    // One frame is enough: a stored bundle answers within the call, so all thirteen steps follow
    // one another without waiting for the network.
    RunFrames(1);
    EXPECT_EQ(director->DownloadIndex, 13);
    EXPECT_TRUE(director->IsAssetBundleComplete);
    EXPECT_EQ(Count(), "13/13");
    EXPECT_FALSE(widget_->IsShown());
    EXPECT_EQ(events_, (std::vector<std::string>{"park section", "album shown"}));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(DownloadQueueTest, TheCleanUpRemovesOlderVersionsAndKeepsCurrentOnes) {
    StoreAll();
    // Plants a file at each place the clean-up visits. The older version folders may not exist
    // yet, so they are made first.
    for (int i = 0; i < AssetBundleMgr::kDeleteCount; ++i) {
        const auto old = AssetBundleMgr::GetDeleteRedundantBundleUrl(i);
        std::filesystem::create_directories(old.parent_path());
        std::ofstream(old) << "old";
    }
    GameMgr* director = Director();
    RunFrames(1);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "1.0.0" / "park3"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "1.0.17" / "atlas"));
    for (int i = 0; i < AssetBundleMgr::kDeleteCount; ++i)
        EXPECT_FALSE(std::filesystem::exists(AssetBundleMgr::GetDeleteRedundantBundleUrl(i))) << i;
    // StoreAll wrote "old" too, but under the current versions. Reading it back shows that the
    // clean-up touched no bundle still in use.
    for (const auto type : AssetBundleMgr::kDownloadOrder) EXPECT_EQ(Read(PathOf(type)), "old") << static_cast<int>(type);
    EXPECT_EQ(director->DeleteIndex, AssetBundleMgr::kDeleteCount);
}

TEST_F(DownloadQueueTest, ADownloadingKindHoldsTheQueueWithTheWidgetShown) {
    // Role stands first in the queue. While its status is Ing an ask gets no answer at all, so the
    // queue has no signal to go on, neither forward nor into a retry.
    Stored(AssetBundleType::Role, DownloadStatus::Ing);
    GameMgr* director = Director();
    RunFor(5);
    EXPECT_EQ(director->DownloadIndex, 0);
    EXPECT_FALSE(director->IsAssetBundleComplete);
    EXPECT_TRUE(widget_->IsShown());
    EXPECT_EQ(Count(), "0/13");
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(events_.empty());
}

// The delay doubles from 2 s to 4, 8, 16 and 32 s and is then held at 60 s, where doubling would
// have given 64. The index stays at 0 throughout, since the queue does not pass over a bundle the
// server failed to deliver.
TEST_F(DownloadQueueTest, AFailingServerIsAskedAgainAfterAGrowingDelay) {
    server_.SetFault(Path(AssetBundleType::Role), {devserver::Fault::Mode::Http500});
    testing_support::LogCapture log;
    GameMgr* director = Director();
    ASSERT_TRUE(RunUntil([&] { return log.Saw("asked for again in 2 s"); }));
    EXPECT_EQ(RequestsFor("role"), 1);
    // 1.8 s lies just inside the first delay of 2 s, so a second request by now would have come
    // too early.
    RunFor(1.8);
    EXPECT_EQ(RequestsFor("role"), 1);  // not at once
    ASSERT_TRUE(RunUntil([&] { return log.Saw("asked for again in 4 s"); }));
    EXPECT_EQ(RequestsFor("role"), 2);
    // The raised limit leaves room for the longer delays, which the default wait need not cover.
    for (const char* next : {"in 8 s", "in 16 s", "in 32 s", "in 60 s"}) {
        RunFor(1);
        ASSERT_TRUE(RunUntil([&] { return log.Saw(next); }, 60 * 70)) << next;
    }
    const int before = RequestsFor("role");
    // 59 s stays inside the 60 s delay that has just been logged, so the count may not move.
    RunFor(59);
    EXPECT_EQ(RequestsFor("role"), before);  // the delay stops growing at 60 s but still holds
    EXPECT_EQ(director->DownloadIndex, 0);
    EXPECT_TRUE(widget_->IsShown());

    // The next attempt may be almost a minute away. It has to succeed and carry the queue through
    // the remaining twelve bundles without a new start.
    server_.ClearFault(Path(AssetBundleType::Role));
    ASSERT_TRUE(RunUntil([&] { return director->IsAssetBundleComplete; }, 60 * 70));
    EXPECT_EQ(Count(), "13/13");
    for (const auto type : AssetBundleMgr::kDownloadOrder) EXPECT_EQ(StatusOf(type), DownloadStatus::Success);
}

// Unlike a server error, bytes that arrive but do not open are not asked for again in this run.
// The index moves on all the same, so the count reaches 13/13 although role is missing on disk.
TEST_F(DownloadQueueTest, AnUnreadableDownloadIsLoggedAndTheQueueGoesOn) {
    server_.PutBundle("role", "not a bundle");
    testing_support::LogCapture log;
    GameMgr* director = Director();
    ASSERT_TRUE(RunUntil([&] { return director->IsAssetBundleComplete; }));
    EXPECT_TRUE(log.Saw("role is not a readable bundle"));
    EXPECT_EQ(RequestsFor("role"), 1);
    EXPECT_EQ(StatusOf(AssetBundleType::Role), DownloadStatus::Fail);  // asked for again at the next start
    EXPECT_FALSE(std::filesystem::exists(PathOf(AssetBundleType::Role)));
    EXPECT_EQ(StatusOf(AssetBundleType::Park_6), DownloadStatus::Success);
    EXPECT_EQ(Count(), "13/13");
}

}  // namespace
