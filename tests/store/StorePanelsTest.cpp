/*
 * Drives the real shop panel through taps and platform answers, then checks what the player owns,
 * what is shown and what was sent to the host. The helpers open the shop, build slot paths and run
 * a whole diamond purchase. Most tests first clear the first-visit flag, since a first visit holds
 * the shop on the gift chests. A tap only starts a paid purchase; the reward arrives with the
 * answer that follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "game/GameMgr.h"
#include "store/StorePanel.h"

namespace store_test {
namespace {

class StorePanelsTest : public StoreFixture {
protected:
    // Gives null when the panel isn't there or isn't a StorePanel. The tests pass true for the
    // opening that stays on the chests at first and later jumps to the diamond packs.
    game::StorePanel* OpenShop(bool state) {
        mgr_->ShowStorePanel(state);
        return dynamic_cast<game::StorePanel*>(Panel("StorePanel"));
    }
    // Slot("GiftStore", 2, "btn") gives "bg/Content/GiftStore/Content/Item2/btn". Slots count from
    // 0.
    std::string Slot(const char* section, int i, const char* leaf) const {
        return std::string("bg/Content/") + section + "/Content/Item" + std::to_string(i) + "/" + leaf;
    }
    bool SlotShows(const char* section, int i, const char* leaf) const {
        const engine::Node* n = Panel("StorePanel")->node()->Find(Slot(section, i, leaf));
        // activeSelf is the node's own flag, so a hidden parent isn't noticed. A missing node
        // counts as not shown, which means a mistyped path would satisfy an EXPECT_FALSE.
        return n && n->activeSelf();
    }
    // Where a finger reaches it: its centre on the screen and inside the shop's scrolling view.
    bool Reachable(const std::string& path) const {
        const engine::Node* shop = Panel("StorePanel")->node();
        const engine::Node* n = shop->Find(path);
        if (!n) return false;
        engine::Vec3 c[4];
        n->GetWorldCorners(c);
        const engine::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        const engine::Vec2 screen = engine::Canvas::screenSize();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre. Being on the
        // screen isn't enough: a slot scrolled out of the bg area must fail as well.
        return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y &&
               engine::Canvas::RectContainsScreenPoint(*shop->Find("bg"), centre);
    }
    // Buys diamond pack `index` and answers the purchase; the diamonds it paid.
    int BuyPack(int index) {
        const int before = Player().Diamond;
        // The clock moves before the tap, or a second purchase in the same second would be turned
        // away by the bridge.
        NextSecond();
        TapIn("StorePanel", Slot("DiamondStore", index, "btn"));
        Answer("GooglePayOver", true);
        return Player().Diamond - before;
    }
};

TEST_F(StorePanelsTest, TheFirstVisitStaysOnTheChestsUntilOneIsTaken) {
    mgr_->DataInit();  // the guide steps and the canvas size
    game::StorePanel* shop = OpenShop(true);
    ASSERT_NE(shop, nullptr);
    RunFor(0.5);
    EXPECT_EQ(shop->Content->localPosition().y, game::StorePanel::kFirstVisitY);
    auto* scroll = shop->node()->Find("bg")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->vertical());
    EXPECT_FALSE(game::RecordOf(Player().OperateData).firstStore);  // the guide on the free chest showed
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Reachable(Slot("GiftStore", i, "btn"))) << i;
    TapIn("StorePanel", Slot("GiftStore", 2, "btn"));
    // Taking a chest, here the free one, releases the scrolling that was locked above.
    EXPECT_TRUE(scroll->vertical());

    // Later openings from anywhere but the shop button jump to the diamond packs.
    shop->OnClickedCloseBtn();
    RunFrames(2);
    OpenShop(true);
    RunFor(0.5);
    // The expected offset is the constant for a shop with the deals section less the canvas
    // height, so it follows the canvas size. Half a unit of tolerance absorbs rounding.
    const float packs = game::StorePanel::kDiamondsWithDeals - mgr_->GetCanvasSize().y;
    EXPECT_NEAR(shop->Content->localPosition().y, packs, 0.5f);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Reachable(Slot("DiamondStore", i, "btn"))) << i;
}

TEST_F(StorePanelsTest, GiftChestsCostTheirPriceAndGoToTheChestQueue) {
    Player().Diamond = 9;
    game::RecordOf(Player().OperateData).firstStore = false;
    OpenShop(false);
    EXPECT_TRUE(SlotShows("GiftStore", 1, "video"));
    EXPECT_FALSE(SlotShows("GiftStore", 1, "btn"));  // the video button on screen hides the price

    // The first chest costs 25 and the player has 9, so the tap opens the panel asking for the
    // missing 16 and no chest is queued.
    TapIn("StorePanel", Slot("GiftStore", 0, "btn"));
    EXPECT_TRUE(Active("NotEnoughDiamondPanel"));
    EXPECT_NE(TextAt("NotEnoughDiamondPanel", "bg/DescText").find("16"), std::string::npos);
    EXPECT_TRUE(Player().ChestData.empty());

    Player().Diamond = 10;
    game::StorePanel* shop = dynamic_cast<game::StorePanel*>(Panel("StorePanel"));
    // The price button of slot 1 is hidden behind the video button, so its handler is called
    // directly. The 10 diamonds cover the price exactly and leave 0.
    shop->GiftStore.OnClickedDiamondBtn(1);
    EXPECT_EQ(Player().ChestData, std::vector<int>{115});
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_TRUE(SlotShows("GiftStore", 1, "tip"));

    const engine::Node* badge = hud_->node()->Find("right/StoreBtn/ShopTip");
    hud_->SetShopTip();
    EXPECT_TRUE(badge->activeSelf());
    TapIn("StorePanel", Slot("GiftStore", 2, "btn"));
    EXPECT_EQ(Player().ChestData, (std::vector<int>{115, 116}));
    // The free chest was the last reason for the badge, and taking it updates the top bar without
    // another SetShopTip call.
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(StorePanelsTest, AResetWhileTheShopIsHiddenOffersSlotOneBothWays) {
    game::RecordOf(Player().OperateData).firstStore = false;
    Player().StoreData->GiftList = {1};
    OpenShop(false);
    Panel("StorePanel")->OnClickedCloseBtn();
    RunFrames(2);
    mgr_->hooks().refreshInit = nullptr;
    // Emptying the list does what the daily reset does to the chests; Refresh is then called on
    // the closed panel.
    Player().StoreData->GiftList.clear();
    dynamic_cast<game::StorePanel*>(Panel("StorePanel"))->Refresh();
    EXPECT_TRUE(SlotShows("GiftStore", 1, "video"));
    // Unlike in an open shop, where the video button hides the price, both buttons are on here.
    EXPECT_TRUE(SlotShows("GiftStore", 1, "btn"));
}

TEST_F(StorePanelsTest, InTheDoublePeriodEachPackPaysDoubleOnce) {
    game::RecordOf(Player().OperateData).firstStore = false;
    // A reference into the game manager's own data, so the changes below take effect in the shop.
    game::FindInfo& period = *game::GameMgr::getInstance()->DoubleStoreData;
    period.Start = kNow - 10;  // the clock moves a second per purchase
    period.End = kNow + 86400;
    period.Level = 5;
    struct Case {
        int level;
        std::vector<int> paid;
    };
    // Level 5 just meets the period's level and level 4 just misses it. Pack 0 is worth 80 and
    // pack 1 420, so buying 0, 0, 1 pays 160, 80, 840 with doubling and 80, 80, 420 without.
    for (const Case& c : {Case{5, {160, 80, 840}}, Case{4, {80, 80, 420}}}) {
        Player().Level = c.level;
        // Forgets which packs have used their doubling, so one case can't affect the next.
        Player().DoubleStoreData->GetList.clear();
        OpenShop(false);
        std::vector<int> paid;
        for (const int pack : {0, 0, 1}) paid.push_back(BuyPack(pack));
        EXPECT_EQ(paid, c.paid) << c.level;
        EXPECT_EQ(host_->Last("GooglePay").at(1), "4");  // the tag is the price id alone
        Panel("StorePanel")->OnClickedCloseBtn();
        RunFrames(2);
    }
}

TEST_F(StorePanelsTest, TheDealsSectionStartsTheFirstPackAndMovesOnAfterABuy) {
    game::RecordOf(Player().OperateData).firstStore = false;
    OpenShop(false);
    EXPECT_EQ(Player().LimitedPickData->Type, 0);
    // Opening the shop is enough to start pack 0, with a window of 14400 seconds, or four hours.
    EXPECT_EQ(Player().LimitedPickData->Time, kNow + 14400);
    TapIn("StorePanel", "bg/Content/DailyStore/BuyBtn");
    EXPECT_EQ(host_->Last("GooglePay").at(1), "19_13");
    Answer("GooglePayOver", true);
    EXPECT_EQ(Player().LimitedPickData->Type, 1);
    EXPECT_FALSE(host_->Sent("19_13"));  // no analytics for the limited pack
}

TEST_F(StorePanelsTest, ThePieceShopRefreshAsksForWhatIsMissing) {
    game::RecordOf(Player().OperateData).firstStore = false;
    // One diamond short of the refresh price of 20, so the panel must ask for 1 more.
    Player().Diamond = 19;
    OpenShop(false);
    TapIn("StorePanel", "bg/Content/PieceStore/RefreshBtn");
    EXPECT_NE(TextAt("NotEnoughDiamondPanel", "bg/DescText").find("1 more"), std::string::npos);
}

}  // namespace
}  // namespace store_test
