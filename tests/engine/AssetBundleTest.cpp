/*
 * Checks that a bundle gives the same assets whether it is read from a folder or from one packed
 * archive. The fixture packs the sample folder into an archive, and one shared helper runs the
 * same checks on both kinds. Further tests cover unloading and refusal of damaged input. An
 * archive here is a magic prefix, one line of JSON that lists name, offset and size, and then the
 * raw bytes.
 */
#include "engine/AssetBundle.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/BundleArchive.h"
#include "engine/Node.h"
#include "engine/TestComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using engine::AssetBundle;
using engine::BundleArchive;
using engine::LogLevel;
using engine::Node;

namespace {

const std::filesystem::path kLoongFolder = MG_TEST_DATA_DIR "/bundles/loong";

std::string ReadAll(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are, which the image comparison needs. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AssetBundleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sample prefab carries a TestLabel, so the type is registered before any test
        // instantiates it.
        engine_test::RegisterTestComponents();
    }

    // The folder's files packed into one archive under the data folder.
    std::filesystem::path WriteLoongArchive() const {
        // The file name has to be loong, because the shared checks expect it as the bundle's name.
        const auto file = dataDir() / "bundles" / "1.0.1" / "loong";
        // empty.txt exists only in the archive; it adds an entry of size zero between two real
        // ones.
        const std::vector<std::pair<std::string, std::string>> assets = {
            {"LoongPanel.json", ReadAll(kLoongFolder / "LoongPanel.json")},
            {"empty.txt", ""},
            {"icon/6105_1.png", ReadAll(kLoongFolder / "icon/6105_1.png")},
            {"level1.json", ReadAll(kLoongFolder / "level1.json")},
        };
        EXPECT_TRUE(BundleArchive::Write(file, assets));
        return file;
    }

    static void ExpectLoongContent(AssetBundle& bundle) {
        EXPECT_EQ(bundle.name(), "loong");
        // The extension may be left out, but the folder part may not: icon/6105_1 is found and
        // 6105_1 is not.
        EXPECT_TRUE(bundle.Contains("LoongPanel"));
        EXPECT_TRUE(bundle.Contains("LoongPanel.json"));
        EXPECT_TRUE(bundle.Contains("icon/6105_1"));
        EXPECT_FALSE(bundle.Contains("6105_1"));
        EXPECT_EQ(bundle.SpriteSize("icon/6105_1"), engine::Vec2(12, 30));
        const auto level = bundle.LoadJson("level1");
        ASSERT_TRUE(level);
        EXPECT_EQ(level->at("rows"), 9);

        Node* canvas = Node::Create("Canvas");
        // Two copies must be two nodes, while the prefab behind them is one object under either
        // spelling of its name.
        Node* a = bundle.Instantiate("LoongPanel", canvas);
        Node* b = bundle.Instantiate("LoongPanel", canvas);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->name(), "LoongPanel");
        ASSERT_TRUE(a->Find("Board"));
        EXPECT_EQ(a->Find("Board")->GetComponent<engine_test::TestLabel>()->text, "loong");
        EXPECT_EQ(bundle.LoadPrefab("LoongPanel"), bundle.LoadPrefab("LoongPanel.json"));

        // Capture starts only here, so the error found must come from the missing asset.
        testing_support::LogCapture log;
        EXPECT_FALSE(bundle.LoadText("Missing"));
        EXPECT_TRUE(log.Has(LogLevel::Error, "'Missing' not found"));
    }
};

TEST_F(AssetBundleTest, FolderBundleLoadsAssetsByName) {
    const auto bundle = AssetBundle::LoadFromFolder(kLoongFolder);
    ASSERT_TRUE(bundle);
    // Names are relative to the folder, keep their extension and come in sorted order.
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"LoongPanel.json", "icon/6105_1.png", "level1.json"}));
    ExpectLoongContent(*bundle);
}

TEST_F(AssetBundleTest, ArchiveFileHoldsTheSameAssets) {
    const auto bundle = AssetBundle::LoadFromFile(WriteLoongArchive());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->AllAssetNames(),
              (std::vector<std::string>{"LoongPanel.json", "empty.txt", "icon/6105_1.png", "level1.json"}));
    // An empty asset gives an empty text, which differs from the missing asset above, where there
    // is no value at all.
    EXPECT_EQ(bundle->LoadText("empty"), "");
    EXPECT_EQ(bundle->LoadBytes("icon/6105_1.png"), ReadAll(kLoongFolder / "icon/6105_1.png"));
    ExpectLoongContent(*bundle);
}

TEST_F(AssetBundleTest, UnloadForgetsAssetsButKeepsCopies) {
    const auto bundle = AssetBundle::LoadFromFile(WriteLoongArchive());
    ASSERT_TRUE(bundle);
    // Made before the unload, so the last check can show that a copy lives on without its bundle.
    Node* panel = bundle->Instantiate("LoongPanel", Node::Create("Canvas"));
    bundle->Unload();
    EXPECT_FALSE(bundle->loaded());
    EXPECT_TRUE(bundle->AllAssetNames().empty());
    testing_support::LogCapture log;
    EXPECT_FALSE(bundle->Instantiate("LoongPanel"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "unloaded"));
    EXPECT_TRUE(panel->Find("Board"));
}

TEST_F(AssetBundleTest, DamagedArchivesAndFoldersAreRefused) {
    // Most cases start with the right magic, so they get past that check and fail at the one named
    // in their label. The slice past the end, for example, claims 5 bytes where only the 4 of abcd
    // follow.
    const std::string magic(BundleArchive::kMagic);
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"wrong magic", "ZIPBUNDLE\n{}\n"},
        {"no index line end", magic + R"({"assets": [])"},
        {"index not JSON", magic + "{assets\n"},
        {"index without list", magic + "{}\n"},
        {"slice past the end", magic + R"({"assets": [{"name": "a", "offset": 0, "size": 5}]})" "\nabcd"},
        {"negative size", magic + R"({"assets": [{"name": "a", "offset": 0, "size": -1}]})" "\n"},
        {"escaping name", magic + R"({"assets": [{"name": "../a", "offset": 0, "size": 0}]})" "\n"},
    };
    for (const auto& c : cases) {
        const auto file = dataDir() / "bad.bundle";
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the load.
        std::ofstream(file, std::ios::binary) << c.bytes;
        testing_support::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile(file)) << c.label;
        // Each case has its own capture, so exactly one error means the reader stops at the first
        // fault it finds.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.label;
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dataDir() / "none"));
    EXPECT_FALSE(AssetBundle::LoadFromFolder(dataDir() / "none"));
    EXPECT_FALSE(BundleArchive::Write(dataDir() / "out", {{"/abs", "x"}}));
    // One error for each of the three calls above, including the write refused for its absolute
    // name.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace
