#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "app/UiProbe.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/find/FindPanel.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "store/BuyMagnifierPanel.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

using game::NodeLookup;

class FindScenarioTest : public testing_support::GameTest {
protected:
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static game::SeekPanel* Scene() { return dynamic_cast<game::SeekPanel*>(Mgr()->GetPanel("SeekPanel")); }
    static bool SceneOpen() { return Mgr() && Mgr()->IsPanelActive("SeekPanel"); }
    static engine::Node* Object(int i) { return Scene()->SeekItem->Item(i); }
    static int GuideStep() {
        const game::GuidePanel* guide = Mgr()->GuidePanelStatus() ? Mgr()->GetGuidePanel() : nullptr;
        return guide ? guide->Index : -1;
    }
    static std::string GuideText() {
        const game::GuidePanel* guide = Mgr()->GetGuidePanel();
        return guide && NodeLookup::IsShown(guide->Talk) ? guide->TalkText->text() : std::string();
    }
    void Press(engine::Vec2 at) {
        app::UiProbe::PointerDown(at);
        host_->loop().RunFrames(1);
        app::UiProbe::PointerUp(at);
        host_->loop().RunFrames(1);
    }
    // Taps object i where it stands on screen and lets its icon land.
    void Find(int i) {
        const engine::Vec3 at =
            game::CameraMgr::getInstance()->MainCamera->WorldToScreenPoint(Object(i)->position());
        Press({at.x, at.y});
        RunFor(1.3);
    }
    static bool Shown(const std::string& path) { return NodeLookup::IsShown(Scene()->node()->Find(path)); }
    // A level 7 player in this run of Find, its start pop-up seen, with only Find on the schedule.
    game::PlayerData InTheRun() {
        Keep({1009});
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        save.FindData->Code = "1009_2";
        save.FindData->IsStart = false;
        return save;
    }
    // A new game with the plots off: the story's scene opens with its tutorial at step 32, the
    // camera come to rest on the scene (a tap during its flight may land on an object).
    void ToTheTutorialsFirstStep() {
        PutSave(R"({"SettingData": {"Plot": false}})");
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && SceneOpen(); }, 40));
        ASSERT_TRUE(RunUntil([] { return GuideStep() == 32; }, 5)) << "the bar's step once the strip is in";
        const engine::Vec2 focus = Scene()->SeekItem->FocusPosition;
        ASSERT_TRUE(RunUntil([focus] {
            const engine::Vec3 at = game::CameraMgr::getInstance()->MainCamera->node()->localPosition();
            return std::abs(at.x - focus.x) < 0.05f && std::abs(at.y - focus.y) < 0.05f;
        }, 5)) << "the camera comes to the scene";
    }
    static float CameraSize() { return game::CameraMgr::getInstance()->BackMainCameraOrthoSize(); }
    void Keep(const std::set<int>& activities) {
        const auto file = dir_ / "fixtures" / "activities.json";
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& e) { return !activities.count(e.at("activity_number").get<int>()); }),
                   list.end());
        std::ofstream(file) << schedule.dump();
        ServeActivityParam(Id(game::Activity::Find), "5,1009_2,7001");
    }
};

