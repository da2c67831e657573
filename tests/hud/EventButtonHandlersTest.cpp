/*
 * Presses the event buttons of the shipped top bar and checks which panel each press asks for. The
 * handler table gives every row's button, the fixture invokes that button's own click, and the
 * opened panel is read from the panel manager or from its log line about a missing asset. State is
 * set beforehand on the HUD's stages, the player's records and the director's schedules. HUD,
 * player and panel manager are shared by the cases of one test, so a case can start from what the
 * one before it left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "EventFixture.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/peak/PeakModule.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventButtons.h"
#include "hud/EventStage.h"
#include "hud/EventRules.h"
#include "support/LogCapture.h"
#include "ui/BasePanel.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelRegistry.h"
#include "ui/PopUpPump.h"

namespace {

using game::ActivityStage;
using game::EventButtonHandlers;
using game::RecordOf;
using hud_test::EventFixture;

// Has to match the start of the panel manager's log line up to and including the last space,
// because the panel's name is appended directly to it.
constexpr const char* kNoAsset = "no panel asset ";

// Opened recognises a panel by name only if it is in candidates_, so a test adds the names it
// cares about before it clicks.
class EventButtonHandlersTest : public EventFixture {
protected:
    // A click on the handler's button, as its Button delivers it.
    void Click(const char* handler) {
        const game::EventButtonRow* row = EventButtonHandlers::Find(handler);
        ASSERT_NE(row, nullptr) << handler;
        engine::Node* button = hud_->node()->Find(EventButtonHandlers::ButtonPath(*row));
        ASSERT_NE(button, nullptr) << handler;
        button->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // Which panel the click asked the panel manager for: a panel whose asset does not ship yet
    // ends in the manager's line naming the missing asset; one that ships is made or shown.
    std::string Opened(const char* handler) {
        testing_support::LogCapture log;
        // Records which panels exist before the click. Afterwards a panel that exists but is not
        // in this set was made by the click, even if it is not active.
        std::set<std::string> made;
        for (const std::string& name : candidates_)
            if (mgr_->GetPanel(name)) made.insert(name);
        Click(handler);
        for (const std::string& name : candidates_)
            if (log.Contains(kNoAsset + name) || mgr_->IsPanelActive(name) || (!made.count(name) && mgr_->GetPanel(name))) {
                // Hides the panel again, because one left active would be taken for the answer to
                // the next click.
                if (game::BasePanel* shown = mgr_->GetPanel(name)) shown->node()->SetActive(false);
                return name;
            }
        // A missing-asset line that names none of the candidates still shows that the click asked
        // for something, so it is kept apart from the empty answer.
        return log.Contains(kNoAsset) ? "another panel" : "";
    }
    // An empty name means that the click should open nothing. Names gathered by earlier calls stay
    // in the set, so a press that wrongly opens an earlier case's panel is reported by that
    // panel's name.
    void Expect(const char* handler, const std::string& panel) {
        if (!panel.empty()) candidates_.insert(panel);
        EXPECT_EQ(Opened(handler), panel) << handler;
    }

    std::set<std::string> candidates_;
};

// The fixed buttons (piggy bank, album) keep their own handlers.
bool FixedButton(int activity) { return activity == 1019 || activity == 1023; }

// Checks the table against the HUD in both directions: each row leads to a real button, and each
// event with a button name has a row, apart from the two fixed buttons.
TEST_F(EventButtonHandlersTest, EveryEventButtonOfTheHudHasOneBoundHandlerNamedAfterIt) {
    std::set<std::string> handlers;
    std::set<int> activities;
    for (const game::EventButtonRow& row : EventButtonHandlers::Rows()) {
        SCOPED_TRACE(row.handler);
        EXPECT_TRUE(handlers.insert(row.handler).second);
        const engine::Node* button = hud_->node()->Find(EventButtonHandlers::ButtonPath(row));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
        // Exactly one listener: none would leave the button dead, and a second would run on the
        // same press.
        EXPECT_EQ(button->GetComponent<engine::Button>()->onClick().count(), 1);
        // A row with its own path is not named after its activity, so the naming rule and the
        // comparison with the event rows leave it out.
        if (row.path) continue;
        activities.insert(row.activity);
        EXPECT_EQ(row.handler, "OnClicked" + game::EventButtons::ButtonName(row.activity));
    }
    for (const game::EventRow& event : game::EventRules::Rows()) {
        const bool hasButton = !game::EventButtons::ButtonName(event.activity).empty();
        // Compares two truths, so a row for an event without a button fails just as a button
        // without a row does.
        EXPECT_EQ(activities.count(event.activity) == 1, hasButton && !FixedButton(event.activity)) << event.name;
    }
}

TEST_F(EventButtonHandlersTest, AStagedButtonOpensNothingWhileItsEventIsInNoStage) {
    for (const game::EventButtonRow& row : EventButtonHandlers::Rows()) {
        // A row without a stage pointer has no stage that could hold it closed.
        if (!row.stage) continue;
        hud_->*row.stage = ActivityStage::None;
        EXPECT_EQ(Opened(row.handler), "") << row.handler;
    }
}

// Each case shapes the state, presses the button and compares the panel. The shapes are not
// undone: the Halloween case at its level changes only the player's level and relies on the Notice
// stage set by the case before it.
TEST_F(EventButtonHandlersTest, EachKindOfRowOpensThePanelItsStateNames) {
    int sandReloads = 0;
    hud_->seams().events.For(1026).reload = [&sandReloads] { ++sandReloads; };
    // With three boards, a Maze level of 2 still has a board to play and opens MazePanel, while
    // level 3 has passed them all and opens MazePassPanel.
    hud_->seams().events.For(1031).boards = [] { return 3; };
    // These levels are the thresholds of the cases below: 11 is below Alice's 12 and 8 is below
    // Halloween's 9, while a player exactly at the level is let in.
    Director().AliceData->Level = 12;
    Director().HalloweenData->Level = 9;
    struct Case {
        const char* what;
        const char* handler;
        std::function<void()> shape;
        const char* panel;
    } const cases[] = {
        {"plain", "OnClickedCastleBtn", [] {}, "CastlePanel"},
        {"plain, a pack button", "OnClickedFruitPickBtn", [] {}, "FruitPickPanel"},
        {"plain, the season pass", "OnClickedFeierPassBtn", [] {}, "FeierPassPanel"},
        {"plain with its state", "OnClickedDressBtn", [] {}, "DressMapPanel"},
        {"Bailey running", "OnClickedBaileyBtn", [this] { hud_->BaileyStage = ActivityStage::Ing; }, "BaileyPanel"},
        {"Bailey announced", "OnClickedBaileyBtn", [this] { hud_->BaileyStage = ActivityStage::Notice; },
         "BaileyNoticePanel"},
        {"Bailey ended", "OnClickedBaileyBtn", [this] { hud_->BaileyStage = ActivityStage::End; }, ""},
        {"Sailboat ended", "OnClickedSailboatBtn", [this] { hud_->SailboatStage = ActivityStage::End; },
         "SailboatEndPanel"},
        {"Alice below its level", "OnClickedAliceBtn", [] { Player().Level = 11; }, "AliceCompletePanel"},
        {"Alice at its level", "OnClickedAliceBtn", [] { Player().Level = 12; }, "AliceExchangePanel"},
        {"Halloween announced, below its level", "OnClickedHalloweenBtn",
         [this] {
             hud_->HalloweenStage = ActivityStage::Notice;
             Player().Level = 8;
         },
         "HalloweenCannotPanel"},
        {"Halloween announced, at its level", "OnClickedHalloweenBtn", [] { Player().Level = 9; },
         "HalloweenStartPanel"},
        {"Halloween ended", "OnClickedHalloweenBtn", [this] { hud_->HalloweenStage = ActivityStage::End; },
         "HalloweenExtendPanel"},
        {"Sports racing", "OnClickedSportsBtn", [] { RecordOf(Player().SportsData).Status = game::SportsStatus::Ing; },
         "SportsPanel"},
        {"Sports between races", "OnClickedSportsBtn",
         [] { RecordOf(Player().SportsData).Status = game::SportsStatus::Again; }, "SportsPreviewPanel"},
        {"Maze boards left", "OnClickedMazeBtn", [] { RecordOf(Player().MazeData).Level = 2; }, "MazePanel"},
        {"Maze all boards done", "OnClickedMazeBtn", [] { RecordOf(Player().MazeData).Level = 3; }, "MazePassPanel"},
        {"Pushing in its guide", "OnClickedPushingBtn", [] { RecordOf(Player().PushingData).IsGuide = true; },
         "PushingPanel"},
        {"Pushing after its guide", "OnClickedPushingBtn", [] { RecordOf(Player().PushingData).IsGuide = false; },
         "PushingPointPanel"},
        {"Sand announced", "OnClickedSandBtn", [this] { hud_->SandStage = ActivityStage::Notice; }, "SandNoticePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.shape();
        Expect(c.handler, c.panel);
    }
    // The table has already pressed the Sand button in its notice stage, so this shows that the
    // notice opens without reloading.
    EXPECT_EQ(sandReloads, 0);
    hud_->SandStage = ActivityStage::Ing;
    Expect("OnClickedSandBtn", "SandPanel");
    EXPECT_EQ(sandReloads, 1) << "the race's data is refreshed before its panel";
}

// The first press clears IsStart and only queues an entry; the entry's callback opens the start
// panel. The second press finds IsStart cleared and goes straight to the event's panel, although
// IsGuide is still set.
TEST_F(EventButtonHandlersTest, AGuidedCollectionEventStartsThroughThePopUpQueueOnceThenOpensItsPanel) {
    struct Case {
        const char* handler;
        ActivityStage game::Interface::*stage;
        std::shared_ptr<game::HalloweenData> game::PlayerData::*record;
        // The queued entry bears the name of the event's main panel, although its callback opens
        // the start panel.
        const char* queue;
        const char* startPanel;
        const char* panel;
    } const cases[] = {
        {"OnClickedHalloweenBtn", &game::Interface::HalloweenStage, &game::PlayerData::HalloweenData, "HalloweenPanel",
         "HalloweenStartPanel", "HalloweenPanel"},
        {"OnClickedThanksGivingBtn", &game::Interface::ThanksGivingStage, &game::PlayerData::ThanksGivingData,
         "ThanksGivingPanel", "ThanksGivingStartPanel", "ThanksGivingPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Both panels are watched, so the empty answer to the first press means that neither
        // opened directly.
        candidates_ = {c.startPanel, c.panel};
        hud_->*c.stage = ActivityStage::Ing;
        game::HalloweenData& data = RecordOf(Player().*c.record);
        ASSERT_TRUE(data.IsStart && data.IsGuide);
        EXPECT_EQ(Opened(c.handler), "");
        EXPECT_FALSE(data.IsStart);
        EXPECT_TRUE(data.IsGuide);
        ASSERT_TRUE(Queued(c.queue));
        RunFirstPopUp();
        EXPECT_TRUE(mgr_->IsPanelActive(c.startPanel)) << "the queued start opens the start panel";
        // Hides the start panel, which Opened would otherwise find active and report in place of
        // the main panel.
        if (game::BasePanel* start = mgr_->GetPanel(c.startPanel)) start->node()->SetActive(false);
        EXPECT_EQ(Opened(c.handler), c.panel);
        EXPECT_FALSE(Queued(c.queue)) << "the start is queued once";
    }
}

// A returning player has met the day's pop-ups on arrival: the start a press queues is the
// player's own step and opens, where before the press showed nothing.
TEST_F(EventButtonHandlersTest, AGuidedCollectionEventsFirstPressOpensItsStartAfterTheArrivalsPopUps) {
    struct Case {
        const char* handler;
        ActivityStage game::Interface::*stage;
        const char* startPanel;
    } const cases[] = {
        {"OnClickedHalloweenBtn", &game::Interface::HalloweenStage, "HalloweenStartPanel"},
        {"OnClickedThanksGivingBtn", &game::Interface::ThanksGivingStage, "ThanksGivingStartPanel"},
    };
    mgr_->IsPlot = false;  // the town is free: the queue runs at the player's pace
    game::PopUpPump* pump = game::PopUpPump::Of(*mgr_);
    ASSERT_NE(pump, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        hud_->*c.stage = ActivityStage::Ing;
        // Reports as many runs as the arrival allows and then leaves it, so the press below meets
        // an allowance that is already used up.
        for (int i = 0; i < game::PopUpPump::kOnArrival; ++i) pump->Ran("arrival", 1);
        pump->Left("arrival");
        Click(c.handler);
        // The start panel comes through the queue and not within the click, so frames have to pass
        // before it can be seen.
        RunFrames(3);
        EXPECT_TRUE(mgr_->IsPanelActive(c.startPanel));
        // Puts the HUD back for the next event: the start panel is hidden here and the queue is
        // emptied below.
        if (game::BasePanel* start = mgr_->GetPanel(c.startPanel)) start->node()->SetActive(false);
        while (!mgr_->bulletBoxes().Empty()) mgr_->RemoveBulletBox(mgr_->bulletBoxes().Names().front());
    }
}

TEST_F(EventButtonHandlersTest, OnlyTheRowsThatSaySoEndTheTutorialStepFirst) {
    game::GuideItemConfigs step;
    step.IsAnimation = false;
    step.IsButton = true;  // a step the player ends by pressing on
    step.IsBlack = true;   // and that shows something: a bare button is refused
    for (const auto& [handler, closes] : {std::pair{"OnClickedTreasureBtn", false}, {"OnClickedChristmasTreeBtn", true},
                                          {"OnClickedCastlePickBtn", false}, {"OnClickedAliceBtn", true}}) {
        SCOPED_TRACE(handler);
        // Shown anew for each handler, because a handler that ends the step leaves no guide panel
        // for the next one.
        mgr_->ShowGuidePanel(1, step);
        ASSERT_TRUE(mgr_->GuidePanelStatus());
        Click(handler);
        EXPECT_EQ(mgr_->GuidePanelStatus(), !closes);
    }
}

// A stand-in for an event board, so the shop can tell which board shows.
class BoardStandIn : public game::BasePanel {};

// Only the two boards get an asset, in a resource folder of the test's own. The stores have none
// there, so the manager's log line about the missing asset tells which store the shop asked for.
TEST_F(EventButtonHandlersTest, TheShopOnAnEventBoardOpensThatBoardsStoreTheWizardsFirst) {
    const std::filesystem::path shipped = engine::Resources::Root();
    const std::filesystem::path boards = dataDir() / "boards";
    std::filesystem::create_directories(boards / "panel");
    // The registered name has to equal the component type written into the JSON below, which is
    // how the instantiated board gets its panel.
    game::PanelRegistry::RegisterPanel<BoardStandIn>("BoardStandIn");
    for (const char* name : {"WizardPanel", "EasterPanel"})
        std::ofstream(boards / "panel" / (std::string(name) + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"type": "BoardStandIn"}]})";
    engine::Resources::SetRoot(boards);
    // Assets read under the old root may still be cached, so the cache is cleared at each change
    // of root.
    engine::Resources::ClearCache();
    struct Case {
        bool wizard, easter;
        const char* store;
    } const cases[] = {
        {true, false, "WizardStorePanel"},
        {true, true, "WizardStorePanel"},
        {false, true, "EasterStorePanel"},
        {false, false, "StorePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // Sets both boards in every case, because a board shown by the previous case would
        // otherwise stay up. With both showing, the Wizard's store is the one opened.
        for (const auto& [name, shown] : {std::pair{"WizardPanel", c.wizard}, {"EasterPanel", c.easter}}) {
            if (shown) mgr_->ShowPanel(name);
            else if (game::BasePanel* panel = mgr_->GetPanel(name)) panel->node()->SetActive(false);
        }
        // Starts after the boards are set, so it holds only what the shop button caused.
        testing_support::LogCapture log;
        hud_->OnClickedShopBtn();
        EXPECT_TRUE(log.Contains(kNoAsset + std::string(c.store)));
        for (const std::string other : {"WizardStorePanel", "EasterStorePanel"})
            EXPECT_EQ(log.Contains(kNoAsset + other), other == c.store) << other;
    }
    // The root is static and outlives this test's objects, so it is put back for whatever loads
    // assets next.
    engine::Resources::SetRoot(shipped);
    engine::Resources::ClearCache();
}

// The mission button (the top bar's, and the strip's through it) opens the next mission while
// there is one, and after the last what the race's module hands the top bar: its start.
TEST_F(EventButtonHandlersTest, TheMissionButtonOpensThePeakStartAfterTheLastMission) {
    RecordOf(game::Player().MissionData).MissionId = game::ConfigMgr::MaxMissionId;
    // Clears the opener, so the first press shows what happens after the last mission without one.
    hud_->seams().afterLastMission = nullptr;
    hud_->OnClickedMissionBtn();
    EXPECT_FALSE(mgr_->IsPanelActive("PeakStartPanel")) << "no module's opener: nothing opens";
    game::EventStage stage;
    // Install only gathers the module's steps in the stage; RunHud then applies them to this top
    // bar, which gives it the opener.
    game::PeakModule::Install(stage);
    stage.RunHud(*hud_);
    // The first mission is not the last one, so its press has to leave the race's panel closed
    // even though the opener is now installed.
    const std::pair<int, const char*> cases[] = {{6002, "MissionPanel"}, {game::ConfigMgr::MaxMissionId, "PeakStartPanel"}};
    for (const auto& [mission, panel] : cases) {
        RecordOf(game::Player().MissionData).MissionId = mission;
        hud_->OnClickedMissionBtn();
        EXPECT_EQ(mgr_->IsPanelActive("PeakStartPanel"), std::string(panel) == "PeakStartPanel") << mission;
    }
}

}  // namespace
