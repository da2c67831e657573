/*
 * Checks the shipped puzzle content against what the rules and the panel need: level texts, kind
 * pictures, the reward track and two prefabs. The fixture starts the game services over the
 * engine's test set-up, and the tests then load through the same resource calls and the same
 * ReadLevel as the rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/ConfigMgr.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/puzzles/triple/TripleBoardRules.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"

namespace {

class TripleContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the services.
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    }
    // Takes the name without its extension, relative to the resource root; either file format will
    // do.
    static bool HasSprite(const std::string& sprite) {
        const auto root = engine::Resources::Root();
        return std::filesystem::exists(root / (sprite + ".svg")) || std::filesystem::exists(root / (sprite + ".png"));
    }
};

// Every level from 0 to 89 loads and can be played, and each of its kinds has its picture.
TEST_F(TripleContentTest, EveryLevelReadsAndEveryKindHasItsSprite) {
    std::set<int> kinds;
    // Levels count from 0, so the last one is TripleMaxLevel - 1. The kinds are gathered in a set
    // over all levels, and each picture is looked for once afterwards.
    for (int level = 0; level < game::ConfigMgr::TripleMaxLevel; ++level) {
        const auto text = engine::Resources::LoadText("Json/Triple_" + std::to_string(level));
        ASSERT_TRUE(text) << level;
        std::string fault;
        const auto data = game::TripleBoardRules::ReadLevel(*text, fault);
        ASSERT_TRUE(data) << level << ": " << fault;
        for (const auto& tile : data->List) kinds.insert(tile.Type);
    }
    for (const int kind : kinds) EXPECT_TRUE(HasSprite("icon/triple_icon_" + std::to_string(kind))) << kind;
}

TEST_F(TripleContentTest, TheRewardTrackHasARowPerLevelAndPaysWhatExists) {
    const auto& track = game::TripleConfigs::Shipped();
    // Tied to the same constant as the level loop above: raising TripleMaxLevel calls for new rows
    // here as well as new level texts.
    ASSERT_EQ(track.List.size(), static_cast<size_t>(game::ConfigMgr::TripleMaxLevel));
    int boxes = 0;
    for (const auto& row : track.List) {
        EXPECT_FALSE(row.Reward.empty());
        for (const auto& item : row.Reward)
            EXPECT_NE(item.Type, game::CommodityType::Piece) << "no merge item rewards are shipped on this track";
        // IsBox adds 0 or 1 per row; the track must hold at least one box.
        boxes += row.IsBox;
    }
    EXPECT_GT(boxes, 0);
}

// The part tables are checked with every panel (tests/ui); these are what the rules rely on.
TEST_F(TripleContentTest, TheTileHasAButtonAndAMaskAndTheBarHoldsEightItems) {
    const auto tile = engine::Resources::LoadPrefab("prefab/TriplePiece");
    // Fatal checks guard the pointers used next, so a missing prefab fails the test instead of
    // crashing it.
    ASSERT_TRUE(tile);
    ASSERT_NE(tile->Find("icon"), nullptr);
    ASSERT_NE(tile->Find("mask"), nullptr);
    EXPECT_NE(tile->GetComponent<engine::Button>(), nullptr) << "the board locks a covered tile's own button";
    const auto bar = engine::Resources::LoadPrefab("panel/TriplePanel");
    ASSERT_TRUE(bar);
    // The children of bg/choose are the slots for shown items; more than eight is fine, fewer
    // fails.
    EXPECT_GE(bar->Find("bg/choose")->childCount(), 8) << "at most eight entries show at once";
}

}  // namespace
