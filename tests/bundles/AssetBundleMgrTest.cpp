/*
 * Checks the fixed tables of the asset bundles: names and versions, the folder a bundle is loaded
 * from, the park bundle for an item and skin, and the old downloads to delete. Most calls are
 * static lookups by bundle type; the loaded bundles themselves sit in slots of the one shared
 * manager. The tables depend on each other, because a delete entry must carry a download's name
 * but not its current version.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bundles/BundleFixture.h"
#include "engine/AssetBundle.h"

namespace {

using game::AssetBundleMgr;
using game::AssetBundleType;

class AssetBundleMgrTest : public bundles_test::BundleTest {};

TEST_F(AssetBundleMgrTest, KindsOutsideTheTableHaveNoNameVersionOrSlot) {
    // Values outside the table, on both sides of it. SetAssetBundle has to drop the bundle for
    // them instead of using the value as a slot, and the getter then returns null.
    for (const int value : {0, 29, -1}) {
        const auto type = static_cast<AssetBundleType>(value);
        EXPECT_EQ(AssetBundleMgr::GetAssestBundleName(type), "") << value;
        EXPECT_EQ(AssetBundleMgr::GetAssetsBundleVersion(type), "") << value;
        AssetBundleMgr::getInstance().SetAssetBundle(type, std::make_shared<engine::AssetBundle>("x", std::map<std::string, engine::AssetBundle::Entry>{}));
        EXPECT_EQ(AssetBundleMgr::getInstance().GetAssestBundle(type), nullptr) << value;
    }
    auto bundle = std::make_shared<engine::AssetBundle>("loong", std::map<std::string, engine::AssetBundle::Entry>{});
    AssetBundleMgr::getInstance().SetAssetBundle(AssetBundleType::Loong, bundle);
    EXPECT_EQ(AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Loong), bundle);
    // Filling one slot must leave the others empty.
    EXPECT_EQ(AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Dress), nullptr);
}

TEST_F(AssetBundleMgrTest, DownloadsLieUnderTheirVersionAndShippedOnesUnderThePlatform) {
    EXPECT_EQ(AssetBundleMgr::GetAssetBundleUrl(AssetBundleType::Atlas), dataDir() / "1.0.18" / "atlas");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "1.0.18"));  // made on the way
    EXPECT_EQ(AssetBundleMgr::GetAssetBundleUrl(AssetBundleType::Role), dataDir() / "1.0.1" / "role");
    EXPECT_EQ(AssetBundleMgr::GetAssetBundleUrl(AssetBundleType::Build),
              AssetBundleMgr::ShippedFolder() / "windows" / "build");  // the editor's platform
    // A kind can be in the table with a name and yet have no version, so an empty version alone
    // does not mean an unknown kind.
    EXPECT_EQ(AssetBundleMgr::GetAssetsBundleVersion(AssetBundleType::Fourteen), "");
    EXPECT_EQ(AssetBundleMgr::GetAssestBundleName(AssetBundleType::Fourteen), "fourteen");

    // A set, so two downloads sharing a name would bring the count below 13. Names must differ
    // because the name is the file's name within its version folder.
    std::set<std::string> names;
    for (const auto type : AssetBundleMgr::kDownloadOrder) {
        EXPECT_TRUE(AssetBundleMgr::IsDownloadable(type));
        names.insert(AssetBundleMgr::GetAssestBundleName(type));
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(AssetBundleMgr::kDownloadOrder.front(), AssetBundleType::Role);
    EXPECT_EQ(AssetBundleMgr::kDownloadOrder.back(), AssetBundleType::Park_6);
}

TEST_F(AssetBundleMgrTest, ParkTypeFollowsItemRangeAndSkinIndex) {
    struct Case {
        int item, index;
        AssetBundleType park;
    };
    // The cases sit at the edges. Items 8001 and 8013 give Park_1 at skin 6, Park_2 from 7 to 12
    // and Park_3 at 13. Items 8020 to 8040 give Park_5 up to skin 6 and Park_6 at 7. Items outside
    // those ranges, such as 8000, 8019 and 8041, give Park_4 whatever the skin.
    const Case cases[] = {
        {8005, 7, AssetBundleType::Park_2}, {8030, 3, AssetBundleType::Park_5}, {8015, 0, AssetBundleType::Park_4},
        {8001, 6, AssetBundleType::Park_1}, {8013, 12, AssetBundleType::Park_2}, {8013, 13, AssetBundleType::Park_3},
        {8020, 7, AssetBundleType::Park_6}, {8040, 6, AssetBundleType::Park_5}, {8041, 0, AssetBundleType::Park_4},
        {8019, 20, AssetBundleType::Park_4}, {8000, 1, AssetBundleType::Park_4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleMgr::GetParkType(c.item, c.index), c.park) << c.item << " skin " << c.index;
}

// Deleting a current file would throw away a good download at every start.
TEST_F(AssetBundleMgrTest, TheDeleteListNamesOnlyOlderVersionsOfDownloads) {
    const auto first = AssetBundleMgr::DeleteEntry(0), last = AssetBundleMgr::DeleteEntry(40);
    EXPECT_EQ(std::string(first.version) + "/" + std::string(first.name), "1.0.0/seek");
    EXPECT_EQ(std::string(last.version) + "/" + std::string(last.name), "1.0.0/park3");
    // Atlas is at 1.0.18 now, so its 1.0.17 file is one to delete. An index before the first entry
    // or after entry 40 gives an empty path, which names no file.
    EXPECT_EQ(AssetBundleMgr::GetDeleteRedundantBundleUrl(18), dataDir() / "1.0.17" / "atlas");
    EXPECT_EQ(AssetBundleMgr::GetDeleteRedundantBundleUrl(41), std::filesystem::path());
    EXPECT_EQ(AssetBundleMgr::GetDeleteRedundantBundleUrl(-1), std::filesystem::path());
    std::set<std::string> seen;
    for (int i = 0; i < AssetBundleMgr::kDeleteCount; ++i) {
        const auto entry = AssetBundleMgr::DeleteEntry(i);
        // Insert reports false for a pair of version and name that was already there, so a
        // repeated entry fails here.
        EXPECT_TRUE(seen.insert(std::string(entry.version) + "/" + std::string(entry.name)).second) << i;
        bool known = false;
        for (const auto type : AssetBundleMgr::kDownloadOrder) {
            if (AssetBundleMgr::GetAssestBundleName(type) != entry.name) continue;
            known = true;
            EXPECT_NE(AssetBundleMgr::GetAssetsBundleVersion(type), entry.version) << entry.name;
        }
        // An entry whose name matches no download would skip the version check above, so a
        // misspelt name has to fail here.
        EXPECT_TRUE(known) << entry.name;
    }
}

}  // namespace
