#include <gtest/gtest.h>

#include "PanelsFixture.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/panels/LoongPickPanel.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "game/GameMgr.h"

namespace loong_panels_test {
namespace {

using game::LoongPickPanel;

class ShopPanelsTest : public PanelsFixture {
protected:
    LoongPickPanel* Pick(int type) {
        Board()->GamePause();
        mgr_->ShowLoongPickPanel(type);
        RunFor(0.5);
        return Shown<LoongPickPanel>(LoongPickPanel::kName);
    }

    static bool On(const engine::Node* node) { return node && node->activeSelf(); }
    static bool On(const engine::Text* text) { return text && text->node()->activeSelf(); }
};

// The free video for Reduce: all four offers at first; after it, one more Reduce, and button 1
// hides for Reduce in this level only.
TEST_F(ShopPanelsTest, TheVideoGivesOneOncePerPropAndLevel) {
    Data().Prop = {0, 0, 0, 0};
    Data().IsBest = true;
    ASSERT_NE(Open(), nullptr);
    LoongPickPanel* pick = Pick(1);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(On(pick->Btn1) && On(pick->Btn2) && On(pick->node()->Find("bg/Btn3")) && On(pick->node()->Find("bg/Btn4")));
    EXPECT_EQ(pick->TitleText->text(), Row(3103));
    EXPECT_EQ(pick->Desc1Text->text(), Row(3106));
    EXPECT_FALSE(On(pick->Desc2Text));
    EXPECT_FALSE(On(pick->Desc4Text));
    pick->OnClickedBuy1Btn();
    Answer("PlayAdsOver");
    RunFor(1);
    EXPECT_EQ(Data().Prop, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Data().Video, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(host_->Sent(LoongPickPanel::kVideoCode));
    EXPECT_FALSE(Active(LoongPickPanel::kName));
    EXPECT_FALSE(Board()->IsPause);

    pick = Pick(1);
    EXPECT_FALSE(On(pick->Btn1));
    EXPECT_TRUE(On(pick->Desc2Text));
    pick->OnClickedCloseBtn();
    RunFor(0.5);
    EXPECT_TRUE(On(Pick(0)->Btn1)) << "Insert still has its own video";
}

// The packs: tags name the prop shown and the price id; pack 2 once per event code, pack 4
// ten of each and ten lives, past the cap.
TEST_F(ShopPanelsTest, PacksAreTaggedAndPaid) {
    game::GameMgr::getInstance()->GetLoongData()->Price2Id = 5;
    Data().Prop = {0, 0, 0, 0};
    Data().Life = 3;
    Data().IsBest = true;
    ASSERT_NE(Open(), nullptr);
    struct Case {
        void (LoongPickPanel::*buy)();
        const char* tag;
        std::vector<int> props;
        int life;
    };
    const Case cases[] = {{&LoongPickPanel::OnClickedBuy3Btn, "1047_2_5", {1, 1, 1, 1}, 5},
                          {&LoongPickPanel::OnClickedBuy2Btn, "1047_2_1", {2, 2, 2, 2}, 7},
                          {&LoongPickPanel::OnClickedBuy4Btn, "1047_2_3", {12, 12, 12, 12}, 17}};
    for (const Case& c : cases) {
        LoongPickPanel* pick = Pick(2);
        ASSERT_NE(pick, nullptr);
        (pick->*c.buy)();
        EXPECT_EQ(host_->Last("GooglePay").at(1), c.tag);
        Answer("GooglePayOver");
        RunFor(1);
        EXPECT_EQ(Data().Prop, c.props) << c.tag;
        EXPECT_EQ(Data().Life, c.life) << c.tag;
        EXPECT_FALSE(Active(LoongPickPanel::kName));
    }
    EXPECT_FALSE(Data().IsBest);
    LoongPickPanel* pick = Pick(2);
    EXPECT_FALSE(On(pick->Btn2));
    EXPECT_TRUE(On(pick->Desc4Text));
}

// The answer may come after the pick panel is gone (a rebuilt canvas): the first pack is still
// the player's, saved with the spent offer.
TEST_F(ShopPanelsTest, APackAnsweredAfterThePickPanelIsGoneStillPaysAndSaves) {
    Data().Prop = {0, 0, 0, 0};
    Data().Life = 3;
    Data().IsBest = true;
    ASSERT_NE(Open(), nullptr);
    LoongPickPanel* pick = Pick(2);
    ASSERT_NE(pick, nullptr);
    pick->OnClickedBuy2Btn();
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    Answer("GooglePayOver");
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LoongData->Prop, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(stored->LoongData->Life, 5);
    EXPECT_FALSE(stored->LoongData->IsBest);
}

// A video watched to its end pays once, even when the pick panel went away meanwhile.
TEST_F(ShopPanelsTest, AVideoAnsweredAfterThePickPanelIsGoneStillPaysAndSaves) {
    Data().Prop = {0, 0, 0, 0};
    ASSERT_NE(Open(), nullptr);
    LoongPickPanel* pick = Pick(1);
    ASSERT_NE(pick, nullptr);
    pick->OnClickedBuy1Btn();
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    Answer("PlayAdsOver");
    Answer("PlayAdsOver");  // a repeated answer pays nothing
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LoongData->Prop, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(stored->LoongData->Video, (std::vector<int>{0, 1, 0, 0}));
}

// The labels are read at every opening, so they show what a tap charges after the code changed.
TEST_F(ShopPanelsTest, PriceLabelsFollowTheSchedule) {
    ASSERT_NE(Open(), nullptr);
    LoongPickPanel* pick = Pick(0);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->Btn2Text->text(), "$1.99");
    pick->OnClickedCloseBtn();
    RunFor(0.5);
    game::GameMgr::getInstance()->GetLoongData()->Price1Id = 5;
    pick = Pick(0);
    EXPECT_EQ(pick->Btn2Text->text(), "$9.99");
}

// A life costs 20 diamonds: short of it the store opens; with it the start panel gets the life.
TEST_F(ShopPanelsTest, ALifeCostsTwentyDiamonds) {
    Data().Life = 0;
    Data().LifeRecoveryTime = kNow;
    mgr_->ShowLoongStartPanel();
    RunFor(0.6);
    struct Case {
        int diamonds, life, left;
        bool store;
    };
    for (const Case c : {Case{19, 0, 19, true}, Case{20, 1, 0, false}}) {
        Player().Diamond = c.diamonds;
        mgr_->ShowLoongLifePanel(false);
        RunFor(0.5);
        auto* life = Shown<game::PuzzleLifePanel>("LoongLifePanel");
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->BuyText->text(), "<sprite=0> 20");
        life->OnClickedBuyBtn();
        RunFor(1);
        EXPECT_EQ(Data().Life, c.life);
        EXPECT_EQ(Player().Diamond, c.left);
        EXPECT_EQ(Active("StorePanel"), c.store);
        if (c.store) mgr_->GetPanel("StorePanel")->OnClickedCloseBtn();
        if (Active("LoongLifePanel")) mgr_->GetPanel("LoongLifePanel")->OnClickedCloseBtn();
        RunFor(0.5);
    }
}

// The give-up form leaves the level for the start panel; "continue" lets the board play on.
TEST_F(ShopPanelsTest, TheGiveUpFormLeavesOrPlaysOn) {
    Data().Life = 3;
    Data().LifeRecoveryTime = kNow;
    ASSERT_NE(Open(), nullptr);
    Board()->GamePause();
    mgr_->ShowLoongLifePanel(true);
    RunFor(0.5);
    auto* life = Shown<game::PuzzleLifePanel>("LoongLifePanel");
    ASSERT_NE(life, nullptr);
    EXPECT_FALSE(On(life->BuyBtn));
    EXPECT_FALSE(On(life->CountText));
    life->OnClickedCloseBtn();
    EXPECT_FALSE(Board()->IsPause);
    Board()->GamePause();
    mgr_->ShowLoongLifePanel(true);
    RunFor(0.5);
    const int lives = Data().Life;
    Shown<game::PuzzleLifePanel>("LoongLifePanel")->OnClickedGiveupBtn();
    RunFor(0.5);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(Active(game::LoongStartPanel::kName));
    EXPECT_EQ(Data().Life, lives);
}

// The first failure offers a revive beside the way out; the second only the way out, centred,
// and its every button closes the board before the start panel opens. Its texts say what
// stopped the level and where the way out leads, not the Triple's.
TEST_F(ShopPanelsTest, TheFinishPanelOffersOneRevive) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        bool final;
        bool blue;
        float greenX;
        int descRow, greenRow;
    };
    for (const Case c : {Case{false, true, 157, 31019, 482}, Case{true, false, 0, 845, 31007}}) {
        mgr_->ShowLoongFinishPanel(c.final);
        RunFor(0.5);
        auto* finish = Shown<game::PuzzleFinishPanel>("LoongFinishPanel");
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(On(finish->BlueBtn), c.blue);
        EXPECT_EQ(finish->GreenBtn->anchoredPosition().x, c.greenX);
        EXPECT_EQ(finish->BlueText->text(), Row(14));
        EXPECT_EQ(finish->DescText->text(), Row(c.descRow));
        EXPECT_EQ(finish->GreenText->text(), Row(c.greenRow));
        if (!c.final) {
            Player().Diamond = 10;
            finish->OnClickedRevertBtn();
            RunFor(1);
            EXPECT_EQ(Player().Diamond, 0);
            EXPECT_TRUE(host_->Sent("1047_4_2"));
            EXPECT_FALSE(Board()->IsPause) << "revived";
            continue;
        }
        finish->OnClickedVideoBtn();
        RunFor(0.5);
        EXPECT_EQ(Board(), nullptr) << "the board closes before the start panel opens";
        EXPECT_TRUE(Active(game::LoongStartPanel::kName));
        EXPECT_FALSE(Active("LoongFinishPanel"));
    }
}

}  // namespace
}  // namespace loong_panels_test
