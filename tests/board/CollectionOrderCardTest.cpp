#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "SpecialFixture.h"

#include "board/CheckerboardPanel.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace {

using game::ActivityStage;

// A collection event's limited order (400001) and a plain one (90001) paying 3 of the events'
// currency, on the shipped strip under the game canvas and its top bar.
class CollectionOrderCardTest : public board_test::SpecialFixture {
protected:
    void SetUp() override {
        SpecialFixture::SetUp();
        auto& rows = tables_.TaskItemInfoExcelData.items;
        rows.clear();
        AddRow(90001, 1011, 3);
        AddRow(400001, 1031, 0);
        game::RecordOf(Player().TaskData).List = {90001, 400001};
        Halloween().LimitedTime = now_ + 3600;
        ThanksGiving().LimitedTime = now_ + 60;
    }
    void AddRow(int id, int target, int islandCoin) {
        game::TaskItemInfoExcelItem row;
        row.Id = id;
        row.TargetIds = {target};
        row.TaskAvatar = 1;
        row.MissionStar = 5;
        row.Level = 1;
        row.IslandCoin = islandCoin;
        tables_.TaskItemInfoExcelData.items.push_back(row);
    }
    static game::HalloweenData& Halloween() { return game::RecordOf(Player().HalloweenData); }
    static game::HalloweenData& ThanksGiving() { return game::RecordOf(Player().ThanksGivingData); }
    game::TaskMgr& Strip() const { return *board_->node()->GetComponentInChildren<game::TaskMgr>(); }
    game::TaskItemMgr* Card(int id) const {
        for (game::TaskItemMgr* card : Strip().Cards())
            if (card->GetItemId() == id) return card;
        return nullptr;
    }
    // The pooled icons in flight that show `sprite`.
    int Flying(const std::string& sprite) const {
        int n = 0;
        for (const auto& child : mgr_->PrefabParent->children()) {
            const auto* image = child->GetComponent<engine::Image>();
            if (child->activeSelf() && image && image->sprite() == sprite) ++n;
        }
        return n;
    }
};

TEST_F(CollectionOrderCardTest, ALimitedOrderCountsToTheWindowOfTheRunningEvent) {
    Open({});
    game::TaskItemMgr* limited = Card(400001);
    ASSERT_TRUE(limited && limited->TimeText);
    struct Case {
        ActivityStage halloween, thanksGiving;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {ActivityStage::Ing, ActivityStage::None, true, game::UtilTools::TimeCountDown(3600)},
        {ActivityStage::None, ActivityStage::Ing, true, game::UtilTools::TimeCountDown(60)},
        {ActivityStage::Ing, ActivityStage::Ing, true, game::UtilTools::TimeCountDown(60)},
        {ActivityStage::End, ActivityStage::Notice, false, ""},
    };
    for (const Case& c : cases) {
        hud_->HalloweenStage = c.halloween;
        hud_->ThanksGivingStage = c.thanksGiving;
        limited->TimeText->SetText("");
        limited->UpdateTime(now_);
        EXPECT_EQ(limited->TimeText->node()->activeSelf(), c.shown) << static_cast<int>(c.halloween);
        if (c.shown) {
            EXPECT_EQ(limited->TimeText->text(), c.text) << static_cast<int>(c.halloween);
        }
    }
    Card(90001)->UpdateTime(now_);
    EXPECT_FALSE(Card(90001)->TimeText->node()->activeSelf()) << "a plain order shows no countdown";
}