// A new game: the first mission's plot opens scene 6001 with its tutorial, which the player
// finds through; the last find closes it and the story goes on to the first board step.
TEST_F(FindScenarioTest, ANewGamePlaysTheStorySceneThroughItsTutorial) {
    ToTheTutorialsFirstStep();
    game::SeekPanel* scene = Scene();
    EXPECT_EQ(scene->ItemId, 6001);
    EXPECT_EQ(scene->Count, 8);
    EXPECT_FALSE(Shown("bg/bottom/close")) << "the tutorial scene cannot be left";
    EXPECT_FALSE(Shown("bg/bottom/TimeText"));
    EXPECT_FLOAT_EQ(scene->SeekBtn->localPosition().x, 1080.0f / 2 - 86);

    // The magnifier is dead until object 0 is found.
    scene->OnClickedSeenBtn();
    EXPECT_EQ(game::Player().AutoSeekCount, -1);

    Press(app::UiProbe::ScreenCentre(*Mgr()->GetGuidePanel()->Button->node()));
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 33; }, 3));
    game::CameraMgr* camera = game::CameraMgr::getInstance();
    const engine::Vec3 cam = camera->MainCamera->node()->localPosition();
    EXPECT_NEAR(cam.x, Object(0)->localPosition().x, 0.6f);
    EXPECT_NEAR(cam.y, Object(0)->localPosition().y, 0.6f);
    EXPECT_EQ(camera->TargetTransform.get(), Object(0));
    EXPECT_TRUE(NodeLookup::IsShown(Object(0)->Find("outline")));

    const int steps[] = {34, 35, 36};
    for (int i = 0; i < 3; ++i) {
        Find(i);
        EXPECT_FALSE(Object(i)->activeSelf());
        EXPECT_EQ(GuideStep(), steps[i]) << "after object " << i;
    }
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).firstSeekPanel);
    EXPECT_EQ(GuideText(), Mgr()->LanguageText(9336)) << "a phone pinches";
    RunFor(1);

    // Zooming out: 4.9 units shows nothing, 5 shows step 37 once.
    const float base = scene->GuideOrthographic;
    camera->MainCamera->SetOrthographicSize(base + 4.9f);
    RunFor(0.2);
    EXPECT_EQ(GuideStep(), 36);
    camera->MainCamera->SetOrthographicSize(base + 5.0f);
    RunFor(0.2);
    ASSERT_EQ(GuideStep(), 37);
    Press(app::UiProbe::ScreenCentre(*Mgr()->GetGuidePanel()->Button->node()));
    RunFor(0.5);
    camera->MainCamera->SetOrthographicSize(base + 6);
    RunFor(0.5);
    EXPECT_EQ(GuideStep(), -1) << "step 37 comes once";

    for (int i = 3; i < 8; ++i) Find(i);
    ASSERT_TRUE(RunUntil([] { return !SceneOpen(); }, 3)) << "the last find closes the scene";
    EXPECT_FALSE(Scene()->SeekItem) << "closing destroys the scene";
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 0; }, 30)) << "the story goes on to the first board step";
    Run("wait 0.1");
    const game::PlayerData saved = Saved();
    EXPECT_FALSE(saved.OperateData->firstSeekPanel);
    ASSERT_FALSE(saved.SeekItemData.empty());
    EXPECT_EQ(saved.SeekItemData[0].ItemId, 6001);
    EXPECT_EQ(saved.SeekItemData[0].List, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The tutorial's later steps as a player meets them, through the runner's taps and two-finger
// pinch: the magnifier's step, the zoom hints, and the zoom-out that brings the last step.
TEST_F(FindScenarioTest, TheRunnersTapsAndPinchesCarryTheTutorialFromTheMagnifierToTheZoomOut) {
    ToTheTutorialsFirstStep();
    const std::string overlay = ScriptPath(Mgr()->GetGuidePanel()->Button->node());
    Run("tap " + overlay + "\nwait 1");
    ASSERT_EQ(GuideStep(), 33);
    Run("tap " + ScriptPath(Object(0)) + "\nwait 1.3");
    ASSERT_EQ(GuideStep(), 34) << "object 0 found: the magnifier's step";
    Run("tap " + ScriptPath(Scene()->SeekBtn) + "\nwait 1");
    EXPECT_EQ(GuideStep(), -1) << "the magnifier closes the overlay";
    EXPECT_EQ(game::CameraMgr::getInstance()->TargetTransform.get(), Object(1)) << "and points at the next object";

    Run("tap " + ScriptPath(Object(1)) + "\nwait 1.3");
    ASSERT_EQ(GuideStep(), 35) << "object 1 found: the zoom-in hint";
    EXPECT_TRUE(NodeLookup::IsShown(Scene()->HandGraphic));

    Run("tap " + ScriptPath(Object(2)) + "\nwait 1.3");
    ASSERT_EQ(GuideStep(), 36) << "object 2 found: the zoom-out hint";
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).firstSeekPanel);
    Run("pinch " + ScriptPath(Object(3)) + " -150\nwait 0.2");
    EXPECT_GE(CameraSize() - Scene()->GuideOrthographic, 5) << "two fingers drawn together over the hint zoom out";
    EXPECT_TRUE(Object(3)->activeSelf()) << "a pinch is no tap";
    ASSERT_EQ(GuideStep(), 37) << "zoomed out by five: the last step";
    Run("tap " + ScriptPath(Mgr()->GetGuidePanel()->Button->node()) + "\nwait 0.5");
    EXPECT_EQ(GuideStep(), -1) << "its button completes the guide";
}

