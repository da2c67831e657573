/*
 * Plays the Dress event through its real panels: buttons are pressed, simulated time is run, and
 * the live data, the visible nodes and the stored player are compared with what should follow.
 * Data() is the state in play and StoredPlayer() is what a restart would find, so tests about
 * saving read the store straight after the action. Waits matter, because goods have to land and
 * panels have to open or close before the next step. Platform answers to purchases and videos are
 * sent by hand through Answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DressFixture.h"
#include "core/data/PlayerData.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/dress/DressEvent.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressPickPanel.h"
#include "events/dress/DressUIButtonAnimation.h"
#include "ui/GuidePanel.h"
#include "net/NativeHost.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace dress_test {
namespace {

using game::DressPanel;
using game::NodeLookup;

class DressPanelsTest : public DressFixture {
protected:
    // Goods out of the box, each given time to land.
    void Release(int n) {
        // One press at a time with half a second after it, since a good still in flight can't be
        // dropped. Play() is not checked for null, so a house must be open.
        for (int i = 0; i < n; ++i) {
            Play()->OnClickedBoxBtn();
            RunFor(0.5);
        }
    }
    // Tries to place the floating good of a slot at the slot's own place plus an offset. False
    // means either that the panel refused the drop or that no such good is out, so check
    // Floating() when the difference matters.
    bool Drop(int slot, engine::Vec3 offset) {
        game::DressItem* good = Good(slot);
        if (!good) return false;
        const engine::Vec3 at = SlotAt(slot);
        return Play()->CheckCoincide(good->node(), {at.x + offset.x, at.y + offset.y, 0}, slot);
    }
};

// A fresh player holds 10 tokens. The order made with the button hidden leaves 10, and the one
// made with it showing gives 11.
TEST_F(DressPanelsTest, AnOrderGivesATokenOnlyWhileTheButtonShows) {
    ShowButton(false);
    game::DressHooks::UpdateDressData(1);
    EXPECT_EQ(Data().Count, 10);
    ShowButton(true);
    game::DressHooks::UpdateDressData(1);
    EXPECT_EQ(Data().Count, 11);
}

TEST_F(DressPanelsTest, OnlyTheCurrentHouseOpensItsCostIsPaidOnceAndReenteringIsFree) {
    Data().Level = 1;
    game::DressMapPanel* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // With Level 1, house 0 is finished, house 1 is current and house 2 is locked, and each state
    // shows a different child node.
    EXPECT_TRUE(NodeLookup::IsShown(map->ItemList[0]->Find("icon1")));
    EXPECT_TRUE(NodeLookup::IsShown(map->ItemList[1]->Find("box")));
    EXPECT_TRUE(NodeLookup::IsShown(map->ItemList[2]->Find("mask")));
    // Items are counted from 0, so these are the finished house and two locked ones. The map has
    // to stay open after each refusal.
    for (const int item : {0, 2, 4}) {
        map->OnClickedItemBtn(item);
        RunFor(0.5);
        EXPECT_EQ(Play(), nullptr) << "house " << item << " is not the current one";
        EXPECT_TRUE(Active(game::DressHooks::kMapPanel));
    }
    // House 1 costs 12 and only 10 tokens are held, so the press leads to the pick panel and must
    // take nothing.
    map->OnClickedItemBtn(1);
    RunFor(0.5);
    EXPECT_TRUE(Active(game::DressHooks::kPickPanel)) << "10 tokens against 12 offer tokens";
    EXPECT_EQ(Data().Count, 10);
    mgr_->GetPanel(game::DressHooks::kPickPanel)->OnClickedCloseBtn();
    RunFor(0.5);

    Data().Count = 12;
    map->OnClickedItemBtn(1);
    RunFor(0.6);
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Play()->HouseIndex, 2);
    EXPECT_EQ(Data().Count, 0);
    EXPECT_EQ(StoredPlayer()->DressData->Count, 0) << "the paid entry is saved";
    // A house not started stands at 271 seconds. The first tick falls within the 0.6 seconds
    // already run, which gives 270 here and 269 a second later.
    EXPECT_EQ(Data().DowncountTime, 270) << "the first tick";
    RunFor(1);
    EXPECT_EQ(Data().DowncountTime, 269);

    Play()->OnClickedQuitBtn();
    RunFor(0.5);
    // The clock is now below 271, which marks the house as started, so entering with 0 tokens
    // works.
    ASSERT_NE(Enter(1), nullptr) << "a house in progress opens again";
    EXPECT_EQ(Data().Count, 0) << "and costs nothing";
}

TEST_F(DressPanelsTest, TheBoxGivesOneTwoThreeAndADropTakesWithinTheDiamondWithItsPrerequisites) {
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_EQ(Data().Count, 0);
    Release(3);
    EXPECT_EQ(Floating(), (std::vector<int>{1, 2, 3}));
    // The distance is the sum of both offsets: 50 + 11 = 61 is too far, while 50 + 10 = 60 still
    // takes.
    EXPECT_FALSE(Drop(1, {50, 11, 0})) << "61 off";
    EXPECT_TRUE(Drop(1, {50, 10, 0})) << "60 off";
    // The offset is zero, so only the missing slot 4 can be the reason for the refusal.
    EXPECT_FALSE(Drop(3, {0, 0, 0})) << "slot 3 waits for slot 4";
    RunFor(0.5);
    EXPECT_TRUE(Play()->Slot(1)->activeSelf());
    EXPECT_EQ(Data().CompleteList, (std::vector<int>{1}));
    EXPECT_EQ(Floating(), (std::vector<int>{2, 3}));
    EXPECT_EQ(StoredPlayer()->DressData->CompleteList, (std::vector<int>{1})) << "a placement is saved";

    Play()->OnClickedBoxBtn();
    // From the fourth good on the box picks at random, so the slot is read from the list rather
    // than assumed.
    const int flying = Floating().back();
    RunFor(0.05);
    EXPECT_FALSE(Drop(flying, {0, 0, 0})) << "a good still flying out of the box";

    Play()->OnClickedQuitBtn();
    RunFor(0.5);
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_TRUE(Play()->Slot(1)->activeSelf()) << "placed slots come back";
    // Goods 2 and 3 were still floating, and the one refused in flight is the third.
    EXPECT_EQ(Play()->Goods().size(), 3u) << "and the floating goods";
}

TEST_F(DressPanelsTest, TheLastPlacementPaysItsRowOnceWithTheLevelAndTheResetInOneSave) {
    // Seven slots are placed and the good for slot 8 floats, so one placement finishes the house.
    // A clock of 100 instead of 271 makes it a house in progress, which is why the 10 tokens stay.
    Data().CompleteList = {1, 2, 3, 4, 5, 6, 7};
    Data().DowncountTime = 100;
    game::DressAdriftItemData last;
    last.Index = 8;
    last.Position->x = 120;
    last.Position->y = -80;
    Data().Adrift = {last};
    const int gold = Player().Gold;
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(Good(8), nullptr);
    EXPECT_EQ(Data().Count, 10) << "a house in progress costs nothing";
    // The Tip places the last good. The store is read before another frame runs, so the reward,
    // the new level and the reset must have been written within this call and not when the reward
    // panel closes.
    play->OnClickedTipBtn();
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DressData->Level, 1) << "a kill right after the last drop";
    EXPECT_EQ(stored->DressData->DowncountTime, 271);
    EXPECT_TRUE(stored->DressData->CompleteList.empty() && stored->DressData->Adrift.empty());
    EXPECT_EQ(stored->Gold, gold + 300);
    RunFor(1);
    ASSERT_TRUE(Active("GetPiecePanel"));
    // Closing the reward panel leads back to the map and must not add the 300 gold a second time.
    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    RunFor(1);
    EXPECT_TRUE(Active(game::DressHooks::kMapPanel));
    EXPECT_EQ(Player().Gold, gold + 300) << "paid once";
    EXPECT_EQ(Data().Level, 1);
}

TEST_F(DressPanelsTest, ATimeOutKeepsTheHouseSavedUntilTheRevivePanelRevivesOrGivesUp) {
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    Release(1);
    // Two seconds left and 2.1 run, so the clock reaches 0 and the revive offer opens.
    play->ChangeDownTime(2);
    RunFor(2.1);
    ASSERT_TRUE(Active(game::DressHooks::kRevivePanel));
    auto stored = StoredPlayer();
    // The saved 0 differs from the 271 of a house not started, so the paid entry is kept until the
    // player decides.
    EXPECT_EQ(stored->DressData->DowncountTime, 0) << "the house stays, at 0 s";
    EXPECT_EQ(stored->DressData->Adrift.size(), 1u);

    // The app closed at the offer: the house opens again, free, straight to the offer.
    mgr_->GetPanel(game::DressHooks::kRevivePanel)->OnClickedCloseBtn();
    play->OnClickedQuitBtn();
    RunFor(0.5);
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_EQ(Data().Count, 0);
    EXPECT_EQ(Play()->Goods().size(), 1u);
    EXPECT_TRUE(Active(game::DressHooks::kRevivePanel));

    const int diamonds = Player().Diamond;
    // Reviving costs 20 diamonds, puts 60 seconds on the clock and starts it again.
    dynamic_cast<game::DressRevivePanel*>(mgr_->GetPanel(game::DressHooks::kRevivePanel))->OnClickedDiamondBtn();
    EXPECT_EQ(Player().Diamond, diamonds - 20);
    EXPECT_EQ(Data().DowncountTime, 60);
    EXPECT_TRUE(Play()->IsUpdate);

    // A second time-out leads to the other way out: giving up clears the floating goods and sets
    // the clock back to 271.
    Play()->ChangeDownTime(1);
    RunFor(1.1);
    ASSERT_TRUE(Active(game::DressHooks::kRevivePanel));
    dynamic_cast<game::DressRevivePanel*>(mgr_->GetPanel(game::DressHooks::kRevivePanel))->OnClickedQuitBtn();
    RunFor(0.6);
    EXPECT_TRUE(Active(game::DressHooks::kMapPanel));
    EXPECT_EQ(Data().DowncountTime, 271) << "giving up resets the house";
    EXPECT_TRUE(Data().Adrift.empty());
}

TEST_F(DressPanelsTest, PropsSpendOnlyWhatTheyDoAndAnEmptyOnePausesForThePickPanel) {
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    Release(3);
    // The Time prop adds 45 seconds, 10 + 45 = 55, and uses the single one a fresh player holds.
    play->ChangeDownTime(10);
    play->OnClickedTimeBtn();
    EXPECT_EQ(Data().DowncountTime, 55);
    EXPECT_EQ(Data().TimeCount, 0);

    play->OnClickedHelpBtn();
    EXPECT_EQ(Data().HelpCount, 0);
    // CirIndex holds the circled slot, here the first one that can be placed, and -1 when no
    // circle shows.
    EXPECT_EQ(play->CirIndex, 1);
    Data().HelpCount = 2;
    play->OnClickedHelpBtn();
    EXPECT_EQ(Data().HelpCount, 2) << "a circle already showing spends nothing";

    play->OnClickedTipBtn();
    RunFor(0.5);
    EXPECT_EQ(Data().TipCount, 0);
    EXPECT_EQ(Data().CompleteList, (std::vector<int>{1}));
    EXPECT_EQ(play->CirIndex, -1) << "the circled slot placed";

    Data().TipCount = 1;
    // With 1 and 2 placed, only good 3 floats, and it waits for slot 4. The Tip finds nothing to
    // place, so it must stay unspent and a toast tells the player.
    ASSERT_TRUE(Drop(2, {0, 0, 0}));
    RunFor(0.5);
    play->OnClickedTipBtn();
    EXPECT_EQ(Data().TipCount, 1) << "slot 3 waits for 4: nothing to place";
    EXPECT_FALSE(Toasts().empty());

    play->OnClickedTimeBtn();
    EXPECT_FALSE(play->IsUpdate) << "no Time left: paused";
    ASSERT_TRUE(Active(game::DressHooks::kPickPanel));
    auto* pick = dynamic_cast<game::DressPickPanel*>(mgr_->GetPanel(game::DressHooks::kPickPanel));
    // The panel opened for the Time prop has type 1; the map opens it with 3 for tokens.
    EXPECT_EQ(pick->Type, 1);
    pick->OnClickedBuy1Btn();
    // The reward comes with the platform's answer, not with the press. The wait after it lets the
    // pick panel close, which sets the clock going again.
    Answer("PlayAdsOver");
    RunFor(1);
    EXPECT_EQ(Data().TimeCount, 1);
    EXPECT_TRUE(play->IsUpdate) << "closing the pick panel resumes";
    // Emptying the prop again reopens the pick panel during the same visit to the house, where the
    // video button must stay hidden.
    Data().TimeCount = 0;
    play->OnClickedTimeBtn();
    EXPECT_FALSE(NodeLookup::IsShown(pick->Btn1)) << "one video per prop and opening";
}

// A kill right after a Tip: the save that holds the placed good holds the spent Tip too.
TEST_F(DressPanelsTest, ATipsPlacementAndItsCostGoIntoOneSave) {
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    Release(1);
    Data().TipCount = 2;
    play->OnClickedTipBtn();
    // No frame is run between the press and these checks, so both the placement and the lower Tip
    // count must be in the store when the call returns.
    ASSERT_EQ(Data().CompleteList, (std::vector<int>{1}));
    EXPECT_EQ(Data().TipCount, 1);
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DressData->CompleteList, (std::vector<int>{1}));
    EXPECT_EQ(stored->DressData->TipCount, 1) << "the placement was saved with the Tip unspent";
}

TEST_F(DressPanelsTest, TheZoomButtonAndThePinchKeepTheirBoundsAndComeBackWithTheHouse) {
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    struct Case {
        float before, after;
    };
    // A view of 0.9 zooms in to 1.2, and 1.2, 1.5 and 0.7 go back to 0.9. Amplify shows whenever
    // the result is below 1.
    for (const Case c : {Case{0.9f, 1.2f}, Case{1.2f, 0.9f}, Case{1.5f, 0.9f}, Case{0.7f, 0.9f}}) {
        play->ButtonSetNodeScale({c.before, c.before, c.before});
        play->OnClickedScaleBtn();
        EXPECT_FLOAT_EQ(Data().ParentScale, c.after) << c.before;
        EXPECT_EQ(NodeLookup::IsShown(play->Amplify), c.after < 1) << c.before;
    }

    engine::Input::SetMultiTouchEnabled(true);
    engine::Input::OnPointerDown(0, {400, 900});
    engine::Input::OnPointerDown(1, {600, 900});
    // This frame records the fingers 200 apart, which the next frame needs as its starting
    // distance. The last case above left the scale at 0.9.
    RunFrames(1);
    engine::Input::OnPointerMove(1, {700, 900});
    RunFrames(1);
    EXPECT_NEAR(play->GetNodeScale(), 1.8f, 1e-4) << "200 to 300 apart: from 0.9 up by 1, held at 1.8";
    // Both fingers are lifted before the pan, so no pinch can go on changing the scale.
    engine::Input::OnPointerUp(1, {700, 900});
    engine::Input::OnPointerUp(0, {400, 900});
    RunFrames(2);

    // Far more than the view can move, in both directions, so the result is the bound itself. It
    // is kept to compare with the position after reentering.
    play->UpdateNodeParentPosition(5000, -5000);
    const engine::Vec3 at = play->NodeParent->localPosition();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, 500) << "held within half the overhang";
    EXPECT_LT(at.y, 0);
    EXPECT_GT(at.y, -500);
    play->OnClickedQuitBtn();
    RunFor(0.5);
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_FLOAT_EQ(Play()->GetNodeScale(), 1.8f);
    EXPECT_FLOAT_EQ(Play()->NodeParent->localPosition().x, at.x);
    EXPECT_FLOAT_EQ(Play()->NodeParent->localPosition().y, at.y);
}

TEST_F(DressPanelsTest, APurchaseFromTheMapGivesTwentyTokensAndOneOfEachPropAndEndsTheFirstOffer) {
    ASSERT_NE(OpenMap(), nullptr);
    // Type 3 is the pick panel as the map opens it, selling tokens.
    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    auto* pick = dynamic_cast<game::DressPickPanel*>(mgr_->GetPanel(game::DressHooks::kPickPanel));
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(NodeLookup::IsShown(pick->Btn2));
    pick->OnClickedBuy2Btn();
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1048_3_1");
    Answer("GooglePayOver");
    RunFor(1);
    // 10 tokens and 20 bought make 30, and one of each prop on top of the one held makes 3 + 3 =
    // 6.
    EXPECT_EQ(Data().Count, 30);
    EXPECT_EQ(Data().TipCount + Data().TimeCount + Data().HelpCount, 6);
    EXPECT_FALSE(Data().IsBest);
    EXPECT_FALSE(StoredPlayer()->DressData->IsBest);

    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    // IsBest is now false, so Btn2 with the first offer stays hidden, while the video button still
    // works.
    EXPECT_FALSE(NodeLookup::IsShown(pick->Btn2)) << "the first offer is gone";
    pick->OnClickedBuy1Btn();
    Answer("PlayAdsOver");
    RunFor(1);
    EXPECT_EQ(Data().Count, 35) << "five tokens for a video";
    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    EXPECT_FALSE(NodeLookup::IsShown(pick->Btn1)) << "once a day";
}

// What a purchase gives is read off the panel: each good's count right under its picture, above
// the price buttons that sell the bundle.
TEST_F(DressPanelsTest, TheBundleShowsEachGoodsCountUnderItsPicture) {
    ASSERT_NE(OpenMap(), nullptr);
    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    auto* pick = dynamic_cast<game::DressPickPanel*>(mgr_->GetPanel(game::DressHooks::kPickPanel));
    ASSERT_NE(pick, nullptr);
    struct Box { float left, right, bottom, top; };
    // Takes the smallest and largest x and y of the four corners, so the result doesn't depend on
    // the order in which GetWorldCorners gives them.
    const auto box = [](const engine::Node* node) {
        engine::Vec3 c[4];
        node->GetWorldCorners(c);
        Box b{c[0].x, c[0].x, c[0].y, c[0].y};
        for (const engine::Vec3& p : c)
            b = {std::min(b.left, p.x), std::max(b.right, p.x), std::min(b.bottom, p.y), std::max(b.top, p.y)};
        return b;
    };
    const engine::Node* price = pick->node()->Find("bg/Btn3");
    ASSERT_NE(price, nullptr);
    // Pairs each picture with the node of its count. The tokens' count sits in Desc3Text, unlike
    // the three props.
    const struct { const char* picture; const char* count; const char* text; } goods[] = {
        {"bg/item1/icon1", "bg/Count1", "+1"}, {"bg/item1/icon2", "bg/Count2", "+1"},
        {"bg/item1/icon3", "bg/Count3", "+1"}, {"bg/item1/icon5", "bg/Desc3Text", "+20"}};
    for (const auto& good : goods) {
        const engine::Node* picture = pick->node()->Find(good.picture);
        const engine::Node* count = pick->node()->Find(good.count);
        ASSERT_NE(picture, nullptr) << good.picture;
        ASSERT_NE(count, nullptr) << good.count;
        const auto* text = count->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << good.count;
        EXPECT_EQ(text->text(), good.text) << good.count;
        const Box p = box(picture), c = box(count), b = box(price);
        // World y grows upwards. The count's middle must lie within the picture's width, its top
        // no higher than the picture's middle, and its bottom no lower than the top of the price
        // button.
        const float middle = (c.left + c.right) / 2;
        EXPECT_TRUE(middle > p.left && middle < p.right) << good.count << " is not under " << good.picture;
        EXPECT_LE(c.top, (p.bottom + p.top) / 2) << good.count << " is not below " << good.picture;
        EXPECT_GE(c.bottom, b.top) << good.count << " reaches into the price buttons";
    }
}

// The answer may come after the pick panel is gone (a rebuilt canvas): the bundle is still the
// player's, saved with the spent first offer.
TEST_F(DressPanelsTest, APurchaseAnsweredAfterThePickPanelIsGoneStillDeliversAndSaves) {
    ASSERT_NE(OpenMap(), nullptr);
    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    auto* pick = dynamic_cast<game::DressPickPanel*>(mgr_->GetPanel(game::DressHooks::kPickPanel));
    ASSERT_NE(pick, nullptr);
    // Taken before the purchase, so the checks compare what was added instead of relying on
    // starting amounts.
    const game::DressData before = Data();
    pick->OnClickedBuy2Btn();
    // The panel is destroyed and a frame run before the answer is sent, so the delivery can't
    // depend on the panel.
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    Answer("GooglePayOver");
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DressData->Count, before.Count + 20);
    EXPECT_EQ(stored->DressData->TipCount, before.TipCount + 1);
    EXPECT_EQ(stored->DressData->TimeCount, before.TimeCount + 1);
    EXPECT_EQ(stored->DressData->HelpCount, before.HelpCount + 1);
    EXPECT_FALSE(stored->DressData->IsBest);
}

// A video watched to its end pays once (five tokens from the map), even when the pick panel
// went away meanwhile.
TEST_F(DressPanelsTest, AVideoAnsweredAfterThePickPanelIsGoneStillPaysAndSaves) {
    ASSERT_NE(OpenMap(), nullptr);
    mgr_->ShowDressPickPanel(3);
    RunFor(0.5);
    auto* pick = dynamic_cast<game::DressPickPanel*>(mgr_->GetPanel(game::DressHooks::kPickPanel));
    ASSERT_NE(pick, nullptr);
    const game::DressData before = Data();
    pick->OnClickedBuy1Btn();
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    Answer("PlayAdsOver");
    Answer("PlayAdsOver");  // a repeated answer pays nothing
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DressData->Count, before.Count + 5);
    ASSERT_EQ(stored->DressData->Video.size(), 4u);
    // Video counts watched videos by pick panel type, and index 3 is the map's. The list may have
    // been shorter before, in which case the count starts from 0.
    EXPECT_EQ(stored->DressData->Video[3], before.Video.size() > 3 ? before.Video[3] + 1 : 1);
}

TEST_F(DressPanelsTest, AFirstHouseShowsTheBoxThenTheWayToASlotAndBackOnceEach) {
    auto& flags = *Player().OperateData;
    // True means the step is still to be shown, the opposite of what SetUp leaves. The reference
    // stays in use to the end, where all four must have turned false.
    flags.dress1 = flags.dress2 = flags.dress3 = flags.dress4 = true;
    // Gives the step of the guide on screen, or 0 when none is showing.
    const auto step = [this] {
        const game::GuidePanel* guide = mgr_->GetGuidePanel();
        return guide && mgr_->GuidePanelStatus() ? guide->Index : 0;
    };
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(step(), DressPanel::kBoxGuideStep);
    // The first good out of the box brings the step that shows its way to the slot, which makes
    // the unplaced slot visible for a while.
    Release(1);
    EXPECT_EQ(step(), DressPanel::kGoodGuideStep);
    EXPECT_TRUE(play->Slot(1)->activeSelf()) << "the slot blinks while the way shows";
    play->FinishGuide();
    EXPECT_EQ(step(), 0);
    EXPECT_FALSE(play->Slot(1)->activeSelf()) << "an unplaced slot hides again";
    Release(1);
    EXPECT_EQ(step(), DressPanel::kSlotGuideStep);
    play->FinishGuide();
    // The first placement points back to the box. The second one, further down, must bring no step
    // because its flag is already spent.
    ASSERT_TRUE(Drop(1, {0, 0, 0}));
    EXPECT_EQ(step(), DressPanel::kPlacedGuideStep) << "back to the box, which holds goods";
    play->FinishGuide();
    Release(1);
    ASSERT_TRUE(Drop(2, {0, 0, 0}));
    EXPECT_EQ(step(), 0) << "each step once";
    EXPECT_FALSE(flags.dress1 || flags.dress2 || flags.dress3 || flags.dress4);
}

TEST_F(DressPanelsTest, AHeldButtonStopsThePanUntilItIsLetGo) {
    DressPanel* play = Enter(0);
    ASSERT_NE(play, nullptr);
    auto* press = play->node()->Find("bg/Bottom/TipBtn")->GetComponent<game::DressUIButtonAnimation>();
    ASSERT_NE(press, nullptr);
    engine::PointerEvent e;
    // Pressing a button clears IsUpdateNodeParentPosition, so a finger sliding off it doesn't drag
    // the house along. The same pan of 40 is ignored while held and moves the house by 40 after
    // the release.
    press->OnPointerDown(e);
    EXPECT_FALSE(play->IsUpdateNodeParentPosition);
    play->UpdateNodeParentPosition(40, 0);
    EXPECT_FLOAT_EQ(play->NodeParent->localPosition().x, 0);
    press->OnPointerUp(e);
    play->UpdateNodeParentPosition(40, 0);
    EXPECT_FLOAT_EQ(play->NodeParent->localPosition().x, 40);
}

}  // namespace
}  // namespace dress_test
