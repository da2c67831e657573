/*
 * Checks how asset names lead to prefabs, text, JSON, sprites and audio files, using a fixed
 * folder of test data. A prefab name gives a template that is built once and kept out of the
 * world, and Instantiate makes live copies of it. Sprites are looked for in the folder first and
 * then in mounted bundles. A broken prefab, a refused path or a missing clip gives an empty result
 * and a logged error, which a LogCapture picks up if it is alive during the call. The root folder
 * and the mounts are static state, so a test that changes them has to undo it.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "engine/AssetBundle.h"
#include "engine/BundleArchive.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/TestComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using engine::Node;
using engine::Resources;
using engine::Vec2;
using engine::Vec3;
using engine_test::TestCounter;
using engine_test::TestLabel;

namespace {

// Points the loader at the test data and registers the test components before a prefab that uses
// them is loaded.
class ResourcesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(MG_TEST_DATA_DIR "/resources");
        engine_test::RegisterTestComponents();
        // The counter is static and outlives a test, while the tests compare it with exact
        // numbers.
        TestCounter::awakes = 0;
    }
    void TearDown() override {
        // Without this, tests that run later in the same process would go on looking in the test
        // data folder.
        Resources::SetRoot(MG_ASSET_DIR);
        EngineTest::TearDown();
    }
};

TEST_F(ResourcesTest, PrefabTemplateCarriesTreeRectsAndComponents) {
    // Capturing has to start before the load, because the load is what logs the warning about the
    // unknown component.
    testing_support::LogCapture log;
    const auto card = Resources::LoadPrefab("prefab/Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name(), "Card");
    EXPECT_EQ(card->layer(), 5);
    EXPECT_EQ(card->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(card->anchorMax(), Vec2(1, 1));
    EXPECT_EQ(card->pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(card->sizeDelta(), Vec2(-20, -40));
    EXPECT_EQ(card->anchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(card->localPosition().z, -2);
    const auto* label = card->GetComponent<TestLabel>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "card");
    EXPECT_EQ(label->color, (engine::Color{1, 0, 0, 1}));

    const Node* bg = card->Find("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(bg->localEulerAngles(), Vec3(0, 0, 90));

    const Node* icon = card->Find("bg/img4");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->tag(), "Icon");
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(icon->sizeDelta(), Vec2(100, 50));
    EXPECT_EQ(icon->anchoredPosition(), Vec2(-10, 20));
    ASSERT_EQ(icon->components().size(), 1u) << "the unknown component is skipped";
    EXPECT_EQ(icon->GetComponent<TestLabel>()->text, "icon");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "NoSuchComponent"));

    EXPECT_FALSE(card->inWorld());
    EXPECT_EQ(TestCounter::awakes, 0) << "a template never wakes";
    EXPECT_EQ(Resources::LoadPrefab("prefab/Card"), card) << "built once";
}

TEST_F(ResourcesTest, InstantiateGivesIndependentLiveCopies) {
    Node* canvas = Node::Create("Canvas");
    Node* a = Resources::Instantiate("prefab/Card", canvas);
    Node* b = Resources::Instantiate("prefab/Card", canvas);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(canvas->Find("Card"), a);
    // Two copies give two wakes: each card wakes one counter, and the template they come from adds
    // none.
    EXPECT_EQ(TestCounter::awakes, 2);

    a->GetComponent<TestLabel>()->text = "changed";
    a->Find("bg")->SetActive(false);
    EXPECT_EQ(b->GetComponent<TestLabel>()->text, "card");
    EXPECT_TRUE(b->Find("bg")->activeSelf());
    // An edit to a copy must not reach the template, or later copies would start out with
    // "changed".
    EXPECT_EQ(Resources::LoadPrefab("prefab/Card")->GetComponent<TestLabel>()->text, "card");

    const auto aHandle = a->handle();
    // The node is gone once the next frame has run. The handle then reads as empty, while the raw
    // pointer would dangle, so only the handle is used from here on.
    Node::Destroy(a);
    RunFrames(1);
    EXPECT_FALSE(aHandle);
    EXPECT_EQ(canvas->childCount(), 1);
    EXPECT_TRUE(b->Find("bg/img4"));
}

TEST_F(ResourcesTest, BadOrMissingPrefabIsEmptyAndLogged) {
    const struct {
        const char* path;
        const char* logged;
    } cases[] = {
        {"panel/Broken", "not valid JSON"},
        {"panel/BadRect", "'size' must be"},
        {"panel/Missing", "not found"},
    };
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::LoadPrefab(c.path)) << c.path;
        EXPECT_FALSE(Resources::Instantiate(c.path)) << c.path;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << c.path;
    }
    // A failed Instantiate must not leave a partly built node behind in the world.
    EXPECT_TRUE(engine::World::Get().roots().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFolderAreRefused) {
    const std::string absolute = std::string(MG_TEST_DATA_DIR) + "/resources/prefab/Card.json";
    // Both paths that start or continue with "../" and forward slashes, and the absolute Card
    // path, lead to the real Card. They are refused for their form, not because a file is missing.
    // For example, "prefab/../../resources" climbs from prefab to above the root and then comes
    // back into it.
    for (const std::string path : {"../resources/prefab/Card", "prefab/../../resources/prefab/Card",
                                   "/etc/passwd", absolute.c_str(), "prefab\\..\\..\\x"}) {
        // A fresh capture for each path keeps one path's error from satisfying the check for the
        // next.
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadPrefab(path)) << path;
        EXPECT_TRUE(log.Has(LogLevel::Error, "refused")) << path;
    }
}

TEST_F(ResourcesTest, TextAndJsonAreFoundWithOrWithoutExtension) {
    const auto csv = Resources::LoadText("tables/Item.csv");
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv, Resources::LoadText("tables/Item"));
    EXPECT_EQ(csv->substr(0, 12), "Id,Name,Cost");

    const auto config = Resources::LoadJson("configs/initScene");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->at("firstScene"), 1);
    EXPECT_EQ(Resources::LoadJson("configs/initScene.json"), config) << "cached by file";
    EXPECT_FALSE(Resources::LoadJson("panel/Broken"));

    EXPECT_TRUE(Resources::Exists("icon/star"));
    EXPECT_TRUE(Resources::Exists("sounds/click"));
    EXPECT_FALSE(Resources::Exists("icon/none"));
    // A folder does not count as an asset, even though there are files under that name.
    EXPECT_FALSE(Resources::Exists("icon"));
}

// Existence and size are separate answers. A picture whose size can't be read still exists, as
// "icon/notapng" shows, while a malformed manifest entry alone does not make a sprite.
TEST_F(ResourcesTest, SpriteSizeFromPictureThenManifest) {
    const struct {
        const char* name;
        bool exists;
        std::optional<Vec2> size;
    } cases[] = {
        {"icon/star", true, Vec2(37, 21)},   // PNG header; the PNG beside star.svg wins
        {"icon/leaf", true, Vec2(100, 80)},  // SVG root size
        {"icon/moon", true, Vec2(64, 32)},   // manifest only
        {"icon/notapng", true, std::nullopt},
        {"icon/bad", false, std::nullopt},   // malformed manifest entry
        {"icon/none", false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::SpriteExists(c.name), c.exists) << c.name;
        EXPECT_EQ(Resources::SpriteSize(c.name), c.size) << c.name;
    }
}

// A downloaded bundle's pictures are sprites for the window too: after the folder's own, by the
// name a panel sets, until the bundle is let go.
TEST_F(ResourcesTest, MountedBundlePicturesAreSpritesAfterTheFolders) {
    const std::string leaf = Resources::LoadBytes("icon/leaf.svg").value_or("");
    const auto file = dataDir() / "atlas";
    // The entries cover three cases: a name the folder lacks, a name the folder also has, and a
    // file that is not a picture.
    ASSERT_TRUE(engine::BundleArchive::Write(file, {{"10_1.svg", leaf}, {"icon/star.svg", leaf}, {"notes.txt", "x"}}));
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(Resources::FindSprite("10_1"));
    // The test relies only on this value changing after a mount, not on how far it moves.
    const int mounts = Resources::SpriteMounts();
    Resources::MountSprites(bundle);
    Resources::MountSprites(bundle);  // the same name again replaces, never doubles
    EXPECT_NE(Resources::SpriteMounts(), mounts);

    const auto card = Resources::FindSprite("10_1");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->svg);
    // The id joins the bundle's name, a colon and the entry's name with its extension, so it
    // differs from the short name used for the lookup.
    EXPECT_EQ(card->id, "atlas:10_1.svg");
    EXPECT_EQ(Resources::ReadSprite(*card), leaf);
    // The entry holds the bytes of leaf.svg, so it reports the same 100 by 80 as "icon/leaf" does
    // in the folder.
    EXPECT_EQ(Resources::SpriteSize("10_1"), Vec2(100, 80));
    EXPECT_TRUE(Resources::SpriteExists("10_1"));
    const auto star = Resources::FindSprite("icon/star");  // the folder's own PNG wins
    ASSERT_TRUE(star);
    // An empty bundle member tells a sprite of the folder from one that came out of a bundle.
    EXPECT_FALSE(star->bundle);
    EXPECT_FALSE(Resources::FindSprite("notes"));  // not a picture

    // Unmounting goes by the bundle's name, here the same as its file name, and works while the
    // test still holds the bundle.
    Resources::UnmountSprites("atlas");
    EXPECT_FALSE(Resources::FindSprite("10_1"));
    EXPECT_FALSE(Resources::SpriteExists("10_1"));
}

TEST_F(ResourcesTest, AudioClipIsFoundByNameWithoutExtension) {
    const auto clip = Resources::FindAudio("sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->filename(), "click.wav");

    // Declared after the successful lookup, so it hears only the search for the missing clip.
    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::FindAudio("sounds/none"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "sounds/none"));
}

}  // namespace
