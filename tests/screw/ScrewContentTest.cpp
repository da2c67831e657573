/*
 * Reads the shipped screw data from disk and checks that it fits together: levels, plate
 * templates, screw sprites and the reward table. One pass over the levels collects the template
 * and colour numbers they use, and the prefabs and sprites are then looked up from those sets, so
 * a new level brings its own needs into the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/ConfigMgr.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewLevel.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"

namespace {

using game::ScrewEvent;

class ScrewContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here keeps the test body from running, so missing game data is reported
        // once and not as a string of later faults.
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    }
    // Takes the resource name without its ending and accepts either picture format. Only the
    // file's presence is checked, not that it can be drawn.
    static bool HasSprite(const std::string& sprite) {
        const auto root = engine::Resources::Root();
        return std::filesystem::exists(root / (sprite + ".svg")) || std::filesystem::exists(root / (sprite + ".png"));
    }
};

// Every level reads, every colour comes in whole boxes, and every plate names a template that
// carries its picture, collider, body, hinge and plate behaviour.
TEST_F(ScrewContentTest, EveryLevelReadsInWholeBoxesOnPlatesThatExist) {
    std::set<int> templates, colours;
    for (int level = 0; level < game::ConfigMgr::ScrewMaxLevel; ++level) {
        const auto text = engine::Resources::LoadText(ScrewEvent::kLevelPath + std::to_string(level));
        ASSERT_TRUE(text) << level;
        std::string fault;
        const auto data = game::ScrewLevel::Read(*text, fault);
        ASSERT_TRUE(data) << level << ": " << fault;
        // Counted afresh for each level, because a box takes three screws of one colour within a
        // level: seven would leave one that never completes a box. A shared count could hide two
        // left over in one level behind one in the next.
        std::map<int, int> counts;
        for (const auto& layer : data->List)
            for (const auto& plate : layer.List) {
                templates.insert(plate.Type);
                for (const auto& nail : plate.Items) ++counts[nail.Type];
            }
        for (const auto& [colour, n] : counts) {
            EXPECT_EQ(n % 3, 0) << "level " << level << " colour " << colour;
            colours.insert(colour);
        }
        // The panel tests on level 0 compare strings of six layers and rely on this size.
        if (level == 0) {
            EXPECT_EQ(data->List.size(), 6u) << "the first level shows the greyed sixth layer";
        }
    }
    for (int type : templates) {
        const auto plate = engine::Resources::LoadPrefab(ScrewEvent::kPlatePath + std::to_string(type));
        ASSERT_TRUE(plate) << type;
        EXPECT_TRUE(plate->GetComponent<game::ScrewPiece>()) << type;
        EXPECT_TRUE(plate->GetComponent<engine::Collider2D>()) << type;
        EXPECT_TRUE(plate->GetComponent<engine::Rigidbody2D>()) << type;
        EXPECT_TRUE(plate->GetComponent<engine::HingeJoint2D>()) << type;
    }
    // Colours found in the levels need pictures of kinds 1, 3 and 4; the colour -1, which stands
    // for none, needs kinds 1 and 2.
    for (int colour : colours)
        for (int kind : {1, 3, 4}) EXPECT_TRUE(HasSprite(ScrewEvent::Sprite(colour, kind))) << colour << "_" << kind;
    EXPECT_TRUE(HasSprite(ScrewEvent::Sprite(-1, 1)));
    EXPECT_TRUE(HasSprite(ScrewEvent::Sprite(-1, 2)));
    const auto nail = engine::Resources::LoadPrefab("prefab/ScrewNail");
    ASSERT_TRUE(nail);
    // Fatal, because the next line reads through the pointer. The shape matters as the board's
    // cover check is given this collider.
    ASSERT_TRUE(nail->GetComponent<engine::Collider2D>());
    EXPECT_EQ(nail->GetComponent<engine::Collider2D>()->shape, engine::ColliderShape2D::Circle);
    EXPECT_TRUE(nail->GetComponent<game::ScrewNail>());
}

TEST_F(ScrewContentTest, TheRewardTableHasARowPerLevel) {
    const auto& table = ScrewEvent::Rewards();
    // An exact match, so that each level index has its row and no row is left over. Being fatal,
    // it skips the row checks when the sizes differ.
    ASSERT_EQ(table.List.size(), static_cast<size_t>(game::ConfigMgr::ScrewMaxLevel));
    for (const auto& row : table.List) {
        EXPECT_FALSE(row.Reward.empty());
        for (const auto& item : row.Reward) EXPECT_GT(item.Count, 0);
    }
}

}  // namespace
