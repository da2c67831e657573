/*
 * Covers the paid offers of the board events: the pick panel with its packs and the gift panel
 * with its table of rows. A click only sends a purchase request to the recording host, and goods
 * arrive when Pay delivers the answer. The tests therefore change things between the two, such as
 * ending the event or destroying the panel. Where pieces land depends on the offer: a pack's go to
 * the main chest, a gift's to the chest of its event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "events/board_events/EventGiftPanel.h"
#include "events/board_events/EventPickPanel.h"
#include "events/board_events/BoardEventsModule.h"
#include "ui/EventOpeners.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventGiftPanel;
using game::EventPickPanel;

// The last four numbers are the price ids of the four packs in button order, so here pack 0 has id
// 1 and pack 3 has id 3.
constexpr const char* kParam = "1,1040_2,1,13,9,3";

// A chest lists one entry per piece, so a good with count 2 shows up as the same id twice.
int CountOf(const std::vector<int>& list, int id) { return static_cast<int>(std::count(list.begin(), list.end(), id)); }

class PacksTest : public OfferFixture {
protected:
    // The schedule comes first because the pack's price ids are read from its parameter, and the
    // stage must be running for a purchase to start. The result is null when the panel did not
    // come up.
    EventPickPanel* OpenPick(const BoardEventRow& spec) {
        Schedule(spec, kParam);
        Running(spec, true);
        game::EventOpeners::Open(*mgr_, "Show" + spec.name + "PickPanel", {}, nullptr);
        return Shown<EventPickPanel>(spec.name + "PickPanel");
    }
};

TEST_F(PacksTest, EachPackIsBoughtUnderItsEventAndPriceId) {
    struct Case {
        const BoardEventRow* spec;
        std::string param;
        std::vector<std::string> tags;
    };
    // Wizard lists its ids in another order than the other two events, so the tags must follow the
    // parameter and not a fixed sequence.
    const Case cases[] = {
        {&BoardEventRow::Alice(), "1,1040_2,1,13,9,3", {"1040_1", "1040_13", "1040_9", "1040_3"}},
        {&BoardEventRow::Wizard(), "1,1043_2,3,9,13,1", {"1043_3", "1043_9", "1043_13", "1043_1"}},
        {&BoardEventRow::Easter(), "1,1044_2,1,13,9,3", {"1044_1", "1044_13", "1044_9", "1044_3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec->name);
        Schedule(*c.spec, c.param);
        for (int pack = 0; pack < EventPickPanel::kPacks; ++pack)
            EXPECT_EQ(EventPickPanel::Tag(*c.spec, pack), c.tags[static_cast<size_t>(pack)]);
    }
}

TEST_F(PacksTest, PackFourGrantsEveryGoodPastTheCapsAndItsPiecesGoToTheMainChest) {
    game::PlayerData& player = game::Player();
    player.Diamond = 10;
    player.Energy = 20;
    // Event energy starts just under 50, the amount the start check fills to. The pack adds 330
    // for 375, so the grant is not cut at that level. Diamonds gain 400 and energy 300.
    player.ActivityEnergy = 45;
    EventPickPanel* pick = OpenPick(BoardEventRow::Alice());
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(TextAt(*pick, "bg/Buy2Btn/Btn2Text"), "$2.99") << "price id 13";
    pick->OnClickedBuy4Btn();
    // Entry 1 of the recorded call is the tag: the event number, an underscore and the price id.
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1040_3");
    EXPECT_EQ(player.Diamond, 10) << "nothing before the answer";
    Pay();
    EXPECT_EQ(player.Diamond, 410);
    EXPECT_EQ(player.Energy, 320);
    EXPECT_EQ(player.ActivityEnergy, 375);
    EXPECT_EQ(CountOf(player.ChestData, 119), 2);
    EXPECT_TRUE(player.AliceData->ChestData.empty());
    EXPECT_EQ(Shown<EventPickPanel>("AlicePickPanel"), nullptr) << "a purchase closes the panel";
}

// The event energy of a pack answered after the stage ended still lands.
TEST_F(PacksTest, APackStartsOnlyWhileTheEventRunsAndItsAnswerPaysEvenAfterTheEnd) {
    game::PlayerData& player = game::Player();
    player.ActivityEnergy = 45;
    EventPickPanel* pick = OpenPick(BoardEventRow::Alice());
    ASSERT_NE(pick, nullptr);
    Running(BoardEventRow::Alice(), false);
    EXPECT_FALSE(pick->Buy(0));
    // An empty record means the refused purchase never reached the host.
    EXPECT_TRUE(host_->Last("GooglePay").empty());
    Running(BoardEventRow::Alice(), true);
    ASSERT_TRUE(pick->Buy(0));
    // The event stops between request and answer. The stage is checked when buying, not when
    // paying, so 45 + 50 = 95 still arrives.
    Running(BoardEventRow::Alice(), false);
    Pay();
    EXPECT_EQ(player.ActivityEnergy, 95);
}

TEST_F(PacksTest, ThePickPanelOpensItselfOnceADayWhenTheFirstOpenOrderIsPastOne) {
    game::BoardEventsModule::ConnectInterface(*hud_);
    const BoardEventRow& alice = BoardEventRow::Alice();
    Schedule(alice, kParam);
    game::AliceData& data = *game::Player().AliceData;
    // With both flags down, neither the start nor the first board is due. Laying the first board
    // would replace the order list that each case sets.
    data.IsStart = false;
    data.IsUpdateData = false;
    struct Case {
        std::vector<int> orders;
        bool opens;
    };
    // Only the front order decides: {1, 5} does not open although 5 is past one, and an empty list
    // has no front. The case that opens comes last, because the lines after the loop need its
    // panel on show.
    for (const Case& c : {Case{{0}, false}, Case{{1, 5}, false}, Case{{}, false}, Case{{2}, true}}) {
        SCOPED_TRACE(c.orders.empty() ? -1 : c.orders.front());
        data.IsPopPick = true;
        game::RecordOf(data.TaskData).List = c.orders;
        hud_->UpdateEventTime(alice.activity, now_);
        EXPECT_EQ(Shown<EventPickPanel>("AlicePickPanel") != nullptr, c.opens);
        // The flag is used up only by a real opening, so a day on which the orders are not far
        // enough yet keeps its chance.
        EXPECT_EQ(data.IsPopPick, !c.opens);
    }
    Shown<EventPickPanel>("AlicePickPanel")->OnClickedCloseBtn();
    hud_->UpdateEventTime(alice.activity, now_ + 1);
    EXPECT_EQ(Shown<EventPickPanel>("AlicePickPanel"), nullptr) << "once until the next daily reset";
}

TEST_F(PacksTest, GiftRowsLayTheirSlotsByCountAndShowTheDiscountAndPrice) {
    mgr_->ShowAliceGiftPanel();
    auto* gift = Shown<EventGiftPanel>("AliceGiftPanel");
    ASSERT_NE(gift, nullptr);
    const auto& rows = EventGiftPanel::Rows(BoardEventRow::Alice()).List;
    // Row 1 is read directly further down, so a table that is too short stops the test here.
    ASSERT_GE(rows.size(), 3u);
    engine::Node* content = gift->node()->Find("bg/Scroll/Content");
    ASSERT_EQ(content->childCount(), static_cast<int>(rows.size()));
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        SCOPED_TRACE(k);
        const engine::Node* row = content->GetChild(k);
        const int n = static_cast<int>(rows[static_cast<size_t>(k)].List.size());
        // Each row has all kSlots nodes, and those past the row's number of goods are switched
        // off. Their positions are not checked.
        for (int s = 0; s < EventGiftPanel::kSlots; ++s) {
            const engine::Node* slot = row->Find("item" + std::to_string(s + 1));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->activeSelf(), s < n);
            if (s < n) {
                EXPECT_EQ(slot->localPosition().x, EventGiftPanel::SlotX(s, n));
            }
        }
    }
    // The slots are centred with 200 between them: two goods stand at -100 and 100, a single one
    // at 0.
    EXPECT_EQ((std::vector<float>{EventGiftPanel::SlotX(0, 2), EventGiftPanel::SlotX(1, 2), EventGiftPanel::SlotX(0, 1)}),
              (std::vector<float>{-100, 100, 0}));
    // Item1 is the second row, since the names count from 0, and its Count is shown as the
    // percentage off.
    EXPECT_EQ(TextAt(*gift, "bg/Scroll/Content/Item1/desc"), std::to_string(rows[1].Count) + "%<br>OFF");
    EXPECT_EQ(TextAt(*gift, "bg/Scroll/Content/Item1/btn/text"), "$2.99");
}

TEST_F(PacksTest, AGiftsPiecesGoIntoTheEventChestWhileItsBoardIsHidden) {
    // The panel opens without a call to Open, so no Wizard board is on show.
    mgr_->ShowWizardGiftPanel();
    auto* gift = Shown<EventGiftPanel>("WizardGiftPanel");
    ASSERT_NE(gift, nullptr);
    const game::StoreItem& row = EventGiftPanel::Rows(BoardEventRow::Wizard()).List.at(1);
    game::AliceData& wizard = *game::Player().WizardData;
    // The coins are noted before the purchase, so the check below measures only what the gift
    // added.
    const int coins = wizard.Count;
    gift->OnClickedItemBtn(1);
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1043_1_" + std::to_string(row.PriceId));
    Pay();
    for (const game::CommodityItem& good : row.List) {
        // Pieces are compared with the event's chest and Wizard goods with its coin count. Goods
        // of other types are passed over here.
        if (good.Type == game::CommodityType::Piece) {
            EXPECT_EQ(CountOf(wizard.ChestData, good.ItemId), good.Count);
        } else if (good.Type == game::CommodityType::Wizard) {
            EXPECT_EQ(wizard.Count, coins + good.Count);
        }
    }
    EXPECT_TRUE(game::Player().ChestData.empty()) << "not the main board's chest";
}

// The answer may come after the gift panel is gone (a rebuilt canvas): the gift is still the
// player's, pieces in the event's chest and the rest credited, in the save.
TEST_F(PacksTest, AGiftAnsweredAfterItsPanelIsGoneStillPaysAndSaves) {
    mgr_->ShowWizardGiftPanel();
    auto* gift = Shown<EventGiftPanel>("WizardGiftPanel");
    ASSERT_NE(gift, nullptr);
    const game::StoreItem& row = EventGiftPanel::Rows(BoardEventRow::Wizard()).List.at(1);
    const int coins = game::Player().WizardData->Count;
    gift->OnClickedItemBtn(1);
    // The frame after Destroy lets the removal take effect before the answer comes. The gift
    // pointer must not be used from here on, while row belongs to the table and not to the panel.
    engine::Node::Destroy(gift->node());
    RunFrames(1);
    Pay();
    // Reading the save back shows that the late payment was also stored, not just credited in
    // memory.
    const auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(stored);
    // This notes that the row held at least one piece. Without one, the loop would pass with the
    // chest never checked.
    bool pieces = false;
    for (const game::CommodityItem& good : row.List) {
        if (good.Type == game::CommodityType::Piece) {
            pieces = true;
            EXPECT_EQ(CountOf(stored->WizardData->ChestData, good.ItemId), good.Count);
        } else if (good.Type == game::CommodityType::Wizard) {
            EXPECT_EQ(stored->WizardData->Count, coins + good.Count);
        }
    }
    EXPECT_TRUE(pieces) << "the row tells the chest apart from the credit";
}

TEST_F(PacksTest, WhileItsBoardShowsAGiftsPiecesReachTheChestIcon) {
    Open(BoardEventRow::Alice(), {{10, 1910}});
    mgr_->ShowAliceGiftPanel();
    auto* gift = Shown<EventGiftPanel>("AliceGiftPanel");
    ASSERT_NE(gift, nullptr);
    // The first good of row 0 has to be a piece, or the chest icon would have nothing to show.
    const game::CommodityItem piece = EventGiftPanel::Rows(BoardEventRow::Alice()).List.at(0).List.at(0);
    ASSERT_EQ(piece.Type, game::CommodityType::Piece);
    gift->OnClickedItemBtn(0);
    Pay();
    EXPECT_EQ(CountOf(game::Player().AliceData->ChestData, piece.ItemId), piece.Count);
    // The number on the icon equals the piece's count, so the open board is refreshed when the
    // payment arrives.
    EXPECT_EQ(TextAt(*board_, "bg/TaskParent/ContentSize/Chest/ChestText"), std::to_string(piece.Count));
    EXPECT_TRUE(ShownAt(*board_, "bg/TaskParent/ContentSize/Chest"));
}

}  // namespace
}  // namespace board_events_test
