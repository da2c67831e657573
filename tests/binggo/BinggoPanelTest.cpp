/*
 * Exercises the bingo panels on a canvas assembled from the game's own prefabs and tables, without
 * booting the whole game. A test writes a known state straight into the shared event record, opens
 * a panel on it, calls a button's handler and lets frames run until animations and payments are
 * through. Panel and test work on the same record, so a card has to be laid before its panel
 * opens. Purchases end at a recording host and are completed by a message that the test sends in
 * the platform's place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BinggoData.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoItem.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoPickPanel.h"
#include "events/binggo/BinggoTaskItem.h"
#include "events/binggo/BinggoModule.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/RewardFlights.h"

namespace {

using game::BinggoData;
using game::BinggoEvent;
using game::BinggoPanel;

// Records the host's calls; a purchase waits for the test's answer.
class Host : public game::NativeHost {
public:
    // Every operation gets an empty answer, so a payment can't finish here. Its outcome arrives
    // separately, through Application::SendMessage.
    std::string Call(const std::string& operation, const std::vector<std::string>& args) override {
        calls.emplace_back(operation, args);
        return {};
    }
    int Count(const std::string& operation) const {
        int n = 0;
        for (const auto& call : calls) n += call.first == operation ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
};

// The game canvas with the top bar, the card's wiring and the platform bridge; the event's
// button up and the tutorial seen.
class BinggoPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        // The recording host goes in before the platform bridge is initialised, so that the bridge
        // finds it from its first call on.
        game::NativeHost::Install(host_);
        game::PlatfromMgr::getInstance()->PlatfromInit();
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
        // The manager gets a pointer to a member of the fixture, so the tables have to outlive the
        // canvas. TearDown keeps to that by resetting the engine while the members still exist.
        mgr_->SetGameDataMgr(&tables_);
        mgr_->GuideData = game::GuideConfigs::Load();
        // This lookup sits in a singleton and captures the fixture. TearDown clears it, or the
        // next test would find a function pointing at a destroyed object.
        game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
        // The flights' pool, as the game scene has it.
        game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
            // The loader captures nothing of the fixture, so unlike the item lookup it may stay
            // installed after the test.
            return engine::Resources::Instantiate(path, parent);
        });
        auto* pool = canvas->AddChild("PoolMgr")->AddComponent<game::PoolMgr>();
        canvas->AddComponent<game::RewardFlights>()->SetPool(pool);
        engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
        hud_ = bar->AddComponent<game::Interface>();
        hud_->SetCanvasMgr(mgr_);
        game::BinggoModule::Connect(*mgr_);
        game::BinggoModule::ConnectInterface(*hud_);
        // One frame lets the new components start before the top bar's button is touched.
        RunFrames(1);
        SetShown(true);
        Data().IsGuide = false;
    }
    void TearDown() override {
        game::UtilTools::getInstance().MergeItemInfo = nullptr;
        // The nodes go first, while the host, the tables and the player record that they may still
        // use are in place. The host, the record and the stored preferences follow.
        testing_support::ResetEngine();
        game::NativeHost::Install(nullptr);
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    // The top bar's button works as the event's switch in these tests: with it down, no pack is
    // bought and the strip card hides.
    void SetShown(bool shown) { hud_->eventButtons().Button(1035)->SetActive(shown); }
    static BinggoData& Data() { return BinggoEvent::Data(); }
    // Returns null if the panel has closed itself again within these frames, as it does once the
    // last level is done.
    BinggoPanel* Open() {
        mgr_->ShowBinggoPanel();
        RunFrames(30);
        return BinggoEvent::ShowingPanel(*mgr_);
    }
    // A card of `level` holding number 0 everywhere, the marked cells given, a 0 in hand.
    static void Card(int level, std::vector<int> marked, int completeCount, std::vector<int> paid) {
        BinggoData& data = Data();
        data.Level = level;
        // The side is 3 at level 0, 4 at level 1 and 5 from level 2 on, which makes 9, 16 or 25
        // cells. The completed lines are passed in separately and aren't derived from the marked
        // cells.
        const int n = level == 0 ? 3 : level == 1 ? 4 : 5;
        data.Balls.assign(static_cast<size_t>(n * n), 0);
        data.Get = std::move(marked);
        data.CompleteCount = completeCount;
        data.Reward = std::move(paid);
        // The ball in hand matches the zeros on the card, so any unmarked cell can be tapped until
        // a test changes a number.
        data.BallType = 0;
        data.Remainder = 3;
    }
    game::BinggoItem* CellItem(BinggoPanel& panel, int index) {
        engine::Node* cell = panel.Content->Find("cell" + std::to_string(index));
        return cell ? cell->GetComponent<game::BinggoItem>() : nullptr;
    }
    bool Showing(const char* panel) const { return mgr_->IsPanelActive(panel); }
    void CloseRewardList() {
        // A failed ASSERT leaves this helper but not the test that called it, so the lines after
        // the call still run.
        ASSERT_TRUE(Showing("GetPiecePanel"));
        mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    }
    static std::string TextOf(const engine::Text* text) { return text ? text->text() : "<none>"; }

    game::GameDataMgr tables_;
    std::shared_ptr<Host> host_ = std::make_shared<Host>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

TEST_F(BinggoPanelTest, TheFirstBingoPaysTheFirstStageAndFillsAThirdOfTheTrack) {
    // Cells 0 and 1 are marked, so tapping cell 2 closes the top row. That is the first line, and
    // it reaches stage 0 of three.
    Card(0, {0, 1}, 0, {});
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->StarProgressText), "0/3");
    // The launcher shows the number plus one: the ball in hand is 0 and reads "1".
    EXPECT_EQ(TextOf(panel->LauncharText), "1");
    EXPECT_EQ(TextOf(panel->LauncharProgressText), "Left: 3");
    const int gold = game::Player().Gold;
    game::BinggoItem* cell = CellItem(*panel, 2);
    ASSERT_NE(cell, nullptr);
    cell->OnClickedCollectBtn();
    // The mark, the line count and the used ball are in the record as soon as the handler returns.
    // The payment and the bar follow during the sequence that the next RunFor plays.
    EXPECT_EQ(Data().Get.back(), 2);
    EXPECT_EQ(Data().CompleteCount, 1);
    EXPECT_EQ(Data().Remainder, 2);
    RunFor(6);
    EXPECT_EQ(Data().Reward, std::vector<int>{0});
    EXPECT_EQ(game::Player().Gold, gold + 100);
    EXPECT_FLOAT_EQ(panel->Progress->sizeDelta().x, 150);
    EXPECT_EQ(TextOf(panel->StarProgressText), "1/3");
    EXPECT_TRUE(Showing("GetPiecePanel"));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_TRUE(game::NodeLookup::IsShown(CellItem(*panel, 2)->Complete));
}

TEST_F(BinggoPanelTest, ADoubleLinePaysBothStagesMergedAndDealsTheBiggerCard) {
    // Cell 2 closes the row 0, 1, 2 and the column 2, 5, 8 with one tap. The count goes from 1 to
    // 3, which reaches stages 1 and 2 together and completes the level.
    Card(0, {0, 1, 5, 8}, 1, {0});
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const int gold = game::Player().Gold;
    const int diamonds = game::Player().Diamond;
    CellItem(*panel, 2)->OnClickedCollectBtn();
    EXPECT_EQ(Data().CompleteCount, 3);
    RunFor(6);
    // Stages 1 and 2 both pay gold: one line of 200 in the list, paid once.
    EXPECT_EQ(game::Player().Gold, gold + 200);
    EXPECT_EQ(game::Player().Diamond, diamonds + 10);
    EXPECT_EQ(Data().Level, 1);
    // The next card is dealt along with the payment: 4 x 4 cells, with the marks, the paid stages
    // and the line count all starting over.
    EXPECT_EQ(Data().Balls.size(), 16u);
    EXPECT_TRUE(Data().Get.empty());
    EXPECT_TRUE(Data().Reward.empty());
    EXPECT_EQ(Data().CompleteCount, 0);
    // The store is read while the reward list is still open, so the save can't depend on the
    // player closing that list.
    const nlohmann::json saved = nlohmann::json::parse(Stored("save_player_data")).at("BinggoData");
    EXPECT_EQ(saved.at("Level"), 1) << "the level-up is saved with its payment";
    CloseRewardList();
    RunFor(2.5);
    int cells = 0;
    // Children that are switched off don't count, so only the cells on view have to add up to 16.
    for (const auto& child : panel->Content->children()) cells += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(cells, 16);
    EXPECT_EQ(TextOf(panel->BoxProgressText), "1/5");
}

TEST_F(BinggoPanelTest, TheLastLevelPaysTheFinalRewardAndClosesAfterItsList) {
    // On the 5 x 5 card cell 4 closes the top row. The count goes from 3 to 4 and reaches the
    // fourth stage, index 3, the one not yet in the paid list.
    Card(4, {0, 1, 2, 3}, 3, {0, 1, 2});
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const int diamonds = game::Player().Diamond;
    CellItem(*panel, 4)->OnClickedCollectBtn();
    RunFor(8);
    // Levels run from 0 to 4, so 5 means that everything is done. No row belongs to it, which is
    // why the panel opened further down closes again.
    EXPECT_EQ(Data().Level, 5);
    EXPECT_EQ(game::Player().Diamond, diamonds + 30 + 100) << "the last stage and the final reward";
    // Both payments are already in the record. The two lists come one after the other, and the
    // panel goes away after the second is closed.
    CloseRewardList();
    RunFor(2.5);
    CloseRewardList();  // the final reward's own list
    RunFor(1);
    EXPECT_EQ(BinggoEvent::ShowingPanel(*mgr_), nullptr);

    // Opened again by its event code, past the last level, it closes at once.
    testing_support::LogCapture log;
    mgr_->ShowGoodsActivityPanel("1035_2");
    RunFrames(30);
    EXPECT_EQ(BinggoEvent::ShowingPanel(*mgr_), nullptr);
    EXPECT_TRUE(log.Contains("has no row"));
}

TEST_F(BinggoPanelTest, AFullTrackSavedMidSequenceCompletesTheLevelOnOpening) {
    // Three lines with just stage 0 paid is the state of a game that stopped between the mark and
    // its payment. Opening the panel has to finish the job without a tap.
    Card(0, {0, 1, 2, 3, 4, 5, 6}, 3, {0});
    // Opening the panel pays, so the gold is read before it.
    const int gold = game::Player().Gold;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(game::Player().Gold, gold + 200) << "the two stages not yet paid";
    EXPECT_TRUE(Showing("GetPiecePanel"));
}

TEST_F(BinggoPanelTest, TapsWithoutABallOrWithAnotherNumberChangeNothing) {
    Card(0, {}, 0, {});
    // Cell 5 now holds a number other than the ball in hand, so the tap on it has to be refused
    // although there are balls left.
    Data().Balls[5] = 2;
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    CellItem(*panel, 5)->OnClickedCollectBtn();
    EXPECT_TRUE(Data().Get.empty());
    // Cell 0 does match, but with no ball left the tap marks nothing and brings up the panel that
    // sells balls.
    Data().Remainder = 0;
    CellItem(*panel, 0)->OnClickedCollectBtn();
    RunFrames(30);
    EXPECT_TRUE(Data().Get.empty());
    EXPECT_TRUE(Showing("BinggoPickPanel"));
}

TEST_F(BinggoPanelTest, BoughtBallsFlyAtMostFiveIconsThenTheLauncherPops) {
    Card(0, {}, 0, {});
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Twelve balls are announced and five icons fly. The first count is taken two frames in, while
    // they are still in the air, and the second after they have landed.
    panel->BallPickAnimation({0, -300, 0}, 12);
    RunFrames(2);
    EXPECT_EQ(testing_support::ActiveWithSprite(*panel->IconParent, BinggoEvent::kBallSprite), 5);
    RunFor(1.5);
    EXPECT_EQ(testing_support::ActiveWithSprite(*panel->IconParent, BinggoEvent::kBallSprite), 0);
}

TEST_F(BinggoPanelTest, PackFourHandsOutEveryGoodUnderItsTag) {
    Card(0, {}, 0, {});
    Data().Remainder = 0;
    ASSERT_NE(Open(), nullptr);
    mgr_->ShowBinggoPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::BinggoPickPanel*>(mgr_->GetPanel("BinggoPickPanel"));
    ASSERT_NE(pick, nullptr);
    // Packs are indexed from 0, so Tag(1) belongs to the second one.
    EXPECT_EQ(game::BinggoPickPanel::Tag(1), "1035_13") << "the schedule's second price id";
    const int diamonds = game::Player().Diamond;
    const int energy = game::Player().Energy;
    const int ballCount = Data().BallCount;
    pick->OnClickedBuy4Btn();
    ASSERT_EQ(host_->Count("GooglePay"), 1);
    // Until now the host has merely recorded the request. This message is the platform's answer,
    // and the goods are handed out on it.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    RunFor(2);
    EXPECT_EQ(Data().Remainder, 21);
    // BallCount decides how many points the next earned ball costs. If bought balls raised it,
    // paying players would need more points for each ball.
    EXPECT_EQ(Data().BallCount, ballCount) << "bought balls are not earned ones";
    EXPECT_EQ(game::Player().Diamond, diamonds + 480);
    EXPECT_EQ(game::Player().Energy, energy + 350);
    const auto& chest = game::Player().ChestData;
    EXPECT_NE(std::find(chest.begin(), chest.end(), 119), chest.end());
    EXPECT_FALSE(Showing("BinggoPickPanel"));
}

TEST_F(BinggoPanelTest, WhileTheButtonIsDownNoPackIsBought) {
    mgr_->ShowBinggoPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::BinggoPickPanel*>(mgr_->GetPanel("BinggoPickPanel"));
    ASSERT_NE(pick, nullptr);
    // The button goes down after the panel has opened, so the refusal has to come from the
    // purchase itself and not from the opening.
    SetShown(false);
    testing_support::LogCapture log;
    pick->OnClickedBuy1Btn();
    EXPECT_EQ(host_->Count("GooglePay"), 0);
    EXPECT_TRUE(log.Contains("not bought"));
}

TEST_F(BinggoPanelTest, TheLevelListDimsAndTicksTheLevelsDone) {
    // With Level at 2, levels 0 and 1 are done: the first two rows are at half opacity with a
    // tick, the other three are plain. The labels count from 1.
    Data().Level = 2;
    mgr_->ShowBinggoRewardPanel();
    RunFrames(30);
    game::BasePanel* list = mgr_->GetPanel("BinggoRewardPanel");
    ASSERT_NE(list, nullptr);
    engine::Node* content = list->node()->Find("bg/Scroll/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        engine::Node* row = content->children()[static_cast<size_t>(i)].get();
        const bool done = i < 2;
        EXPECT_FLOAT_EQ(row->Find("img1")->GetComponent<engine::Image>()->color().a, done ? 0.5f : 1.0f) << i;
        EXPECT_FLOAT_EQ(row->Find("text1")->GetComponent<engine::Text>()->color().a, done ? 0.5f : 1.0f) << i;
        EXPECT_EQ(row->Find("right")->activeSelf(), done) << i;
        EXPECT_EQ(TextOf(row->Find("level")->GetComponent<engine::Text>()), std::to_string(i + 1));
    }
    // The last level shows two goods: the third slot hides.
    engine::Node* last = content->children()[4].get();
    EXPECT_TRUE(last->Find("icon2")->activeSelf());
    EXPECT_FALSE(last->Find("icon3")->activeSelf());
    EXPECT_FALSE(last->Find("text3")->activeSelf());
    list->OnClickedCloseBtn();
    RunFrames(2);
    EXPECT_EQ(engine::Tweens::PlayingCount(game::ConfigMgr::BinggoBoxAnimationId), 0) << "the chest stops wiggling";
}

TEST_F(BinggoPanelTest, TheStripCardShowsThePointsTowardTheNextBall) {
    engine::Node* made = engine::Resources::Instantiate(game::BinggoTaskItem::kPrefab, mgr_->node());
    ASSERT_NE(made, nullptr);
    RunFrames(1);
    auto* card = made->GetComponent<game::BinggoTaskItem>();
    ASSERT_NE(card, nullptr);
    struct Case {
        int count, ballCount, remainder;
        const char* text;
        float fill;
        bool badge;
    };
    // The goal follows the balls earned: 30 points at 1, 40 at 12 and 50 at 31. So 12 of 40 fills
    // 0.3 and 45 of 50 fills 0.9. With 35 of 30 the text keeps the surplus while the bar stops at
    // 1. The badge depends on balls in hand alone.
    const Case cases[] = {{12, 12, 0, "12/40", 0.3f, false}, {12, 12, 1, "12/40", 0.3f, true}, {45, 31, 2, "45/50", 0.9f, true},
                          {35, 1, 0, "35/30", 1.0f, false}};
    for (const Case& c : cases) {
        Data().Count = c.count;
        Data().BallCount = c.ballCount;
        Data().Remainder = c.remainder;
        card->UpdateProgress();
        EXPECT_EQ(TextOf(card->ProgressText), c.text);
        EXPECT_NEAR(card->Progress->fillAmount(), c.fill, 1e-6);
        EXPECT_EQ(game::NodeLookup::IsShown(card->Tips), c.badge) << c.text;
        if (c.badge) {
            EXPECT_EQ(TextOf(card->CountText), std::to_string(c.remainder));
        }
    }
    SetShown(false);
    card->UpdateTime();
    EXPECT_FALSE(made->activeSelf()) << "the card follows the top bar's button";
}

TEST_F(BinggoPanelTest, WhileTheTutorialIsDueTheStartEntryWaitsForTheCardsPanel) {
    Data().IsGuide = true;
    // The entry is queued under the panel's own name, which is how the checks below find it. While
    // the tutorial is due, closing the start panel must not remove it.
    mgr_->InsertBulletBox(BinggoEvent::kStartPanel, [this] { mgr_->ShowBinggoStartPanel(); });
    RunFrames(30);
    game::BasePanel* start = mgr_->GetPanel(BinggoEvent::kStartPanel);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(Showing(BinggoEvent::kStartPanel));
    start->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_TRUE(mgr_->bulletBoxes().Contains(BinggoEvent::kStartPanel));
    // Card leaves IsGuide as it is, so the tutorial is still due when the card's panel opens.
    Card(0, {}, 0, {});
    BinggoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    RunFor(1);
    EXPECT_FALSE(Data().IsGuide) << "the card's panel runs the tutorial's next step";
    EXPECT_TRUE(mgr_->GuidePanelStatus());
    mgr_->CloseGuidePanel();
    panel->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(BinggoEvent::kStartPanel));
}

TEST_F(BinggoPanelTest, ThePackPricesFollowTheScheduleAtEveryOpening) {
    game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->BinggoData);
    // The live schedule is edited between two openings. Price id 1 shows $1.99 and id 14 shows
    // $4.99, and the same id ends the pack's tag.
    director->BinggoData->Price1Id = 1;
    mgr_->ShowBinggoPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::BinggoPickPanel*>(mgr_->GetPanel("BinggoPickPanel"));
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(TextOf(pick->BtnTexts[0]), "$1.99");
    pick->OnClickedCloseBtn();
    RunFrames(30);
    // A new edition of the schedule brings another price id.
    director->BinggoData->Price1Id = 14;
    mgr_->ShowBinggoPickPanel();
    RunFrames(30);
    // The pointer from the first opening is read again, so the price has to be written at every
    // opening and not just when the panel is created.
    EXPECT_EQ(TextOf(pick->BtnTexts[0]), "$4.99");
    EXPECT_EQ(game::BinggoPickPanel::Tag(0), "1035_14");
}

}  // namespace
