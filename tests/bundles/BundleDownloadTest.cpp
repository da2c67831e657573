/*
 * Drives bundle downloads through NetworkMgr against the local server and checks the answer, the
 * stored status and the file on disk. A test plants a file and a status, asks for the bundle and
 * runs frames until a callback has counted itself in an Outcome. A stored bundle answers within
 * the call itself, while a fetched one answers some frames later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bundles/BundleFixture.h"
#include "engine/AssetBundle.h"
#include "engine/BundleArchive.h"
#include "engine/Image.h"
#include "core/UtilTools.h"
#include "support/LogCapture.h"

namespace {

using game::AssetBundleType;
using game::DownloadFailure;
using game::DownloadStatus;

class BundleDownloadTest : public bundles_test::BundleTest {
protected:
    // These are counters and not flags, so a callback that comes twice shows as 2 and fails a
    // check for 1. The reason starts as Transfer and means something only once fail is above 0.
    struct Outcome {
        int success = 0, fail = 0;
        DownloadFailure why = DownloadFailure::Transfer;
        bool settled() const { return success + fail > 0; }
    };
    // The callbacks hold o by reference, so it has to outlive the frames in which an answer can
    // still come.
    void Ask(AssetBundleType type, Outcome& o) {
        game::NetworkMgr::getInstance()->GetDownloadAssetsBundle(
            type, [&o] { ++o.success; }, [&o, type](AssetBundleType t, DownloadFailure why) {
                EXPECT_EQ(t, type);
                ++o.fail;
                o.why = why;
            });
    }
    Outcome Settle(AssetBundleType type) {
        Outcome o;
        Ask(type, o);
        EXPECT_TRUE(RunUntil([&] { return o.settled(); }));
        // Three more frames give a second callback the chance to arrive before the counts are
        // handed back.
        RunFrames(3);
        return o;
    }
    // Looks for the two working names beside the bundle, for a file atlas these are atlas.download
    // and atlas.download.part. Neither may be left once a fetch has ended, whether it succeeded or
    // failed.
    bool NoTempFiles(AssetBundleType type) const {
        auto temp = PathOf(type);
        temp += ".download";
        auto part = temp;
        part += ".part";
        return !std::filesystem::exists(temp) && !std::filesystem::exists(part);
    }
};

TEST_F(BundleDownloadTest, AStoredBundleAnswersAtOnceAndOneDownloadingAnswersNothing) {
    Stored(AssetBundleType::Atlas, DownloadStatus::Success);
    Outcome stored;
    Ask(AssetBundleType::Atlas, stored);
    EXPECT_EQ(stored.success, 1);  // within the call

    // No request stands behind this Ing, so nothing will ever settle it: the ask gets neither
    // callback and starts no fetch of its own.
    Stored(AssetBundleType::Seek, DownloadStatus::Ing);
    Outcome running;
    Ask(AssetBundleType::Seek, running);
    RunFrames(30);
    EXPECT_FALSE(running.settled());
    EXPECT_EQ(RequestsFor("atlas") + RequestsFor("seek"), 0);
}

TEST_F(BundleDownloadTest, AFailedOrVanishedBundleIsFetchedAgainAndReplacesTheOldFile) {
    Stored(AssetBundleType::Atlas, DownloadStatus::Fail);
    const Outcome o = Settle(AssetBundleType::Atlas);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.fail, 0);
    EXPECT_EQ(StatusOf(AssetBundleType::Atlas), DownloadStatus::Success);
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/qo/tidelark/direct/1.0.18/android/atlas");
    // The planted file held only the text "old", so opening the bundle and finding the server's
    // text inside proves that the file was replaced and not just marked as stored.
    auto bundle = engine::AssetBundle::LoadFromFile(PathOf(AssetBundleType::Atlas));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadText("a").value_or(""), R"({"from":"server","bundle":"atlas"})");
    EXPECT_EQ(game::NetworkMgr::getInstance()->BytesCount, static_cast<int>(std::filesystem::file_size(PathOf(AssetBundleType::Atlas))));
    EXPECT_TRUE(NoTempFiles(AssetBundleType::Atlas));

    // Success in the record but the file gone: fetched again.
    std::filesystem::remove(PathOf(AssetBundleType::Atlas));
    EXPECT_EQ(Settle(AssetBundleType::Atlas).success, 1);
    EXPECT_TRUE(std::filesystem::exists(PathOf(AssetBundleType::Atlas)));
}

// A stored file that does not open (damaged on disk) is marked for download, whichever
// reader finds it, and the next fetch replaces it.
TEST_F(BundleDownloadTest, ADamagedStoredBundleIsMarkedForDownloadAgain) {
    for (const AssetBundleType type : {AssetBundleType::Atlas, AssetBundleType::Loong, AssetBundleType::Park_1}) {
        SCOPED_TRACE(game::AssetBundleMgr::GetAssestBundleName(type));
        server_.ClearRequests();
        Stored(type, DownloadStatus::Success, "damaged");
        // The failed read itself turns Success into None. Without that the next ask would be
        // answered from the record, as for any stored file, and the damaged bytes would stay.
        EXPECT_EQ(game::AssetBundleMgr::LoadFile(type), nullptr);
        EXPECT_EQ(StatusOf(type), DownloadStatus::None);
        EXPECT_EQ(Settle(type).success, 1);
        EXPECT_EQ(RequestsFor(game::AssetBundleMgr::GetAssestBundleName(type)), 1);
        EXPECT_NE(game::AssetBundleMgr::LoadFile(type), nullptr);
        EXPECT_EQ(StatusOf(type), DownloadStatus::Success);
    }
    // The atlas's reader takes that road too.
    Stored(AssetBundleType::Atlas, DownloadStatus::Success, "damaged");
    // The atlas is kept once it has been loaded, so it is cleared here to make SpriteInit go to
    // the damaged file.
    game::AssetBundleMgr::getInstance().Clear();
    EXPECT_EQ(game::UtilTools::SpriteInit("1001_2"), std::nullopt);
    EXPECT_EQ(StatusOf(AssetBundleType::Atlas), DownloadStatus::None);
}

// A folder where the file belongs is removed and the bundle stored, at the first fetch.
TEST_F(BundleDownloadTest, AFolderInTheBundlesPlaceIsRemovedAndTheBundleStored) {
    for (const DownloadStatus status : {DownloadStatus::Success, DownloadStatus::None}) {
        SCOPED_TRACE(static_cast<int>(status));
        // Both rounds fetch the same bundle, so without this the second round would count 2
        // requests for loong.
        server_.ClearRequests();
        Stored(AssetBundleType::Loong, status);
        // Stored has just written a plain file under this name, which must go before a folder can
        // be made there.
        std::filesystem::remove(PathOf(AssetBundleType::Loong));
        // The folder is given content because a plain filesystem remove takes only an empty one.
        std::filesystem::create_directories(PathOf(AssetBundleType::Loong) / "inner");
        std::ofstream(PathOf(AssetBundleType::Loong) / "inner" / "x") << "x";
        testing_support::LogCapture log;
        const Outcome o = Settle(AssetBundleType::Loong);
        EXPECT_EQ(o.success, 1);
        EXPECT_EQ(o.fail, 0);
        EXPECT_EQ(RequestsFor("loong"), 1);
        EXPECT_TRUE(log.Saw("a folder stands where the bundle loong belongs"));
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOf(AssetBundleType::Loong)));
        EXPECT_NE(game::AssetBundleMgr::LoadFile(AssetBundleType::Loong), nullptr);
        EXPECT_EQ(StatusOf(AssetBundleType::Loong), DownloadStatus::Success);
        EXPECT_TRUE(NoTempFiles(AssetBundleType::Loong));
    }
}

// Each case plants "old dress" and spoils the fetch in another way. The file must keep those bytes
// while the status turns to Fail. A page served in place of a bundle arrives whole and fails only
// when it is opened, hence Unreadable and not Transfer.
TEST_F(BundleDownloadTest, AFailureIsReportedOnceAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::function<void(devserver::DevServer&, const std::string& path)> arrange;
        DownloadFailure why;
        const char* logged;
    };
    // The last row changes the served bundle itself and not a fault on the path, so ClearFault is
    // not its counterpart. A row added after it that needs a good dress bundle has to put one
    // there first.
    const Case cases[] = {
        {"server error", [](devserver::DevServer& s, const std::string& path) { s.SetFault(path, {devserver::Fault::Mode::Http500}); },
         DownloadFailure::Transfer, "dress not fetched"},
        {"dropped connection", [](devserver::DevServer& s, const std::string& path) { s.SetFault(path, {devserver::Fault::Mode::Drop}); },
         DownloadFailure::Transfer, "dress not fetched"},
        {"not a bundle", [](devserver::DevServer& s, const std::string&) { s.PutBundle("dress", "<html>maintenance</html>"); },
         DownloadFailure::Unreadable, "dress is not a readable bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stored(AssetBundleType::Dress, DownloadStatus::None, "old dress");
        c.arrange(server_, Path(AssetBundleType::Dress));
        testing_support::LogCapture log;
        const Outcome o = Settle(AssetBundleType::Dress);
        // Ten frames on top of those in Settle: a late second report would raise fail to 2.
        RunFrames(10);
        EXPECT_EQ(o.fail, 1);
        EXPECT_EQ(o.success, 0);
        EXPECT_EQ(o.why, c.why);
        EXPECT_TRUE(log.Saw(c.logged));
        EXPECT_EQ(StatusOf(AssetBundleType::Dress), DownloadStatus::Fail);
        EXPECT_EQ(Read(PathOf(AssetBundleType::Dress)), "old dress");
        EXPECT_TRUE(NoTempFiles(AssetBundleType::Dress));
        server_.ClearFault(Path(AssetBundleType::Dress));
    }
}

TEST_F(BundleDownloadTest, ALargeFileReportsGrowingProgressToTheWidget) {
    std::string big(3 << 20, 'x');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    const auto bytes = engine::BundleArchive::Encode({{"big.bytes", big}});
    ASSERT_TRUE(bytes);
    server_.PutBundle("baby", *bytes);
    Outcome o;
    Ask(AssetBundleType::Baby, o);
    // The status is already Ing when the ask returns, before a frame has run. From then on another
    // ask for the same type would be met with silence.
    EXPECT_EQ(StatusOf(AssetBundleType::Baby), DownloadStatus::Ing);
    float last = 0;
    bool fell = false;
    auto* icon = widget_->node()->Find("Icon")->GetComponent<engine::Image>();
    // The fill is compared with its last value each time the condition is tested. Once set, fell
    // stays true, so a dip that recovers later still fails the test.
    ASSERT_TRUE(RunUntil([&] {
        fell = fell || icon->fillAmount() < last;
        last = icon->fillAmount();
        return o.settled();
    }));
    EXPECT_FALSE(fell);
    EXPECT_LE(last, 1.0f);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(Read(PathOf(AssetBundleType::Baby)), *bytes);
}

}  // namespace
