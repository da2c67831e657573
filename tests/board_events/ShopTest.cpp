/*
 * Buys and draws in the Wizard and Easter shops and compares the player's gems, the saved
 * StoreList and what the panel shows. Running sets whether the event is on and comes before Open,
 * since the shop takes its goods from that state. A draw replaces the goods, a purchase moves one
 * item into the event's chest, and the daily refresh resets the price and grants the video draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "core/PlayerDataManager.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/EventStorePanel.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventStorePanel;

class ShopTest : public OfferFixture {
protected:
    // Each of the two events has its own call to show its shop; a spec other than Wizard opens the
    // Easter one.
    EventStorePanel* Open(const BoardEventRow& spec) {
        if (&spec == &BoardEventRow::Wizard()) mgr_->ShowWizardStorePanel();
        else mgr_->ShowEasterStorePanel();
        return Shown<EventStorePanel>(spec.storePanel);
    }
    // Calls the refresh directly, so a test can have a new day without moving the clock.
    void DailyRefresh(const BoardEventRow& spec) { game::BoardEventLife(spec, tables_).RefreshStore(mgr_, true); }
};

TEST_F(ShopTest, PaidDrawsDoubleThroughTheDayAndStartAgainAfterTheDailyRefresh) {
    const BoardEventRow& wizard = BoardEventRow::Wizard();
    Running(wizard, true);
    game::Player().Diamond = 1000;
    EventStorePanel* shop = Open(wizard);
    ASSERT_NE(shop, nullptr);
    std::vector<int> paid;
    for (int draw = 0; draw < 4; ++draw) {
        const int before = game::Player().Diamond;
        ASSERT_TRUE(shop->OnClickedDiamondBtn());
        paid.push_back(before - game::Player().Diamond);
        EXPECT_EQ(game::Player().WizardData->StoreList.size(), 9u);
    }
    // The price starts at 12 and doubles with each draw: 12, 24, 48, 96, so the button then offers
    // 192. The four draws take 180 of the 1000 gems, enough that none is refused.
    EXPECT_EQ(paid, (std::vector<int>{12, 24, 48, 96}));
    EXPECT_EQ(TextAt(*shop, "bg/DiamondBtn/BtnText"), "<sprite=0> 192");
    DailyRefresh(wizard);
    EXPECT_EQ(TextAt(*shop, "bg/DiamondBtn/BtnText"), "<sprite=0> 12") << "the open shop is drawn again";
    // Less than the 12 now asked, so the draw is refused, the 5 gems stay and the panel about
    // missing gems opens.
    game::Player().Diamond = 5;
    EXPECT_FALSE(shop->OnClickedDiamondBtn());
    EXPECT_EQ(game::Player().Diamond, 5);
    EXPECT_TRUE(mgr_->IsPanelActive("NotEnoughDiamondPanel"));
}

TEST_F(ShopTest, TheWizardLeadCellSellsItsOnePieceIntoTheEventChest) {
    const BoardEventRow& wizard = BoardEventRow::Wizard();
    Running(wizard, true);
    game::Player().Diamond = 100;
    EventStorePanel* shop = Open(wizard);
    ASSERT_NE(shop, nullptr);
    // A copy, so the values checked are those from before the purchase.
    const game::StoreSavePieceData lead = game::Player().WizardData->StoreList.at(0);
    EXPECT_EQ(lead.ItemId, 100000);
    EXPECT_EQ(lead.Count, 1);
    ASSERT_NE(shop->ToolEffect.get(), nullptr) << "the lead item is a tool: its cell glows";
    EXPECT_TRUE(shop->ToolEffect.get()->activeSelf());
    // Read from the item table, so a new price there does not break the test.
    const int gems = tables_.MergeItemInfoExcelData.GetExcelItem(100000)->ShopGems;
    ASSERT_TRUE(shop->OnClickedItemBtn(0));
    EXPECT_EQ(game::Player().Diamond, 100 - gems);
    EXPECT_EQ(game::Player().WizardData->ChestData, (std::vector<int>{100000}));
    EXPECT_EQ(Shown<EventStorePanel>("WizardStorePanel"), nullptr) << "a purchase closes the shop";
    shop = Open(wizard);
    ASSERT_NE(shop, nullptr);
    // The cell had a single piece. On reopening, its buy button has given way to the tip, and a
    // click is refused without adding a second item to the chest.
    EXPECT_FALSE(ShownAt(*shop, "bg/Content/Item/btn"));
    EXPECT_TRUE(ShownAt(*shop, "bg/Content/Item/tip"));
    EXPECT_FALSE(shop->OnClickedItemBtn(0));
    EXPECT_EQ(game::Player().WizardData->ChestData.size(), 1u);
}

TEST_F(ShopTest, OneVideoDrawADayFromTheFirstDailyRefreshOn) {
    const BoardEventRow& easter = BoardEventRow::Easter();
    Running(easter, true);
    EventStorePanel* shop = Open(easter);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(ShownAt(*shop, "bg/VideoBtn")) << "a new record has no video draw before its first refresh";
    DailyRefresh(easter);
    EXPECT_TRUE(ShownAt(*shop, "bg/VideoBtn"));
    const std::vector<game::StoreSavePieceData> before = game::Player().EasterData->StoreList;
    ASSERT_TRUE(shop->OnClickedVideoBtn());
    // The click just starts the video. The draw, and the event the host is sent, come once it has
    // been watched, and then the button is gone until another refresh.
    Watch();
    EXPECT_TRUE(host_->Sent("1044"));
    EXPECT_FALSE(ShownAt(*shop, "bg/VideoBtn"));
    EXPECT_EQ(game::Player().EasterData->StoreList.size(), 9u);
    EXPECT_FALSE(shop->OnClickedVideoBtn()) << "the second video draw of the day is not offered";
}

TEST_F(ShopTest, OutsideTheEventTheShopShowsNothingAndTakesNothing) {
    const BoardEventRow& easter = BoardEventRow::Easter();
    // With the event off, StoreList stays empty, so a click on cell 4 has no entry behind it and
    // must be refused before anything is read or paid.
    Running(easter, false);
    game::Player().Diamond = 100;
    EventStorePanel* shop = Open(easter);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(game::Player().EasterData->StoreList.empty());
    for (const char* part : {"btn", "icon", "text", "tip"}) EXPECT_FALSE(ShownAt(*shop, std::string("bg/Content/Item4/") + part)) << part;
    EXPECT_FALSE(ShownAt(*shop, "bg/Content/Item4")) << "no empty card is drawn";
    EXPECT_FALSE(shop->OnClickedDiamondBtn());
    EXPECT_FALSE(shop->OnClickedItemBtn(4));
    EXPECT_EQ(game::Player().Diamond, 100);
}

}  // namespace
}  // namespace board_events_test
