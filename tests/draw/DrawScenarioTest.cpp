/*
 * Plays the colour-code event in the running game: a prepared save is started in town, the event
 * is opened from its button, and scripted taps place colours. State a test needs goes into the
 * save before the start, because opening the panel can itself pay a solved row and draw a code.
 * The checks compare the live record, the save read back and what the panel's nodes show, so a
 * reward that is shown but not saved, or paid twice, makes a test fail. The last test lays other
 * panels over the event to follow its guide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ChallengeData.h"
#include "core/data/DrawData.h"
#include "core/data/MagicData.h"
#include "core/data/PeakData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "events/draw/DrawConfigs.h"
#include "events/draw/DrawPackPanel.h"
#include "events/draw/DrawPanel.h"
#include "events/draw/DrawRules.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

// The shipped schedule with only the colour game running, for a level-7 player past its guide.
class DrawScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeepActivities({1021});
    }
    // Returned by value, so a test can change its copy before handing it to Open.
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::DrawData& draw = game::RecordOf(save.DrawData);
        draw.IsStart = false;
        // With the guide on, taps would not reach the panel's own buttons as these tests need.
        draw.IsGuide = false;
        draw.Code = "1021_1";  // the shipped schedule's, so the record is kept
        return save;
    }
    // This is the running game's record, not the save a test prepared. It changes as colours are
    // placed, so copy whatever has to outlast a placement.
    static game::DrawData& Draw() { return game::RecordOf(game::Player().DrawData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // Use it once Open has shown the panel: the cast gives null when there is no panel of this
    // type, and the row helpers below use the result directly.
    static game::DrawPanel* Panel() { return dynamic_cast<game::DrawPanel*>(Mgr()->GetPanel("DrawPanel")); }
    // Returns void because gtest's ASSERT macros can't be used in a function that returns a value.
    void Open(const game::PlayerData& save) {
        ASSERT_TRUE(StartInTown(save));
        // Both are read after the start but before the tap, so anything the panel pays while it
        // opens shows up as a difference from them.
        gold_ = game::Player().Gold;
        count_ = Draw().Count;
        const std::string button = EventButtonPath(1021);
        ASSERT_FALSE(button.empty()) << "the game's button shows on the shipped schedule";
        Run("tap " + button + "\nwait 1.5");
        ASSERT_TRUE(Mgr()->IsPanelActive("DrawPanel"));
    }
    int gold_ = 0;
    int count_ = 0;

    // Rows follow the order of DrawData::List, with row 0 the oldest. A row the panel has not
    // built makes at() throw.
    static const engine::Node* RowNode(int row) { return Panel()->Content->children().at(static_cast<size_t>(row)).get(); }
    static std::string RowPicture(int row) { return RowNode(row)->Find("Bg")->GetComponent<engine::Image>()->sprite(); }
    // For each figure the row shows, whether it shows the wrong slot's picture.
    static std::vector<bool> WrongSlots(int row) {
        // Inactive figures are skipped, so the result has one entry for each figure shown, not for
        // each slot: a row {3, -1, -1, 2} gives two entries, and their indexes are not slot
        // numbers.
        std::vector<bool> wrong;
        for (const auto& figure : RowNode(row)->Find("Content")->children())
            if (figure->activeSelf()) wrong.push_back(figure->GetComponent<engine::Image>()->sprite().ends_with("_wrong"));
        return wrong;
    }

    // Presses the button of `colour` among the code's sorted colours.
    void Place(int colour) {
        // Buttons stand in sorted order, not code order. For the code {4, 1, 6} the sorted colours
        // are 1, 4, 6, so colour 4 is pressed through ColorItem1. A colour outside the code has no
        // button and fails here.
        const std::vector<int> sorted = game::DrawRules::Buttons(Draw());
        const auto at = std::find(sorted.begin(), sorted.end(), colour);
        ASSERT_NE(at, sorted.end());
        Run("tap GameCanvas/panelParent/DrawPanel/bg/ColorContent/ColorItem" + std::to_string(at - sorted.begin()) +
            "/btn\nwait 1");
    }
};

TEST_F(DrawScenarioTest, FromTheHudButtonARightRowSolvesTheLevelAndPaysItOnce) {
    Open(Save());
    const game::DrawData& draw = Draw();
    ASSERT_EQ(draw.Random.size(), 3u) << "the first level hides three colours";
    std::set<std::string> pictures;
    for (const auto& button : Panel()->ColorContent->children())
        if (button->activeSelf()) pictures.insert(button->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(pictures.size(), 3u) << "each colour button shows its own colour in the window";
    const int gold = gold_;
    // A copy is needed: draw refers to the live record, and the third right placement solves the
    // level and replaces Random while the loop below is still running.
    const std::vector<int> code = draw.Random;
    for (const int colour : code) Place(colour);
    // Read before the reward panel is waited for, which shows that the payment is saved without
    // depending on the panel.
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.DrawData->Level, 1) << "the level and its reward are saved together";
    EXPECT_EQ(saved.DrawData->Count, count_ - 3);
    const auto& reward = game::DrawConfigs::Shipped().List.at(0).Items;
    ASSERT_EQ(reward.front().Type, game::CommodityType::Gold);
    EXPECT_EQ(saved.Gold, gold + reward.front().Count);
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 8)) << "the picture part, then the reward panel";
    EXPECT_EQ(Saved().Gold, gold + reward.front().Count) << "shown, not paid again";
}

TEST_F(DrawScenarioTest, AWrongRowKeepsItsRightSlotsAndTheButtonsOfTheOthersComeBack) {
    game::PlayerData save = Save();
    game::DrawData& draw = game::RecordOf(save.DrawData);
    draw.Random = {0, 1, 2};
    draw.List = {{{-1, -1, -1}}};
    draw.Count = 3;
    Open(save);
    // Against the code {0, 1, 2} this fills the row as {0, 2, 1}: slot 0 is right, slots 1 and 2
    // are wrong, and the three points are spent.
    for (const int colour : {0, 2, 1}) Place(colour);
    // The next row comes in after the wrong one has been shown, so the checks need this extra
    // time.
    RunFor(1);
    ASSERT_EQ(Draw().List.size(), 2u);
    EXPECT_EQ(Draw().List[1].List, (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(WrongSlots(0), (std::vector<bool>{false, true, true})) << "the shaken slots stay marked wrong";
    EXPECT_EQ(Draw().Count, count_ - 3);
    EXPECT_FALSE(Panel()->View->GetComponent<engine::ScrollRect>()->vertical()) << "two rows fit the view";
    const engine::Node* colours = Panel()->ColorContent;
    ASSERT_NE(colours, nullptr);
    EXPECT_FALSE(colours->children()[0]->activeSelf()) << "colour 0 is in place";
    EXPECT_TRUE(colours->children()[1]->activeSelf());
    EXPECT_TRUE(colours->children()[2]->activeSelf());
    // These two would complete {0, 1, 2} and raise Level to 1 if they were placed, so a Level of 0
    // shows that the missing points stopped them.
    Place(1);
    Place(2);
    EXPECT_EQ(Draw().Level, 0) << "no point left: the pack opens and nothing is placed";
    EXPECT_TRUE(Mgr()->IsPanelActive("DrawPackPanel"));
}

// In the window each row's picture marks its n slots, and an old row's wrong slots read apart
// from its right ones; the current row shows its placed figures as they are.
TEST_F(DrawScenarioTest, EveryRowMarksItsSlotsAndAnOldRowShowsWhichWereWrong) {
    game::PlayerData save = Save();
    game::DrawData& draw = game::RecordOf(save.DrawData);
    draw.Level = 3;
    // Four colours, as GetCount gives for level 3. The old row {3, 0, 1, 2} has 0 and 1 swapped,
    // so its middle slots are the wrong ones; the current row already holds 3 and 2.
    draw.Random = {3, 1, 0, 2};
    draw.List = {{{3, 0, 1, 2}}, {{3, -1, -1, 2}}};
    Open(save);
    EXPECT_EQ(WrongSlots(0), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(WrongSlots(1), (std::vector<bool>{false, false})) << "the current row's two kept colours";
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(RowPicture(r), "icon/draw_row_4") << "row " << r << " marks the four slots of level 3's code";
    // Level counts from zero, so level 3 is shown to the player as 4.
    EXPECT_EQ(Panel()->DescText->text(), Mgr()->LanguageText(640) + " 4") << "the level apart from its word";
}

TEST_F(DrawScenarioTest, TheRowsScrollOnceTheyFillTheView) {
    game::PlayerData save = Save();
    game::DrawData& draw = game::RecordOf(save.DrawData);
    draw.Random = {0, 1, 2};
    // Five full wrong rows and an empty current one make six: 6 x 214 = 1284 passes 1140, while 5
    // x 214 = 1070 would not. The last row is left empty because opening on a full one would pay
    // it or add another.
    draw.List.assign(5, game::DrawItemData{{1, 0, 2}});
    draw.List.push_back({{-1, -1, -1}});
    Open(save);
    const auto* scroll = Panel()->View->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->vertical()) << "six rows of 214 pass the 1140 of the view on the 1920 canvas";
}

TEST_F(DrawScenarioTest, OpeningPaysASolvedRowTheGameClosedOnOnce) {
    game::PlayerData save = Save();
    game::DrawData& draw = game::RecordOf(save.DrawData);
    // The row equals the code but Level has not moved, which is the state left when the game
    // closes between the last placement and the payment. Opening has to settle it.
    draw.Random = {4, 1, 6};
    draw.List = {{{4, 1, 6}}};
    Open(save);
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.DrawData->Level, 1);
    EXPECT_EQ(saved.Gold, gold_ + game::DrawConfigs::Shipped().List.at(0).Items.front().Count);
    EXPECT_EQ(saved.DrawData->Random.size(), 3u) << "a new code in the same opening";
    EXPECT_EQ(saved.DrawData->List.size(), 1u);
}

// The schedule's two price ids: the pack that holds more costs more.
TEST_F(DrawScenarioTest, TheBiggerPackCostsMoreThanTheSmallerOne) {
    Open(Save());
    Run("tap GameCanvas/panelParent/DrawPanel/bg/PackBtn\nwait 1");
    const auto* pack = dynamic_cast<game::DrawPackPanel*>(Mgr()->GetPanel("DrawPackPanel"));
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->Btn2Text && pack->Btn3Text);
    // Drops the leading currency sign and compares as numbers, since as text "9.99" would sort
    // after "19.99". A text of one character or none counts as 0, because std::stod throws when it
    // finds no number.
    const auto dollars = [](const std::string& text) { return text.size() > 1 ? std::stod(text.substr(1)) : 0.0; };
    EXPECT_LT(dollars(pack->Btn2Text->text()), dollars(pack->Btn3Text->text()))
        << pack->Btn2Text->text() << " for 2 points and 100 diamonds, " << pack->Btn3Text->text() << " for 10 and 200";
}

TEST_F(DrawScenarioTest, ClosingTheFinishedPicturePaysTheFinalRewardOnceAndEndsTheEvent) {
    game::PlayerData save = Save();
    // A Level equal to the size of the list means that each level is solved, so the panel opens on
    // its finished view with the final reward still unpaid.
    game::RecordOf(save.DrawData).Level = static_cast<int>(game::DrawConfigs::Shipped().List.size());
    const int diamonds = save.Diamond;
    Open(save);
    ASSERT_TRUE(game::NodeLookup::IsShown(Panel()->Finish));
    ASSERT_NE(Panel()->FinishDesc1Text, nullptr);
    const std::string told = Panel()->FinishDesc1Text->text();
    EXPECT_EQ(told, Mgr()->LanguageText(65902))
        << "before closing pays it, the finished view says where the final reward will go: the shipped one is diamonds and an "
           "item";
    Run("tap GameCanvas/panelParent/DrawPanel/bg/CloseBtn\nwait 1");
    const game::PlayerData saved = Saved();
    EXPECT_TRUE(saved.DrawData->IsFinish);
    // Summed from the shipped reward, so the check follows the configuration when its diamonds
    // change. Items of other types are left out, as they don't add to Diamond.
    int gems = 0;
    for (const auto& item : game::DrawConfigs::Shipped().Reward)
        if (item.Type == game::CommodityType::Diamond) gems += item.Count;
    EXPECT_EQ(saved.Diamond, diamonds + gems);
    RunFor(2);
    EXPECT_TRUE(EventButtonPath(1021).empty()) << "the button hides once the picture is paid";
}

}  // namespace

// Draw's first guide belongs to its panel. A panel opened over Draw, while Draw is still coming
// in or once its guide shows, neither has the guide over it nor loses its presses to it; the
// guide comes back over Draw and closes with Draw, and the top bar's buttons answer again.
TEST_F(DrawScenarioTest, TheFirstGuideNeverShowsOverAnotherPanelAndClosesWithDraw) {
    // The other panels' events have to run too, and this must be set before the town starts.
    KeepActivities({1021, 1024, 1034});
    game::PlayerData save = Save();
    save.Level = 8;  // Challenge's level
    game::RecordOf(save.DrawData).IsGuide = true;
    game::MagicData& magic = game::RecordOf(save.MagicData);
    magic.Code = "1024_1";
    // The other events' guides are switched off here and below, so that a guide step seen later
    // can be put down to Draw.
    magic.IsStart = magic.IsGuide = false;
    game::ChallengeData& challenge = game::RecordOf(save.ChallengeData);
    challenge.Code = "1034_1";
    challenge.IsStart = challenge.IsGuide = false;
    game::RecordOf(save.PeakData).IsGuide = false;
    ASSERT_TRUE(StartInTown(save));
    const std::string button = EventButtonPath(1021);
    ASSERT_FALSE(button.empty());
    // Gives the step of the guide on screen, or -1 when none is shown. The status is asked first,
    // so the panel is fetched only while a guide is up.
    auto step = [] {
        const game::GuidePanel* guide = Mgr()->GuidePanelStatus() ? Mgr()->GetGuidePanel() : nullptr;
        return guide ? guide->Index : -1;
    };
    // Each pass starts and ends with Draw closed. No colour is placed, so the first guide is still
    // due and shows again in the next pass.
    for (const std::string other : {"PeakPanel", "ChallengePanel", "MagicPanel"}) {
        SCOPED_TRACE(other);
        const std::string closeBtn = "tap GameCanvas/panelParent/" + other + "/bg/CloseBtn\nwait 1";
        // There is no wait between the tap and the open, which puts the other panel on top while
        // Draw is still coming in.
        Run("tap " + button + "\nopen " + other + "\nwait 2");
        ASSERT_TRUE(Mgr()->IsPanelActive(other));
        EXPECT_EQ(step(), -1) << "opened while Draw comes in, the other panel has no guide over it";
        // Closing goes through a real tap, not the runner's close command, so a guide that took
        // the press would leave the panel open and fail the next check.
        Run(closeBtn);
        EXPECT_FALSE(Mgr()->IsPanelActive(other)) << "its own close button takes the tap";
        EXPECT_EQ(step(), 106) << "the guide shows once Draw is on top";
        // The second case: the guide is already showing at step 106 when the other panel opens, so
        // it has to give way and then return to the same step.
        Run("open " + other + "\nwait 1");
        EXPECT_EQ(step(), -1) << "opened over the guide, the other panel has it out of the way";
        Run(closeBtn);
        EXPECT_FALSE(Mgr()->IsPanelActive(other));
        EXPECT_EQ(step(), 106);
        // Under its guide no tap reaches Draw's own close button: the runner presses it.
        Run("close DrawPanel\nwait 1");
        EXPECT_FALSE(Mgr()->IsPanelActive("DrawPanel"));
        EXPECT_EQ(step(), -1) << "the guide closes with Draw";
    }
    // After three rounds of opening and closing, a guide left behind unseen would still take this
    // tap, and Draw would not open.
    Run("tap " + button + "\nwait 1.5");
    EXPECT_TRUE(Mgr()->IsPanelActive("DrawPanel")) << "the top bar's buttons answer";
}
