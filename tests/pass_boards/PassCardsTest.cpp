/*
 * Checks the strip cards of the pass events: how points become a tier and a bar, when the count
 * badge and the card itself show, what a tap opens, and how the icon pulse ends. The progress
 * arithmetic is tested alone on made-up rows. The other tests fetch a card by name, write the live
 * player record or the HUD button, then call the card's own update or click method by hand. A card
 * has to be updated after the record changes, because the expectations read what the card shows
 * and not the record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PassEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/cards/PassCards.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "support/LogCapture.h"

namespace pass_boards_test {
namespace {

// Builds pass rows without rewards from their counts. Each count is the cost of that row alone,
// not a running total.
std::vector<game::TreasuremapItemConfigs> Rows(std::initializer_list<int> counts) {
    std::vector<game::TreasuremapItemConfigs> rows;
    // The level is read from the size before the push, so the first row gets level 1.
    for (const int c : counts) rows.push_back({.Level = static_cast<int>(rows.size()) + 1, .Count = c, .Vip0 = {}, .Vip1 = {}, .Vip2 = {}});
    return rows;
}

TEST(PassCardProgressTest, TheTierIsTheFirstRowTheRunningSumPassesAndTheLastRowRepeatsAtTheTop) {
    struct Case {
        int points;
        std::string text;
        int tier;
        float fill;
    };
    const auto rows = Rows({10, 20, 30});
    // With rows of 10, 20 and 30 the tiers end at 10, 30 and 60 points. Exactly 10 points already
    // passes row one and shows 0/20, and 59 leaves 59 - 30 = 29 of 30. From 60 on there is no
    // further row, so the last one stays full and 75 reads the same as 60.
    for (const Case& c : std::vector<Case>{{0, "0/10", 1, 0}, {9, "9/10", 1, 0.9f}, {10, "0/20", 2, 0}, {15, "5/20", 2, 0.25f},
                                          {59, "29/30", 3, 29.0f / 30}, {60, "30/30", 3, 1}, {75, "30/30", 3, 1}}) {
        const game::PassCardProgress p = game::PassCardProgress::Of(rows, c.points);
        EXPECT_EQ(p.Text(), c.text) << c.points;
        EXPECT_EQ(p.tier, c.tier) << c.points;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << c.points;
    }
    EXPECT_EQ(game::PassCardProgress::Of({}, 40).Text(), "0/0");  // an event whose pass rows are not there yet
}

class PassCardsTest : public PassEventFixture {};

TEST_F(PassCardsTest, ChestCardsShowTheirCountOnlyAboveZeroAndTheFarmCardCountsScythes) {
    struct Case {
        const char* card;
        int count;
    };
    game::PassTaskItem& jigsaw = Card("JigsawTaskItem");
    game::PassTaskItem& farm = Card("FarmTaskItem");
    // Both references point into the live records, so the writes in the loop are what the cards
    // read at their next update.
    auto& chest = game::RecordOf(game::Player().JigsawData).Chest;
    auto& farmData = game::RecordOf(game::Player().FarmData);
    // Five chest entries stay in place throughout, so a farm card that counted its chest would
    // show 5 where 0 or 4 is expected.
    farmData.Chest = {1, 2, 3, 4, 5};
    for (const Case& c : std::vector<Case>{{"JigsawTaskItem", 0}, {"JigsawTaskItem", 3}, {"FarmTaskItem", 0}, {"FarmTaskItem", 4}}) {
        const bool isFarm = std::string(c.card) == "FarmTaskItem";
        if (isFarm) farmData.Count = c.count;
        else chest.assign(static_cast<size_t>(c.count), 1743);
        game::PassTaskItem& card = isFarm ? farm : jigsaw;
        card.UpdateProgress();
        // At zero only the hidden badge matters. The text is compared just for positive counts,
        // since nobody sees it otherwise.
        EXPECT_EQ(card.CountRed->activeSelf(), c.count > 0) << c.card << " " << c.count;
        if (c.count > 0) {
            EXPECT_EQ(card.CountText->text(), std::to_string(c.count)) << c.card;
        }
    }
}

TEST_F(PassCardsTest, ACardShowsExactlyWhileItsEventButtonShowsWithTheButtonsTime) {
    for (const game::PassCardRow& row : game::PassCards::Rows()) {
        game::PassTaskItem& card = Card(row.name);
        // The button is hidden before Init, so Init has to hide the card. After the button
        // returns, UpdateTime alone has to bring the card back, without a second Init.
        ShowButton(row.activity, false);
        card.Init();
        EXPECT_FALSE(card.node()->activeSelf()) << row.name;
        ShowButton(row.activity, true);
        // The time goes into the button's own label, from where the card is expected to take it
        // and put its sprite tag in front.
        if (engine::Text* time = hud_->eventButtons().Text(row.activity)) time->SetText("1d 2h");
        card.UpdateTime();
        EXPECT_TRUE(card.node()->activeSelf()) << row.name;
        EXPECT_EQ(card.TimeText->text(), "<sprite=0> 1d 2h") << row.name;
    }
}

TEST_F(PassCardsTest, TheMazeCardShowsItsPassAndAfterTheLastLevelOpensThePassPanelWithoutAHint) {
    game::MazeData& maze = game::RecordOf(game::Player().MazeData);
    const auto& pass = game::MazeConfigs::Shipped().Pass;
    ASSERT_GE(pass.size(), 2u);
    // The first row's count plus 5 passes that row and leaves 5 points in the second, hence level
    // 2 and the text starting with 5.
    maze.New = pass[0].Count + 5;
    maze.Chest = {1713, 1714};
    game::PassTaskItem& card = Card("MazeTaskItem");
    card.UpdateProgress();
    EXPECT_EQ(card.ProgressText->text(), "5/" + std::to_string(pass[1].Count));
    EXPECT_EQ(card.LevelText->text(), "2");
    EXPECT_NEAR(card.Top->GetComponent<engine::Image>()->fillAmount(), 5.0f / static_cast<float>(pass[1].Count), 1e-5);
    EXPECT_TRUE(card.Tip->activeSelf());
    EXPECT_EQ(card.RewardText->text(), "2");

    // Levels count from zero, so a level equal to their number means the last maze is done. The
    // hint must go, and a tap must lead to the pass instead of the board.
    maze.Level = game::MazeRules::Levels(game::MazeConfigs::Shipped());
    card.UpdateProgress();
    EXPECT_FALSE(card.Tip->activeSelf());
    card.OnClickedBtn();
    EXPECT_TRUE(mgr_->IsPanelActive("MazePassPanel"));
    // A null panel is stricter than a hidden one: the tap must not even have created the board.
    EXPECT_EQ(mgr_->GetPanel("MazePanel"), nullptr);
}

TEST_F(PassCardsTest, RepeatedPulsesReturnThePicturesToTheirRestScale) {
    struct Case {
        const char* card;
        float rest;
    };
    // Three of the icons rest at half size and two at full size, so a pulse that ended at a fixed
    // scale of 1 would fail the first three.
    for (const Case& c : std::vector<Case>{{"MazeTaskItem", 0.5f}, {"FishingTaskItem", 0.5f}, {"TreasuremapTaskItem", 0.5f},
                                          {"JigsawTaskItem", 1}, {"DinosaurTaskItem", 1}}) {
        game::PassTaskItem& card = Card(c.card);
        card.Init();
        EXPECT_FLOAT_EQ(card.Icon->localScale().x, c.rest) << c.card;
        for (int i = 0; i < 3; ++i) {
            // Each pulse begins while the previous one is still running. If it took the scale of
            // that moment as its rest scale, the icon would drift a little further with each
            // round.
            card.IconAnimation();
            RunFor(0.1);  // cut short by the next flight
        }
        // Gives the last pulse time to finish before the scale is compared.
        RunFor(0.5);
        EXPECT_FLOAT_EQ(card.Icon->localScale().x, c.rest) << c.card;
    }
}

TEST_F(PassCardsTest, TheFirstTreasuremapTapAfterTheStartQueuesTheMapAndLaterTapsOpenIt) {
    game::TreasuremapData& map = game::RecordOf(game::Player().TreasuremapData);
    // A true IsStart means that the event's start is still to come, and the first tap clears it.
    map.IsStart = true;
    map.IsGuide = true;
    game::PassTaskItem& card = Card("TreasuremapTaskItem");
    card.OnClickedBtn();
    EXPECT_FALSE(map.IsStart);
    // Counts the entries instead of looking for one, so a panel queued twice by the same tap would
    // show up as 2.
    const auto queued = [] {
        const auto names = game::CanvasMgr::getInstance()->bulletBoxes().Names();
        return std::count(names.begin(), names.end(), "TreasuremapPanel");
    };
    EXPECT_EQ(queued(), 1);
    card.OnClickedBtn();  // opens at once
    const game::BasePanel* panel = game::CanvasMgr::getInstance()->GetPanel("TreasuremapPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->node()->activeSelf());
}

}  // namespace
}  // namespace pass_boards_test
