// The rows an event's module hands the shared tables at install: once the game's subsystems are
// installed every activity has its row, the top bar walks them in its fixed order, and
// installing again changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "board/TaskItemMgr.h"
#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/EventFeeds.h"
#include "core/GuideFlagRows.h"
#include "core/data/PieceType.h"
#include "core/data/PlayerData.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/Game.h"
#include "hud/EventButtonHandlers.h"
#include "events/album/AlbumModule.h"
#include "events/board_events/BoardEventsModule.h"
#include "events/castle/CastleModule.h"
#include "events/draw/DrawModule.h"
#include "events/dress/DressModule.h"
#include "events/fortune/FortuneModule.h"
#include "events/halloween/HalloweenModule.h"
#include "events/monopoly/MonopolyModule.h"
#include "events/peak/PeakModule.h"
#include "events/puzzles/catchgoose/CatchGooseModule.h"
#include "events/puzzles/spot/SpotModule.h"
#include "events/treasure/TreasureModule.h"
#include "events/puzzles/triple/TripleModule.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/EventUpdaters.h"
#include "hud/Interface.h"
#include "support/LogCapture.h"
#include "ui/CheckerboardType.h"
#include "ui/EventBoards.h"
#include "ui/EventOpeners.h"
#include "ui/DailyReset.h"
#include "ui/GuideClickTable.h"

namespace {

using game::Activity;
using game::Id;
using hud_test::EventFixture;

// Adds nothing to the fixture and only gives these tests a suite of their own. The tables they
// read are reached through static functions and do not belong to one test.
class EventModuleRowsTest : public EventFixture {};

// The first pass reads the tables as the start left them, and the second reads them after one more
// install. An install that added rows again would show as a repeated number or as a handler
// counted twice.
TEST_F(EventModuleRowsTest, EveryActivityHasOneRowInNumberOrderAlsoAfterASecondInstall) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "installed once" : "installed twice");
        std::vector<int> numbers;
        for (const game::EventRow& row : game::EventRules::Rows()) numbers.push_back(row.activity);
        std::vector<int> expected;
        // Every number from the first activity to the last is expected. Comparing the whole list
        // catches a gap, a repeat and a wrong order in one check.
        for (int n = Id(game::kFirstActivity); n <= Id(game::kLastActivity); ++n) expected.push_back(n);
        EXPECT_EQ(numbers, expected);
        for (const int n : expected) {
            const game::EventRow* row = game::EventRules::Find(n);
            // Stops the test here, because the next line reads through the pointer.
            ASSERT_NE(row, nullptr) << n;
            EXPECT_EQ(row->activity, n);
        }
        const auto& buttons = game::EventButtonHandlers::Rows();
        for (const char* handler :
             {"OnClickedPinballBtn", "OnClickedBinggoBtn", "OnClickedLoongBtn", "OnClickedScrewBtn", "OnClickedJigsawBtn",
              "OnClickedMazeBtn", "OnClickedTripleBtn", "OnClickedDifferentBtn", "OnClickedSeekGoodsBtn",
              "OnClickedTreasuremapBtn", "OnClickedDrawBtn", "OnClickedSportsBtn", "OnClickedMagicBtn", "OnClickedRacingBtn",
              "OnClickedBalloonBtn", "OnClickedFishingBtn", "OnClickedBlindboxBtn", "OnClickedCakeBtn", "OnClickedDinosaurBtn",
              "OnClickedFarmBtn", "OnClickedGardenBtn", "OnClickedSearchBtn", "OnClickedBabyBtn", "OnClickedFortuneBtn",
              "OnClickedArchaeologyBtn", "OnClickedCatchGooseBtn", "OnClickedCastleBtn", "OnClickedCastlePickBtn",
              "OnClickedFruitBtn", "OnClickedFruitPickBtn", "OnClickedSailboatBtn", "OnClickedBaileyBtn", "OnClickedSandBtn",
              "OnClickedSeabedBtn", "OnClickedHalloweenBtn", "OnClickedThanksGivingBtn", "OnClickedTreasureBtn",
              "OnClickedFindBtn", "OnClickedAnnaBtn", "OnClickedChristmasTreeBtn", "OnClickedMonopolyBtn",
              "OnClickedAliceBtn", "OnClickedWizardBtn", "OnClickedEasterBtn", "OnClickedPushingBtn",
              "OnClickedChallengeBtn", "OnClickedDressBtn", "OnClickedPeakBtn", "OnClickedFeierPassBtn",
              "OnClickedPiggyDiamondBtn"}) {
            // Counts instead of searching, since a search would be content with the first of two
            // rows. The comparison goes through std::string, so it is the text that is compared
            // and not the addresses.
            int count = 0;
            for (const game::EventButtonRow& row : buttons) count += std::string(row.handler) == handler;
            EXPECT_EQ(count, 1) << handler;
        }
        // Runs at the end of the pass, so that the next pass reads the tables after a repeated
        // install.
        game::InstallSubsystems();
    }
    // One number past either end has to give null and not the nearest row.
    EXPECT_EQ(game::EventRules::Find(Id(game::kLastActivity) + 1), nullptr);
    EXPECT_EQ(game::EventRules::Find(Id(game::kFirstActivity) - 1), nullptr);
}