// However many events run, the limited order's countdown reads clear of every badge, inside the
// card: past its rim the strip's top cuts it.
TEST_F(CollectionOrderCardTest, ALimitedOrdersCountdownStaysClearOfTheBadges) {
    Open({});
    game::TaskItemMgr* card = Card(400001);
    ASSERT_TRUE(card && card->TimeText);
    hud_->HalloweenStage = ActivityStage::Ing;
    const std::vector<std::string>& all = game::TaskItemMgr::EventBadges();
    const auto box = [](const engine::Node& n) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    for (const size_t running : {size_t{4}, size_t{8}, size_t{9}, size_t{12}, all.size()}) {
        SCOPED_TRACE(std::to_string(running) + " events running");
        const std::vector<std::string> shown(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(running, all.size())));
        Strip().hooks.shown = [&shown](const std::string& badge) { return std::find(shown.begin(), shown.end(), badge) != shown.end(); };
        card->TipsInit();
        card->UpdateTime(now_);
        ASSERT_TRUE(card->TimeText->node()->activeInHierarchy());
        // The lines as drawn: the text's own width and height about the middle of its box.
        const auto b = box(*card->TimeText->node());
        const float scale = (b[2] - b[0]) / card->TimeText->node()->sizeDelta().x;
        const float halfW = card->TimeText->preferredWidth() * scale / 2, halfH = card->TimeText->preferredHeight() * scale / 2;
        const float mx = (b[0] + b[2]) / 2, my = (b[1] + b[3]) / 2;
        ASSERT_TRUE(card->BottomBg);
        const auto inside = box(*card->BottomBg->node());
        EXPECT_TRUE(inside[0] <= mx - halfW && mx + halfW <= inside[2] && inside[1] <= my - halfH && my + halfH <= inside[3])
            << "the countdown leaves the card";
        for (const std::string& badge : shown) {
            const auto o = box(*card->node()->Find(badge));
            const bool apart = mx + halfW <= o[0] || o[2] <= mx - halfW || my + halfH <= o[1] || o[3] <= my - halfH;
            EXPECT_TRUE(apart) << badge << " lies over the countdown";
        }
    }
}

// A card ready to hand in shows its button between the targets and the coins: each target's
// middle stays there to tap (its information), and the coins and badges read beside it.
TEST_F(CollectionOrderCardTest, TheCompleteButtonLeavesTheTargetsMiddlesAndTheCountsUncovered) {
    Open({{0, 1011}});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->Btn && card->Btn->activeSelf());
    Strip().hooks.shown = [](const std::string&) { return true; };
    card->TipsInit();
    const auto box = [](const engine::Node& n) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto button = box(*card->Btn);
    for (const auto& target : card->Content->children()) {
        if (!target->activeSelf()) continue;
        const auto t = box(*target->Find("icon"));
        const float mx = (t[0] + t[2]) / 2, my = (t[1] + t[3]) / 2;
        EXPECT_FALSE(button[0] < mx && mx < button[2] && button[1] < my && my < button[3]) << target->name() << "'s middle is under the button";
    }
    std::vector<const engine::Node*> counts = {card->TipItem->Find("text")};
    for (const std::string& badge : game::TaskItemMgr::EventBadges()) counts.push_back(card->node()->Find(badge + "/text"));
    for (const engine::Node* count : counts) {
        ASSERT_NE(count, nullptr);
        const auto* text = count->GetComponent<engine::Text>();
        const auto c = box(*count);
        // The line as drawn: the text's height about the middle of its box.
        const float scale = (c[3] - c[1]) / count->sizeDelta().y, half = text->preferredHeight() * scale / 2, my = (c[1] + c[3]) / 2;
        const bool apart = c[2] <= button[0] || button[2] <= c[0] || my + half <= button[1] || button[3] <= my - half;
        EXPECT_TRUE(apart) << count->parent()->name() << " reads under the button";
    }
}

// A card shows its customer (the picture the window draws of the figure) and each target's level
// on a badge of its own size beside the picture; the running events' badges take the customer's
// place at the card's foot.
TEST_F(CollectionOrderCardTest, ACardShowsItsCustomerAndTargetLevelsWhereTheBadgesLeaveRoom) {
    Open({});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_NE(card, nullptr);
    engine::Node* role = card->node()->Find("Role");
    ASSERT_NE(role, nullptr);
    const auto* picture = role->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(role->activeSelf());
    EXPECT_FALSE(picture->sprite().empty());
    const engine::Node* level = card->Content->GetChild(0)->Find("level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->activeSelf());
    EXPECT_EQ(level->Find("text")->GetComponent<engine::Text>()->text(), "1");
    EXPECT_EQ(level->parent(), card->Content->GetChild(0)) << "the badge keeps its size whatever the picture's scale";

    Strip().hooks.shown = [](const std::string&) { return true; };
    card->TipsInit();
    EXPECT_FALSE(role->activeSelf());
    Strip().hooks.shown = nullptr;
    card->TipsInit();
    card->SetRoleStatus(10000);
    EXPECT_TRUE(role->activeSelf());
}

TEST_F(CollectionOrderCardTest, AHandedInOrderFliesTheCurrencyToTheCardOfEachRunningEvent) {
    Open({{0, 1011}});
    board_->eventHooks.Widget(1007).iconPosition = [] { return engine::Vec3{100, 200, 0}; };
    board_->eventHooks.Widget(1011).iconPosition = [] { return engine::Vec3{300, 200, 0}; };
    hud_->HalloweenStage = ActivityStage::Ing;
    hud_->ThanksGivingStage = ActivityStage::End;
    Halloween().IsDouble = true;
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->Btn->activeSelf());
    card->OnClickedCompleteBtn();
    EXPECT_EQ(Flying("icon/halloween_icon"), 3) << "the plain currency, not the doubled";
    EXPECT_EQ(Flying("icon/thanksgiving_icon"), 0) << "an event not running gets no flight";
    RunFor(2);
    EXPECT_EQ(Flying("icon/halloween_icon"), 0) << "the icons go back to their pool";
}

