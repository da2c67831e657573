/*
 * This test opens the Bailey track in a running town game and compares the proportions of each
 * visible reward card with those of the picture it draws. It reads the live node tree, so it
 * checks the layout that the panel really built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Activity.h"
#include "core/data/BaileyData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

game::PlayerData Collector() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 5;
    player.MissionData->MissionId = 6001;
    game::BaileyData& bailey = *player.BaileyData;
    bailey.Code = "1004_1";
    bailey.IsStart = false;
    bailey.IsGuide = false;
    return player;
}

class BaileyScenarioTest : public testing_support::GameTest {};

// Each step's reward card is as tall as its rows; its picture is drawn at that shape, so the
// rim is not squeezed or stretched to fit.
TEST_F(BaileyScenarioTest, EveryRewardCardDrawsAPictureOfItsOwnShape) {
    ASSERT_TRUE(StartInTown(Collector()));
    Run("open BaileyPanel false\nwait 1");
    const game::BasePanel* panel = game::CanvasMgr::getInstance()->GetPanel("BaileyPanel");
    ASSERT_NE(panel, nullptr);
    const engine::Node* cards = panel->node()->Find("bg/Track/RewardContent");
    ASSERT_NE(cards, nullptr);
    int seen = 0;
    for (const auto& card : cards->children()) {
        // Inactive cards are not drawn, so their size and picture do not matter.
        if (!card->activeSelf()) continue;
        const auto* image = card->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        const auto native = engine::Resources::SpriteSize(image->sprite());
        ASSERT_TRUE(native.has_value()) << image->sprite();
        const engine::Vec2 size = card->sizeDelta();
        // Only the ratio of width to height is compared, so a picture may be scaled evenly. A card
        // of 200 by 100 needs a picture whose ratio is within 0.02 of 2.
        EXPECT_NEAR(native->x / native->y, size.x / size.y, 0.02) << card->name() << " shows " << image->sprite();
        ++seen;
    }
    // Without this count the test would pass on a track with no visible card at all.
    EXPECT_GT(seen, 0) << "the shipped steps each have a card";
}

}  // namespace