// An order row that says nothing of its amount feeds nothing: it is refused with a log line and
// the shipped rows stay as they were.
TEST_F(EventModuleRowsTest, AnOrderRowWithoutAnAmountIsRefused) {
    const size_t before = game::EventFeeds::Rows().size();
    testing_support::LogCapture log;
    // The row is complete except for its amount. Its place 1 comes before the first shipped place
    // 10, so if it were taken it would stand at the front, where the last check looks.
    game::EventFeeds::Add({.activity = Id(Activity::Seabed), .place = 1, .amount = nullptr});
    EXPECT_TRUE(log.Saw("no amount"));
    // Stops on a changed size before front() is read.
    ASSERT_EQ(game::EventFeeds::Rows().size(), before);
    EXPECT_EQ(game::EventFeeds::Rows().front().place, 10) << "the shipped row stays";
}

// The number is one past the last activity. Both ways into the table are checked: the list has not
// grown, and Find does not know the number.
TEST_F(EventModuleRowsTest, ARowOutsideTheActivityListIsRefused) {
    const size_t before = game::EventRules::Rows().size();
    game::EventRules::Add({.activity = Id(game::kLastActivity) + 1, .name = "Nothing"});
    EXPECT_EQ(game::EventRules::Rows().size(), before);
    EXPECT_EQ(game::EventRules::Find(Id(game::kLastActivity) + 1), nullptr);
}

// The top bar's set-up walks the events and its own widgets in one fixed order.
TEST_F(EventModuleRowsTest, TheTopBarSetsUpEventsAndItsWidgetsInTheirFixedOrder) {
    using A = Activity;
    // Stand for the top bar's own steps, which are no activities of the list. They are negative to
    // keep them apart from the events' ids, and they have to agree with the numbers SetUpOrder
    // returns.
    constexpr int kPeakInit = -1, kStrengthPack = -2, kIllustratedInit = -3, kPiggyBankTip = -4;
    // The full list in order, widgets included. For example, the Peak step and the strength pack
    // stand between SeekGoods and PiggyDiamond, so a new event has to be entered here at its exact
    // place.
    const std::vector<int> expected = {
        Id(A::FeierPass), Id(A::Castle), Id(A::Sailboat), Id(A::Bailey), Id(A::Seabed), Id(A::Fruit), Id(A::Halloween),
        Id(A::ThanksGiving), Id(A::Treasure), Id(A::Anna), Id(A::Find), Id(A::ChristmasTree), Id(A::Monopoly),
        Id(A::DoubleStore), Id(A::Triple), Id(A::Different), Id(A::Blindbox), Id(A::SeekGoods), kPeakInit,
        kStrengthPack, Id(A::PiggyDiamond), Id(A::Treasuremap), Id(A::Draw), Id(A::Sports), kIllustratedInit,
        Id(A::Magic), Id(A::Racing), Id(A::Sand), kPiggyBankTip, Id(A::Screw), Id(A::Balloon), Id(A::Fishing),
        Id(A::Garden), Id(A::Maze), Id(A::Cake), Id(A::CatchGoose), Id(A::Challenge), Id(A::Search), Id(A::Baby),
        Id(A::Jigsaw), Id(A::Pinball), Id(A::Alice), Id(A::Archaeology), Id(A::Fortune), Id(A::Wizard), Id(A::Easter),
        Id(A::Farm), Id(A::Dinosaur), Id(A::Loong), Id(A::Dress),
    };
    EXPECT_EQ(game::EventUpdaters::SetUpOrder(), expected);
}