// The same hand-in while the Peak race, the colour-code game and the grid shooter run: the coins
// fly from the coin badge to the strip's Peak button, the colour points, one fewer than the
// order's candy, from the Draw badge to the Draw card, and the candy as shots to the Fortune card.
TEST_F(CollectionOrderCardTest, AHandedInOrderFliesItsCoinsToThePeakButtonAndItsPointsAndShotsToTheirCards) {
    tables_.TaskItemInfoExcelData.items.front().Candy = 3;
    Open({{0, 1011}});
    ASSERT_TRUE(hud_->PeakBtn && Strip().ContentSize);
    engine::Node* peak = Strip().ContentSize->Find("PeakBtn");
    ASSERT_NE(peak, nullptr);
    for (engine::Node* n = hud_->PeakBtn; n; n = n->parent()) n->SetActive(true);
    peak->SetActive(true);
    board_->eventHooks.Widget(1021).iconPosition = [] { return engine::Vec3{200, 200, 0}; };
    board_->eventHooks.Widget(1042).iconPosition = [] { return engine::Vec3{-200, 200, 0}; };
    Strip().hooks.shown = [](const std::string& badge) { return badge == "DrawItem" || badge == "Fortune"; };
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->Btn->activeSelf());
    card->OnClickedCompleteBtn();
    EXPECT_EQ(Flying("icon/badge_icon"), 5) << "MissionStar 5 as Peak points";
    EXPECT_EQ(Flying("icon/draw_icon"), 2) << "candy 3: two colour points";
    EXPECT_EQ(Flying("icon/fortune_icon"), 3) << "candy 3: three shots";
}

// Every event badge on the card reads what the order brings that event, from the order's row.
TEST_F(CollectionOrderCardTest, EachEventBadgeShowsWhatTheOrderBringsItsEvent) {
    auto& row = tables_.TaskItemInfoExcelData.items.front();
    row.MissionStar = 12;  // 12 / 5 x 2 = 4.8: four shells
    row.OTank = 6;
    row.Candy = 3;
    row.Match = 2;
    row.Pickaxe = 7;
    Open({});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_NE(card, nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"SeaItem", "+6"},  {"HalloweenItem", "+3"}, {"ThanksGivingItem", "+3"}, {"TreasureItem", "+3"}, {"MonopolyItem", "+4"},
        {"DrawItem", "+2"}, {"GardenItem", "+3"},    {"SearchItem", "+3"},       {"Shell", "x4"},        {"Shoe", "x4"},
        {"Match", "x2"},    {"Dinosaur", "x2"},      {"Hammer", "x7"},           {"Scythe", "x7"},       {"Fortune", "x3"},
        {"Dress", "x1"}};
    for (const auto& [badge, text] : cases) {
        const engine::Node* shown = card->node()->Find(std::string(badge) + "/text");
        ASSERT_NE(shown, nullptr) << badge;
        EXPECT_EQ(shown->GetComponent<engine::Text>()->text(), text) << badge;
    }
}

