/*
 * Checks the smaller event panels: start and end, energy, completion, skin purchase and town
 * preview. Most tests set the player's event record, open a panel through the canvas manager or
 * its own Show, fetch it by name with Shown, call a button handler and read the record again.
 * Panels are looked up by name on one manager, so loops that reopen a panel hide or close it
 * between passes. The last test opens no panel and compares the preview camera's view with the
 * pictures in the town bundles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/WorldImage.h"
#include "events/board_events/EventSmallPanels.h"
#include "events/board_events/ExchangePanel.h"
#include "events/common/CollectionTrack.h"
#include "game/PanelOpeners.h"
#include "events/board_events/PreviewParkPanel.h"
#include "town/BuildMgr.h"
#include "town/TownBundles.h"
#include "ui/NodeLookup.h"

namespace board_events_test {
namespace {

using game::NodeLookup;

TEST(EventStartPanelTest, TheEndLayoutTurnsEveryHundredCoinsIntoOneGold) {
    struct Case {
        int coins, gold;
    };
    // Whole hundreds count and the rest is dropped, 199 giving 1 and 250 giving 2, but any coins
    // at all are worth at least 1: a single coin gives 1 gold, and only 0 gives 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{199, 1}, Case{250, 2}, Case{1000, 10}})
        EXPECT_EQ(game::EventStartPanel::Gold(c.coins), c.gold) << c.coins;
}

TEST(EventEnergyPanelTest, ThePriceDoublesWithEachPurchaseOfTheDay) {
    // Alice starts a day at 1, Wizard and Easter at 0.
    EXPECT_EQ((std::vector<int>{game::EventEnergyPanel::Price(1), game::EventEnergyPanel::Price(2), game::EventEnergyPanel::Price(3)}),
              (std::vector<int>{20, 40, 80}));
    // The price is 10 doubled once per count, so 0 gives 10, 1 gives 20 and 3 gives 80. The same
    // function serves all three events; only the count a day starts with differs.
    EXPECT_EQ((std::vector<int>{game::EventEnergyPanel::Price(0), game::EventEnergyPanel::Price(1), game::EventEnergyPanel::Price(2)}),
              (std::vector<int>{10, 20, 40}));
}

class EventPanelsTest : public BoardEventFixture {
protected:
    template <class P>
    P* Shown(const std::string& name) {
        // Gives null when the manager has no such panel, when it is of another type, and when it
        // or a parent node is switched off. One null check therefore covers both "never opened"
        // and "closed".
        auto* panel = dynamic_cast<P*>(mgr_->GetPanel(name));
        return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
    }
    static bool On(const engine::Node* root, const char* path) {
        const engine::Node* n = root ? root->Find(path) : nullptr;
        // Looks at the node's own switch and ignores its parents. A path that doesn't exist reads
        // as off, so only a true result proves that the node is there.
        return n && n->activeSelf();
    }
};

TEST_F(EventPanelsTest, TheEndLayoutKeepsItsFlagUntilItPaysOrCloses) {
    game::AliceData& alice = *game::Player().AliceData;
    alice.Count = 250;
    alice.IsEnd = true;
    mgr_->ShowAliceStartPanel(false);
    auto* panel = Shown<game::EventStartPanel>("AliceStartPanel");
    ASSERT_NE(panel, nullptr);
    // The layout shows the gold and not the coins: 250 coins read as 2.
    EXPECT_EQ(NodeLookup::TextAt(*panel->node(), "bg/CountText", "test")->text(), "2");
    EXPECT_TRUE(alice.IsEnd) << "opening pays nothing and keeps the end open";
    panel->OnClickedCloseBtn();
    EXPECT_FALSE(alice.IsEnd);
    EXPECT_EQ(alice.Count, 250) << "the coins stay in the record";
}

TEST_F(EventPanelsTest, TheCompleteLayoutMarksTheEarlyEndWhenItCloses) {
    game::AliceData& alice = *game::Player().AliceData;
    for (const bool complete : {false, true}) {
        // Reset on each pass, so that a true afterwards can only come from this pass's close.
        alice.IsAdvancePop = false;
        mgr_->ShowAliceCompletePanel(complete, nullptr);
        auto* panel = Shown<game::EventCompletePanel>("AliceCompletePanel");
        ASSERT_NE(panel, nullptr);
        panel->OnClickedCloseBtn();
        EXPECT_EQ(alice.IsAdvancePop, complete);
    }
}

TEST_F(EventPanelsTest, TheEnergyPanelChargesOnlyWhileABoardEventRuns) {
    game::PlayerData& player = game::Player();
    player.Diamond = 100;
    // The purchase count of the day sets the price, and a count of 1 means 20 diamonds.
    player.AliceData->DiamondCount = 1;
    hud_->AliceStage = game::ActivityStage::None;
    hud_->WizardStage = game::ActivityStage::None;
    hud_->EasterStage = game::ActivityStage::None;
    mgr_->ShowAliceEnergyPanel();
    auto* panel = Shown<game::EventEnergyPanel>("AliceEnergyPanel");
    ASSERT_NE(panel, nullptr);
    // With no event running the purchase is refused before anything is charged, and the panel
    // closes itself.
    EXPECT_FALSE(panel->OnClickedBuyBtn());
    EXPECT_EQ(player.Diamond, 100);
    EXPECT_EQ(Shown<game::EventEnergyPanel>("AliceEnergyPanel"), nullptr) << "it closes";

    hud_->WizardStage = game::ActivityStage::Ing;  // the HUD's button opens Alice's panel for every event
    mgr_->ShowAliceEnergyPanel();
    panel = Shown<game::EventEnergyPanel>("AliceEnergyPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(NodeLookup::TextAt(*panel->node(), "bg/BuyBtn/BtnText", "test")->text(), "<sprite=0> 20");
    EXPECT_EQ(NodeLookup::TextAt(*panel->node(), "bg/CountText", "test")->text(), "x50") << "what the diamonds buy";
    EXPECT_EQ(NodeLookup::TextAt(*panel->node(), "bg/JumpBtn/BlueBtnText", "test")->text(), "To the board");
    EXPECT_TRUE(panel->OnClickedBuyBtn());
    // 100 - 20 = 80, and the count goes to 2, which makes the next purchase cost 40.
    EXPECT_EQ(player.Diamond, 80);
    EXPECT_EQ(player.AliceData->DiamondCount, 2);
}

// Before its event runs a board has no first board dealt: the runner opens it only while it runs.
TEST_F(EventPanelsTest, TheRunnerOpensABoardOnlyWhileItsEventRuns) {
    // None has to come first: the Ing pass leaves the board open, and Shown would then find it in
    // a pass that expects nothing.
    for (const game::ActivityStage stage : {game::ActivityStage::None, game::ActivityStage::Ing}) {
        hud_->EasterStage = stage;
        const bool runs = stage == game::ActivityStage::Ing;
        std::string error;
        EXPECT_EQ(game::PanelOpeners::Open(*mgr_, "EasterPanel", "", error), runs) << error;
        EXPECT_EQ(Shown<game::EventBoardPanel>("EasterPanel") != nullptr, runs);
    }
}

TEST_F(EventPanelsTest, TheSkinDialogShowsOwnedBuyOrTheLockedGreyBlock) {
    game::PlayerData& player = game::Player();
    game::HalloweenItemDataConfigs skin;
    skin.ItemId = 6003;
    skin.Index = 2;
    skin.Count = 40;
    skin.Code = 1;
    // Marks skin 2 of building 6003 as owned in the town. That is enough for a collection skin
    // (type 0) to show as owned, while an Alice skin (type 2) is judged by Alice's own record and
    // is still for sale.
    game::UtilTools::getInstance().GetBuildItemData(6003).GetList.push_back(2);
    player.HalloweenData->Level = 3;
    player.HalloweenData->Count = 100;
    struct Case {
        const char* what;
        int type, index, coins, level;
        bool desc, buy, gray, lock;
    };
    // The skin costs 40. Type 0 reads the Halloween record set above, and type 2 reads the coins
    // and level of the case. At level 3 index 1 is open and index 5 is locked, and the lock wins
    // over the price: with 100 coins index 5 stays grey and shows the lock. The grey block's text
    // appears only when coins are the sole obstacle.
    const Case cases[] = {
        {"a collection skin owned and unlocked", 0, 1, 100, 3, true, false, false, false},
        {"an Alice skin owned in town but not bought", 2, 1, 100, 3, false, true, false, false},
        {"an Alice skin locked and unaffordable", 2, 5, 10, 3, false, false, true, true},
        {"an Alice skin affordable but locked", 2, 5, 100, 3, false, false, true, true},
        {"an Alice skin unlocked, not affordable", 2, 1, 10, 3, false, false, true, false},
    };
    for (const Case& c : cases) {
        player.AliceData->Count = c.coins;
        player.AliceData->Level = c.level;
        game::ExchangePanel::Show(*mgr_, skin, c.index, c.type);
        auto* panel = Shown<game::ExchangePanel>("ExchangePanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(On(panel->node(), "bg/Desc"), c.desc) << c.what;
        EXPECT_EQ(On(panel->node(), "bg/Buy"), c.buy) << c.what;
        EXPECT_EQ(On(panel->node(), "bg/Gray"), c.gray) << c.what;
        if (c.gray) {
            EXPECT_EQ(On(panel->node(), "bg/Gray/lock"), c.lock) << c.what;
            EXPECT_EQ(On(panel->node(), "bg/Gray/text"), !c.lock) << c.what;
        }
        // Hides the dialog so that the next pass can't find this one still showing.
        panel->node()->SetActive(false);
    }
    EXPECT_EQ(mgr_->LanguageText(game::ExchangePanel::kOwnedRow), "Owned");
}

TEST_F(EventPanelsTest, BuyingAnAliceSkinTakesThePriceAndRecordsItsKey) {
    game::PlayerData& player = game::Player();
    player.AliceData->Count = 40;
    // Level 2 is just enough for the index 2 passed to Show: a skin opens when the level reaches
    // its index, not one later. The 40 coins likewise match the price exactly and leave 0.
    player.AliceData->Level = 2;
    game::HalloweenItemDataConfigs skin;
    skin.ItemId = 6005;
    skin.Index = 3;
    skin.Count = 40;
    skin.Code = 2;
    game::ExchangePanel::Show(*mgr_, skin, 2, 2);
    auto* panel = Shown<game::ExchangePanel>("ExchangePanel");
    ASSERT_NE(panel, nullptr);
    panel->OnClickedBuyBtn();
    EXPECT_EQ(player.AliceData->Count, 0);
    EXPECT_EQ(player.AliceData->GetList, (std::vector<std::string>{"2_2"}));
    // A purchase is written down twice: as a text key in Alice's record, and as the skin's Index,
    // here 3, in the building's own list, which the town shares with the other events.
    const std::vector<int>& owned = game::UtilTools::getInstance().GetBuildItemData(6005).GetList;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 3), owned.end());
    panel->OnClickedBuyBtn();
    EXPECT_EQ(player.AliceData->GetList.size(), 1u) << "a bought skin is not bought twice";
}

// A collection decoration is bought by its building, once, from the event's own record.
TEST_F(EventPanelsTest, BuyingACollectionDecorationTakesThePriceAndRecordsItsBuilding) {
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        // Each type has its own record, and only that record pays and remembers the building: 50 -
        // 30 = 20.
        game::HalloweenData& record = *game::CollectionTrack::Record(type);
        record.Count = 50;
        game::HalloweenItemDataConfigs skin;
        skin.ItemId = 8005;
        // The town's list for building 8005 outlives the pass, so each type buys a different skin,
        // 4 and then 5. With the same one the second pass would start with it already owned.
        skin.Index = 4 + type;
        skin.Count = 30;
        game::ExchangePanel::Show(*mgr_, skin, 0, type);
        auto* panel = Shown<game::ExchangePanel>("ExchangePanel");
        ASSERT_NE(panel, nullptr);
        panel->OnClickedBuyBtn();
        EXPECT_EQ(record.Count, 20);
        EXPECT_EQ(record.GetList, std::vector<int>{8005});
        const std::vector<int>& owned = game::UtilTools::getInstance().GetBuildItemData(8005).GetList;
        EXPECT_NE(std::find(owned.begin(), owned.end(), skin.Index), owned.end());
        // Filled up again so that the price can't be the reason for the refusal; only ownership is
        // left.
        record.Count = 50;
        game::ExchangePanel::Show(*mgr_, skin, 0, type);
        Shown<game::ExchangePanel>("ExchangePanel")->OnClickedBuyBtn();
        EXPECT_EQ(record.Count, 50) << "an owned skin is not bought twice";
        panel->node()->SetActive(false);
    }
}

TEST_F(EventPanelsTest, TheAlicePreviewListsOnlySkinsAndClosesTheBoardFirst) {
    const std::vector<game::CommodityItem> skins = game::PreviewParkPanel::Rewards(2);
    ASSERT_EQ(skins.size(), 2u);
    for (const game::CommodityItem& item : skins) EXPECT_EQ(item.Type, game::CommodityType::Build);
    EXPECT_EQ(game::PreviewParkPanel::Rewards(0).size(), 21u) << "the Halloween track's decorations, as skins";
    game::Player().AliceData->TaskData->List.clear();
    Open(game::BoardEventRow::Alice(), {});
    ASSERT_TRUE(board_->node()->activeInHierarchy());
    // Starts false and is set by the hook, which is installed after the board has opened, so a
    // true can only stem from what Show does.
    bool townBack = false;  // the board's close brings the town back
    mgr_->hooks().sceneRoleStatus = [&townBack](bool on) { townBack = on; };
    game::PreviewParkPanel::Show(*mgr_, 2, nullptr);
    EXPECT_TRUE(townBack);
    auto* panel = Shown<game::PreviewParkPanel>("PreviewParkPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type, 2);
    EXPECT_EQ(panel->ItemList.size(), 2u);
    const game::PreviewParkPanel::View alice = game::PreviewParkPanel::CameraView(2);
    EXPECT_EQ(alice.size, 10);
    EXPECT_EQ(game::PreviewParkPanel::CameraView(4).size, 20);
}

// A preview flies the camera to its event's view: every decoration the event gives must stand
// there whole (the window is 9:16), below the caption, clear of every building and of each other.
TEST_F(EventPanelsTest, EveryPreviewShowsItsDecorationsWholeOnFreeGroundInItsView) {
    struct Box {
        float l, b, r, t;
        // The comparisons are strict, so boxes that merely touch don't overlap: one from 0 to 2
        // and one from 2 to 4 fail at 2 < 2.
        bool Overlaps(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
    };
    // Every bundle from its authored folder: the park's are downloaded in the game.
    std::map<game::AssetBundleType, game::TownBundles::BundlePtr> bundles;
    // Loads each bundle at most once. A failed load is kept as null too, so callers check the
    // pointer before use.
    const auto folder = [&bundles](game::AssetBundleType type) {
        auto [it, added] = bundles.try_emplace(type);
        if (added) it->second = game::TownBundles::LoadAuthored(type);
        return it->second;
    };
    const auto picture = [&folder](game::AssetBundleType type, const std::string& name) -> std::optional<Box> {
        const auto bundle = folder(type);
        const auto prefab = bundle && bundle->Contains(name) ? bundle->LoadPrefab(name) : nullptr;
        const auto* image = prefab ? prefab->GetComponent<engine::WorldImage>() : nullptr;
        if (!image) return std::nullopt;
        // The box is centred on the prefab's position plus its image's own offset and reaches half
        // the size to each side: a centre at 10 with width 4 spans 8 to 12. With no bundle, no
        // prefab of that name or no image on it there is no box.
        const engine::Vec3 c = prefab->localPosition() + image->center;
        return Box{c.x - image->size.x / 2, c.y - image->size.y / 2, c.x + image->size.x / 2, c.y + image->size.y / 2};
    };
    std::vector<std::pair<std::string, Box>> buildings;
    for (int first = 6000; first <= 7400; first += 100) {
        const game::AssetBundleType type = game::BuildMgr::GetAssestBundleType(first);
        const auto bundle = folder(type);
        for (const std::string& file : bundle ? bundle->AllAssetNames() : std::vector<std::string>{}) {
            // Cuts the extension, because prefabs are looked up by bare name. A name without a dot
            // stays whole.
            const std::string name = file.substr(0, file.rfind('.'));
            if (const std::optional<Box> box = picture(type, name)) buildings.emplace_back(name, *box);
        }
    }
    // Guards the overlap checks below: with no bundles loaded the list would be empty and every
    // one of them would pass without comparing anything.
    ASSERT_GT(buildings.size(), 60u);
    constexpr float kCaption = 0.13f;  // of the height, under the top edge
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const game::PreviewParkPanel::View v = game::PreviewParkPanel::CameraView(type);
        const float halfWidth = v.size * 9 / 16;
        // The size is half the view's height, so the caption's share of the full height counts
        // double here. With size 10 the view is 20 high, the caption takes 2.6, and the usable top
        // lies 7.4 above the centre, which is 10 * (1 - 0.26).
        const Box view{v.point.x - halfWidth, v.point.y - v.size, v.point.x + halfWidth, v.point.y + v.size * (1 - 2 * kCaption)};
        const std::vector<game::CommodityItem> rewards = game::PreviewParkPanel::Rewards(type);
        ASSERT_FALSE(rewards.empty());
        std::vector<Box> placed;
        for (const game::CommodityItem& item : rewards) {
            // For a skin reward Count is the skin's number and not an amount, so item 6003 with
            // Count 2 is the prefab 6003_2.
            const std::string name = std::to_string(item.ItemId) + "_" + std::to_string(item.Count);
            SCOPED_TRACE(name);
            const std::optional<Box> box = picture(game::BuildMgr::BackAssestBundleType(item.ItemId, item.Count), name);
            // Stops the test here, since the checks that follow dereference the box.
            ASSERT_TRUE(box.has_value()) << "no figure with a picture";
            EXPECT_TRUE(view.l <= box->l && box->r <= view.r && view.b <= box->b && box->t <= view.t)
                << "(" << box->l << ", " << box->b << ")-(" << box->r << ", " << box->t << ") outside the view";
            for (const auto& [house, under] : buildings) EXPECT_FALSE(box->Overlaps(under)) << "over " << house;
            for (const Box& other : placed) EXPECT_FALSE(box->Overlaps(other)) << "over another decoration";
            // Added only after the comparison, so a decoration is never tested against itself and
            // each pair is compared once.
            placed.push_back(*box);
        }
    }
}

}  // namespace
}  // namespace board_events_test