// Each step is looked up by its number, so the order of the cases does not matter. They stand
// grouped by panel, and a new guide step can be added beside the others of its panel.
TEST_F(EventModuleRowsTest, TheModulesStepsReachTheOverlaysTable) {
    struct Case {
        int step;
        const char* panel;
        // One name is enough, because each of these steps runs exactly one operation on its panel.
        // Steps with none or with several are covered by the next test.
        const char* operation;
    } const cases[] = {
        {136, "GardenPanel", "TwoGuideInit"},
        {140, "GardenPanel", "SixGuideInit"},
        {23, "CastlePanel", "FinishGuide"},
        {38, "FruitPanel", "FinishGuide"},
        {39, "SeabedPanel", "FinishGuide"},
        {44, "HalloweenPanel", "GuideTwoInit"},
        {58, "ThanksGivingPanel", "GuideTwoInit"},
        {64, "MonopolyPanel", "GuideTwoInit"},
        {119, "SandPanel", "TwoGuideInit"},
        {120, "SandPanel", "ThreeGuideInit"},
        {121, "SandPanel", "FourGuideInit"},
        {122, "SandPanel", "FiveGuideInit"},
        {144, "MazePanel", "FourGuideInit"},
        {154, "SearchPanel", "TwoGuideInit"},
        {158, "SearchPanel", "SixGuideInit"},
        {161, "BabyPanel", "GuideTwoInit"},
        {163, "BabyPanel", "GuideFourInit"},
        {151, "BinggoPanel", "TwoGuideInit"},
        {168, "JigsawPanel", "ThreeGuideInit"},
        {174, "PinballPanel", "TwoGuideInit"},
        {176, "PinballPanel", "FourGuideInit"},
        {192, "ArchaeologyPanel", "TwoGuideInit"},
        {200, "FortunePanel", "ThreeGuideInit"},
        {227, "FarmPanel", "GuideThreeInit"},
        {231, "FarmPanel", "GuideFiveInit"},
        {234, "LoongStartPanel", "GuideTwoInit"},
        {66, "DifferentMapPanel", "GuideTwoInit"},
        {69, "TripleMapPanel", "GuideTwoInit"},
        {72, "TriplePanel", "GuideThreeInit"},
        {85, "SeekGoodsMapPanel", "TwoGuideInit"},
        {101, "IllustratedPanel", "TwoGuideInit"},
        {106, "DrawPanel", "TwoGuideInit"},
        {110, "RacingPanel", "TwoGuideInit"},
        {111, "RacingPanel", "ThreeGuideInit"},
        {112, "RacingPanel", "FourGuideInit"},
        {113, "RacingPanel", "FiveGuideInit"},
        {116, "MagicPanel", "TwoGuideInit"},
        {125, "BalloonPanel", "TwoGuideInit"},
        {134, "FishingPanel", "FourGuideInit"},
        {87, "PeakPanel", "TwoGuideInit"},
        {179, "AliceExchangePanel", "GuideTwoInit"},
        {182, "AlicePanel", "TwoGuideInit"},
        {184, "AlicePanel", "ThreeGuideInit"},
        {185, "AlicePanel", "FourGuideInit"},
        {187, "AlicePanel", "TwoGuide1959"},
        {189, "AlicePanel", "TwoGuide1960"},
        {203, "WizardExchangePanel", "GuideTwoInit"},
        {206, "WizardPanel", "TwoGuideInit"},
        {208, "WizardPanel", "ThreeGuideInit"},
        {209, "WizardPanel", "FourGuideInit"},
        {213, "EasterExchangePanel", "GuideTwoInit"},
        {216, "EasterPanel", "TwoGuideInit"},
        {218, "EasterPanel", "ThreeGuideInit"},
    };
    for (const Case& c : cases) {
        const game::GuideClick click = game::GuideClickTable::For(c.step);
        EXPECT_EQ(click.kind, game::GuideClick::Kind::Panel) << c.step;
        EXPECT_EQ(click.name, c.panel) << c.step;
        // Compares the whole list, so a second operation added to a step fails here as well.
        EXPECT_EQ(click.operations, std::vector<std::string>{c.operation}) << c.step;
        EXPECT_FALSE(click.elseNothing) << c.step;
    }
    // The race's widget step closes the overlay and drops the round's pop-up entry.
    const game::GuideClick round = game::GuideClickTable::For(115);
    EXPECT_EQ(round.kind, game::GuideClick::Kind::CloseRemove);
    EXPECT_EQ(round.name, "RacingRoundPanel");
}

// The modules' steps of the other kinds: a panel's steps that wait for it, a board operation,
// a queued pop-up dropped.
TEST_F(EventModuleRowsTest, TheModulesOtherStepsReachTheOverlaysTable) {
    using Kind = game::GuideClick::Kind;
    // Kind, operations and elseNothing are written out per case because they differ here, whereas
    // the table of the test above has the same kind and a false elseNothing throughout.
    struct Case {
        int step;
        Kind kind;
        const char* name;
        // May be empty or hold several names, and their order counts. Step 31 has to name
        // ClearIsStart before ShowSecondGuideInit, while a CloseRemove step such as 42 names none.
        std::vector<std::string> operations;
        bool elseNothing;
    } const cases[] = {
        {25, Kind::Panel, "SailboatPanel", {"GuideInit"}, true},
        {29, Kind::Panel, "SailboatPanel", {"GuideInit"}, true},
        {31, Kind::Panel, "SailboatPanel", {"ClearIsStart", "ShowSecondGuideInit"}, false},
        {32, Kind::Panel, "SeekPanel", {"GuideTwoInit"}, true},
        {42, Kind::CloseRemove, "SeabedPanel", {}, false},
        {47, Kind::Board, "CheckerboardPanel", {"HalloweenGuideInit"}, false},
        {48, Kind::CloseRemove, "HalloweenPanel", {}, false},
        {53, Kind::CloseRemove, "AnnaPanel", {}, false},
        {59, Kind::Board, "CheckerboardPanel", {"ThanksGivingGuideInit"}, false},
        {60, Kind::CloseRemove, "ThanksGivingPanel", {}, false},
        {172, Kind::ClosePanel, "PushingPanel", {"RobotBeginMove"}, false},
        {89, Kind::Board, "CheckerboardPanel", {"PeakItemGuideInit"}, false},
    };
    // All four parts of the entry are compared. Steps 31 and 32 are both of kind Panel, for
    // instance, and differ in elseNothing as well as in panel and operations.
    for (const Case& c : cases) {
        const game::GuideClick click = game::GuideClickTable::For(c.step);
        EXPECT_EQ(click.kind, c.kind) << c.step;
        EXPECT_EQ(click.name, c.name) << c.step;
        EXPECT_EQ(click.operations, c.operations) << c.step;
        EXPECT_EQ(click.elseNothing, c.elseNothing) << c.step;
    }
}

