/*
 * Exercises two panels that depend on an event's state: the reward panel queued when an event
 * ends, and the skin panel that can point to an event. Stored player records, event windows and
 * reward lists are set by hand, then an event time update makes the HUD react. For rewards,
 * control runs from that update to a queued pop-up, the opened panel and its close button, with
 * restarts between to show what was saved. A separate plain test checks how reward lists are
 * merged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "town/ReplacementPanel.h"
#include "ui/ActivityRewardPanel.h"

namespace {

using game::CommodityItem;
using game::RecordOf;
using hud_test::EventFixture;
using T = game::CommodityType;

// Fixed clock value; event windows are written relative to it, so results don't depend on the real
// time.
constexpr int kNow = 1'800'000'000;
constexpr int kDifferent = 1016;
constexpr int kGarden = 1030;

class EventRewardPanelsTest : public EventFixture {
protected:
    // Gives null if the manager returns no panel or one of another type, so callers assert on it
    // before use.
    game::ActivityRewardPanel* RewardPanel() const {
        return dynamic_cast<game::ActivityRewardPanel*>(mgr_->GetPanel(game::ActivityRewardPanel::kName));
    }
    // The chest holds one entry per piece, so a reward of two pieces 1001 shows up as the same id
    // twice and counts as 2.
    int Chested(int itemId) const {
        const auto& chest = Player().ChestData;
        return static_cast<int>(std::count(chest.begin(), chest.end(), itemId));
    }
    // The Different edition has ended with the first two of its three stages reached, none claimed.
    void EndDifferent() {
        auto& record = RecordOf(Player().DifferentData);
        record.IsStart = false;
        record.Level = 2;
        hud_->UpdateEventTime(kDifferent, kNow);
    }
};

// Owed stage rewards wait for the collect button: a quit before it offers them again, the
// button pays once and closes the end, and the next start owes nothing.
TEST_F(EventRewardPanelsTest, OwedRewardsArePaidOnceOnCollectAndComeBackAfterAQuitBeforeIt) {
    Director().IsAssetBundleComplete = true;
    Director().DifferentData->Start = kNow - 100;
    Director().DifferentData->End = kNow;
    // Outer entries are stages, inner ones their items. With Level 2 the first two count: gold 50
    // + 30 = 80 and piece 1001 1 + 1 = 2. The diamonds of stage three must stay unpaid.
    hud_->seams().events.For(1016).rewards = [] {
        return std::vector<std::vector<CommodityItem>>{
            {{T::Gold, 0, 50}, {T::Piece, 1001, 1}}, {{T::Gold, 0, 30}, {T::Piece, 1001, 1}}, {{T::Diamond, 0, 9}}};
    };
    // Diamonds are compared with this starting value, while gold is checked against a plain 80 and
    // so relies on starting at zero.
    const int diamonds = Player().Diamond;

    EndDifferent();
    ASSERT_TRUE(Queued("ActivityRewardPanel"));
    RunFirstPopUp();
    ASSERT_NE(RewardPanel(), nullptr);
    EXPECT_TRUE(Player().DifferentData->IsEnd) << "open until collected";
    game::PlayerDataManager::Save();
    // Hides the panel without going through its close button, which is what pays.
    RewardPanel()->node()->SetActive(false);
    Restart();  // quit with the panel open

    EXPECT_TRUE(Player().DifferentData->IsEnd);
    EndDifferent();
    ASSERT_TRUE(Queued("ActivityRewardPanel")) << "offered again";
    RunFirstPopUp();
    game::ActivityRewardPanel* panel = RewardPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List.size(), 2u);
    EXPECT_EQ(panel->List[0].Type, T::Gold);
    EXPECT_EQ(panel->List[0].Count, 80);
    EXPECT_EQ(panel->List[1].ItemId, 1001);
    EXPECT_EQ(panel->List[1].Count, 2);
    panel->OnClickedCloseBtn();
    // Paying on both taps would give 160 gold and four pieces.
    panel->OnClickedCloseBtn();  // a second tap while it closes
    EXPECT_EQ(Player().Gold, 80);
    EXPECT_EQ(Chested(1001), 2);
    EXPECT_EQ(Player().Diamond, diamonds) << "the third stage was not reached";
    EXPECT_FALSE(Player().DifferentData->IsEnd);

    Restart();  // the payment was saved with the closed end
    EXPECT_EQ(Player().Gold, 80);
    EXPECT_EQ(Chested(1001), 2);
    EXPECT_FALSE(Player().DifferentData->IsEnd);
    // Calls the update directly because EndDifferent would rewrite the record; here the restored
    // one must decide that nothing is owed.
    hud_->UpdateEventTime(kDifferent, kNow);
    EXPECT_FALSE(Queued("ActivityRewardPanel"));
}

TEST(ActivityRewardMergeTest, SameKindAndIdAddUpInFirstSeenOrderAndTheGivenListStays) {
    const std::vector<CommodityItem> given{
        {T::Gold, 0, 50}, {T::Piece, 1001, 1}, {T::Gold, 0, 30}, {T::Piece, 1001, 1}, {T::Build, 1001, 2}};
    const std::vector<CommodityItem> merged = game::ActivityRewardPanel::Merge(given);
    struct Row {
        T type;
        int id, count;
    };
    // Type and id together form the key: Build 1001 stays apart from Piece 1001 although the ids
    // match.
    const std::vector<Row> expected{{T::Gold, 0, 80}, {T::Piece, 1001, 2}, {T::Build, 1001, 2}};
    ASSERT_EQ(merged.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(merged[i].Type, expected[i].type) << i;
        EXPECT_EQ(merged[i].ItemId, expected[i].id) << i;
        EXPECT_EQ(merged[i].Count, expected[i].count) << i;
    }
    EXPECT_EQ(given[0].Count, 50);
    EXPECT_EQ(given[1].Count, 1);
}

// An unowned skin given by an event offers the way there only while that very edition runs.
TEST_F(EventRewardPanelsTest, AnUnownedEventSkinOffersItsEventOnlyWhileThatEditionRuns) {
    constexpr int kEventSkin = 2;  // Feier's third skin comes from the Garden edition "1030_1"
    auto& garden = *Director().GardenData;
    garden.Start = kNow - 100;
    garden.End = kNow + 3600;
    Player().Level = garden.Level;
    hud_->seams().events.For(1030).rows = [] { return 5; };
    struct Case {
        const char* stored;
        bool running, offered;
    };
    for (const Case c : {Case{"1030_1", true, true}, Case{"1030_2", true, false}, Case{"1030_1", false, false}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.running ? " running" : " ended"));
        RecordOf(Player().GardenData).Code = c.stored;
        // The window closes at kNow + 3600, so kNow + 7200 is well past it and the event counts as
        // ended.
        hud_->UpdateEventTime(kGarden, c.running ? kNow : kNow + 7200);
        // Confirms the event's visibility first, so in the "1030_2" case the missing offer comes
        // from the edition and not from a hidden event.
        ASSERT_EQ(Shown(kGarden), c.running);
        mgr_->ShowReplacementPanel(game::CharacterType::Feier);
        auto* panel = dynamic_cast<game::ReplacementPanel*>(mgr_->GetPanel(game::ReplacementPanel::kName));
        ASSERT_NE(panel, nullptr);
        panel->OnClickedItemBtn(kEventSkin);
        // The skin is unowned in each case, so this button stays hidden and exactly one of the
        // other two shows.
        EXPECT_FALSE(panel->Btn->activeSelf());
        EXPECT_EQ(panel->GetBtn->activeSelf(), c.offered);
        EXPECT_EQ(panel->GrayBtn->activeSelf(), !c.offered);
        panel->OnClickedCloseBtn();
        RunFor(1);
    }
}

}  // namespace
