/*
 * Starts the whole game and lets its start-up download queue run to the end. One test takes the
 * bundles from the game's own server. The other gives a separate bundles address and counts
 * requests on both servers to show which was asked. Both wait until scene 1 is active and the
 * director reports the bundles complete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Host.h"
#include "app/ScriptRunner.h"
#include "core/AssetBundleMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "support/GameTest.h"

namespace {

using game::AssetBundleMgr;

class BundleStartupTest : public testing_support::GameTest {
protected:
    // The scene is tested first, so the director, whose pointer is used without a null check, is
    // asked for only once scene 1 is active.
    static bool Complete() {
        return engine::Scenes::activeIndex() == 1 && game::GameMgr::getInstance()->IsAssetBundleComplete;
    }
    // Repeated requests count too, so a total of 13 with all files in place means that no bundle
    // was asked for twice.
    int BundleRequests(const devserver::DevServer& server) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += r.path.starts_with("/qo/tidelark/direct/") ? 1 : 0;
        return n;
    }
};

TEST_F(BundleStartupTest, AFirstStartFetchesAllThirteenAndShowsTheCount) {
    Boot();
    ASSERT_TRUE(RunUntil(Complete, 60));
    EXPECT_EQ(BundleRequests(server_), 13);
    engine::Node* widget = app::ScriptRunner::Resolve("Canvas/GameCanvas/Interface/InterfaceDown");
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_EQ(widget->Find("CountText")->GetComponent<engine::Text>()->text(), "13/13");
    EXPECT_EQ(widget->Find("ProgressText")->GetComponent<engine::Text>()->text(), "100%");
    for (const auto type : AssetBundleMgr::kDownloadOrder)
        EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / AssetBundleMgr::GetAssetsBundleVersion(type) /
                                            AssetBundleMgr::GetAssestBundleName(type)));
    for (const auto& record : game::PlayerDataManager::playerData().DownloadAssetBundleList)
        EXPECT_EQ(record.Status, game::DownloadStatus::Success) << static_cast<int>(record.Type);
}

TEST_F(BundleStartupTest, BundlesComeFromTheBundlesAddressWhenOneIsGiven) {
    devserver::DevServer resources;
    resources.SetBundleRoot(dir_ / "shelf");
    ASSERT_TRUE(resources.Start(0, dir_ / "resources.db", devserver::DevServer::DefaultFixtures()));
    app::Options options = HeadlessOptions();
    options.bundlesUrl = "http://127.0.0.1:" + std::to_string(resources.port());
    host_ = std::make_unique<app::Host>(options);
    ASSERT_TRUE(host_->Start());
    ASSERT_TRUE(RunUntil(Complete, 60));
    EXPECT_EQ(BundleRequests(resources), 13);
    EXPECT_EQ(BundleRequests(server_), 0);
    // The game is shut down inside the test because resources is a local and dies with it, while
    // host_ belongs to the fixture and would otherwise outlive the server it downloads from.
    host_->Shutdown();
    host_.reset();
}

}  // namespace