// Walks through the other shared tables in turn: the openers, the event boards, the ticking
// activities, the tap owners and the reward icons. Each check names the panel, activity or type it
// was looking at, because a bare failure inside these loops would not tell which row is wrong.
TEST_F(EventModuleRowsTest, TheModulesOpenersTicksAndIconsAreInTheirTables) {
    using Layer = game::EventOpeners::Layer;
    for (const char* panel : {"LoongPanel", "LoongStartPanel", "LoongPickPanel", "LoongLifePanel", "LoongFinishPanel"})
        EXPECT_EQ(game::EventOpeners::Find(panel).layer, Layer::Bundle) << panel;
    for (const char* panel : {"JigsawPanel", "MazePanel", "CakePanel", "DinosaurPanel", "FarmPanel",
                              "ArchaeologyPanel"})
        EXPECT_EQ(game::EventOpeners::Find(panel).layer, Layer::Bottom) << panel;
    // The races' notices and end open over their own flag; the task tracks always deal afresh.
    for (const char* panel : {"SailboatNoticePanel", "SailboatEndPanel", "BaileyNoticePanel", "SeabedNoticePanel"})
        EXPECT_EQ(game::EventOpeners::Find(panel).fixed, std::optional<bool>(false)) << panel;
    // The expected value is a filled optional. A row that leaves fixed unset would not equal it,
    // just as one that holds false would not.
    for (const char* panel : {"CastlePanel", "CastleRefreshPanel", "FruitPanel", "FruitRefreshPanel"})
        EXPECT_EQ(game::EventOpeners::Find(panel).fixed, std::optional<bool>(true)) << panel;
    EXPECT_EQ(game::EventOpeners::Find("PinballPanel").layer, Layer::Panel);
    // The energy boards open behind the wipe in their own look, the Easter board over the town.
    using Before = game::EventOpeners::Before;
    // One row per energy board: how the way is cleared before it opens, and the look it opens in.
    struct Board {
        const char* panel;
        Before before;
        game::CheckerboardType look;
    } const boards[] = {{"AlicePanel", Before::Wipe, game::CheckerboardType::Alice},
                        {"WizardPanel", Before::Wipe, game::CheckerboardType::Wizard},
                        {"EasterPanel", Before::HideTown, game::CheckerboardType::Easter}};
    for (const Board& b : boards) {
        const game::EventOpeners::Row row = game::EventOpeners::Find(b.panel);
        EXPECT_EQ(row.layer, Layer::Bottom) << b.panel;
        EXPECT_EQ(row.before, b.before) << b.panel;
        // The look is compared only for the boards behind the wipe. EasterPanel opens by HideTown,
        // so its look in the table above is not checked.
        if (b.before == Before::Wipe) {
            EXPECT_EQ(row.board, b.look) << b.panel;
        }
        EXPECT_TRUE(game::EventBoards::Is(b.panel)) << b.panel;
    }
    EXPECT_FALSE(game::EventBoards::Is("CheckerboardPanel")) << "the main board is no event's";
    // Here fixed is one of three values. FishingPanel has to leave it unset, TreasuremapPanel has
    // to hold false and DrawPanel has to hold true, and std::optional keeps unset and false apart.
    struct Opener {
        const char* panel;
        Layer layer;
        std::optional<bool> fixed;
    } const openers[] = {
        {"FishingPanel", Layer::Bottom, std::nullopt}, {"TreasuremapPanel", Layer::Bottom, false},
        {"TreasuremapRewardPanel", Layer::Panel, false}, {"DrawPanel", Layer::Panel, true},
        {"DrawPackPanel", Layer::Panel, true},
    };
    for (const Opener& o : openers) {
        const game::EventOpeners::Row row = game::EventOpeners::Find(o.panel);
        EXPECT_EQ(row.layer, o.layer) << o.panel;
        EXPECT_EQ(row.fixed, o.fixed) << o.panel;
    }
    // The activities that modules registered for ticking. They are counted below, so one
    // registered twice fails as one left out does.
    const auto& ticking = game::BoardEventHooks::UpdaterActivities();
    for (const Activity a : {Activity::Pinball, Activity::Binggo, Activity::Jigsaw, Activity::Maze, Activity::Treasuremap,
                             Activity::Draw, Activity::Sports, Activity::Magic, Activity::Racing, Activity::Balloon,
                             Activity::Fishing, Activity::Cake, Activity::Dinosaur, Activity::Farm, Activity::Garden,
                             Activity::Search, Activity::Baby, Activity::Fortune, Activity::Archaeology, Activity::FeierPass,
                             Activity::Castle, Activity::Fruit, Activity::Sailboat, Activity::Bailey, Activity::Sand,
                             Activity::Seabed, Activity::Halloween, Activity::ThanksGiving, Activity::Treasure, Activity::Anna,
                             Activity::ChristmasTree, Activity::Monopoly, Activity::Alice, Activity::Wizard,
                             Activity::Easter})
        EXPECT_EQ(std::count(ticking.begin(), ticking.end(), Id(a)), 1) << Id(a);
    // Loong has rows among the openers above but is deliberately checked to be absent from the
    // ticking list.
    EXPECT_EQ(std::count(ticking.begin(), ticking.end(), Id(Activity::Loong)), 0);
    EXPECT_TRUE(game::UtilTools::getInstance().eventFeeds.rewardGold) << "a reward's gold also moves the boat race";
    // The tree's coin is the tree's own collectable; a plain coin is no event's.
    const game::PieceTapHooks& tap = game::PieceTapAction::InstalledHooks();
    // Compares addresses: the owner found for the piece has to be the very entry installed for the
    // ChristmasTree activity, not another one with the same content.
    EXPECT_EQ(tap.OwnerOf(static_cast<int>(game::PieceType::ChristmasTree)), &tap.Of(Id(Activity::ChristmasTree)));
    // The opposite case: a piece that no event claims gives null, so a caller has to be ready for
    // that.
    EXPECT_EQ(tap.OwnerOf(static_cast<int>(game::PieceType::Coin)), nullptr);
    // The node is created without a parent, so no other node takes it along when it goes. The test
    // destroys it itself at the end.
    engine::Node* node = engine::Node::Create("Icon");
    auto* icon = node->AddComponent<engine::Image>();
    struct Icon {
        // The path does not always follow the type's name: Color shows draw_icon, and
        // thanksGiving_icon keeps its capital letter in the middle.
        game::CommodityType type;
        const char* sprite;
    } const icons[] = {{game::CommodityType::Pinball, "icon/pinball_icon"},
                       {game::CommodityType::Darts, "icon/darts_icon"},
                       {game::CommodityType::Color, "icon/draw_icon"},
                       {game::CommodityType::Star, "icon/star_icon"},
                       {game::CommodityType::Scythe, "icon/scythe_icon"},
                       {game::CommodityType::Search, "icon/search_icon"},
                       {game::CommodityType::Baby, "icon/baby_icon"},
                       {game::CommodityType::Fortune, "icon/fortune_icon"},
                       {game::CommodityType::Castle, "icon/castle_icon"},
                       {game::CommodityType::Fruit, "icon/fruit_icon"},
                       {game::CommodityType::Halloween, "icon/halloween_icon"},
                       {game::CommodityType::ThanksGiving, "icon/thanksGiving_icon"},
                       {game::CommodityType::Alice, "icon/alice_icon"},
                       {game::CommodityType::AliceEnergy, "icon/alice_energy_icon"},
                       {game::CommodityType::Wizard, "icon/wizard_icon"},
                       {game::CommodityType::Easter, "icon/easter_icon"}};
    // One Image serves all types, and each call has to replace the sprite the previous one set. A
    // type without a row of its own could therefore not pass, since the path expected differs from
    // case to case.
    for (const Icon& i : icons) {
        game::UtilTools::getInstance().SetSprite(icon, {i.type, 0, 1});
        EXPECT_EQ(icon->sprite(), i.sprite) << static_cast<int>(i.type);
    }
    engine::Node::DestroyImmediate(node);
}