// Events that run together each have a badge of their own on the card, side by side and on
// the card, whichever of them run.
TEST_F(CollectionOrderCardTest, TheBadgesOfEventsRunningTogetherNeverShareAPlace) {
    Open({});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->BottomBg);
    using Set = std::vector<std::string>;
    const Set cases[] = {
        {"MonopolyItem", "Fortune"},
        {"HalloweenItem", "DrawItem"},
        {"SeaItem", "MonopolyItem", "GardenItem", "Fortune", "Dress"},
        {"SeaItem", "HalloweenItem", "TreasureItem", "ThanksGivingItem", "MonopolyItem", "DrawItem", "Shell", "Shoe",
         "GardenItem", "Match", "SearchItem", "Hammer"},
        game::TaskItemMgr::EventBadges(),
    };
    const auto box = [](const engine::Node& n) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto card_box = box(*card->BottomBg->node());
    // The card picture's border, 5 of its units, in the space the boxes are measured in.
    const float rim = 5 * (card_box[2] - card_box[0]) / card->BottomBg->node()->sizeDelta().x;
    // The coins, the card reward and each target with its tick.
    std::vector<const engine::Node*> marks = {card->TipItem, card->CardItem};
    for (const auto& target : card->Content->children()) marks.push_back(target.get());
    const auto Apart = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
    };
    for (const Set& running : cases) {
        SCOPED_TRACE(running.front() + " and " + std::to_string(running.size() - 1) + " more");
        std::vector<std::pair<std::string, std::array<float, 4>>> badges;
        Strip().hooks.shown = [&running](const std::string& badge) {
            return std::find(running.begin(), running.end(), badge) != running.end();
        };
        card->TipsInit();
        std::vector<std::pair<std::string, std::array<float, 4>>> shown;
        for (const std::string& badge : running) {
            const engine::Node* n = card->node()->Find(badge);
            ASSERT_TRUE(n && n->activeSelf()) << badge;
            // Two badges may touch at their rounded ends; their counts stay apart.
            const engine::Node* count = n->Find("text");
            ASSERT_NE(count, nullptr) << badge;
            const auto b = box(*n);
            EXPECT_GE(b[0], card_box[0]) << badge;
            EXPECT_LE(b[2], card_box[2]) << badge;
            EXPECT_GE(b[1], card_box[1]) << badge;
            EXPECT_LE(b[3], card_box[3] - rim) << badge << " runs over the card's top rim";
            EXPECT_GE(b[1], card_box[1] + rim) << badge << " runs over the card's bottom rim";
            for (const engine::Node* part : marks) {
                if (part->activeInHierarchy()) {
                    EXPECT_TRUE(Apart(b, box(*part))) << badge << " over " << part->name();
                }
            }
            badges.push_back({badge, b});
            const auto* text = count->GetComponent<engine::Text>();
            const float half = text->preferredWidth() / 2, middle = (b[0] + b[2]) / 2;
            shown.push_back({badge, {middle - half, b[1], middle + half, b[3]}});
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const auto& a = shown[i].second;
                const auto& b = shown[j].second;
                const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
                EXPECT_TRUE(apart) << shown[i].first << " over " << shown[j].first;
            }
        // Up to the twelve the rows hold, whole badges keep apart, not only their counts.
        if (badges.size() > 12) continue;
        for (size_t i = 0; i < badges.size(); ++i)
            for (size_t j = i + 1; j < badges.size(); ++j)
                EXPECT_TRUE(Apart(badges[i].second, badges[j].second)) << badges[i].first << " touches " << badges[j].first;
    }
}

// A collection event's double mark stands beside its badge in the badge rows, so it touches
// neither another badge nor the coins, with up to two rows of events running.
TEST_F(CollectionOrderCardTest, TheDoubleMarksStandBesideTheBadgesAndTheCoins) {
    Open({});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->BottomBg);
    using Set = std::vector<std::string>;
    const Set marks = {"HalloweenDoubleItem", "ThanksGivingDoubleItem"};
    const Set cases[] = {
        {"HalloweenItem", "HalloweenDoubleItem"},
        {"SeaItem", "HalloweenItem", "ThanksGivingItem", "MonopolyItem", "DrawItem", "HalloweenDoubleItem",
         "ThanksGivingDoubleItem"},
    };
    const auto box = [](const engine::Node& n) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    for (const Set& running : cases) {
        SCOPED_TRACE(std::to_string(running.size()) + " shown");
        Strip().hooks.shown = [&running](const std::string& badge) {
            return std::find(running.begin(), running.end(), badge) != running.end();
        };
        card->TipsInit();
        std::vector<std::pair<std::string, std::array<float, 4>>> others;
        for (const std::string& name : running)
            if (std::find(marks.begin(), marks.end(), name) == marks.end()) others.push_back({name, box(*card->node()->Find(name))});
        others.push_back({"TipItem", box(*card->TipItem)});
        for (const std::string& mark : marks) {
            if (std::find(running.begin(), running.end(), mark) == running.end()) continue;
            const engine::Node* n = card->node()->Find(mark);
            ASSERT_TRUE(n && n->activeSelf()) << mark;
            const auto a = box(*n);
            for (const auto& [name, b] : others) {
                const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
                EXPECT_TRUE(apart) << mark << " over " << name;
            }
        }
    }
}

}  // namespace