// A scene opened again continues where it stopped; the close button runs the callback once.
// On the desktop the mouse wheel zooms: the zoom steps say so, and rolling it towards the
// player zooms out far enough for the last step.
TEST_F(FindScenarioTest, OnTheDesktopTheZoomStepsTakeTheWheel) {
    struct MouseDesk {
        MouseDesk() { engine::Input::SetMousePresent(true); }
        ~MouseDesk() { engine::Input::SetMousePresent(false); }
    } desk;
    PutSave(R"({"SettingData": {"Plot": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && SceneOpen(); }, 40));
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 32; }, 5));
    RunFor(2);  // the camera comes to the scene
    Press(app::UiProbe::ScreenCentre(*Mgr()->GetGuidePanel()->Button->node()));
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 33; }, 3));
    Find(0);
    Find(1);
    ASSERT_EQ(GuideStep(), 35);
    EXPECT_EQ(GuideText(), Mgr()->LanguageText(9345));
    Find(2);
    ASSERT_EQ(GuideStep(), 36);
    EXPECT_EQ(GuideText(), Mgr()->LanguageText(9346));
    EXPECT_NE(GuideText(), Mgr()->LanguageText(9336));
    RunFor(1);
    for (int notch = 0; notch < 40 && GuideStep() == 36; ++notch) {
        engine::Input::OnScroll(-1);
        host_->loop().RunFrames(3);
    }
    EXPECT_EQ(GuideStep(), 37) << "the wheel zooms out by the step's five units";
}

