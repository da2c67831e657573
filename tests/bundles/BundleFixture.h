/*
 * Wires the game's download code to a server inside the test process, with the files kept under
 * the test's data folder. The order in SetUp matters: the server's port is known only after its
 * start, so the game gets its address after that, and the widget comes last, on a canvas made for
 * it. The helpers then plant a bundle file with a status, read either of them back, and count or
 * name requests the way the server sees them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "ui/InterfaceDown.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"

namespace bundles_test {

// An empty world with a data folder, the download widget on a canvas and a local server
// whose bundle shelf holds one tiny bundle for each of the thirteen downloads.
class BundleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        engine::Application::SetDataFolder(dataDir());
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
        // The manager is a singleton and outlives a test, so anything an earlier test left loaded
        // is dropped here as well as in TearDown.
        game::AssetBundleMgr::getInstance().Clear();
        const auto shelf = dataDir() / "shelf";
        for (const auto type : game::AssetBundleMgr::kDownloadOrder) {
            const std::string name = game::AssetBundleMgr::GetAssestBundleName(type);
            std::filesystem::create_directories(shelf / name);
            // The raw string stops just after the quote that opens the value. For atlas the file
            // reads {"from":"server","bundle":"atlas"}, and it is later found in the bundle under
            // the name "a".
            std::ofstream(shelf / name / "a.json") << R"({"from":"server","bundle":")" << name << "\"}";
        }
        server_.SetBundleRoot(shelf);
        // Port 0 lets the system pick a free port, which is why the address below is built from
        // port().
        ASSERT_TRUE(server_.Start(0, dataDir() / "server.db", devserver::DevServer::DefaultFixtures()));
        game::NetworkMgr::SetSettings("http://127.0.0.1:" + std::to_string(server_.port()), "KEY");
        game::NetworkMgr::SetBundleUrl("");
        // The platform name given here has to agree with the android folder that Path puts into a
        // request path.
        game::NetworkMgr::SetBridge({[] { return std::string("android"); }, [] { return std::string("1.0.0"); }, {}});
        engine::Node* canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        widget_ = game::InterfaceDown::Create(canvas);
        ASSERT_NE(widget_, nullptr);
    }
    // Running requests go first, while the server, the manager and the player data still exist.
    // The base class comes last, after the parts built on top of it.
    void TearDown() override {
        engine::Http::CancelAll();
        server_.Stop();
        game::AssetBundleMgr::getInstance().Clear();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    // In spite of its name, GetAssetBundleUrl gives a place on disk here, not a web address.
    static std::filesystem::path PathOf(game::AssetBundleType type) { return game::AssetBundleMgr::GetAssetBundleUrl(type); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A stored bundle file with the given status, as an earlier run left it.
    static void Stored(game::AssetBundleType type, game::DownloadStatus status, const std::string& bytes = "old") {
        // File and status are written separately, so a test can pair a file with a status that
        // does not fit it, such as Ing with no request running. An existing file is overwritten.
        std::ofstream(PathOf(type), std::ios::binary) << bytes;
        game::NetworkMgr::getInstance()->SetDownloadAssetBundleData(type, status);
    }
    static game::DownloadStatus StatusOf(game::AssetBundleType type) {
        return game::NetworkMgr::getInstance()->GetDownloadAssetBundleData(type).Status;
    }
    // The slash belongs to the suffix, so a bundle whose name merely ends in the same letters is
    // not counted.
    int RequestsFor(const std::string& name) const {
        int n = 0;
        for (const auto& r : server_.Requests())
            if (r.method == "GET" && r.path.ends_with("/" + name)) ++n;
        return n;
    }
    // Builds the path under which the server knows a bundle and under which a fault is set. For
    // the atlas it ends in 1.0.18/android/atlas.
    std::string Path(game::AssetBundleType type) const {
        return std::string(devserver::BundleShelf::kPath) + game::AssetBundleMgr::GetAssetsBundleVersion(type) +
               "/android/" + game::AssetBundleMgr::GetAssestBundleName(type);
    }

    devserver::DevServer server_;
    game::InterfaceDown* widget_ = nullptr;
};

}  // namespace bundles_test
