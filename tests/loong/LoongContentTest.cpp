/*
 * Checks the shipped Loong bundle against the code that reads it. SetUp loads the bundle folder
 * and the game's tables from the resource root, and the tests then read level and path texts out
 * of that bundle by asset name. Table rows lead to level files, level files lead to piece names,
 * and those lead to bundle entries and sprites on disk. No canvas or panel is opened, so a failure
 * here points at data or its readers, not at play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongLevel.h"
#include "support/EngineTest.h"

namespace {

using game::LoongLevel;

class LoongContentTest : public testing_support::EngineTest {
protected:
    // Both loads end in ASSERT, and GoogleTest skips a test's body after a fatal failure in SetUp.
    // The tests can therefore dereference bundle_ without checking it again.
    void SetUp() override {
        EngineTest::SetUp();
        bundle_ = engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles/loong");
        ASSERT_TRUE(bundle_);
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    }
    std::shared_ptr<engine::AssetBundle> bundle_;
    game::GameDataMgr tables_;
};

// Every level the table names can be built: its file passes the board's checks, its path has
// room for the role, and every piece, park, belt and map it names is there.
TEST_F(LoongContentTest, EveryLevelOfTheTableBuilds) {
    const auto& rows = tables_.LoongGameConfigsExcelData.items;
    // The loop below runs to the same 90, so adding levels means changing both numbers.
    ASSERT_EQ(rows.size(), 90u);
    // A set, because the same colour and size turn up on many pieces; the sprite checks after the
    // loop then run once per distinct pair.
    std::set<std::pair<int, int>> colourSizes;
    for (int level = 1; level <= 90; ++level) {
        SCOPED_TRACE(level);
        const game::LoongGameConfigsExcelItem* row = game::LoongEvent::Row(tables_, level);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->DifficultyIndex, 1);
        EXPECT_LE(row->DifficultyIndex, 6);
        std::string fault;
        const auto text = bundle_->LoadText(std::to_string(level));
        ASSERT_TRUE(text);
        const auto data = LoongLevel::ReadLevel(*text, fault);
        ASSERT_TRUE(data) << fault;
        for (const std::string& name : LoongLevel::Resources(*data)) EXPECT_TRUE(bundle_->Contains(name)) << name;
        // MapsIndex picks the path and the background together: 3 would need the text "point3"
        // here and the sprite "map_3" below.
        const auto path = bundle_->LoadText("point" + std::to_string(row->MapsIndex));
        ASSERT_TRUE(path);
        EXPECT_TRUE(LoongLevel::ReadPath(*path, fault)) << fault;
        EXPECT_TRUE(engine::Resources::SpriteExists(game::LoongEvent::Sprite("map_" + std::to_string(row->MapsIndex))));
        // Pieces sit in four places, the two grids, the parks' queues and the belts' queues. All
        // of them are noted, since a queued piece needs its sprites as much as one lying on the
        // board.
        auto note = [&colourSizes](const game::LoongPieceData& p) { colourSizes.insert({p.Color, p.Code}); };
        for (const auto* list : {&data->UprightList, &data->ObliqueList})
            for (const auto& p : *list) note(p);
        for (const auto& park : data->ParkList)
            for (const auto& p : park.List) note(p);
        for (const auto& belt : data->ConveyerBeltList)
            for (const auto& p : belt.List) note(p);
    }
    EXPECT_EQ(game::LoongEvent::Row(tables_, 1)->DifficultyIndex, 1);
    // The flight shows a leg sprite per direction and the lid three parts per colour and size.
    for (const auto& [colour, code] : colourSizes) {
        // Colour 2 with size 3 gives the leg sprites "2_3_1" to "2_3_8". The lid names put the
        // part between colour and size, so the same pair needs "lid_2_1_3", "lid_2_2_3" and
        // "lid_2_3_3".
        const std::string cs = std::to_string(colour) + "_" + std::to_string(code);
        for (int d = 1; d <= 8; ++d) EXPECT_TRUE(engine::Resources::SpriteExists(game::LoongEvent::Sprite(cs + "_" + std::to_string(d)))) << cs;
        for (int part = 1; part <= 3; ++part)
            EXPECT_TRUE(engine::Resources::SpriteExists(game::LoongEvent::Sprite(
                "lid_" + std::to_string(colour) + "_" + std::to_string(part) + "_" + std::to_string(code))));
    }
}

// The vectors are compared in order, so reordering the level file fails this as much as moving an
// arrow does.
TEST_F(LoongContentTest, TheFirstLevelHoldsItsFourArrows) {
    std::string fault;
    const auto data = LoongLevel::ReadLevel(*bundle_->LoadText("1"), fault);
    ASSERT_TRUE(data);
    std::vector<int> cells;
    for (const auto& p : data->UprightList) cells.push_back(p.Index);
    EXPECT_EQ(cells, (std::vector<int>{185, 109, 191, 229}));
}

TEST_F(LoongContentTest, EverySpriteTheTemplatesNameHasItsPicture) {
    for (const std::string& name : bundle_->AllAssetNames()) {
        const auto tree = bundle_->LoadJson(name);
        ASSERT_TRUE(tree) << name;
        // An explicit stack walks the whole JSON tree. It holds pointers into the tree, which stay
        // valid because the tree outlives the loop and is not changed.
        std::vector<const nlohmann::json*> stack{tree.get()};
        while (!stack.empty()) {
            const nlohmann::json* j = stack.back();
            stack.pop_back();
            if (j->is_object() && j->contains("sprite") && (*j)["sprite"].is_string()) {
                EXPECT_TRUE(engine::Resources::SpriteExists((*j)["sprite"].get<std::string>())) << name << ": " << (*j)["sprite"];
            }
            // Iterating a plain JSON number or string yields that value itself once, so without
            // this test a scalar would push itself again and the loop would not end.
            if (j->is_structured())
                for (const auto& child : *j) stack.push_back(&child);
        }
    }
}

}  // namespace