TEST_F(FindScenarioTest, AReopenedSceneShowsItsFindsAndTheMagnifierCountsDown) {
    game::PlayerData save = InTheRun();
    save.SeekItemData = {{7001, {0, 3}}};
    save.Diamond = 5;
    ASSERT_TRUE(StartInTown(save));
    int closed = 0;
    Mgr()->ShowSeekPanel(7001, [&closed] { ++closed; });
    RunFor(1);
    ASSERT_TRUE(SceneOpen());
    game::SeekPanel* scene = Scene();
    EXPECT_EQ(scene->Count, 15);
    EXPECT_TRUE(Shown("bg/bottom/close"));
    EXPECT_TRUE(Shown("bg/bottom/TimeText"));
    // The item cards stop short of the magnifier and close buttons beside them.
    engine::Node* strip = scene->node()->Find("bg/bottom/View");
    const float stripRight = strip->localPosition().x + strip->size().x / 2;
    for (const char* button : {"bg/bottom/help", "bg/bottom/close"}) {
        engine::Node* b = scene->node()->Find(button);
        EXPECT_LT(stripRight, b->localPosition().x - b->size().x / 2) << button;
    }
    for (int i = 0; i < 5; ++i) {
        const bool found = i == 0 || i == 3;
        EXPECT_EQ(Object(i)->activeSelf(), !found) << i;
        EXPECT_EQ(NodeLookup::IsShown(scene->Content->GetChild(i)->Find("complete")), found) << i;
        EXPECT_EQ(NodeLookup::IsShown(scene->ProgressIconContent->GetChild(i)), i < 2) << "segment " << i;
    }
    Find(1);
    EXPECT_TRUE(NodeLookup::IsShown(scene->ProgressIconContent->GetChild(2))) << "the next find fills the third segment";

    // The magnifier: the free use leaves 3; the last one shows the add badge; none opens the shop.
    struct Case {
        int before;
        int after;
        bool shop;
    };
    for (const Case c : {Case{-1, 3, false}, Case{1, 0, false}, Case{0, 0, true}}) {
        game::Player().AutoSeekCount = c.before;
        scene->SeekBtnInit();
        EXPECT_EQ(NodeLookup::IsShown(scene->FreeTip), c.before < 0) << c.before;
        scene->OnClickedSeenBtn();
        RunFor(1);
        EXPECT_EQ(game::Player().AutoSeekCount, c.after) << c.before;
        EXPECT_EQ(NodeLookup::IsShown(scene->HelpAddTip), c.after == 0) << c.before;
        EXPECT_EQ(Mgr()->IsPanelActive("BuyMagnifierPanel"), c.shop) << c.before;
        if (!c.shop) {
            EXPECT_EQ(game::CameraMgr::getInstance()->TargetTransform.get(), Object(2)) << "the next unfound";
        }
    }
    auto* shop = dynamic_cast<game::BuyMagnifierPanel*>(Mgr()->GetPanel("BuyMagnifierPanel"));
    shop->OnClickedDiamondPanel();
    RunFor(0.5);
    EXPECT_EQ(game::Player().AutoSeekCount, 1);
    EXPECT_EQ(game::Player().Diamond, 0);
    EXPECT_TRUE(NodeLookup::IsShown(scene->SeekBtnText->node())) << "the button is refreshed";
    EXPECT_FALSE(NodeLookup::IsShown(scene->HelpAddTip));
    if (game::BasePanel* got = Mgr()->GetPanel("GetPiecePanel")) got->OnClickedCloseBtn();
    RunFor(1);

    scene->OnClickedCloseBtn();
    scene->OnClickedCloseBtn();
    RunFor(1);
    EXPECT_FALSE(SceneOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(game::Player().SeekItemData[0].List, (std::vector<int>{0, 3, 1}));
}

// A scene the server names that does not exist falls back within its thousand, or closes at once.
TEST_F(FindScenarioTest, AMissingSceneFallsBackOrClosesAtOnce) {
    ASSERT_TRUE(StartInTown(InTheRun()));
    int closed = 0;
    Mgr()->ShowSeekPanel(7005, [&closed] { ++closed; });
    RunFor(1);
    ASSERT_TRUE(SceneOpen());
    EXPECT_EQ(Scene()->Count, 16) << "7005 plays 7002";
    EXPECT_EQ(Scene()->ItemId, 7005) << "its record keeps the id asked for";
    Scene()->OnClickedCloseBtn();
    RunFor(1);
    Mgr()->ShowSeekPanel(9001, [&closed] { ++closed; });
    RunFor(1);
    EXPECT_FALSE(SceneOpen());
    EXPECT_EQ(closed, 2);
}

// The countdown ends while a found icon flies: the find stays recorded, the flight's end leaves
// the destroyed scene alone, its icon goes back to the pool and the next opening takes taps.
TEST_F(FindScenarioTest, TimeRunningOutDuringAFlightKeepsTheFindAndTheNextOpeningWorks) {
    ASSERT_TRUE(StartInTown(InTheRun()));
    // Three seconds left: the camera settles, the find at 1.5 s flies until 2.6 s, the time ends at 2
    // and the close takes 0.2 s.
    game::GameMgr::getInstance()->FindData->End = game::NetworkMgr::GetTime() + 3;
    int closed = 0;
    Mgr()->ShowSeekPanel(7001, [&closed] { ++closed; });
    RunFor(1.5);
    ASSERT_TRUE(SceneOpen());
    const engine::Vec3 at = game::CameraMgr::getInstance()->MainCamera->WorldToScreenPoint(Object(4)->position());
    Press({at.x, at.y});
    EXPECT_FALSE(Scene()->IsCloseTopMask) << "the icon flies";
    RunFor(0.85);
    EXPECT_FALSE(SceneOpen()) << "closed mid-flight";
    EXPECT_FALSE(Scene()->IsCloseTopMask) << "the icon still flies";
    RunFor(1);
    EXPECT_FALSE(SceneOpen()) << "the time ran out";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Scene()->IsCloseTopMask);
    EXPECT_EQ(Scene()->PrefabParent->childCount(), 0) << "the icon is back in its pool";
    EXPECT_EQ(game::Player().SeekItemData.back().List, std::vector<int>{4});

    game::GameMgr::getInstance()->FindData->End = game::NetworkMgr::GetTime() + 600;
    Mgr()->ShowSeekPanel(7001, [&closed] { ++closed; });
    RunFor(1);
    ASSERT_TRUE(SceneOpen());
    EXPECT_FALSE(Object(4)->activeSelf());
    Find(0);
    EXPECT_FALSE(Object(0)->activeSelf()) << "taps work again";
    EXPECT_EQ(game::Player().SeekItemData.back().List, (std::vector<int>{4, 0}));
}

