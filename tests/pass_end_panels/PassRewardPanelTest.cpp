/*
 * Drives the end-of-pass reward panels through their buttons and compares what they show with what
 * the player's record holds afterwards. A test fills an event's record, opens the panel through
 * the manager, lets frames run and then clicks, answering purchases through the fixture. The steps
 * lead from the VIP offer over the super offer to the last list, and Fishing puts a summary in
 * front. Payment, claim codes, the end flag and the saved text are checked along the way, because
 * a reward must be neither lost nor paid twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PassEndFixture.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingRewardPanel.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRewardPanel.h"
#include "support/LogCapture.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::PassRewardPanel;

constexpr int kCoin = 100;
constexpr int kGem = 110;
constexpr int kTreasure = 157;
constexpr int kToolbox = 1000;

class PassRewardPanelTest : public pass_end_panels_test::PassEndFixture {
protected:
    game::CakeData& Cake() { return game::RecordOf(Player().CakeData); }
    // The Cake pass's points up to and including row `rows - 1`.
    static int PointsOf(int rows) {
        int sum = 0;
        for (int i = 0; i < rows; ++i) sum += game::CakeConfigs::Shipped().Pass[static_cast<size_t>(i)].Count;
        return sum;
    }
    // Adds up the diamonds of the first `rows` rows; track 1 reads Vip1 and any other value reads
    // Vip2.
    static int DiamondsOf(int rows, int track) {
        int sum = 0;
        for (int i = 0; i < rows; ++i) {
            const auto& row = game::CakeConfigs::Shipped().Pass[static_cast<size_t>(i)];
            for (const CommodityItem& r : track == 1 ? row.Vip1 : row.Vip2)
                if (r.Type == CommodityType::Diamond) sum += r.Count;
        }
        return sum;
    }
    PassRewardPanel* OpenCake() {
        mgr_->ShowCakeRewardPanel();
        // The panel is looked up after these frames, so its opening step has been chosen by then.
        RunFrames(30);
        return Panel<PassRewardPanel>("CakeRewardPanel");
    }
};

// Where the panel opens, by the record: owned tracks and empty offers are passed over.
TEST_F(PassRewardPanelTest, TheFirstStepFollowsTheOwnedTracksAndWhatIsOwed) {
    struct Case {
        const char* what;
        bool vip, super;
        int rows;
        std::vector<int> chest;
        // The step expected after opening. An owned track skips its offer, and an offer without
        // rewards is skipped too.
        int type;  // -1: closed at once
        int title;
    };
    // The last two cases differ in the chest alone: a coin is a leftover worth a final list, while
    // 1721 is not paid out, so nothing is owed and the panel closes.
    const Case cases[] = {
        {"nothing owned", false, false, 2, {}, PassRewardPanel::kVipOffer, 650},
        {"VIP owned", true, false, 2, {}, PassRewardPanel::kSuperOffer, 651},
        {"both owned", true, true, 2, {}, PassRewardPanel::kFinal, 829},
        {"no row reached, a coin left", false, false, 0, {kCoin}, PassRewardPanel::kFinal, 829},
        {"no row reached, nothing left", false, false, 0, {1721}, -1, 0},
    };
    for (const Case& c : cases) {
        // A fresh record in each round keeps flags and claims of the case before from leaking in.
        Cake() = game::CakeData{};
        Cake().IsStart = false;
        Cake().IsVip = c.vip;
        Cake().IsSuperVip = c.super;
        Cake().New = c.rows ? PointsOf(c.rows) : -1;  // below the first row's count (0)
        Cake().Chest = c.chest;
        // With an empty board, the chest is the one source of leftover pieces in these cases.
        Cake().List.clear();
        PassRewardPanel* panel = OpenCake();
        // The panel object is still found after it has closed itself, so closing is checked by
        // Active and not by a null pointer.
        ASSERT_NE(panel, nullptr) << c.what;
        if (c.type < 0) {
            EXPECT_FALSE(Active("CakeRewardPanel")) << c.what;
            EXPECT_FALSE(Cake().IsEnd) << c.what << ": with nothing owed the end is over";
            continue;
        }
        EXPECT_EQ(panel->Type, c.type) << c.what;
        EXPECT_EQ(TextOf(panel->TitleText), Row(c.title)) << c.what;
        EXPECT_TRUE(Cake().IsEnd) << c.what << ": the end stays until it pays";
        if (c.rows == 0) {
            EXPECT_EQ(panel->List.size(), 1u) << c.what << ": pieces only";
        }
        // The qualified call runs the base class's close even if the panel overrides it, so the
        // round ends without going through the panel's own steps.
        panel->BasePanel::OnClickedCloseBtn();
        RunFrames(30);
    }
}

TEST_F(PassRewardPanelTest, ABoughtTrackIsPaidAndRecordedInItsAnswerAndNotAgainAtTheEnd) {
    // The price id comes back as the last part of the purchase tag, 1032_3_3.
    director_->CakeData->Price1Id = 3;
    Cake().IsStart = false;
    Cake().New = PointsOf(2);
    Cake().Chest.clear();
    Cake().List.clear();
    // Read before the panel opens, so the later comparisons cover the whole flow.
    const int diamonds = Player().Diamond;
    PassRewardPanel* panel = OpenCake();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedCollectBtn();
    EXPECT_EQ(LastTag(), "1032_3_3");
    AnswerPurchase(true);
    // Cake reports its sale under 1032_4_3, which differs from the purchase tag 1032_3_3 in the
    // middle number.
    EXPECT_TRUE(host_->Sent("1032_4_3"));
    EXPECT_EQ(panel->Type, PassRewardPanel::kVipBought);
    EXPECT_EQ(TextOf(panel->DescText), Row(853));
    EXPECT_EQ(Player().Diamond, diamonds + DiamondsOf(2, 1)) << "paid in the purchase's answer";
    EXPECT_TRUE(Cake().IsVip);
    // VIP claim codes are 100 plus the row index, so the two reached rows leave 100 and 101. The
    // last step reads these codes to leave out what was already paid.
    EXPECT_EQ(Cake().Get, (std::vector<int>{100, 101}));
    EXPECT_NE(Saved("CakeData").find("\"IsVip\":true"), std::string::npos) << "saved at once, so a kill loses nothing";

    panel->OnClickedQuitBtn();  // the bought step only shows the goods
    RunFrames(30);
    EXPECT_EQ(Player().Diamond, diamonds + DiamondsOf(2, 1));
    EXPECT_EQ(panel->Type, PassRewardPanel::kSuperOffer);
    panel->OnClickedQuitBtn();
    RunFrames(30);
    ASSERT_EQ(panel->Type, PassRewardPanel::kFinal);
    // The super track was not bought, so diamonds here could come just from the VIP rows again or
    // from a free reward of the two reached rows.
    for (const CommodityItem& e : panel->List) EXPECT_NE(e.Type, CommodityType::Diamond) << "no VIP reward again";
    panel->OnClickedCollectBtn();
    RunFor(2);
    EXPECT_FALSE(Cake().IsEnd);
    EXPECT_FALSE(Active("CakeRewardPanel"));
    // The cleared end flag must be in the saved text too, or the next start would bring back an
    // end that is already paid.
    EXPECT_NE(Saved("CakeData").find("\"IsEnd\":false"), std::string::npos);
}

TEST_F(PassRewardPanelTest, MazeSendsItsPurchaseTagAsItsAnalyticsCode) {
    director_->MazeData->Price1Id = 1;
    auto& maze = game::RecordOf(Player().MazeData);
    maze.IsStart = false;
    // Enough points for the VIP offer to have rewards; an empty offer would be passed over and no
    // purchase could start.
    maze.New = 1000;
    mgr_->ShowMazeRewardPanel();
    RunFrames(30);
    auto* panel = Panel<PassRewardPanel>("MazeRewardPanel");
    ASSERT_NE(panel, nullptr);
    panel->OnClickedCollectBtn();
    EXPECT_EQ(LastTag(), "1031_3_1");
    AnswerPurchase(true);
    // The same string as the tag above, unlike Cake, whose middle number changes.
    EXPECT_TRUE(host_->Sent("1031_3_1"));
    EXPECT_TRUE(maze.IsVip);
}

TEST_F(PassRewardPanelTest, AFailedPurchaseKeepsTheOffer) {
    Cake().IsStart = false;
    // Reaches row 0 with 0 points, which is enough for the VIP offer to open.
    Cake().New = PointsOf(1);
    PassRewardPanel* panel = OpenCake();
    ASSERT_NE(panel, nullptr);
    const int diamonds = Player().Diamond;
    panel->OnClickedCollectBtn();
    AnswerPurchase(false);
    // After a refused purchase the step, the diamonds and the VIP flag are as before, so the
    // player can try again.
    EXPECT_EQ(panel->Type, PassRewardPanel::kVipOffer);
    EXPECT_EQ(Player().Diamond, diamonds);
    EXPECT_FALSE(Cake().IsVip);
}

TEST_F(PassRewardPanelTest, FarmOpensAtTheLastStepWithItsBoardsShopPieces) {
    auto& farm = game::RecordOf(Player().FarmData);
    farm.IsStart = false;
    farm.New = 1000;
    // The toolbox lies in both the chest and the board because the two sources follow different
    // rules: Farm takes shop pieces from the board but not from the chest.
    farm.Chest = {kToolbox};
    farm.List = Board({kToolbox, kCoin});
    mgr_->ShowFarmRewardPanel();
    RunFrames(30);
    auto* panel = Panel<PassRewardPanel>("FarmRewardPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type, PassRewardPanel::kFinal);
    ASSERT_EQ(panel->List.size(), 2u) << "no pass rewards, the chest's toolbox stays";
    // The entries follow the board's order, toolbox and then coin.
    EXPECT_EQ(panel->List[0].ItemId, kToolbox);
    EXPECT_EQ(panel->List[1].ItemId, kCoin);
}

TEST_F(PassRewardPanelTest, RowsAppearOneEveryTwentiethOfASecondAndTheLastStepPaysEachPieceOnce) {
    Cake().IsStart = false;
    Cake().IsVip = Cake().IsSuperVip = true;
    // Claim codes of rows 0 to 4 for the free, VIP and super tracks. With these claimed, the list
    // holds nothing but the board's pieces.
    Cake().Get = {0, 1, 2, 3, 4, 100, 101, 102, 103, 104, 1000, 1001, 1002, 1003, 1004};
    Cake().Chest.clear();
    // Six different ids, so none merge and the list has six entries, one per row on screen.
    Cake().List = Board({kCoin, kGem, 120, 101, 102, 111});
    mgr_->ShowCakeRewardPanel();
    // Two frames instead of the 30 that OpenCake runs, to catch the list while its rows are still
    // appearing.
    RunFrames(2);
    auto* panel = Panel<PassRewardPanel>("CakeRewardPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List.size(), 6u);
    EXPECT_LT(panel->Rows(), 2);
    // Six rows at a twentieth of a second take about 0.3 seconds, so 0.4 is enough for the last
    // one.
    RunFor(0.4);
    EXPECT_EQ(panel->Rows(), 6);
    const size_t chest = Player().ChestData.size();
    panel->OnClickedQuitBtn();  // both buttons pay in the last step
    EXPECT_EQ(Player().ChestData.size(), chest + 6);
    EXPECT_FALSE(Cake().IsEnd);
    EXPECT_FALSE(Active("CakeRewardPanel"));
}

TEST_F(PassRewardPanelTest, FishingSummaryShowsEachFishByItsCatches) {
    const auto& fish = game::FishingConfigs::Shipped().Fish;
    // The first two children of the content are read below, so the table needs at least two fish.
    ASSERT_GE(fish.size(), 2u);
    auto& fishing = game::RecordOf(Player().FishingData);
    fishing.IsStart = false;
    // Entries are indexes into the fish table, one per catch: fish 1 was caught three times and
    // fish 0 not once.
    fishing.GetFish = {1, 1, 1};
    mgr_->ShowFishingRewardPanel();
    RunFrames(30);
    auto* panel = Panel<game::FishingRewardPanel>("FishingRewardPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type, game::FishingRewardPanel::kSummary);
    EXPECT_EQ(TextOf(panel->TitleText), Row(826));
    const auto sprite = [](engine::Node* row, const char* child) {
        const auto* image = row->Find(child)->GetComponent<engine::Image>();
        return image->sprite();
    };
    engine::Node* never = panel->OneContent->GetChild(0);
    EXPECT_EQ(sprite(never, "img"), "icon/blindbox_icon_7");
    EXPECT_EQ(never->Find("icon")->GetComponent<engine::Image>()->material(), panel->GrayMaterial);
    // star_icon_2 is the unlit star, star_icon the lit one.
    for (const char* star : {"star1", "star2", "star3"}) EXPECT_EQ(sprite(never, star), "icon/star_icon_2");
    engine::Node* thrice = panel->OneContent->GetChild(1);
    EXPECT_EQ(sprite(thrice, "star1"), "icon/star_icon");
    EXPECT_EQ(sprite(thrice, "star2"), "icon/star_icon");
    // Three catches light two stars; the third star needs more.
    EXPECT_EQ(sprite(thrice, "star3"), "icon/star_icon_2");

    // Every fish caught seven times: the master's texts; the quit leads to the reward view.
    fishing.GetFish.clear();
    // Appends seven copies of the fish's index.
    for (int k = 0; k < static_cast<int>(fish.size()); ++k) fishing.GetFish.insert(fishing.GetFish.end(), 7, k);
    // The record changed while the panel was open, so the summary has to be built again before its
    // texts are read.
    panel->OneContentInit();
    EXPECT_EQ(TextOf(panel->TitleText), Row(824));
    EXPECT_EQ(TextOf(panel->OneBtnText), Row(33));
    panel->OnClickedCollectBtn();
    EXPECT_EQ(panel->Type, game::FishingRewardPanel::kSummary) << "collect does nothing in the summary";
    // Set before the quit so that the VIP offer has something to show; with no row reached it
    // would be passed over.
    fishing.New = 1000;
    panel->OnClickedQuitBtn();
    EXPECT_TRUE(panel->Two->activeSelf());
    EXPECT_EQ(panel->Type, PassRewardPanel::kVipOffer);
}

TEST_F(PassRewardPanelTest, AFishRarityOutsideTheTableShowsTheFirstBackground) {
    // Must exist before the call whose message it is to catch.
    testing_support::LogCapture log;
    EXPECT_EQ(game::FishingRewardPanel::Background(2, 7), "icon/blindbox_icon_7");
    EXPECT_TRUE(log.Contains("rarity 7"));
    // The first argument is the same as above, so the rarity alone picks the background: 4 is in
    // the table, while 7 falls back and logs.
    EXPECT_EQ(game::FishingRewardPanel::Background(2, 4), "icon/blindbox_icon_2");
}

class TreasuremapRewardPanelTest : public pass_end_panels_test::PassEndFixture {
protected:
    game::TreasuremapData& Map() { return game::RecordOf(Player().TreasuremapData); }
    game::TreasuremapRewardPanel* Open() {
        mgr_->ShowTreasuremapRewardPanel();
        RunFrames(30);
        return Panel<game::TreasuremapRewardPanel>("TreasuremapRewardPanel");
    }
};

TEST_F(TreasuremapRewardPanelTest, EmptyOffersArePassedOverAndTheLeftoverPiecesStillPaid) {
    // No row is reached, so both offers are empty and the panel goes straight to the collection
    // with what the board still holds.
    Map().IsStart = false;
    Map().New = -1;  // below the first row's count
    Map().List = Board({kGem, kTreasure});
    game::TreasuremapRewardPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type, game::TreasuremapRewardPanel::kCollect);
    EXPECT_EQ(TextOf(panel->TitleText), Row(646));
    ASSERT_EQ(panel->List.size(), 1u) << "the gem, not the treasure";
    EXPECT_EQ(panel->List[0].ItemId, kGem);
    // A reference, so the second count sees the credited gem. Comparing with the count before
    // allows for gems the player already has.
    const auto& chest = Player().ChestData;
    const auto gems = std::count(chest.begin(), chest.end(), kGem);
    panel->OnClickedRewardBtn();
    EXPECT_EQ(std::count(chest.begin(), chest.end(), kGem), gems + 1) << "credited at once";
    EXPECT_FALSE(Map().IsEnd);
    EXPECT_FALSE(Active("TreasuremapRewardPanel"));
}

TEST_F(TreasuremapRewardPanelTest, ABoughtTrackSetsItsFlagAndComesWithTheCollection) {
    director_->TreasuremapData->Price1Id = 1;
    Map().IsStart = false;
    // Enough points to give both offers rewards, so the VIP offer opens first.
    Map().New = 1000;
    game::TreasuremapRewardPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Type, game::TreasuremapRewardPanel::kVipOffer);
    panel->OnClickedBuyVipBtn();
    EXPECT_EQ(LastTag(), "1020_3_1");
    AnswerPurchase(true);
    EXPECT_TRUE(Map().IsVip);
    // Unlike Cake, there is no step that shows the bought goods: the answer sets the flag and
    // moves to the super offer, and the goods wait for the final list.
    EXPECT_EQ(panel->Type, game::TreasuremapRewardPanel::kSuperOffer);
    panel->OnClickedEndBtn();
    ASSERT_EQ(panel->Type, game::TreasuremapRewardPanel::kCollect);
    // Diamonds stand for the bought VIP rewards here, since the super track is declined.
    const bool listsVip = std::any_of(panel->List.begin(), panel->List.end(),
                                      [](const CommodityItem& e) { return e.Type == CommodityType::Diamond; });
    EXPECT_TRUE(listsVip);
}

}  // namespace
