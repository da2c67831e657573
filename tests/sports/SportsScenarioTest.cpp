/*
 * Plays the contest in the booted game: taps go in by node path, and the checks read panels,
 * nodes, the live player record and the save. A fixture's SetUp names the activities that run, and
 * Serve cuts the served schedule down to them. A test then takes a record from Save, alters it if
 * needed and boots it with Start. The waits between steps matter, because panels open and icons
 * fly over time. The derived fixtures add other events to see how the contest's card shows them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/HalloweenData.h"
#include "core/data/PieceData.h"
#include "core/data/PlayerData.h"
#include "core/data/SportsData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/sports/SportsTaskItem.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

// Row 6 of band 5 asks for item 1023 twice.
constexpr int kTarget = 1023;

// The shipped schedule with only the contest running; a level-7 player in the last round of a
// run that started within the hour.
class SportsScenarioTest : public testing_support::GameTest {
protected:
    // A derived fixture overrides this and calls Serve with its own list instead of calling up to
    // this one, so the schedule is cut once per test.
    void SetUp() override { Serve({1022}); }
    void Serve(std::initializer_list<int> running) {
        GameTest::SetUp();
        const auto file = dir_ / "fixtures" / "activities.json";
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        // Keeps the entries whose activity_number is in the running list. An id the schedule
        // doesn't have is not added, so naming it here would not make it run.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& e) {
                                      return std::find(running.begin(), running.end(), e.at("activity_number").get<int>()) == running.end();
                                  }),
                   list.end());
        // The temporary stream closes at the end of this statement, so the whole schedule is on
        // disk before the server restarts. A named stream would still be open at the next call,
        // perhaps with text in its buffer.
        std::ofstream(file) << schedule.dump();
        ServeActivityParam(1022, "5,1022_1,102_1");  // restarts the server with the schedule kept
    }
    // Builds a save in the sixth and last round: Level counts finished orders, so 5 selects
    // TaskId[5], which is row 6, the one asking for kTarget twice. With 2 pieces the order can be
    // handed in; with 1 its second ask stays open.
    static game::PlayerData Save(int pieces) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::SportsData& sports = game::RecordOf(save.SportsData);
        const int now = static_cast<int>(std::time(nullptr));
        sports.IsStart = false;
        sports.IsGuide = false;
        // Ten minutes since the first showing is well inside the hour that pays three chests, and
        // Time below leaves the round 50 minutes, so neither limit passes while a test plays.
        sports.StartTime = now - 600;
        sports.Status = game::SportsStatus::Ing;
        sports.Level = 5;
        sports.People = 40;
        sports.Time = now + 3000;
        sports.TaskId = {1, 2, 3, 4, 5, 6};
        sports.Items.resize(12);
        for (int i = 0; i < pieces; ++i) {
            game::PieceData piece;
            piece.Index = 20 + i;
            piece.ItemId = kTarget;
            save.PieceDataList.push_back(piece);
        }
        return save;
    }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // The save must be in place before Boot, which starts the game with it. An ASSERT that fails
    // in this helper or in Tap returns from the helper alone; the calling test goes on with its
    // next line.
    void Start(const game::PlayerData& save) {
        PutSave(save.ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        CloseStartPopUps();
    }
    void Tap(const engine::Node* n, double wait) {
        ASSERT_TRUE(n && n->activeInHierarchy());
        // The tap command gets the path from GameCanvas downwards, so the parents above it are cut
        // off. The node has to lie under GameCanvas, because substr throws when find doesn't meet
        // the name.
        const std::string path = n->Path();
        Run("tap " + path.substr(path.find("GameCanvas")) + "\nwait " + std::to_string(wait));
    }
};

TEST_F(SportsScenarioTest, FromTheHudButtonAndTheCardTheLastRoundReachesTheReward) {
    Start(Save(2));
    const std::string button = EventButtonPath(Id(game::Activity::Sports));
    ASSERT_FALSE(button.empty()) << "the contest runs for a level 7 player";
    Run("tap " + button + "\nwait 1.5");
    ASSERT_TRUE(Mgr()->IsPanelActive("SportsPanel")) << "a running contest opens the pond";
    Tap(Mgr()->GetPanel("SportsPanel")->node()->Find("bg/CloseBtn"), 1);

    Run("open CheckerboardPanel\nwait 1.5");
    game::SportsTaskItem* card = game::SportsTaskItem::Find();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(game::NodeLookup::IsShown(card->Btn)) << "both asks of item 1023 have their piece";
    Tap(card->Btn, 0.2);
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("SportsBalancePanel"); }, 15)) << "the crossing ends in the reward";
    // Success lasts while the reward panel is open. Its button, tapped below, moves the run on to
    // End, which is the status the save must hold.
    EXPECT_EQ(game::RecordOf(game::Player().SportsData).Status, game::SportsStatus::Success);
    const int people = game::RecordOf(game::Player().SportsData).People;
    // The number is drawn at random for the sixth order, from 15 to 34, so a range is checked. The
    // 40 set by Save lies outside it, so an unchanged field would fail.
    EXPECT_GE(people, 15);
    EXPECT_LE(people, 34);
    RunFor(1);
    EXPECT_TRUE(game::NodeLookup::IsShown(Mgr()->GetPanel("SportsBalancePanel")->node()->Find("bg/DescText")))
        << "the reward says where it went";
    Tap(Mgr()->GetPanel("SportsBalancePanel")->node()->Find("bg/Btn"), 2);

    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.SportsData->Status, game::SportsStatus::End);
    EXPECT_EQ(saved.SportsData->Level, 6);
    EXPECT_EQ(std::count(saved.ChestData.begin(), saved.ChestData.end(), 143), 3) << "three medal chests: won within the hour";
    EXPECT_TRUE(std::none_of(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                             [](const game::PieceData& p) { return p.ItemId == kTarget; }));
}

// A contest not yet begun: the HUD button, the preview's button, then the line-up of the run.
TEST_F(SportsScenarioTest, TheLineUpOfANewRunTellsOfNoReward) {
    game::PlayerData save = Save(0);
    game::SportsData& sports = game::RecordOf(save.SportsData);
    // A fresh record replaces the running contest from Save, flags included, so both flags have to
    // be set to false again after it.
    sports = game::SportsData{};
    sports.IsStart = false;
    sports.IsGuide = false;
    Start(save);
    const std::string button = EventButtonPath(Id(game::Activity::Sports));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 1.5");
    ASSERT_TRUE(Mgr()->IsPanelActive("SportsPreviewPanel"));
    Tap(Mgr()->GetPanel("SportsPreviewPanel")->node()->Find("bg/Begin/Btn"), 1.5);
    ASSERT_TRUE(Mgr()->IsPanelActive("SportsBalancePanel"));
    const engine::Node* panel = Mgr()->GetPanel("SportsBalancePanel")->node();
    // One panel serves both as line-up and as reward: bg/Begin belongs to the first, bg/DescText
    // to the second.
    EXPECT_TRUE(game::NodeLookup::IsShown(panel->Find("bg/Begin")));
    EXPECT_FALSE(game::NodeLookup::IsShown(panel->Find("bg/DescText"))) << "nothing has been put in the gift box";
}

TEST_F(SportsScenarioTest, ATargetAskedTwiceWaitsForItsSecondPiece) {
    Start(Save(1));
    Run("open CheckerboardPanel\nwait 1.5");
    game::SportsTaskItem* card = game::SportsTaskItem::Find();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Right, nullptr);
    // The children of Right are named by the position of the ask, so 0 and 1 are the two asks of
    // item 1023. The one piece ticks the first, and the hand-in button stays hidden while the
    // second is open.
    EXPECT_TRUE(game::NodeLookup::IsShown(card->Right->Find("0/tick")));
    EXPECT_FALSE(game::NodeLookup::IsShown(card->Right->Find("1/tick")));
    EXPECT_FALSE(game::NodeLookup::IsShown(card->Btn));
}

// With Halloween running too, its badge on the card is the way to its double offer only while
// the event doubles, and follows the strip's badge refresh.
class SportsWithHalloweenTest : public SportsScenarioTest {
protected:
    void SetUp() override { Serve({1022, 1007}); }
};

TEST_F(SportsWithHalloweenTest, TheHalloweenBadgeOpensTheDoubleOfferOnlyWhileTheEventDoubles) {
    Start(Save(1));
    Run("open CheckerboardPanel\nwait 1.5");
    game::SportsTaskItem* card = game::SportsTaskItem::Find();
    ASSERT_NE(card, nullptr);
    engine::Node* badge = card->node()->Find("HalloweenItem");
    ASSERT_TRUE(badge && badge->activeInHierarchy()) << "the Halloween card shows on the strip";
    auto* button = badge->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    game::HalloweenData& halloween = game::RecordOf(game::Player().HalloweenData);
    game::TaskMgr* strip = game::TaskMgr::Find();
    ASSERT_NE(strip, nullptr);
    // True has to come last, so that the badge is live for the tap after the loop. The record is
    // written directly, so UpdateTaskItem must run before the badge can show the change.
    for (const bool doubles : {false, true}) {
        SCOPED_TRACE(doubles);
        halloween.IsDouble = doubles;
        strip->UpdateTaskItem();
        EXPECT_EQ(game::NodeLookup::IsShown(badge->Find("tip")), doubles);
        EXPECT_EQ(button->interactable(), doubles);
    }
    Tap(badge, 1);
    EXPECT_TRUE(Mgr()->IsPanelActive("HalloweenDoublePanel"));
}

// The order's event currency flies from the card's badge to the running event's card: the
// plain amount, one icon each.
TEST_F(SportsWithHalloweenTest, AHandInFliesTheCurrencyFromItsBadgeToTheEventsCard) {
    Start(Save(2));
    Run("open CheckerboardPanel\nwait 1.5");
    game::SportsTaskItem* card = game::SportsTaskItem::Find();
    ASSERT_NE(card, nullptr);
    const engine::Node* icon = card->node()->Find("HalloweenItem/icon");
    ASSERT_TRUE(icon && icon->activeInHierarchy());
    // The sprite's name is copied before the tap, so the count below doesn't depend on what the
    // hand-in does to the card.
    const std::string sprite = icon->GetComponent<engine::Image>()->sprite();
    // The wait is short so that the icons are still in flight when they are counted, as active
    // children of PrefabParent with the badge's sprite.
    Tap(card->Btn, 0.1);
    int flying = 0;
    for (const auto& child : Mgr()->PrefabParent->children()) {
        const auto* image = child->GetComponent<engine::Image>();
        flying += child->activeInHierarchy() && image && image->sprite() == sprite;
    }
    EXPECT_EQ(flying, 4) << "row 6 pays 4 Halloween coins";
}

}  // namespace

namespace {

// With Halloween, the dice game and the garden running, the card shows four badges: the
// coins' and each event's. Each keeps a place of its own.
class SportsWithCollectionsTest : public SportsScenarioTest {
protected:
    void SetUp() override { Serve({1022, 1007, 1013, 1030}); }
};

TEST_F(SportsWithCollectionsTest, TheCoinsAndEveryRunningEventsBadgeStandApart) {
    Start(Save(1));
    Run("open CheckerboardPanel\nwait 1.5");
    game::SportsTaskItem* card = game::SportsTaskItem::Find();
    ASSERT_NE(card, nullptr);
    // Reduces a node to low x, low y, high x and high y in world space. Two opposite corners are
    // enough as long as the badges aren't rotated.
    const auto box = [](const engine::Node& n) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    std::vector<std::pair<std::string, std::array<float, 4>>> shown;
    for (const char* badge : {"TipItem", "HalloweenItem", "MonopolyItem", "GardenItem"}) {
        const engine::Node* n = card->node()->Find(badge);
        ASSERT_TRUE(n && n->activeInHierarchy()) << badge;
        shown.push_back({badge, box(*n)});
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& a = shown[i].second;
            const auto& b = shown[j].second;
            // Two boxes are apart if one ends before the other begins on at least one axis.
            // Touching edges pass: x 0 .. 10 beside x 10 .. 20 is apart, while 0 .. 11 needs y to
            // separate them.
            const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
            EXPECT_TRUE(apart) << shown[i].first << " and " << shown[j].first << " share a place";
        }
}

}  // namespace
