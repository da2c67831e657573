/*
 * Points the town camera at a button in the scene, taps it and compares what the town asked to
 * open with the expected list. The base fixture already records some openers in `opened_`; SetUp
 * adds the sign-in panel and the text notices, so requests of either kind land in the same ordered
 * list. Each test aims the camera before it taps, because the tap goes through that camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/TownHooks.h"

namespace town_test {
namespace {

// The town's own buttons, tapped through the town camera as a player taps them.
class TownButtonsTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // The base SetUp resets the hooks, so these two have to be assigned after it.
        auto& hooks = game::TownHooks::Get();
        hooks.showSignPanel = [this] { opened_.push_back("SignPanel"); };
        hooks.showText = [this](int row) { opened_.push_back("text " + std::to_string(row)); };
    }

    // The camera over `path`, so a tap lands on it.
    void Look(const std::string& path) {
        const engine::Node* target = engine::World::Get().Find(path);
        ASSERT_NE(target, nullptr) << path;
        const engine::Vec3 at = target->position();
        // The limits are widened before the move, so a button near the edge of the town can still
        // be put in the middle of the view.
        camera().IsUpdateCameraSize = false;
        camera().X_Min = camera().Y_Min = -1000;
        camera().X_Max = camera().Y_Max = 1000;
        camera().SetMainCameraPosition({at.x, at.y, 0}, 10);
        RunFrames(2);
    }
};

TEST_F(TownButtonsTest, TheOutfitButtonOverATappedCharacterOpensThatCharactersOutfits) {
    scene().ShowReplacement(game::CharacterType::Feier, {-12, -14, 0});
    const std::string button = "town/SceneMgr/Replacement/ReplacementBtn";
    // An ASSERT inside Look returns from Look alone, so the wrapper is what stops the test here.
    ASSERT_NO_FATAL_FAILURE(Look(button));
    Tap(button);
    EXPECT_EQ(opened_, std::vector<std::string>{"ReplacementPanel 1"});
}

TEST_F(TownButtonsTest, TheSignInBoardOpensTheSignInAboveLevelFiveAndOtherwiseSaysFromWhen) {
    // Levels 5 and 6 are the two sides of the limit: 5 still gets the text.
    const struct {
        int level;
        const char* opened;
    } cases[] = {{1, "text 991"}, {5, "text 991"}, {6, "SignPanel"}, {30, "SignPanel"}};
    const std::string board = "town/SceneMgr/SignBoard/SignBtn";
    ASSERT_NO_FATAL_FAILURE(Look(board));
    for (const auto& c : cases) {
        // The same board is tapped four times, so the list must start empty for each level.
        opened_.clear();
        game::PlayerDataManager::playerData().Level = c.level;
        Tap(board);
        EXPECT_EQ(opened_, std::vector<std::string>{c.opened}) << "level " << c.level;
    }
}

}  // namespace
}  // namespace town_test