// The collection events bring the board's guide steps on their widgets and their rankings'
// openers for the runner, which open once the server has answered.
TEST_F(EventModuleRowsTest, TheCollectionEventsBringTheirWidgetStepsAndRankingOpeners) {
    // Install gathers the module's steps in the stage and RunScene applies them to this panel
    // manager. The hooks belong to the manager the fixture has just made, so they have to be
    // brought to it here.
    game::EventStage stage;
    game::HalloweenModule::Install(stage);
    stage.RunScene(*mgr_);
    // Both steps are looked up under the board's panel and not under the event's own, because the
    // widgets they point at are on the board.
    for (const char* step : {"HalloweenGuideInit", "ThanksGivingGuideInit"})
        EXPECT_NE(mgr_->guideHooks().FindPanelOperation("CheckerboardPanel", step), nullptr) << step;
    const auto& runner = game::EventOpeners::RunnerOpeners();
    for (const char* panel : {"HalloweenRankPanel", "ThanksGivingRankPanel"}) {
        const auto it = runner.find(panel);
        // Needed before the entry is read, since end() must not be dereferenced.
        ASSERT_NE(it, runner.end()) << panel;
        EXPECT_TRUE(it->second.open) << panel;
        // Besides the opener itself, the entry has to carry the part for opening later.
        EXPECT_TRUE(it->second.later) << panel;
    }
}

