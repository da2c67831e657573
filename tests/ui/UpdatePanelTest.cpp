/*
 * Feeds version answers from the server to the update notice and checks whether it shows, which
 * page and language it uses, and what its buttons do. A table covers the decision alone; the other
 * tests start the panel manager with a stored answer. The notice shares a queue with other
 * pop-ups, so closing it has to let the next entry run. The URL opener is replaced during a tap,
 * so no browser is needed.
 */
#include "ui/UpdatePanel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PanelFixture.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"

namespace ui_test {
namespace {

using game::UpdatePanel;

// By default this is an active, unforced notice. The two messages differ, so a test can tell which
// language was picked.
std::string Answer(const std::string& version, const std::string& forced = "0", const std::string& check = "0") {
    return nlohmann::json{{"version_status", "1"},        {"check_status", check},
                          {"version", version},           {"if_forced_update", forced},
                          {"version_explain", "Newer!"},  {"french_version_explain", "<color=red>Nouveau</color> !"},
                          {"apk_url", "https://example.invalid/app"}}
        .dump();
}

TEST(UpdatePanelDecisionTest, ShowsOnlyAnActiveNoticeForAnOlderApp) {
    struct Case {
        std::string answer, app;
        // IsShowPanel returns true when the notice stays hidden, the reverse of what its name
        // suggests.
        bool hidden;
    };
    // Versions compare number by number: 1.10.0 is newer than 1.2.3 because 10 is above 2. Equal
    // versions, unreadable answers and versions without digits on either side keep the notice
    // hidden.
    const Case cases[] = {
        {Answer("1.1.0"), "1.0.9", false},          // 109 < 110
        {Answer("1.2"), "1.2.0", true},             // 120 >= 12
        {Answer("1.10.0"), "1.2.3", false},
        {Answer("1.9.1"), "1.10.0", true},          // piece by piece, not 1100 against 191
        {Answer("1.10.0"), "1.9.1", false},
        {Answer("9.9.9", "0", "1"), "1.0.0", true}, // not for this build
        {R"({"check_status":"0","version":"9"})", "1.0.0", true},
        {"", "1.0.0", true},
        {"{not json", "1.0.0", true},
        {Answer("beta"), "1.0.0", true},            // no digits at all
        {Answer("2.0"), "beta", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer + " app " + c.app);
        EXPECT_EQ(UpdatePanel::IsShowPanel(c.answer, c.app), c.hidden);
    }
    EXPECT_STREQ(UpdatePanel::MessageKey(2), "french_version_explain");
    // A language number without a message of its own falls back to the general text.
    EXPECT_STREQ(UpdatePanel::MessageKey(42), "version_explain");
}

class UpdatePanelTest : public PanelFixture {
protected:
    // The answer has to be stored before Init, which creates the panel and decides from it. The
    // cast does not check the type, and a null panel stays null for the caller to assert on.
    UpdatePanel* Start(const std::string& answer) {
        game::UtilTools::getInstance().UpdateGameData = answer;
        mgr().Init();
        return static_cast<UpdatePanel*>(mgr().GetPanel("UpdatePanel"));
    }
    std::string TextAt(const UpdatePanel& panel, const char* path) const {
        return panel.node()->Find(path)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(UpdatePanelTest, ANoticeShowsAtStartAndClosingItLetsTheNextPopUpRun) {
    UpdatePanel* panel = Start(Answer("9.9.9"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active("UpdatePanel"));
    EXPECT_TRUE(panel->Normal->activeSelf());
    EXPECT_FALSE(panel->Force->activeSelf());
    EXPECT_EQ(TextAt(*panel, "bg/Normal/TitleText"), "New Version");
    EXPECT_EQ(engine::RichText::StripTags(TextAt(*panel, "bg/Normal/DescText")), "Newer!");
    EXPECT_EQ(panel->UpdateUrl, "https://example.invalid/app");
    EXPECT_EQ(Played("SwitchToMap"), 1);
    // A day has 86400 seconds, so the refresh time has to fall on a day boundary.
    EXPECT_EQ(mgr().refreshTime() % 86400, 0);

    int next = 0;
    // Inserted while the notice is open, so its callback has to wait until the notice closes.
    mgr().InsertBulletBox("Next", [&] { ++next; });
    EXPECT_EQ(next, 0);
    std::string opened;
    UpdatePanel::SetUrlOpener([&](const std::string& url) { opened = url; });
    RunFor(0.5);
    Tap("GameCanvas/panelParent/UpdatePanel/bg/Normal/UpdateBtn");
    // The opener is static and holds a reference to a local string, so it is removed before the
    // test ends.
    UpdatePanel::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, panel->UpdateUrl);
    // Opening the download page leaves an unforced notice up; only the close button puts it away.
    EXPECT_TRUE(Active("UpdatePanel"));
    Tap("GameCanvas/panelParent/UpdatePanel/bg/Normal/CloseBtn");
    EXPECT_FALSE(Active("UpdatePanel"));
    EXPECT_EQ(next, 1);
    // The notice's own entry is gone, while "Next" stays in the queue even though its callback has
    // run.
    EXPECT_EQ(mgr().bulletBoxes().Names(), std::vector<std::string>{"Next"});
}

TEST_F(UpdatePanelTest, AForcedNoticeShowsOnlyTheForcedPageInThePlayersLanguage) {
    // Set before Start, because the panel picks its message while starting.
    game::PlayerDataManager::playerData().LanguageType = game::LanguageType::French;
    UpdatePanel* panel = Start(Answer("9.9.9", "1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Normal->activeSelf());
    EXPECT_TRUE(panel->Force->activeSelf());
    // The server's tags show as text, not as styling.
    EXPECT_EQ(engine::RichText::StripTags(TextAt(*panel, "bg/Force/DescText")), "<color=red>Nouveau</color> !");
    EXPECT_EQ(TextAt(*panel, "bg/Force/UpdateBtn/text"), "Update Now");
}

TEST_F(UpdatePanelTest, ADownloadPageThatIsNotHttpsIsNotOpened) {
    UpdatePanel* panel = Start(Answer("9.9.9"));
    ASSERT_NE(panel, nullptr);
    // Replaced after the start, so the address is judged at the moment of the tap.
    panel->UpdateUrl = "http://example.invalid/app";
    int opened = 0;
    UpdatePanel::SetUrlOpener([&](const std::string&) { ++opened; });
    RunFor(0.5);
    Tap("GameCanvas/panelParent/UpdatePanel/bg/Normal/UpdateBtn");
    UpdatePanel::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, 0);
}

TEST_F(UpdatePanelTest, WithoutANoticeItClosesItselfAndItsQueueEntry) {
    std::vector<std::string> checks;
    // Registered before Start so that it is already waiting when the queue runs empty. It has to
    // run exactly once.
    mgr().SetPendingCheck("CheckBuild", [&] { checks.push_back("CheckBuild"); });
    UpdatePanel* panel = Start("");
    // The panel object still exists after closing itself; only its node is inactive.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active("UpdatePanel"));
    EXPECT_TRUE(mgr().bulletBoxes().Empty());
    EXPECT_EQ(checks.size(), 1u);
    // A mask left on would keep covering the screen with no panel to close.
    EXPECT_FALSE(mgr().TopMask->activeSelf());
}

}  // namespace
}  // namespace ui_test