// Find from the HUD as a new run starts: a new code keeps the story scene's progress; a play
// finds objects of 7001; levels are claimed once; after the end the close pays what is left
// once, and nothing after a reopening or a restart.
TEST_F(FindScenarioTest, TheFindEventPlaysFromItsButtonAndPaysOnce) {
    Keep({1009});
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.FindData->Code = "1009_1";
    save.SeekItemData = {{6001, {0, 1, 2, 3, 4, 5, 6, 7}}, {7001, {1, 2}}};
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    // The start's other pop-ups are met as they come; the event's own comes among them.
    ASSERT_TRUE(WaitForPanel("FindPanel")) << "the start pop-up; the button shows: " << !EventButtonPath(Id(game::Activity::Find)).empty()
             << ", IsStart " << game::Player().FindData->IsStart;
    EXPECT_FALSE(game::Player().FindData->IsStart);
    const auto& seek = game::Player().SeekItemData;
    ASSERT_FALSE(seek.empty());
    EXPECT_EQ(seek[0].ItemId, 6001) << "the story's scene keeps its finds";
    EXPECT_EQ(seek[0].List.size(), 8u);
    EXPECT_TRUE(std::none_of(seek.begin(), seek.end(), [](const game::SeekItemData& d) { return d.ItemId == 7001 && !d.List.empty(); }));
    auto* find = dynamic_cast<game::FindPanel*>(Mgr()->GetPanel("FindPanel"));
    EXPECT_EQ(find->LevelText->text(), "1");
    EXPECT_EQ(find->ProgressText->text(), "0/2");

    find->OnClickedPlayBtn();
    RunFor(1);
    ASSERT_TRUE(SceneOpen());
    EXPECT_FALSE(Mgr()->IsPanelActive("FindPanel"));
    for (int i = 0; i < 5; ++i) Find(i);
    Scene()->OnClickedCloseBtn();
    RunFor(1);
    CloseStartPopUps();

    const std::string button = EventButtonPath(Id(game::Activity::Find));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 1");
    ASSERT_TRUE(Mgr()->IsPanelActive("FindPanel"));
    EXPECT_EQ(find->Level, 1);
    EXPECT_EQ(find->LevelText->text(), "3");
    EXPECT_EQ(find->ProgressText->text(), "0/3");
    const int gold = game::Player().Gold;
    find->OnClickedGetBtn(0);
    find->OnClickedGetBtn(0);
    EXPECT_EQ(game::Player().Gold, gold + 20) << "a claim pays once";
    EXPECT_EQ(game::Player().FindData->GetList, std::vector<int>{0});
    if (game::BasePanel* got = Mgr()->GetPanel("GetPiecePanel")) got->OnClickedCloseBtn();
    RunFor(1);
    Run("tap GameCanvas/panelParent/FindPanel/bg/CloseBtn\nwait 1");
    EXPECT_FALSE(Mgr()->IsPanelActive("FindPanel")) << "its close button closes it";

    // After the end: the close pays level 1 (40 gold, 10 energy) once.
    Run("clock +700000\nwait 2");
    Mgr()->ShowFindPanel();
    RunFor(1);
    const int before = game::Player().Gold;
    find->OnClickedCloseBtn();
    RunFor(3);
    EXPECT_EQ(game::Player().Gold, before + 40);
    EXPECT_EQ(game::Player().FindData->GetList, (std::vector<int>{0, 1}));
    Mgr()->ShowFindPanel();
    RunFor(1);
    find->OnClickedCloseBtn();
    RunFor(3);
    EXPECT_EQ(game::Player().Gold, before + 40) << "a second close pays nothing";
    Run("wait 0.1");
    const game::PlayerData paid = Saved();
    EXPECT_EQ(paid.FindData->GetList, (std::vector<int>{0, 1})) << "paid and saved together";
}

}  // namespace
