/*
 * Exercises the account panels by calling their click handlers directly and checking the outcome.
 * Results are read from the live player record, the saved JSON, the newest toast and the fake
 * server's request count. The live and saved records are checked apart, because a change reaches
 * the second only when something saves. Server answers are set before the click that asks for
 * them, and Settle runs the frames in between. Texts are compared through language rows, so
 * wording can change without touching the tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "hud/account/DataPanel.h"
#include "hud/account/ExchangeCodePanel.h"
#include "hud/account/HeadPanel.h"
#include "hud/account/LanguagePanel.h"
#include "hud/account/LoginPanel.h"
#include "hud/account/LoginTipPanel.h"
#include "hud/account/LogoffPanel.h"
#include "hud/account/NetworkErrorPanel.h"
#include "hud/account/SettingPanel.h"

namespace account_test {
namespace {

using game::PlayerDataManager;
using nlohmann::json;

game::PlayerData& Player() { return PlayerDataManager::playerData(); }
game::SettingData& Settings() { return game::RecordOf(Player().SettingData); }

// The player record as last saved.
json Saved() { return json::parse(engine::Prefs::GetString(PlayerDataManager::savekey, "{}")); }

class AccountPanelsTest : public AccountFixture {
protected:
    // The callback holds `data` by reference, so it relies on ShowPanel calling it before
    // returning. The result is null when the panel is not a P.
    template <class P>
    P* Open(const char* name, std::any data = {}) {
        mgr().ShowPanel(name, [&data](game::BasePanel* panel) { panel->Init(data); });
        return Panel<P>(name);
    }
};

// Each switch starts on, so one click must turn it off. The guide's rows run opposite to the
// others: 938 is off and 937 is on.
TEST_F(AccountPanelsTest, SwitchesFlipTheirSettingWithTheirToastsAndSaveOnClose) {
    auto* settings = Open<game::SettingPanel>("SettingPanel", true);
    ASSERT_NE(settings, nullptr);
    struct Case {
        void (game::SettingPanel::*click)();
        bool game::SettingData::*flag;
        int offRow, onRow;  // 0: no toast
    };
    const Case cases[] = {
        {&game::SettingPanel::OnClickedMusicBtn, &game::SettingData::Music, 72, 73},
        {&game::SettingPanel::OnClickedSoundBtn, &game::SettingData::Sound, 74, 75},
        {&game::SettingPanel::OnClickedGuideBtn, &game::SettingData::Guide, 938, 937},
        {&game::SettingPanel::OnClickedPlotBtn, &game::SettingData::Plot, 0, 0},
    };
    for (const Case& c : cases) {
        (settings->*c.click)();
        EXPECT_FALSE(Settings().*c.flag);
        EXPECT_EQ(LastToast(), c.offRow ? Row(c.offRow) : "");
        // Gives the toast time to go. Without the wait the plot switch, which has no toast, would
        // still find the guide's one and fail the check for empty text.
        RunFor(3);
    }
    EXPECT_TRUE(settings->MusicLine->activeSelf());
    // The saved record is read only after closing, since closing is what the test expects to write
    // it.
    settings->OnClickedCloseBtn();
    EXPECT_FALSE(Saved()["SettingData"]["Music"].get<bool>());
    (settings->*cases[0].click)();
    // A second click on the music switch turns it back on, which covers the other toast row.
    EXPECT_EQ(LastToast(), Row(73));
}

TEST_F(AccountPanelsTest, EditingTheNameTakesTheInputEvenWhenEmpty) {
    auto* settings = Open<game::SettingPanel>("SettingPanel", true);
    settings->NameText->SetText("Ann");
    settings->OnClickedEditBtn();
    EXPECT_EQ(Settings().Name, "Ann");
    EXPECT_EQ(settings->NamePlaceholderText->text(), "Ann");
    EXPECT_EQ(LastToast(), Row(81));
    // Clicked again without typing: the first click moved the name into the placeholder, and the
    // input is now empty, so the stored name becomes empty as well.
    settings->OnClickedEditBtn();
    EXPECT_EQ(Settings().Name, "");
}

TEST_F(AccountPanelsTest, SigningOutRestartsAsANewGuestWithTheProgressKept) {
    // Set before the panel opens, because the button's label depends on it: row 65 is the sign-out
    // text, and the tip panel repeats it as its title.
    Player().UserLoginSave->hasSignIn = true;
    Player().Gold = 777;
    auto* settings = Open<game::SettingPanel>("SettingPanel", true);
    EXPECT_EQ(TextOf("SettingPanel", "bg/SignBtn/text"), Row(65));
    settings->OnClickedSignBtn();
    auto* tip = Panel<game::LoginTipPanel>("LoginTipPanel");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->TitleText->text(), Row(65));
    EXPECT_EQ(tip->DescText->text(), Row(256));
    tip->OnClickedBtn();
    // From here the checks use the saved record, as the canvas and its panels do not survive a
    // restart. The login is emptied while the gold of 777 stays.
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(Saved()["UserLoginSave"]["userid"], "");
    EXPECT_FALSE(Saved()["UserLoginSave"]["hasSignIn"].get<bool>());
    EXPECT_EQ(Saved()["Gold"], 777);
}

TEST_F(AccountPanelsTest, TheDeleteButtonShowsAfterTenSecondsAndADeletionStartsOver) {
    auto* logoff = Open<game::LogoffPanel>("LogoffPanel");
    ASSERT_NE(logoff, nullptr);
    EXPECT_TRUE(logoff->One->activeSelf());
    logoff->OnClickedLogoffBtn();
    EXPECT_EQ(logoff->Btn1Text->text(), Row(3070) + "(10s)");
    // The swap is checked on both sides of ten seconds: at 9.5 the waiting button still shows, at
    // 10.5 the delete button does.
    RunFor(9.5);
    EXPECT_FALSE(logoff->Btn2->activeSelf());
    EXPECT_TRUE(logoff->Btn1->activeSelf());
    RunFor(1);
    EXPECT_TRUE(logoff->Btn2->activeSelf());
    EXPECT_FALSE(logoff->Btn1->activeSelf());

    // An unusual amount is saved first, so finding the default gold afterwards proves that the
    // deletion replaced the stored record.
    Player().Gold = 999;
    PlayerDataManager::Save();
    server_.Answer("/tkv1/user/cancelAccount", R"({"error":"0"})");
    logoff->OnClickedDeleteBtn();
    Settle("/tkv1/user/cancelAccount");
    // The restart is expected shortly after the answer, not in the same frame.
    RunFor(0.3);
    EXPECT_EQ(restarts_, 1);
    const json saved = Saved();
    // Compared with a fresh record instead of a fixed number, so a new starting amount does not
    // break the test.
    EXPECT_EQ(saved["Gold"], game::PlayerData{}.Gold);
    EXPECT_EQ(saved["UserLoginSave"]["userid"], "");
}

// The refusal stands for every attempt, so the panel uses up its tries. The top mask must be up
// while they run and gone once the error panel offers the retry.
TEST_F(AccountPanelsTest, ARefusedDeletionIsTriedThreeTimesThenOffersARetry) {
    auto* logoff = Open<game::LogoffPanel>("LogoffPanel");
    server_.Answer("/tkv1/user/cancelAccount", R"({"error":"1"})");
    logoff->OnClickedDeleteBtn();
    EXPECT_TRUE(mgr().TopMask->activeSelf());
    Settle("/tkv1/user/cancelAccount", 3);
    EXPECT_EQ(server_.Count("/tkv1/user/cancelAccount"), game::LogoffPanel::kAttempts);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_TRUE(Active(game::NetworkErrorPanel::kName));
    EXPECT_EQ(restarts_, 0);

    // With no user id there is nobody to delete: the retry must bring the error panel back without
    // sending, so the request count stays where it was.
    Player().UserLoginSave->userid.clear();
    Panel<game::NetworkErrorPanel>(game::NetworkErrorPanel::kName)->OnClickedAgainBtn();
    EXPECT_TRUE(Active(game::NetworkErrorPanel::kName));  // at once, nothing sent
    EXPECT_EQ(server_.Count("/tkv1/user/cancelAccount"), game::LogoffPanel::kAttempts);
}

// Russian is number 10, the last of the 11 entries, so the test also covers the end of the list.
// The same number is what the save must hold after confirming.
TEST_F(AccountPanelsTest, TheLanguageListMarksTheStoredLanguageAndConfirmingRestarts) {
    Player().LanguageType = game::LanguageType::Russian;
    auto* panel = Open<game::LanguagePanel>("LanguagePanel");
    ASSERT_NE(panel, nullptr);
    RunFor(1);
    ASSERT_EQ(panel->Content->childCount(), 11);
    EXPECT_EQ(panel->Index, 10);
    const engine::Vec3 last = panel->Content->GetChild(10)->localPosition();
    EXPECT_FLOAT_EQ(last.x, -148);
    EXPECT_FLOAT_EQ(last.y, -270);
    // The marker sits at a fixed offset from its entry: -148 + 105 gives x = -43, and -270 - 20
    // gives y = -290.
    EXPECT_FLOAT_EQ(panel->Choose->localPosition().x, last.x + 105);
    EXPECT_FLOAT_EQ(panel->Choose->localPosition().y, last.y - 20);
    EXPECT_EQ(panel->Content->GetChild(8)->Find("text")->GetComponent<engine::Text>()->text(), "한국인");
    // The chosen entry carries the second sprite.
    EXPECT_EQ(panel->Content->GetChild(10)->GetComponent<engine::Image>()->sprite(), panel->SpriteList[1]);
    panel->OnClickedBtn();
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(Saved()["LanguageType"], 10);
}

// Covers three answers: items to pay, a success that gives nothing (row 896), and a refusal whose
// msg is itself the row number to show (898). In the first, 101 appears twice and must be paid
// twice, in the given order.
TEST_F(AccountPanelsTest, AGiftCodePaysItsItemsAndOneGivingNothingShowsItsRow) {
    struct Case {
        std::string answer;
        std::vector<int> chest;
        int toast;  // 0: none
    };
    const Case cases[] = {
        {R"({"error":"0","data":{"treasure_box_id":"101,101,205"}})", {101, 101, 205}, 0},
        {R"({"error":"0","data":{"physical_power":0,"diamond":0,"treasure_box_id":""}})", {}, 896},
        {R"({"error":"1","msg":"898"})", {}, 898},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Emptied for each case, so the chest list holds just what this answer paid.
        Player().ChestData.clear();
        server_.Answer("/tkv1/user/receivedWords", c.answer);
        auto* panel = Open<game::ExchangeCodePanel>("ExchangeCodePanel");
        panel->FieldText->SetText("CODE-1");
        // The server's count runs on through the cases, so each one waits for one request more
        // than before.
        const int asked = server_.Count("/tkv1/user/receivedWords");
        panel->OnClickedExchangeBtn();
        Settle("/tkv1/user/receivedWords", asked + 1);
        EXPECT_EQ(Player().ChestData, c.chest);
        EXPECT_FALSE(Active("ExchangeCodePanel"));
        if (c.toast) {
            EXPECT_EQ(LastToast(), Row(c.toast));
        }
        // Exactly one of the two appears: the reward panel when items were paid, a toast
        // otherwise.
        EXPECT_EQ(Active("GetPiecePanel"), c.toast == 0);
        // A reward panel left open would make the next case's check fail, and the three seconds
        // let the toast go for the same reason.
        if (game::BasePanel* rewards = mgr().GetPanel("GetPiecePanel")) rewards->OnClickedCloseBtn();
        RunFor(3);
    }
    EXPECT_EQ(server_.Requests().back().body.find("\"words\":\"CODE-1\"") != std::string::npos, true);
}

TEST_F(AccountPanelsTest, TheAvatarPanelStoresTheOpenTabsChoiceAndLocksEventEntries) {
    auto* head = Open<game::HeadPanel>("HeadPanel");
    ASSERT_NE(head, nullptr);
    // Avatar 3 is picked here but confirmed only at the end, after a frame has been picked on the
    // other tab in between.
    head->OnClickedAvaterBtn(3);
    EXPECT_TRUE(head->ChooseBtn->activeSelf());
    head->OnClickedChangeBtn(1);
    head->OnClickedFrameBtn(4);  // given by an event that is not running
    EXPECT_TRUE(Shown("HeadPanel", "bg/FrameView/FrameContent/FrameItem4/lock"));
    EXPECT_FALSE(head->ChooseBtn->activeSelf());
    EXPECT_FALSE(head->GetBtn->activeSelf());
    EXPECT_TRUE(head->GrayBtn->activeSelf());
    // Unlocks the frame in the record. The panel takes it up when the tab is clicked again, which
    // is why the click is repeated before the checks.
    Settings().GetFrame = {4};
    head->OnClickedChangeBtn(1);
    EXPECT_FALSE(Shown("HeadPanel", "bg/FrameView/FrameContent/FrameItem4/lock"));
    EXPECT_TRUE(head->ChooseBtn->activeSelf());
    // Back on the avatar tab, confirming stores avatar 3. Frame 4 had been picked and was
    // unlocked, yet the stored frame stays 0.
    head->OnClickedChangeBtn(0);
    head->OnClickedChooseBtn();
    EXPECT_EQ(Settings().HeadIndex, 3);
    EXPECT_EQ(Settings().FrameIndex, 0);  // only the open tab's choice is stored
    EXPECT_EQ(Saved()["SettingData"]["HeadIndex"], 3);
    EXPECT_EQ(LastToast(), Row(81));
}

// Starts from a guest login with the login panel open. The base SetUp runs first, because the
// panel needs its canvas, and the guest id is set before the panel opens so that a failed sign-in
// has something to return to.
class SignInTest : public AccountPanelsTest {
protected:
    void SetUp() override {
        AccountPanelsTest::SetUp();
        Player().UserLoginSave->userid = "guest-1";
        login_ = Open<game::LoginPanel>("LoginPanel", true);
        ASSERT_NE(login_, nullptr);
    }
    // `firstLogin` is the server's verdict as text: "1" for an account signing in for the first
    // time, "0" for a known one.
    void SignIn(const std::string& firstLogin) {
        server_.Answer("/tkv1/user/isFirstLogin", json{{"error", "0"}, {"data", {{"is_first_login", firstLogin}}}}.dump());
        game::UserLoginSave account;
        account.userid = "acct-9";
        account.accesstoken = "tok9";
        // The click begins the sign-in, and the direct call after it plays the part of the
        // platform's reply with a ready account.
        login_->OnClickedGoogleBtn();
        login_->UserLoginSuccess(account);
        Settle("/tkv1/user/isFirstLogin");
    }
    game::LoginPanel* login_ = nullptr;
};

TEST_F(SignInTest, AnAccountsFirstSignInPaysTwentyDiamondsOnce) {
    // The balance is noted beforehand and the payment checked as a difference, so the starting
    // amount does not matter.
    const int diamonds = Player().Diamond;
    SignIn("1");
    EXPECT_EQ(Player().Diamond, diamonds + game::LoginPanel::kFirstLoginDiamonds);
    EXPECT_TRUE(Player().UserLoginSave->hasSignIn);
    EXPECT_FALSE(Player().OperateData->firstLogin);
    EXPECT_TRUE(Active("LoginTipPanel"));
    // Row 64 is the title after signing in; signing out uses the same panel with row 65.
    EXPECT_EQ(TextOf("LoginTipPanel", "bg/TitleText"), Row(64));
    EXPECT_FALSE(Active("LoginPanel"));
    EXPECT_EQ(Saved()["UserLoginSave"]["userid"], "acct-9");
}

TEST_F(SignInTest, AnAccountWithStoredProgressOffersTheChoiceAndKeepingTheServersCopySavesItFirst) {
    // Starts from a complete default record and changes two fields, so the server's copy is valid
    // and still easy to tell from the local one.
    json stored = json::parse(game::PlayerData{}.ToString());
    stored["Level"] = 30;
    stored["Gold"] = 5000;
    // The progress travels as a JSON text inside the JSON answer, hence one dump within the other.
    server_.Answer("/tkv1/UserGameProgress/index", json{{"error", "0"}, {"msg", "success"}, {"data", {{"list", stored.dump()}}}}.dump());
    const int diamonds = Player().Diamond;
    SignIn("0");
    // The progress request follows the first-login answer, so it needs a wait of its own.
    Settle("/tkv1/UserGameProgress/index");
    EXPECT_EQ(Player().Diamond, diamonds);
    auto* data = Panel<game::DataPanel>("DataPanel");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(Active("DataPanel"));
    EXPECT_EQ(data->NetworkLevelText->text(), Row(9) + ": 30");
    // Picks the server's side first and then confirms. Finding 5000 gold in the save after the
    // restart shows that the copy was written and not lost with the running game.
    data->OnClickedNetworkPanel();
    data->OnClickedCoverBtn();
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(Saved()["Gold"], 5000);
}

// Signing in has already put the account in place of the guest when the fetch fails, so both the
// live and the saved record must go back to the guest. The login panel stays open for another try,
// and the wait sign must be gone.
TEST_F(SignInTest, AFailedProgressFetchPutsTheGuestsLoginBack) {
    server_.Answer("/tkv1/UserGameProgress/index", R"({"error":"1","msg":"fail"})");
    SignIn("0");
    Settle("/tkv1/UserGameProgress/index");
    EXPECT_EQ(Player().UserLoginSave->userid, "guest-1");
    EXPECT_EQ(Saved()["UserLoginSave"]["userid"], "guest-1");
    EXPECT_EQ(LastToast(), Row(67));
    EXPECT_TRUE(Active("LoginPanel"));
    EXPECT_FALSE(mgr().Wait->activeSelf());
}

}  // namespace
}  // namespace account_test
