/*
 * Checks that what the catch goose code names is there in the shipped assets: item templates with
 * their pictures, the box for the pile, the track, the prices and the texts. Prefabs are
 * instantiated through the engine and then inspected, and a log capture opened before the first
 * load makes a warning during loading fail the test as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "engine/WorldImage.h"
#include "events/puzzles/catchgoose/CatchGooseConfigs.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "game/Game.h"
#include "store/StoreTables.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::CatchGooseEvent;

class CatchGooseContentTest : public testing_support::EngineTest {
protected:
    // The prefabs carry engine components as well as the game's own, so both the UI components and
    // the subsystems are set up before a test instantiates one.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        game::InstallSubsystems();
    }
    // Sprite names carry no extension; the file looked for is the name plus .svg in the asset
    // folder.
    static bool Picture(const std::string& sprite) { return fs::exists(fs::path(MG_ASSET_DIR) / (sprite + ".svg")); }
};

// Every type's template loads cleanly as a body with its pile component and a picture that exists.
TEST_F(CatchGooseContentTest, EveryItemTypeHasATemplateWithABodyAndAPicture) {
    testing_support::LogCapture log;
    for (int type = 0; type < 45; ++type) {
        engine::Node* item = engine::Resources::Instantiate(CatchGooseEvent::Template(type));
        ASSERT_NE(item, nullptr) << type;
        const auto* body = item->GetComponent<engine::Body3D>();
        ASSERT_NE(body, nullptr) << type;
        EXPECT_TRUE(body->dynamic()) << type;
        EXPECT_NE(item->GetComponent<game::CatchGooseProp>(), nullptr) << type;
        const auto* picture = item->GetComponent<engine::WorldImage>();
        ASSERT_NE(picture, nullptr) << type;
        EXPECT_EQ(picture->sprite, CatchGooseEvent::Icon(type));
        EXPECT_TRUE(Picture(CatchGooseEvent::Icon(type))) << type;
        // Removed at once, so no more than one of the 45 bodies exists at a time.
        engine::Node::DestroyImmediate(item);
    }
    EXPECT_EQ(log.Problems(), 0);
}

// The world object: the pile's parent, a floor and four walls that never move, and its own view.
TEST_F(CatchGooseContentTest, ThePilesBoxHasItsParentStaticWallsAndAView) {
    testing_support::LogCapture log;
    engine::Node* world = engine::Resources::Instantiate("prefab/catchGoose");
    ASSERT_NE(world, nullptr);
    EXPECT_NE(world->Find("propParent"), nullptr);
    int walls = 0;
    // Adds 1 for each body that is not dynamic, inactive ones included: a floor and four walls
    // make 5.
    for (const auto* body : world->GetComponentsInChildren<engine::Body3D>(true)) walls += body->dynamic() ? 0 : 1;
    EXPECT_EQ(walls, 5);
    // If the view is missing this yields null, so the check fails without calling through a null
    // node.
    EXPECT_NE(world->Find("view") ? world->Find("view")->GetComponent<engine::Camera>() : nullptr, nullptr);
    EXPECT_NEAR(world->localEulerAngles().z, 180, 1e-4f) << "upside down";
    EXPECT_EQ(log.Problems(), 0);
}

// Ten rows, one per box; the packs' prices and the panels' texts exist.
TEST_F(CatchGooseContentTest, TheTrackPricesAndTextsNameWhatExists) {
    const auto& track = game::CatchGooseConfigs::Shipped();
    ASSERT_EQ(track.List.size(), 10u);
    for (const auto& row : track.List) EXPECT_FALSE(row.Items.empty());
    for (const int price : {2, 3, 5}) EXPECT_NE(game::StoreTables::Shipped().PriceText(price), "") << price;
    // The texts come from tables loaded here from the asset folder, so each row number below is
    // looked up in the shipped data.
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    for (const int row : {911, 912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 629, 14, 232, 18, 485, 477, 66})
        EXPECT_NE(tables.GetLanuageItem(row), nullptr) << row;
}

}  // namespace
