/*
 * Drives the event's panels on a staged canvas and checks what a press changes: the event record,
 * the player's diamonds and energy, the next panel and the nodes on screen. The tests share one
 * record through Data() and one canvas through mgr_, so they set the fields they depend on before
 * they open a panel. Time is advanced by hand: RunFrames lets a panel appear and RunFor lets
 * shots, rings and clips play out, so a check made too early would see the earlier state. Presses
 * go straight to the click handlers, except in the tutorial test, which taps the canvas by path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "core/data/UserOperateData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Application.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneModule.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortunePickPanel.h"
#include "events/fortune/FortuneRewardPanel.h"
#include "events/fortune/FortuneRules.h"
#include "events/fortune/FortuneSmallPanels.h"
#include "events/fortune/FortuneStartPanel.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "support/PanelCanvasTest.h"
#include "ui/DailyReset.h"
#include "ui/GuideConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace {

using game::FortuneEvent;
using game::FortuneRules;

// The game canvas with the shooter's wiring, its tutorial seen and its button up.
class FortunePanelsTest : public testing_support::PanelCanvasTest {
protected:
    // The wiring dereferences mgr_ and hud_, so the base set-up and the staging of the event's
    // panels come first. The record is changed last, once everything is connected.
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::FortuneModule::ConnectRoutes();
        game::FortuneModule::Connect(*mgr_);
        game::FortuneModule::ConnectInterface(*hud_);
        RunFrames(1);
        // The order feed adds shots only while this button shows, so the button has to be on
        // before a test uses the feed.
        hud_->eventButtons().Button(Id(FortuneRules::kActivity))->SetActive(true);
        // The tutorial test turns this on again before it opens the board.
        Data().IsGuide = false;
        auto& flags = game::RecordOf(Player().OperateData);
        flags.fortune1 = false;
        flags.fortune2 = false;
    }
    static game::FortuneData& Data() { return FortuneEvent::Data(); }
    // Gives null for a panel that is not active, so a result that is not null means the panel is
    // showing. A dynamic_cast of null is null too, which lets a test's ASSERT catch a missing
    // panel before it is used.
    game::BasePanel* Panel(const std::string& name) const { return mgr_->IsPanelActive(name) ? mgr_->GetPanel(name) : nullptr; }
    // Shows the board and gives it 30 frames to appear. BoardOf has to run before this: pieces are
    // shuffled only into an empty List, so a prepared one is kept. Callers assert on the result,
    // which is null when the panel is not up.
    game::FortunePanel* Open() {
        mgr_->ShowFortunePanel();
        RunFrames(30);
        return dynamic_cast<game::FortunePanel*>(Panel(FortuneEvent::kPanel));
    }
    // A board whose cell 4 is `landing` and every other cell `fruit`, the marker on cell 3: a
    // shot to the right lands on cell 4.
    static void BoardOf(int fruit, int landing) {
        // The board is five cells wide, so the run to the right of cell 3 is cell 4 alone. However
        // the random part of the walk falls, the shot can land nowhere else, and the tests can
        // name exact results.
        Data().ChooseIndex = 3;
        Data().List.assign(FortuneRules::kPieces, fruit);
        Data().List[3] = landing;  // cell 4 is the fourth entry after the marker's cell 3
    }
    // Closes reward panels as they come; how many came.
    int CloseRewardsFor(double seconds) {
        // Looks for a reward panel every quarter of a second. The frames run after each close come
        // on top of the given seconds.
        int shown = 0;
        for (double t = 0; t < seconds; t += 0.25) {
            RunFor(0.25);
            if (game::BasePanel* rewards = Panel("GetPiecePanel")) {
                ++shown;
                rewards->OnClickedCloseBtn();
                // Lets the closed panel go before the next look; otherwise the same panel could be
                // counted twice.
                RunFrames(20);
            }
        }
        return shown;
    }
};

// The board's first tutorial step cuts its hole around the marker: a press on an arrow in it
// reaches the arrow, fires and ends the step (an overlay button took every press before).
TEST_F(FortunePanelsTest, TheBoardsFirstTutorialStepLetsAPressOnAnArrowInItsHoleThrough) {
    BoardOf(1, 2);
    Data().Count = 3;
    // Set before the board opens, so that the opening brings up the tutorial's overlay.
    Data().IsGuide = true;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(mgr_->GuidePanelStatus());
    // A tap by path has to get past the overlay to reach the arrow. Calling OnClickedItemBtn would
    // go round the overlay and prove nothing about the hole.
    Tap("Canvas/GameCanvas/panelParent/FortunePanel/bg/Board/Choose/right");
    EXPECT_EQ(Data().Count, 2) << "the shot fired";
}

TEST_F(FortunePanelsTest, WithoutShotsADirectionOpensTheShortagePanelAndLeavesTheBoard) {
    BoardOf(1, 2);
    Data().Count = 0;
    game::FortunePanel* board = Open();
    ASSERT_NE(board, nullptr);
    // Copied after the opening, so the comparison below covers only what the refused press does.
    const std::vector<int> list = Data().List;
    board->OnClickedItemBtn(3);
    RunFrames(30);
    EXPECT_NE(Panel("FortuneInsufficientPanel"), nullptr);
    EXPECT_FALSE(board->IsShooting());
    EXPECT_EQ(Data().List, list);
    EXPECT_EQ(Data().ChooseIndex, 3);
}

// One shot's points can cross several levels: each pays, in its own panel, then one refill.
TEST_F(FortunePanelsTest, AnAllClearLandingCrossesTwoLevelsAndPaysEachOnceAndSaved) {
    const auto& rows = FortuneEvent::Configs().List;
    // These checks guard the numbers further down: 230 points must fill the first two levels and
    // fall short of the third. If the configured rows change, the test stops here with a clear
    // reason.
    ASSERT_GE(rows.size(), 3u);
    ASSERT_LE(rows[0].Count + rows[1].Count, 230);
    ASSERT_GT(rows[0].Count + rows[1].Count + rows[2].Count, 230) << "the shipped rows put 230 past two levels";
    BoardOf(2, FortuneRules::AllClear);
    Data().Count = 1;
    game::FortunePanel* board = Open();
    ASSERT_NE(board, nullptr);
    board->OnClickedItemBtn(3);
    EXPECT_EQ(Data().Count, 0);
    // The rewards are closed as they appear, so that the payments can run through to the refill
    // within the time given.
    const int panels = CloseRewardsFor(8);
    // The points are a running total: completing a level takes nothing off them, and Level alone
    // tells how many levels are done.
    EXPECT_EQ(Data().ProgressCount, 230) << "every fruit but the marker's cell, 23 of 10";
    EXPECT_EQ(Data().Level, 2);
    EXPECT_EQ(panels, 2);
    EXPECT_FALSE(board->IsShooting()) << "the refill ended the shot";
    // The landing cell becomes the marker's cell for the next shot.
    EXPECT_EQ(Data().ChooseIndex, 4);
    EXPECT_EQ(Data().List.size(), 24u) << "a fresh shuffle";
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->FortuneData->Level, 2) << "each level saved with its reward";
}

TEST_F(FortunePanelsTest, ALandingLinePointingOffTheBoardGivesNoProgressAndDealsTheSamePieces) {
    // Cell 4 ends the top row, so a line pointing right from it has no cell to hit. The shot is
    // spent all the same, and Count goes from 2 to 1.
    BoardOf(1, FortuneRules::LineRight);
    Data().Count = 2;
    game::FortunePanel* board = Open();
    ASSERT_NE(board, nullptr);
    const std::vector<int> list = Data().List;
    board->OnClickedItemBtn(3);
    RunFor(3);
    EXPECT_EQ(Data().ProgressCount, 0);
    EXPECT_EQ(Data().Count, 1);
    EXPECT_EQ(Data().ChooseIndex, 4);
    EXPECT_EQ(Data().List, list) << "the same 24 types, dealt around the new marker";
    EXPECT_FALSE(board->IsShooting());
    EXPECT_EQ(board->board()[4], 0);
    // The list is unchanged but the marker has moved from 3 to 4, so entries 0 to 3 now fill cells
    // 0 to 3. List[3], which stood on cell 4 before the shot, therefore stands on cell 3.
    EXPECT_EQ(board->board()[3], FortuneRules::LineRight);
}

// The shooter hops from the shot to the refill; a fruit's hit spreads a ring that goes back to its
// pool once, as does one the close returns.
TEST_F(FortunePanelsTest, TheShooterHopsThroughAShotAndEveryHitRingGoesBackToItsPoolOnce) {
    BoardOf(1, 1);
    Data().Count = 2;
    game::FortunePanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->Role, nullptr);
    EXPECT_EQ(board->Role->currentClip(), "a1");
    board->OnClickedItemBtn(3);
    EXPECT_EQ(board->Role->currentClip(), "a2");
    EXPECT_TRUE(board->Role->IsPlaying("a2"));
    // A run of one cell makes a walk of three steps, so 0.8 seconds is enough for the landing and
    // still early enough to find the ring before it is returned.
    RunFor(0.8);
    ASSERT_NE(board->DiffuseParent, nullptr);
    EXPECT_EQ(board->DiffuseParent->childCount(), 1) << "the landed fruit's ring";
    RunFor(3);
    EXPECT_FALSE(board->IsShooting());
    EXPECT_EQ(board->Role->currentClip(), "a1") << "at rest again once the board is dealt";
    EXPECT_EQ(board->DiffuseParent->childCount(), 0);

    board->OnClickedItemBtn(1);
    // From cell 4 the run to the left has four cells, so the walk takes 12 to 15 steps and the
    // landing time varies. Looking every 0.1 seconds finds the ring soon after it appears, and the
    // close below then happens while a ring is still out.
    for (double t = 0; t < 6 && board->DiffuseParent->childCount() == 0; t += 0.1) RunFor(0.1);
    ASSERT_GE(board->DiffuseParent->childCount(), 1) << "the second shot's landing";
    board->OnClickedCloseBtn();
    EXPECT_FALSE(board->Role->IsPlaying()) << "the shooter rests with its panel";
    RunFor(3);
    EXPECT_EQ(board->DiffuseParent->childCount(), 0);
    const auto& rings = mgr_->node()->GetComponent<game::RewardFlights>()->pool()->Pool().at(game::ConfigMgr::Diffuse);
    std::vector<const engine::Node*> held;
    for (const auto& ring : rings) held.push_back(ring.get());
    // std::unique compares neighbours only, so the pointers are sorted first to bring a ring held
    // twice side by side. With no duplicates it returns the end of the range.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(std::unique(held.begin(), held.end()), held.end()) << "no ring is in its pool twice";
}

TEST_F(FortunePanelsTest, TheBoxPanelPlaysItsSceneOnceAndItsBoxIsTheWayOn) {
    mgr_->ShowFortuneBoxPanel();
    // One frame only, because the clip plays once and is over 1.5 seconds later; a longer wait
    // would eat into the time in which it can be seen playing.
    RunFrames(1);
    auto* box = dynamic_cast<game::FortuneBoxPanel*>(Panel("FortuneBoxPanel"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Desc2Text, nullptr);
    EXPECT_EQ(box->Desc2Text->text(), "Your rewards have been added.") << "the box holds diamonds, energy, coins and shots, no item";
    ASSERT_NE(box->Spine, nullptr);
    EXPECT_TRUE(box->Spine->IsPlaying("stand"));
    RunFor(1.5);
    EXPECT_FALSE(box->Spine->IsPlaying()) << "once, not looped";
    ASSERT_NE(box->Icon, nullptr);
    EXPECT_EQ(box->Icon->name(), "HideBtn") << "the box is the dialog's way on";
    box->OnClickedHideBtn();
    RunFor(1);
    EXPECT_NE(Panel("GetPiecePanel"), nullptr);
}

// The level list's rows stand at their pitch, the track beside them in the scrolled content,
// and the fill ends level with the centre of the last row reached, wherever the list scrolls.
TEST_F(FortunePanelsTest, TheLevelListsTrackStandsBesideItsRowsAndScrollsWithThem) {
    const auto& rows = FortuneEvent::Configs().List;
    ASSERT_GE(rows.size(), 3u);
    // The exact sum of the first two rows puts the points right on the second level's boundary,
    // where the fill has to end at that row's centre.
    Data().ProgressCount = rows[0].Count + rows[1].Count;  // two levels reached
    mgr_->ShowFortuneRewardPanel();
    RunFrames(30);
    auto* list = dynamic_cast<game::FortuneRewardPanel*>(Panel("FortuneRewardPanel"));
    ASSERT_NE(list, nullptr);
    // The list's Level is the index of the last row reached, so two levels reached give 1, while
    // the record's Level would count them as 2.
    ASSERT_EQ(list->Level, 1);
    ASSERT_NE(list->Content, nullptr);
    ASSERT_NE(list->Items, nullptr);
    ASSERT_NE(list->Progress, nullptr);
    ASSERT_EQ(list->Items->childCount(), static_cast<int>(rows.size()));
    const engine::Node& content = *list->Content;
    // Positions are compared in the content's own space. Scrolling moves the content as a whole,
    // so these numbers are the same wherever the list stands.
    const auto inContent = [&content](const engine::Node& n, engine::Vec3 local) { return content.InverseTransformPoint(n.TransformPoint(local)); };
    // Rows run downward while y grows upward, so the earlier row minus the later one gives a
    // positive pitch.
    for (int i = 1; i < list->Items->childCount(); ++i)
        EXPECT_NEAR(inContent(*list->Items->GetChild(i - 1), {}).y - inContent(*list->Items->GetChild(i), {}).y, 220, 0.01f) << i;
    EXPECT_TRUE(list->Progress->IsChildOf(&content)) << "the bar scrolls with the rows";
    const engine::Rect fill = list->Progress->rect();
    // The lower edge of the fill is the end that moves with the points.
    const float fillFoot = inContent(*list->Progress, {0, fill.y, 0}).y;
    EXPECT_NEAR(fillFoot, inContent(*list->Items->GetChild(1), {}).y, 0.01f) << "the fill reaches the second row's centre";
    const engine::Node& first = *list->Items->GetChild(0);
    // The gap is measured from the left edge of the first row to the right edge of the track,
    // which is the fill's parent.
    const float rowsLeft = inContent(first, {first.rect().x, 0, 0}).x;
    const float trackRight = inContent(*list->Progress->parent(), {list->Progress->parent()->rect().xMax(), 0, 0}).x;
    EXPECT_LT(trackRight, rowsLeft) << "the track stands beside the rows, not over them";
}

// Lines that say what the press does or what happened: the shortage panel's blue button leads
// to the board, and the rules say the level rewards are paid at once, not put in the gift box.
TEST_F(FortunePanelsTest, TheShortageButtonAndTheRulesLastLineSayWhatHappens) {
    mgr_->ShowFortuneInsufficientPanel();
    mgr_->ShowFortuneInfoPanel();
    RunFrames(30);
    // Only the labels are read here, so the panels are fetched without Panel's check that they are
    // active.
    auto* shortage = dynamic_cast<game::FortuneInsufficientPanel*>(mgr_->GetPanel("FortuneInsufficientPanel"));
    auto* rules = dynamic_cast<game::FortuneInfoPanel*>(mgr_->GetPanel("FortuneInfoPanel"));
    ASSERT_NE(shortage, nullptr);
    ASSERT_NE(rules, nullptr);
    struct Case {
        engine::Text* text;
        const char* says;
    };
    for (const Case& c : {Case{shortage->BlueBtnText, "To the board"},
                          Case{rules->Desc4Text, "Each level's reward is added as soon as the level is full."}}) {
        ASSERT_NE(c.text, nullptr) << c.says;
        EXPECT_EQ(c.text->text(), c.says);
    }
}

TEST_F(FortunePanelsTest, ShortagePricesDoubleWithinTheDayAndStartAgainAfterTheReset) {
    Player().Diamond = 100;
    Data().Count = 0;
    // The price is 10 doubled once for each purchase already made that day. The three purchases
    // cost 70 and leave 30 of the 100 diamonds, and each adds 5 shots, which makes the 15 checked
    // after the loop.
    const int prices[] = {10, 20, 40};
    int diamonds = 100;
    for (const int price : prices) {
        // The panel is shown again for each purchase, and its label must already carry the raised
        // price.
        mgr_->ShowFortuneInsufficientPanel();
        RunFrames(30);
        auto* shortage = dynamic_cast<game::FortuneInsufficientPanel*>(Panel("FortuneInsufficientPanel"));
        ASSERT_NE(shortage, nullptr);
        EXPECT_EQ(shortage->BtnText->text(), "<sprite=0> " + std::to_string(price));
        shortage->OnClickedBuyBtn();
        diamonds -= price;
        EXPECT_EQ(Player().Diamond, diamonds);
        RunFrames(30);
    }
    EXPECT_EQ(Data().Count, 15);
    // The day's reset, as the module hands it to the daily steps.
    game::EventStage stage;
    game::FortuneModule::Install(stage);
    game::DailyReset::Steps steps;
    stage.RunDaily(*mgr_, steps);
    ASSERT_TRUE(steps.events.contains(Id(game::Activity::Fortune)));
    // Runs the event's own daily step, found by its activity id. It brings the price back to 10
    // but leaves the 15 shots alone.
    steps.events.at(Id(game::Activity::Fortune))();
    EXPECT_EQ(FortuneRules::ShortagePrice(Data().DiamondCount), 10);
    // Short of diamonds: the store opens and nothing is added.
    Player().Diamond = 5;
    mgr_->ShowFortuneInsufficientPanel();
    RunFrames(30);
    // The price is 10 again and the player has 5, so the press must change neither shots nor
    // diamonds.
    dynamic_cast<game::FortuneInsufficientPanel*>(Panel("FortuneInsufficientPanel"))->OnClickedBuyBtn();
    EXPECT_EQ(Data().Count, 15);
    EXPECT_EQ(Player().Diamond, 5);
}

TEST_F(FortunePanelsTest, ThePackAndItsFreeClaimGiveFourShotsAndThirtyMoreOfEachAndStartOver) {
    game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->FortuneData);
    // The price id ends the product tag, so 7 gives 1042_7, the string that has to reach billing
    // below.
    director->FortuneData->Price1Id = 7;
    EXPECT_EQ(game::PaidFreePackPanel::Tag(game::FortunePickPanel::PackRow()), "1042_7");
    Data().Count = 0;
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    mgr_->ShowFortunePickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::FortunePickPanel*>(Panel("FortunePickPanel"));
    ASSERT_NE(pick, nullptr);
    pick->OnClickedBuy2Btn();
    EXPECT_EQ(Data().Count, 0) << "the free pack is locked before a purchase";
    pick->OnClickedBuy1Btn();
    const std::vector<std::string> billed = host_->Last("GooglePay");
    EXPECT_NE(std::find(billed.begin(), billed.end(), "1042_7"), billed.end()) << "the tag goes to billing";
    // Plays the platform's reply to the purchase; the checks after it depend on this message
    // having arrived.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    RunFrames(2);
    // WelfareCount tells which pack is open. At 0 the paid pack is on sale and the free one
    // locked; at 1 the paid button is hidden and the free claim works, and the claim sets it back
    // to 0.
    EXPECT_EQ(Data().WelfareCount, 1);
    EXPECT_FALSE(game::NodeLookup::IsShown(pick->Btn));
    RunFor(2);
    pick->OnClickedBuy2Btn();
    RunFrames(30);
    // The shots, diamonds and energy are checked as the sum of both packs, not pack by pack.
    EXPECT_EQ(Data().Count, 4);
    EXPECT_EQ(Player().Diamond, diamonds + 130);
    EXPECT_EQ(Player().Energy, energy + 130);
    EXPECT_EQ(Data().WelfareCount, 0) << "the paid pack is on sale again";
    EXPECT_EQ(Panel("FortunePickPanel"), nullptr);
}

// The end pop-up credits floor(shots / 20) energy once through either button and clears the
// end flag with it; the close button declines and clears it too.
TEST_F(FortunePanelsTest, TheEndPopUpConvertsShotsOnceAndTheCloseButtonDeclines) {
    struct Case {
        int button;  // 0 main, 1 quit, 2 close
        int energy;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        // 39 shots make 39 / 20 = 1 energy and the other 19 count for nothing. Count stays at 39
        // after the payment, so the cleared IsEnd is what keeps a second opening from paying
        // again.
        Data().Count = 39;
        Data().IsEnd = true;
        // Read anew on each turn, because the turns before may have added energy.
        const int energy = Player().Energy;
        mgr_->ShowFortuneStartPanel(false);
        RunFrames(30);
        auto* end = dynamic_cast<game::FortuneStartPanel*>(Panel(FortuneEvent::kStartPanel));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->EndCountText->text(), "x1");
        if (c.button == 0) end->OnClickedStartBtn();
        else if (c.button == 1) end->OnClickedHideBtn();
        else end->OnClickedCloseBtn();
        EXPECT_EQ(Player().Energy, energy + c.energy) << c.button;
        EXPECT_EQ(Data().Count, 39);
        EXPECT_FALSE(Data().IsEnd);
        const auto stored = StoredPlayer();
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE(stored->FortuneData->IsEnd) << "saved with the payment";
        RunFor(1);
        mgr_->ShowFortuneStartPanel(false);
        RunFrames(30);
        // The pointer from the first opening is used again, so this relies on the panel object
        // outliving its close.
        end->OnClickedStartBtn();
        EXPECT_EQ(Player().Energy, energy + c.energy) << "a second opening pays nothing";
        RunFor(1);
    }
}

// The second button reads as what it does at the start, never as the asset's bare mark; at the
// end it would only pay as the main button does, so the end shows one button.
TEST_F(FortunePanelsTest, TheStartPopUpsSecondButtonIsLabelledAtTheStartAndGoneAtTheEnd) {
    // The start form comes twice, with the end form between, to show that the second button
    // returns after it was hidden.
    for (const bool isStart : {true, false, true}) {
        Data().IsEnd = !isStart;
        mgr_->ShowFortuneStartPanel(isStart);
        RunFrames(30);
        auto* panel = dynamic_cast<game::FortuneStartPanel*>(Panel(FortuneEvent::kStartPanel));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->HideText, nullptr);
        EXPECT_EQ(game::NodeLookup::IsShown(panel->HideBtn), isStart) << isStart;
        EXPECT_TRUE(game::NodeLookup::IsShown(panel->Btn)) << isStart;
        if (isStart) {
            EXPECT_EQ(panel->HideText->text(), "Not now");
        }
        panel->OnClickedCloseBtn();
        RunFor(1);
    }
}

TEST_F(FortunePanelsTest, OrdersAddShotsOnlyWhileTheButtonShows) {
    Data().Count = 0;
    // This is the function that orders call with the shots they earned.
    const auto& feed = game::UtilTools::getInstance().eventFeeds.Of(Id(FortuneRules::kActivity)).order;
    ASSERT_TRUE(feed);
    feed(3);
    EXPECT_EQ(Data().Count, 3);
    hud_->eventButtons().Button(Id(FortuneRules::kActivity))->SetActive(false);
    // The same function is called again with the button hidden, so the button's state has to be
    // looked up at each call, not when the feed was connected.
    feed(3);
    EXPECT_EQ(Data().Count, 3);
}

}  // namespace