// The events' own per-day fields are renewed by their modules' daily steps.
TEST_F(EventModuleRowsTest, TheEventsOwnDailyRenewalsComeFromTheirModules) {
    // The fields are first given used-up values that differ from the renewed ones, so a field that
    // no module renews keeps its old value and fails below.
    game::PlayerData& player = Player();
    // Only two entries, while three zeros are expected afterwards. The list has to be set anew, as
    // clearing the entries in place would leave it one short.
    player.TripleData->Video = {2, 2};
    player.DifferentData->VideoCount = 1;
    player.SeekGoodsData->VideoCount = 2;
    player.IllustratedData->Video = 1;
    player.IllustratedData->Diamond = 1;
    player.DrawData->VideoCount = 3;
    player.CastleData = nullptr;  // a stored null is renewed as a fresh record
    // Unlike the castle record, this one exists and has merely lost its flag, so both ways to a
    // fresh deal are covered.
    player.FruitData->IsRefreshData = false;
    player.MonopolyData->VideoCount = 2;
    player.TreasureData->VideoCount = 3;
    player.AliceData->DiamondCount = 4;
    player.WizardData->DiamondCount = 3;
    player.EasterData->DiamondCount = 3;
    player.WizardData->IsPopPick = false;
    // Only the last of the four is a daily count. The renewal has to turn {1, 1, 1, 5} into {1, 1,
    // 1, 0} and leave the first three alone.
    player.DressData->Video = {1, 1, 1, 5};
    player.FortuneData->DiamondCount = 2;
    player.CatchGooseData->Level = 7;
    // The last renewal lies at time 0 and the run below is ten days later, so a renewal is due.
    player.RefreshTime = 0;
    game::EventStage stage;
    // Lists the modules whose fields were set above. The steps come from this local stage alone,
    // so a record prepared above needs its module in the list.
    for (const game::EventModule install : {&game::TripleModule::Install, &game::SpotModule::Install, &game::AlbumModule::Install,
                                            &game::DrawModule::Install, &game::CastleModule::Install,
                                            &game::MonopolyModule::Install, &game::TreasureModule::Install,
                                            &game::BoardEventsModule::Install, &game::DressModule::Install,
                                            &game::FortuneModule::Install, &game::CatchGooseModule::Install})
        install(stage);
    game::DailyReset::Steps steps;
    // Moves the gathered renewals into steps. They do not touch the player until Run is called.
    stage.RunDaily(*mgr_, steps);
    int64_t next = 0;
    // The steps are handed over by move and are not used afterwards. Run has to report that it
    // renewed the day, otherwise the checks below would only read the prepared values.
    ASSERT_TRUE(game::DailyReset(std::move(steps)).Run(player, 10 * game::DailyReset::kDaySeconds, next));
    EXPECT_EQ(player.TripleData->Video, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player.DifferentData->VideoCount, 0);
    EXPECT_EQ(player.SeekGoodsData->VideoCount, 0);
    EXPECT_EQ(player.IllustratedData->Video + player.IllustratedData->Diamond, 0);
    EXPECT_EQ(player.DrawData->VideoCount, 0);
    EXPECT_EQ(player.MonopolyData->VideoCount, 0);
    EXPECT_EQ(player.TreasureData->VideoCount, 0);
    // The first event energy of the day: 20 diamonds for Alice, 10 for Wizard and Easter.
    EXPECT_EQ(player.AliceData->DiamondCount, 1);
    EXPECT_EQ(player.WizardData->DiamondCount, 0);
    EXPECT_EQ(player.EasterData->DiamondCount, 0);
    EXPECT_TRUE(player.AliceData->IsPopPick && player.WizardData->IsPopPick && player.EasterData->IsPopPick);
    // The first three entries are as they were and only the fourth has gone back to 0.
    EXPECT_EQ(player.DressData->Video, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(player.FortuneData->DiamondCount, 0);
    EXPECT_EQ(player.CatchGooseData->Level, 0);
    // The task tracks owe a fresh deal, shown or not.
    ASSERT_TRUE(player.CastleData);
    EXPECT_TRUE(player.CastleData->IsRefreshData && player.FruitData->IsRefreshData);
}

// The board events, the Peak race and Dress bring the runner's openers of their rankings and
// map, the race its board step on the Peak button and its start check after each experience star.
TEST_F(EventModuleRowsTest, TheBoardEventsPeakAndDressBringTheirRunnerOpenersAndHooks) {
    // The three runs serve different receivers: RunInstall takes none, RunHud gets the top bar and
    // RunScene gets the panel manager. Leaving one out would leave its group of hooks unset.
    game::EventStage stage;
    for (const game::EventModule install : {&game::BoardEventsModule::Install, &game::PeakModule::Install,
                                            &game::DressModule::Install})
        install(stage);
    stage.RunInstall();
    stage.RunHud(*hud_);
    stage.RunScene(*mgr_);
    const auto& runner = game::EventOpeners::RunnerOpeners();
    for (const char* panel : {"AliceRankPanel", "WizardRankPanel", "EasterRankPanel", "PeakPanel"}) {
        // The iterator is checked before use, and the entry then has to hold both an opener and
        // its later part.
        const auto it = runner.find(panel);
        ASSERT_NE(it, runner.end()) << panel;
        EXPECT_TRUE(it->second.open) << panel;
        EXPECT_TRUE(it->second.later) << panel;
    }
    // The map panel is looked for in a table of its own, the one for openers that take a number,
    // and not among the runner openers above.
    const auto& numbered = game::EventOpeners::RunnerNumberOpeners();
    const auto map = numbered.find("DressMapPanel");
    ASSERT_NE(map, numbered.end());
    EXPECT_TRUE(map->second);
    // The race's step is registered under the board's panel, the same name under which the guide
    // table lists step 89.
    EXPECT_NE(mgr_->guideHooks().FindPanelOperation("CheckerboardPanel", "PeakItemGuideInit"), nullptr);
    // The seam on the top bar through which the race learns that an experience star has been
    // shown. It is filled by RunHud.
    EXPECT_TRUE(hud_->seams().expShown);
}

// The order cards' badges, each handed in by its event's module, stand in one fixed order by
// their places, whatever order the modules install in and however often.
TEST_F(EventModuleRowsTest, TheOrderCardsBadgesStandInTheirPlacesAlsoAfterASecondInstall) {
    // Sixteen badges in the order in which the cards hold them. A new event's badge has to be
    // entered here at its place, and a changed place shows as a changed order.
    const std::vector<std::string> expected = {"SeaItem", "HalloweenItem", "TreasureItem", "ThanksGivingItem",
                                               "MonopolyItem", "DrawItem", "Shell", "Shoe", "GardenItem",
                                               "Match", "SearchItem", "Hammer", "Fortune", "Scythe",
                                               "Dinosaur", "Dress"};
    // Checked before anything is installed again, so a failure here is not taken for one of the
    // second install.
    EXPECT_EQ(game::TaskItemMgr::EventBadges(), expected);
    game::EventStage stage;
    // TreasureModule and MonopolyModule go first here, although HalloweenItem stands ahead of
    // their badges in the expected list. A table that merely appended what it is given would come
    // out in another order or with repeats.
    for (const game::EventModule install : {&game::TreasureModule::Install, &game::MonopolyModule::Install,
                                            &game::HalloweenModule::Install})
        install(stage);
    // Carries out the install steps that the modules only handed to the stage.
    stage.RunInstall();
    EXPECT_EQ(game::TaskItemMgr::EventBadges(), expected) << "installed again in another order";
}

// At every start the director copies each event's IsGuide into its one-time flag, by the row its
// module handed in.
TEST_F(EventModuleRowsTest, TheGuideFlagsAreCopiedFromTheRecordsTheirModulesName) {
    game::PlayerData& player = Player();
    // Pairs the one-time flag, given as a member of the operate data, with the address of the
    // record's IsGuide. The addresses point into the player's records, so those records must not
    // be replaced while the table is in use.
    struct Flag {
        const char* event;
        bool game::UserOperateData::*flag;
        bool* guide;
    } const flags[] = {{"Halloween", &game::UserOperateData::halloween, &player.HalloweenData->IsGuide},
                       {"ThanksGiving", &game::UserOperateData::thanksgiving, &player.ThanksGivingData->IsGuide},
                       {"Anna", &game::UserOperateData::anna, &player.AnnaData->IsGuide},
                       {"FeierPass", &game::UserOperateData::feierpass, &player.FeierPassData->IsGuide},
                       {"Seabed", &game::UserOperateData::seabed, &player.SeabedData->IsGuide}};
    // Each flag is tried with both values. A flag stuck at one of them would agree with half of
    // the rounds by chance.
    for (const bool guide : {false, true})
        for (const Flag& f : flags) {
            // Sets every guide to the opposite of the tried value and every flag to the tried
            // value. The four other flags therefore have to change, and a row that is missing
            // leaves its flag at the wrong value.
            for (const Flag& other : flags) {
                *other.guide = !guide;
                player.OperateData.get()->*other.flag = guide;
            }
            *f.guide = guide;
            // For Halloween with guide true, only Halloween's IsGuide is true and all five flags
            // start true. After the copy halloween has to be true still and the other four false.
            game::GuideFlagRows::CopyAll(player);
            // Looks at all five flags and not only the one being tried, so two rows that swapped
            // their records would be noticed.
            for (const Flag& other : flags)
                EXPECT_EQ(player.OperateData.get()->*other.flag, &other == &f ? guide : !guide)
                    << f.event << " guide " << guide << ", " << other.event;
        }
}

// The director's given first boards of a new edition are laid as the events' modules lay them.
TEST_F(EventModuleRowsTest, TheDirectorLaysTheFirstBoardsTheModulesAdded) {
    game::PlayerData& player = Player();
    // The lists are emptied first, so whatever is found afterwards was laid by the calls below.
    player.FishingData->List.clear();
    player.TreasuremapData->List.clear();
    player.TreasuremapData->Chest.clear();
    // The director's own functions are called, because the test is about them reaching the layout
    // the modules added and not about the modules alone.
    Director().InitFishingCheckboardData();
    Director().InitTreasureCheckboardData();
    EXPECT_FALSE(player.FishingData->List.empty()) << "the shipped configuration's first board";
    // Compares the whole list: exactly one chest, at this value. Nothing may be left from before
    // or laid twice.
    EXPECT_EQ(player.TreasuremapData->Chest, std::vector<int>{157});
    // The size has to be certain before the second entry is read.
    ASSERT_EQ(player.TreasuremapData->List.size(), 3u);
    EXPECT_EQ(player.TreasuremapData->List[1].Index, 13);
}

// A handed-in order feeds the events in one fixed order, each with its own amount of the order;
// a module registered in another place, or with another amount, shows here.
TEST_F(EventModuleRowsTest, TheOrderFeedsKeepTheirPlacesAndAmountsAlsoAfterASecondInstall) {
    using A = Activity;
    // The rows are listed in the order of feeding, so the position in this table is itself part of
    // what is checked. Moving a line means that the event's place has changed.
    struct Case {
        A activity;
        int amount;  // of the order below, with Halloween's double window open
        bool placed, stripOnly;
    } const cases[] = {
        {A::Seabed, 3, false, false},   {A::Sailboat, 12, false, false}, {A::Halloween, 10, true, false},
        {A::ThanksGiving, 5, true, false}, {A::Treasure, 7, false, false}, {A::Monopoly, 8, false, false},
        {A::Draw, 6, false, false},     {A::Garden, 7, false, false},    {A::Cake, 2, false, true},
        {A::Search, 7, false, false},   {A::Archaeology, 6, false, true}, {A::Fortune, 7, false, true},
        {A::Farm, 6, false, true},      {A::Dinosaur, 2, false, true},   {A::Dress, 1, false, true},
    };
    // The parts of the order mostly have different values, so an amount read from the wrong part
    // tends to show. Halloween's 10 is the island coin's 5 doubled, and ThanksGiving's 5 is the
    // same coin undoubled.
    const game::EventFeeds::Amounts order{.missionStar = 12, .oTank = 3, .islandCoin = 5, .candy = 7, .plainOrder = true,
                                          .card = 1003, .match = 2, .pickaxe = 6};
    // A player of the test's own and not the fixture's. The amount functions take the player as an
    // argument, so the shared data is neither needed nor changed.
    game::PlayerData player;
    // Without this the Halloween row would give 5, and the doubling would go untested.
    player.HalloweenData->IsDouble = true;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "installed once" : "installed twice");
        const auto& rows = game::EventFeeds::Rows();
        // The loop uses one index for both lists, so their lengths have to agree before it starts.
        // A row added by the second install would stop the test here.
        ASSERT_EQ(rows.size(), std::size(cases));
        for (size_t i = 0; i < rows.size(); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(rows[i].activity, Id(c.activity)) << "place " << i;
            // Calls the row's own function with the whole order. The row decides which part it
            // takes, and for Halloween also whether the player's double window is open.
            EXPECT_EQ(rows[i].amount(order, player), c.amount) << rows[i].activity;
            EXPECT_EQ(rows[i].placed, c.placed) << rows[i].activity;
            EXPECT_EQ(rows[i].stripOnly, c.stripOnly) << rows[i].activity;
            // The reward chest takes the order's card between Draw and Garden.
            EXPECT_EQ(rows[i].place < game::EventFeeds::kChestPlace, i < 7) << rows[i].activity;
        }
        // Repeats the install so that the second pass can show that rows are replaced and not
        // appended.
        game::InstallSubsystems();
    }
}

}  // namespace
