/*
 * Opens the events' pack shops, buys from them and checks where each good ends up: in the event's
 * own chest or counter, or with the player. A purchase has two halves, the click that sends a tag
 * to the host and Pay that brings the answer, and goods are granted on the second. Some tests
 * therefore destroy or time out the shop in between. Expected goods are worked out from the
 * shipped tables with IsOwnKind, so they follow the tables when those change. The last test covers
 * the pictures that fly to a board.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PassPanelFixture.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PickPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapPackPanel.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace pass_panels_test {
namespace {

using game::CommodityItem;
using game::CommodityType;
using game::PickPanel;

class PickPanelTest : public PassPanelFixture {
protected:
    // The name serves twice, as the opener's key after "Show" and as the panel's name on the
    // canvas, so both must agree. P has to be the panel's real class or a base of it, or the cast
    // gives null.
    template <class P>
    P& Open(const std::string& panel) {
        game::EventOpeners::Open(*mgr_, "Show" + panel, {}, nullptr);
        RunFor(0.5);
        auto* shown = dynamic_cast<P*>(mgr_->GetPanel(panel));
        EXPECT_NE(shown, nullptr) << panel;
        return *shown;
    }
    PickPanel& OpenPick(int activity) { return Open<PickPanel>(Event(activity).Name + "PickPanel"); }
    // Active copies of the test's picture under a flights' layer.
    static int Showing(const engine::Node* layer) {
        int n = 0;
        // A null layer ends the loop at once and counts 0, so a caller need not check whether the
        // layer exists.
        for (int i = 0; layer && i < layer->childCount(); ++i) {
            const engine::Node* copy = layer->GetChild(i);
            const auto* image = copy->GetComponent<engine::Image>();
            n += copy->activeSelf() && image && image->sprite() == "icon/item_1721";
        }
        return n;
    }
};

TEST_F(PickPanelTest, EveryShopsAssetHoldsAnIconPerGoodAndTheFourthPackIsTheOtherThree) {
    // Treasuremap is left out because its packs are sold in a panel of another class, tested
    // further down.
    for (const int activity : {1032, 1046, 1038, 1045, 1029, 1031}) {
        testing_support::LogCapture log;
        PickPanel& panel = OpenPick(activity);
        EXPECT_FALSE(log.Contains("the asset has no")) << activity;
        EXPECT_FALSE(log.Contains("no icon")) << activity;
        // Packs are counted from 0 here, so pack 4 is index 3.
        const auto p1 = panel.PackGoods(0), p2 = panel.PackGoods(1), p3 = panel.PackGoods(2), all = panel.PackGoods(3);
        ASSERT_FALSE(p1.empty() || p2.empty() || p3.empty()) << activity;
        EXPECT_EQ(all.size(), p1.size() + p2.size() + p3.size()) << activity;
        EXPECT_EQ(panel.FirstIcon(0), 1);
        // Icons are numbered from 1 and run on through the first three packs: with 3 goods in pack
        // 1 and 2 in pack 2, pack 2 starts at icon 4 and pack 3 at icon 6. Pack 4 has no icons of
        // its own and starts again at 1.
        EXPECT_EQ(panel.FirstIcon(1), static_cast<int>(p1.size()) + 1);
        EXPECT_EQ(panel.FirstIcon(2), static_cast<int>(p1.size() + p2.size()) + 1);
        EXPECT_EQ(panel.FirstIcon(3), 1);
        // The highest number in use must still have a picture, which shows that the icons do not
        // run out.
        EXPECT_EQ(panel.IconAt(static_cast<int>(all.size()))->sprite().empty(), false) << activity;
        panel.OnClickedCloseBtn();
    }
}

TEST_F(PickPanelTest, PackFourPaysEveryGoodOwnKindsIntoTheChestAndTheRestToThePlayer) {
    // Starting from an empty chest lets the whole list be compared, order included.
    game::RecordOf(Player().CakeData).Chest.clear();
    const int diamonds = Player().Diamond;
    PickPanel& panel = OpenPick(1032);
    panel.OnClickedBuy4Btn();
    // Pack 4 is priced by field 6, not by field 4, so a tag made from the pack's number would be
    // wrong.
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1032_1_6");
    Pay();
    std::vector<int> own;
    int paid = 0;
    for (const auto& row : game::CakeConfigs::Shipped().Pick)
        for (const CommodityItem& good : row.Items) {
            // One chest entry per unit: a good of Count 3 puts its ItemId in three times. The
            // diamonds are summed apart, as they raise a balance.
            if (game::PassEvents::IsOwnKind(Event(1032), good, &tables_)) own.insert(own.end(), good.Count, good.ItemId);
            if (good.Type == CommodityType::Diamond) paid += good.Count;
        }
    EXPECT_EQ(Player().CakeData->Chest, own);
    EXPECT_EQ(Player().Diamond, diamonds + paid);
    EXPECT_TRUE(host_->Sent("1032_1_6"));
    // The answer closes the shop as well as paying.
    EXPECT_FALSE(Active("CakePickPanel"));
}

// The answer may come after the shop is gone (a rebuilt canvas): the goods are still the
// player's, own kinds in the chest, and saved.
TEST_F(PickPanelTest, APackAnsweredAfterTheShopIsGoneStillPaysAndSaves) {
    game::RecordOf(Player().CakeData).Chest.clear();
    const int diamonds = Player().Diamond;
    PickPanel& panel = OpenPick(1032);
    // Collected while the panel lives, since the reference is dead once its node is destroyed.
    std::vector<int> own;
    int paid = 0;
    for (const CommodityItem& good : panel.PackGoods(3)) {
        if (game::PassEvents::IsOwnKind(Event(1032), good, &tables_)) own.insert(own.end(), good.Count, good.ItemId);
        if (good.Type == CommodityType::Diamond) paid += good.Count;
    }
    // With no own goods in the pack the chest check below would prove nothing.
    ASSERT_FALSE(own.empty());
    panel.OnClickedBuy4Btn();
    engine::Node::Destroy(panel.node());
    // A frame passes so that the panel is really gone before the answer comes.
    RunFrames(1);
    Pay();
    // Read back from storage and not from the live player, so goods granted in memory but not
    // saved would fail here.
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CakeData->Chest, own);
    EXPECT_EQ(stored->Diamond, diamonds + paid);
}

// Pack 2's price field is 4 in every schedule of the fixture; Fishing's pack 2 is its field 2.
TEST_F(PickPanelTest, TagsAndAnalyticsFollowEachCopy) {
    const struct {
        int activity;
        const char* tag;
        bool analytics;
    } cases[] = {{1032, "1032_1_4", true}, {1046, "1046_1_4", true}, {1038, "1038_2_4", false},
                 {1045, "1045_2_4", false}, {1029, "1029_1_2", true}, {1031, "1031_1_4", true}};
    for (const auto& c : cases) {
        PickPanel& panel = OpenPick(c.activity);
        panel.OnClickedBuy2Btn();
        EXPECT_EQ(host_->Last("GooglePay").at(1), c.tag);
        Pay();
        // Jigsaw and Farm sell packs without analytics, so their tag must reach the host as a
        // purchase and not as an event.
        EXPECT_EQ(host_->Sent(c.tag), c.analytics) << c.activity;
        // Purchases less than a second apart are refused, so the next shop has to wait.
        RunFor(1.1);
    }
}

TEST_F(PickPanelTest, TheFarmsScythesRaiseItsCountAndItsPiecesGoToTheMainChest) {
    const int scythes = game::RecordOf(Player().FarmData).Count;
    // Both chests are measured, because a piece put into the wrong one would still look paid if a
    // single chest were checked.
    const size_t farmChest = Player().FarmData->Chest.size();
    const size_t mainChest = Player().ChestData.size();
    PickPanel& panel = OpenPick(1045);
    int want = 0, pieces = 0;
    for (const CommodityItem& good : panel.PackGoods(1)) {
        want += good.Type == CommodityType::Scythe ? good.Count : 0;
        pieces += good.Type == CommodityType::Piece ? good.Count : 0;
    }
    // Makes sure that pack 2 has pieces to send at all.
    ASSERT_GT(pieces, 0);
    // Pack 2 opens with its scythes, then a farm piece.
    EXPECT_FLOAT_EQ(panel.IconAt(panel.FirstIcon(1))->node()->localScale().x, 0.8f);
    // The second good of the pack is a piece and is drawn at full size, so the smaller scale
    // belongs to the scythes and not to the whole pack.
    EXPECT_FLOAT_EQ(panel.IconAt(panel.FirstIcon(1) + 1)->node()->localScale().x, 1);
    panel.OnClickedBuy2Btn();
    Pay();
    // Scythes are a number on the Farm record, not chest entries, so the Farm chest must keep its
    // size.
    EXPECT_EQ(Player().FarmData->Count, scythes + want);
    EXPECT_EQ(Player().FarmData->Chest.size(), farmChest);
    EXPECT_EQ(Player().ChestData.size(), mainChest + static_cast<size_t>(pieces));
}

TEST_F(PickPanelTest, FishingAndMazeSellTheirFixedGoods) {
    const struct {
        int activity;
        int ownItem;
        std::vector<int> chestAdds;  // pack 3 of the fixed goods
    } cases[] = {{1029, 179, {179, 179, 179, 179, 179}}, {1031, 1717, {}}};
    for (const auto& c : cases) {
        game::PassRecord record = Record(c.activity);
        // Cleared for an exact comparison; the main chest is just measured, since it keeps what
        // the player already had.
        record.Chest->clear();
        const size_t mainChest = Player().ChestData.size();
        PickPanel& panel = OpenPick(c.activity);
        // Packs 1 and 2 hold five goods together in both shops, so pack 3 starts at icon 6.
        EXPECT_EQ(panel.FirstIcon(2), 6);
        panel.OnClickedBuy3Btn();
        Pay();
        EXPECT_EQ(*record.Chest, c.chestAdds) << c.activity;
        // Maze's 1717 is no water drop in the shipped table, so it joins 119 in the main chest.
        const int mainAdds = 1 + (c.activity == 1031 ? 3 : 0);
        // Fishing adds one entry here, its own five having gone to the event's chest. Maze adds 1
        // + 3 = 4, and its event chest stays empty.
        EXPECT_EQ(Player().ChestData.size(), mainChest + static_cast<size_t>(mainAdds)) << c.activity;
        RunFor(1.1);
    }
}

TEST_F(PickPanelTest, TheTreasuremapPackAddsEveryTreasureAndEndsTheOffer) {
    // PackTime is the moment the offer ends, so it has to lie ahead for the panel to stay open;
    // here ten minutes are left.
    game::RecordOf(Player().TreasuremapData).PackTime = kNow + 600;
    Player().TreasuremapData->Chest.clear();
    auto& panel = Open<game::TreasuremapPackPanel>("TreasuremapPackPanel");
    const auto& pack = game::TreasuremapConfigs::Shipped().Store.at(0);
    std::vector<int> treasure;
    for (const CommodityItem& good : pack.List)
        if (game::PassEvents::IsOwnKind(Event(1020), good, &tables_)) treasure.insert(treasure.end(), good.Count, good.ItemId);
    // A good with a Count above 1 is needed to show that every unit is added and not one entry per
    // good.
    ASSERT_GE(treasure.size(), 3u) << "the first pack holds a treasure good of Count 3";
    EXPECT_EQ(panel.IconAt(4)->sprite().empty(), false) << "pack 2 starts at icon 4";
    panel.OnClickedBuyBtn(0);
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1020_2_" + std::to_string(pack.PriceId));
    Pay();
    EXPECT_EQ(Player().TreasuremapData->Chest, treasure);
    // Buying ends the offer at once: the time goes to 0 although ten minutes were left.
    EXPECT_EQ(Player().TreasuremapData->PackTime, 0);
    EXPECT_FALSE(host_->Sent("1020_2_" + std::to_string(pack.PriceId)));
    EXPECT_FALSE(Active("TreasuremapPackPanel"));
}

TEST_F(PickPanelTest, ATreasuremapPackClosedByItsTimerStillPaysAndClosesOnce) {
    game::RecordOf(Player().TreasuremapData).PackTime = kNow + 2;
    Player().TreasuremapData->Chest.clear();
    int hidden = 0;
    // Opened without the Open helper, so as to pass a callback that counts how often the panel
    // reports its hiding.
    game::EventOpeners::Open(*mgr_, "ShowTreasuremapPackPanel", {}, [&hidden] { ++hidden; });
    RunFor(0.5);
    auto& panel = *dynamic_cast<game::TreasuremapPackPanel*>(mgr_->GetPanel("TreasuremapPackPanel"));
    // Bought while two seconds are left; the answer is held back until the offer has run out.
    panel.OnClickedBuyBtn(1);
    // One second past the end of the offer. The frames run next let the panel notice it and close
    // itself.
    clock().SetUnix(kNow + 3);
    RunFor(1.5);
    EXPECT_FALSE(Active("TreasuremapPackPanel")) << "the time is up";
    EXPECT_EQ(hidden, 1);
    // Taken after the close and just before the answer, so the gain can come from the late payment
    // alone.
    const int diamonds = Player().Diamond;
    Pay();
    EXPECT_EQ(hidden, 1) << "the answer's close runs no second hide";
    int paid = 0;
    for (const CommodityItem& good : game::TreasuremapConfigs::Shipped().Store.at(1).List)
        paid += good.Type == CommodityType::Diamond ? good.Count : 0;
    // Keeps the diamond check from passing on a pack that holds none.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Player().Diamond, diamonds + paid);
}

// Each event's row flies its own board's flight, which caps its copies; Fishing's and the
// map's copies leave one after another, so only part of them is under way at once.
TEST_F(PickPanelTest, TwelveOwnGoodsFlyAsManyCopiesAsTheirBoardFlies) {
    const struct {
        int activity;
        int copies;
        bool staggered;
    } cases[] = {{1032, 8, false}, {1046, 5, false}, {1038, 5, false}, {1045, 5, false},
                 {1029, 8, true},  {1031, 7, false}, {1020, 7, true}};
    for (const auto& c : cases) {
        const game::PassEvent& event = Event(c.activity);
        // The flight needs a board to land on, so the event's board is opened first and then
        // fetched as the cached one.
        game::EventOpeners::Open(*mgr_, "Show" + event.BoardName(), {}, nullptr);
        RunFor(0.5);
        auto* board = dynamic_cast<game::PassBoardPanel*>(game::PassEvents::CachedBoard(event));
        ASSERT_NE(board, nullptr) << event.Name;
        // Boards differ in the layer they fly on, the canvas's or their own, so both are counted.
        auto flying = [this, board] { return Showing(mgr_->PrefabParent) + Showing(board->PrefabParent); };
        // Subtracted below, so that pictures of the same item already on a layer do not count as
        // copies.
        const int before = flying();
        // Twelve is more than any cap in the table, so the number seen is the board's limit and
        // not the number asked for.
        EXPECT_TRUE(game::PassEvents::FlyToBoard(event, {0, 0, 0}, 12, "icon/item_1721"));
        // Short enough that the first copies are still in the air.
        RunFor(0.05);
        if (c.staggered) {
            // A staggered flight has no fixed count at this moment: at least one copy is out and
            // no more than the cap, such as 1 to 8 for Fishing.
            EXPECT_GT(flying() - before, 0) << event.Name;
            EXPECT_LE(flying() - before, c.copies) << event.Name;
        } else {
            EXPECT_EQ(flying() - before, c.copies) << event.Name;
        }
        RunFor(2);  // the copies land before the board closes
        board->OnClickedCloseBtn();
        RunFor(0.5);
    }
}

}  // namespace
}  // namespace pass_panels_test
