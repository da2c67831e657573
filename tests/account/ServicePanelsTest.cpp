/*
 * Checks the account panels in two ways: their assets are compared with the part tables the code
 * looks nodes up by, and their behaviour is driven against a scripted server. A typical test sets
 * the server's answer for a path, opens a panel through the openers or the manager, waits with
 * Settle for that path, and then reads node states, texts and player data. The answer has to be
 * set before the opening, because opening is what sends the request. Where a test expects repeated
 * requests, a running total per path is compared, so an extra or lost request shifts the later
 * steps. Small builders supply the ranking, mail and question answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "net/NetworkMgr.h"
#include "ui/TextPalette.h"
#include "engine/Resources.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/DetailsPanel.h"
#include "hud/account/QuestionItem.h"
#include "hud/account/QuestionPanel.h"
#include "hud/account/DataPanel.h"
#include "hud/account/RestorePanel.h"
#include "hud/account/LoginPanel.h"
#include "hud/account/HeadPanel.h"
#include "hud/account/ExchangeCodePanel.h"
#include "hud/account/LogoffPanel.h"
#include "hud/account/LoginTipPanel.h"
#include "hud/account/LanguagePanel.h"
#include "hud/account/SettingPanel.h"
#include "hud/account/MailPanel.h"
#include "hud/account/MoreGamePanel.h"
#include "hud/account/NetworkErrorPanel.h"
#include "hud/account/WorldRankItem.h"
#include "hud/account/WorldRankPanel.h"
#include "ui/InfiniteSlidingView.h"
#include "support/LogCapture.h"

namespace account_test {
namespace {

using game::AccountOpeners;
using nlohmann::json;

// Walks a panel's part table and looks each path up in the instantiated tree. A missing node ends
// the check of this table, since ASSERT returns from this helper, while a wrong component is
// reported and the walk goes on. The caller continues either way. Kinds other than Text, Image and
// Button need nothing beyond the node itself.
template <class Owner>
void ExpectParts(const engine::Node& tree, const game::PartTable<Owner>& table) {
    for (const auto& part : table.parts()) {
        const engine::Node* node = tree.Find(part.path);
        ASSERT_NE(node, nullptr) << table.owner() << ": " << part.path;
        if (part.kind == game::PartKind::Text) {
            EXPECT_NE(node->GetComponent<engine::Text>(), nullptr) << part.path;
        }
        // A part's kind names the component that must sit on the node itself. A component on a
        // child would not satisfy the lookup, because GetComponent is asked of the node found at
        // the path.
        if (part.kind == game::PartKind::Image) {
            EXPECT_NE(node->GetComponent<engine::Image>(), nullptr) << part.path;
        }
        if (part.kind == game::PartKind::Button) {
            EXPECT_NE(node->GetComponent<engine::Button>(), nullptr) << part.path;
        }
    }
}

// P supplies the part table and the name picks the asset, so the two must be given as a matching
// pair. The tree is built without a parent and destroyed at the end; a part that fails in
// ExpectParts leaves that helper alone, so the destruction is still reached.
template <class P>
void ExpectAsset(const std::string& name) {
    engine::Node* tree = engine::Resources::Instantiate("panel/" + name, nullptr);
    ASSERT_NE(tree, nullptr) << name;
    ExpectParts(*tree, P::Parts());
    // This panel carries ranking rows in two places, the player's own row and the row inside the
    // list. Both are read through the same row table, so a change to the row's parts has to be
    // made in both places of the asset.
    if (name == "WorldRankPanel") {
        ExpectParts(*tree->Find("bg/Item"), game::WorldRankItem::Parts());
        ExpectParts(*tree->Find("bg/RankList/Content/Item"), game::WorldRankItem::Parts());
    }
    engine::Node::DestroyImmediate(tree);
}

using ServicePanelAssetsTest = AccountFixture;

// A panel is covered here once it has its own line; adding a panel with a part table means adding
// one. The string is also what ExpectAsset compares when it decides to look into the ranking rows.
TEST_F(ServicePanelAssetsTest, EveryPartTheCodeFindsIsInItsAsset) {
    ExpectAsset<game::NetworkErrorPanel>("NetworkErrorPanel");
    ExpectAsset<game::MoreGamePanel>("MoreGamePanel");
    ExpectAsset<game::WorldRankPanel>("WorldRankPanel");
    ExpectAsset<game::MailPanel>("MailPanel");
    ExpectAsset<game::DetailsPanel>("DetailsPanel");
    ExpectAsset<game::SettingPanel>("SettingPanel");
    ExpectAsset<game::LanguagePanel>("LanguagePanel");
    ExpectAsset<game::LoginTipPanel>("LoginTipPanel");
    ExpectAsset<game::LogoffPanel>("LogoffPanel");
    ExpectAsset<game::ExchangeCodePanel>("ExchangeCodePanel");
    ExpectAsset<game::HeadPanel>("HeadPanel");
    ExpectAsset<game::LoginPanel>("LoginPanel");
    ExpectAsset<game::RestorePanel>("RestorePanel");
    ExpectAsset<game::DataPanel>("DataPanel");
    ExpectAsset<game::QuestionPanel>("QuestionPanel");
}

// Builds a ranking answer with user ids counting up from 1000, so Ranking(5, 0) holds 1000 to
// 1004. Nicknames carry markup to make missing escaping visible. A place of 0 leaves the player's
// own ranking out of the answer altogether instead of sending a zero.
json Ranking(int rows, int place) {
    json list = json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back({{"userid", std::to_string(1000 + i)}, {"nickname", "<b>p" + std::to_string(i) + "</b>"},
                        {"stage", "9"}, {"experience", "50"}, {"coin", "70"}, {"json_userid", 2}, {"json_frame_id", 1}});
    json data = {{"total_rank_list", list}};
    if (place > 0) data["current_user_total_ranking"] = place;
    return {{"error", "0"}, {"data", data}};
}

class WorldRankTest : public AccountFixture {
protected:
    // The answer goes in first because showing the panel triggers the fetch. The helper asserts
    // nothing about the result, so callers check for themselves that the panel is there before
    // they use it.
    void Open(int rows, int place) {
        server_.Answer("/tkv1/ActivityTeam/getTotalRankingList", Ranking(rows, place).dump());
        AccountOpeners::ShowWorldRankPanel(mgr());
        Settle("/tkv1/ActivityTeam/getTotalRankingList");
    }
    game::WorldRankPanel* panel() { return Panel<game::WorldRankPanel>(game::WorldRankPanel::kName); }
};

// Badges are numbered from zero while places start at one: place 3 lights Rank2, place 1 lights
// Rank0, and place 4 lights none and shows the text "4". The 200 rows sent exceed the limit, so
// the list has to stop at 150.
TEST_F(WorldRankTest, ListsAtMost150RowsAndTheOwnPlaceShowsABadgeOrItsNumber) {
    struct Case {
        int place;
        int badge;  // -1: none
        bool number;
    };
    // The numbered case stands between two badge cases, so a badge or number left over from the
    // previous opening would fail the next pass.
    for (const Case c : {Case{3, 2, false}, Case{4, -1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.place);
        Open(200, c.place);
        ASSERT_NE(panel(), nullptr);
        EXPECT_TRUE(Active(game::WorldRankPanel::kName));
        EXPECT_EQ(panel()->Content->mCount, 150u);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Shown("WorldRankPanel", "bg/Item/Rank" + std::to_string(j)), j == c.badge);
        EXPECT_EQ(Shown("WorldRankPanel", "bg/Item/RankText"), c.number);
        if (c.number) {
            EXPECT_EQ(TextOf("WorldRankPanel", "bg/Item/RankText"), std::to_string(c.place));
        }
        panel()->OnClickedCloseBtn();
    }
}

TEST_F(WorldRankTest, RowsEscapeServerNamesAndThePlayersOwnRowShowsTheDevicesValues) {
    game::PlayerData& player = game::PlayerDataManager::playerData();
    player.Gold = 4321;
    game::RecordOf(player.SettingData).Name = "Me";
    // Ids start at 1000, so 1001 is the row with index 1. The server gives that row the coin value
    // 70 and a marked-up nickname; the expected "Me" and 4321 can therefore come from the device's
    // data alone.
    player.UserLoginSave->userid = "1001";
    Open(5, 0);
    ASSERT_NE(panel(), nullptr);
    const int own = std::stoi(TextOf("WorldRankPanel", "bg/Item/RankText"));
    EXPECT_GE(own, 5000);
    EXPECT_LE(own, 7999);
    const engine::Node* content = panel()->Content->node();
    std::vector<std::string> names, golds;
    for (int i = 0; i < content->childCount(); ++i) {
        const auto* row = content->GetChild(i)->GetComponent<game::WorldRankItem>();
        // Children without a row component, inactive rows and rows past index 1 are passed over.
        // The two vectors are then read by position, which relies on row 0 coming before row 1
        // among the children.
        if (!row || !row->node()->activeSelf() || row->Index > 1) continue;
        names.push_back(row->NameText->text());
        golds.push_back(row->GoldText->text());
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], engine::RichText::Escape("<b>p0</b>"));
    EXPECT_EQ(names[1], engine::RichText::Escape("Me"));
    EXPECT_EQ(golds[1], engine::RichText::Escape("4321"));
}

// Four requests are traced: a failure, a success, another failure, and the one sent by the retry
// button. After a failure the error panel is up in place of the ranking, and the wait indicator
// must be gone or it would stay over the retry.
TEST_F(WorldRankTest, AFailedFetchOffersARetryThatAsksAgain) {
    server_.Answer("/tkv1/ActivityTeam/getTotalRankingList", R"({"error":"1"})");
    AccountOpeners::ShowWorldRankPanel(mgr());
    Settle("/tkv1/ActivityTeam/getTotalRankingList");
    EXPECT_TRUE(Active(game::NetworkErrorPanel::kName));
    EXPECT_FALSE(Active(game::WorldRankPanel::kName));
    EXPECT_FALSE(mgr().Wait->activeSelf());
    Open(3, 2);
    EXPECT_EQ(server_.Count("/tkv1/ActivityTeam/getTotalRankingList"), 2);
    EXPECT_TRUE(Active(game::WorldRankPanel::kName));

    // The retry that fails again opens the panel again, with the same retry.
    server_.Answer("/tkv1/ActivityTeam/getTotalRankingList", R"({"error":"1"})");
    AccountOpeners::ShowWorldRankPanel(mgr());
    // Two requests have already been made here, so this one is the third and the retry below is
    // the fourth. The explicit totals keep the wait from being satisfied by an earlier request.
    Settle("/tkv1/ActivityTeam/getTotalRankingList", 3);
    Panel<game::NetworkErrorPanel>(game::NetworkErrorPanel::kName)->OnClickedAgainBtn();
    Settle("/tkv1/ActivityTeam/getTotalRankingList", 4);
    EXPECT_TRUE(Active(game::NetworkErrorPanel::kName));
}

// Amounts of "0" produce no row, so gold 100 plus two item ids gives three rows: gold first, then
// the items in the order of their ids, with a count of 1 for the item checked.
TEST(MailRewardsTest, AMailListsGoldDiamondsEnergyAndOneRowPerItem) {
    game::NotiveInfo mail;
    mail.gold = "100";
    mail.diamond = "0";
    mail.physical_power = "0";
    mail.goods_ids = "1001,1002";
    const auto rows = game::DetailsPanel::Rewards(mail);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Type, game::CommodityType::Gold);
    EXPECT_EQ(rows[0].Count, 100);
    EXPECT_EQ(rows[1].ItemId, 1001);
    EXPECT_EQ(rows[2].ItemId, 1002);
    EXPECT_EQ(rows[2].Count, 1);
    testing_support::LogCapture log;
    // Unreadable parts are dropped one by one instead of spoiling the whole mail: "lots" gives no
    // gold row and "x" no item, which leaves the single row for item 7. That one row is enough for
    // HasRewards.
    mail.gold = "lots";
    mail.goods_ids = "7,x";
    EXPECT_EQ(game::DetailsPanel::Rewards(mail).size(), 1u);
    EXPECT_TRUE(game::MailPanel::HasRewards(mail));
    // The cut starts at 30 characters: 29 pass unchanged, while 30 become the first 27 plus three
    // dots, which is 30 again.
    EXPECT_EQ(game::MailPanel::ShortQuestion(std::string(29, 'q')), std::string(29, 'q'));
    EXPECT_EQ(game::MailPanel::ShortQuestion(std::string(30, 'q')), std::string(27, 'q') + "...");
}

// The expiry is taken from the game clock plus 999, so the mail lies within its time whenever the
// test runs. Amounts travel as strings, and the title contains markup for the escaping check.
json Mail(const std::string& code, const std::string& gold) {
    return {{"title", "Gift <i>"}, {"receive_code", code}, {"content", "Body"}, {"gold", gold}, {"diamond", "0"},
            {"physical_power", "0"}, {"goods_ids", ""}, {"is_receive", "0"}, {"create_time", "0"},
            {"expire_time", std::to_string(game::NetworkMgr::GetTime() + 999)}, {"scene", ""}, {"is_reload_data", "0"}};
}

class MailClaimTest : public AccountFixture {
protected:
    // Lists two mails, m1 with 100 gold and m2 with none, and opens the first. The details appear
    // directly on the click, with no further answer to wait for. A failed ASSERT in here leaves
    // this helper but does not stop the test that called it.
    void OpenMail() {
        server_.Answer("/tkv1/user/getUnreceivedAward",
                       json{{"error", "0"}, {"data", {{"list", json::array({Mail("m1", "100"), Mail("m2", "0")})}}}}.dump());
        AccountOpeners::ShowMailPanel(mgr());
        Settle("/tkv1/user/getUnreceivedAward");
        ASSERT_TRUE(Active(game::MailPanel::kName));
        Panel<game::MailPanel>(game::MailPanel::kName)->OnClickedMailItemBtn(0);
        ASSERT_TRUE(Active(game::DetailsPanel::kName));
    }
    game::DetailsPanel* details() { return Panel<game::DetailsPanel>(game::DetailsPanel::kName); }
};

TEST_F(MailClaimTest, TheMailListShowsTitlesEscapedAndAnIconOnlyForRewards) {
    OpenMail();
    EXPECT_EQ(TextOf("MailPanel", "bg/Mail/MailView/MailContent/MailItem0/desc"), engine::RichText::Escape("Gift <i>"));
    EXPECT_TRUE(Shown("MailPanel", "bg/Mail/MailView/MailContent/MailItem0/icon"));
    EXPECT_FALSE(Shown("MailPanel", "bg/Mail/MailView/MailContent/MailItem1/icon"));
    EXPECT_TRUE(Shown("DetailsPanel", "bg/Mail/btn"));
}

// A mail's page is light: its texts are in ink, and its rewards stand side by side, not on
// top of one another.
TEST_F(MailClaimTest, AMailsRewardsStandSideBySideAndItsTextsReadOnThePage) {
    // Gold, diamonds and energy are all non-zero, so three reward cells must appear. Two frames
    // are run before their positions are read.
    json mail = Mail("m1", "100");
    mail["diamond"] = "20";
    mail["physical_power"] = "10";
    server_.Answer("/tkv1/user/getUnreceivedAward", json{{"error", "0"}, {"data", {{"list", json::array({mail})}}}}.dump());
    AccountOpeners::ShowMailPanel(mgr());
    Settle("/tkv1/user/getUnreceivedAward");
    Panel<game::MailPanel>(game::MailPanel::kName)->OnClickedMailItemBtn(0);
    ASSERT_TRUE(Active(game::DetailsPanel::kName));
    RunFrames(2);
    const engine::Node* content = details()->MailContent;
    ASSERT_EQ(content->childCount(), 3);
    // The distance between neighbouring positions must be at least the width of the right-hand
    // cell. Cells 100 wide at x 0 and 100 pass; at 0 and 60 they would overlap and fail.
    for (int i = 1; i < 3; ++i)
        EXPECT_GE(content->GetChild(i)->localPosition().x - content->GetChild(i - 1)->localPosition().x, content->GetChild(i)->size().x)
            << "reward " << i << " beside the one before";
    for (const char* path : {"bg/TitleText", "bg/Mail/text", "bg/Mail/content/MailContent/MailItem0/text"}) {
        const engine::Node* node = details()->node()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_EQ(node->GetComponent<engine::Text>()->color(), game::kTextInk) << path;
    }
}

// The payment hangs on the server's answer and not on the click, so the gold is compared both
// before and after Settle. Exactly 100 more also rules out a double payment.
TEST_F(MailClaimTest, AnAcceptedClaimPaysOnceAndClosesThroughTheManager) {
    OpenMail();
    const int gold = game::PlayerDataManager::playerData().Gold;
    server_.Answer("/tkv1/user/receivedAward", R"({"error":"0"})");
    details()->OnClickedCoverBtn();
    EXPECT_EQ(game::PlayerDataManager::playerData().Gold, gold);  // nothing before the answer
    Settle("/tkv1/user/receivedAward");
    // An accepted claim makes the mail list ask again. OpenMail sent the first request, hence the
    // total of 2.
    Settle("/tkv1/user/getUnreceivedAward", 2);
    EXPECT_EQ(game::PlayerDataManager::playerData().Gold, gold + 100);
    EXPECT_FALSE(Active(game::DetailsPanel::kName));
    // Hiding the node would satisfy the check above while the name stayed in the manager's list of
    // shown panels. Both have to agree for the panel to count as closed.
    const auto& shown = mgr().GetShowPanelList();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "DetailsPanel"), 0);
    EXPECT_TRUE(Shown("MailPanel", "black"));
    EXPECT_FALSE(mgr().Wait->activeSelf());
}

// A refusal must leave the claim button in place and the mail unclaimed, because the retry sends
// the same claim again. Across both requests the player gains 100 once.
TEST_F(MailClaimTest, ARefusedClaimPaysNothingAndLeavesTheMailClaimable) {
    OpenMail();
    const int gold = game::PlayerDataManager::playerData().Gold;
    server_.Answer("/tkv1/user/receivedAward", R"({"error":"1"})");
    details()->OnClickedCoverBtn();
    Settle("/tkv1/user/receivedAward");
    EXPECT_EQ(game::PlayerDataManager::playerData().Gold, gold);
    EXPECT_TRUE(Shown("DetailsPanel", "bg/Mail/btn"));
    EXPECT_TRUE(Active(game::NetworkErrorPanel::kName));
    EXPECT_FALSE(mgr().Wait->activeSelf());

    server_.Answer("/tkv1/user/receivedAward", R"({"error":"0"})");
    Panel<game::NetworkErrorPanel>(game::NetworkErrorPanel::kName)->OnClickedAgainBtn();
    Settle("/tkv1/user/receivedAward", 2);
    EXPECT_EQ(game::PlayerDataManager::playerData().Gold, gold + 100);
}

TEST_F(MailClaimTest, AMailWithAnUnreadableSavedStateChangesNothing) {
    OpenMail();
    // The mail replaces the one already open in the details. It is marked as not received, so the
    // unreadable scene is what has to stop the claim: no request goes out and the user id stays
    // "123".
    game::NotiveInfo mail;
    mail.scene = "{not a save";
    mail.is_receive = "0";
    details()->DataInit(game::MailType::Mail, mail, {});
    testing_support::LogCapture log;
    details()->OnClickedCoverBtn();
    RunFrames(5);
    EXPECT_EQ(server_.Count("/tkv1/user/receivedAward"), 0);
    EXPECT_EQ(game::PlayerDataManager::playerData().UserLoginSave->userid, "123");
}

// Builds identical groups of two questions each. The ids stand for texts looked up through the
// manager's LanguageText, which is how the test gets the title it expects for 30705.
json Faq(int groups) {
    json list = json::array();
    for (int g = 0; g < groups; ++g)
        list.push_back({{"associated_id", 30705}, {"childs", json::array({{{"title_associated_id", 30703}, {"content_associated_id", 30704}},
                                                                          {{"title_associated_id", 30701}, {"content_associated_id", 30702}}})}});
    return {{"error", "0"}, {"data", {{"list", list}}}};
}

// Keeps a running total of question requests in asked_, so that an opening can wait for its own
// request and not for an earlier one.
class FaqTest : public AccountFixture {
protected:
    // One frame runs before DataInit measures the canvas, and the tests derive the expected list
    // height from that measurement. Fixture setup has to come first, since it provides the
    // manager.
    void SetUp() override {
        AccountFixture::SetUp();
        RunFrames(1);
        mgr().DataInit();  // measures the canvas
    }
    // Expects a new request from this opening and raises the total before waiting. A panel that
    // already has its questions sends none, so such a reopening goes through ShowPlainPanel
    // directly, as the caching test does.
    game::QuestionPanel* Open() {
        mgr().ShowPlainPanel(game::QuestionPanel::kName);
        Settle("/tkv1/index/feqnew", ++asked_);
        return Panel<game::QuestionPanel>(game::QuestionPanel::kName);
    }
    int asked_ = 0;
};

TEST_F(FaqTest, GroupsOpenOneByOneAndTheFaqIsAskedOncePerRun) {
    server_.Answer("/tkv1/index/feqnew", Faq(3).dump());
    game::QuestionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const float c = panel->CanvasHeight();
    // The exact height below is expected under the condition that the canvas is taller than 780,
    // that is 440 plus 340. The guard stops the test on a canvas where that would not hold.
    ASSERT_GT(c - 440, 340);
    EXPECT_FLOAT_EQ(panel->Content->sizeDelta().y, c - 440);
    game::QuestionItem* first = panel->Row(0);
    game::QuestionItem* second = panel->Row(1);
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->Height, 100);
    EXPECT_EQ(first->TitleText->text(), mgr().LanguageText(30705));

    // The mask is up right after the click and gone again after RunFor(0.5). The second group is
    // clicked once the mask has cleared.
    first->OnClickedItemBtn();
    EXPECT_TRUE(mgr().TopMask->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_TRUE(first->Content->activeSelf());
    second->OnClickedItemBtn();
    RunFor(0.5);
    EXPECT_TRUE(first->Content->activeSelf());  // both stay open
    // ExpandList holds the height each row takes in the list: the row's own Height while open and
    // kClosedHeight once folded, as the reopening below confirms.
    EXPECT_FLOAT_EQ(panel->ExpandList[1], second->Height);

    // Reopening must reuse the questions already fetched, so the total stays at 1, but it does not
    // keep the open state: the first group is folded again.
    panel->OnClickedCloseBtn();
    mgr().ShowPlainPanel(game::QuestionPanel::kName);
    RunFrames(5);
    EXPECT_EQ(server_.Count("/tkv1/index/feqnew"), 1);
    EXPECT_TRUE(Active(game::QuestionPanel::kName));
    EXPECT_FALSE(first->Content->activeSelf());
    EXPECT_FLOAT_EQ(panel->ExpandList[0], game::QuestionItem::kClosedHeight);
}

// The list makes room for an open group's answers as measured from its row: its last answer
// ends above the next group's row instead of running under it.
TEST_F(FaqTest, AnOpenGroupsAnswersEndAboveTheNextGroup) {
    server_.Answer("/tkv1/index/feqnew", Faq(2).dump());
    game::QuestionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    game::QuestionItem* first = panel->Row(0);
    game::QuestionItem* second = panel->Row(1);
    ASSERT_TRUE(first && second);
    first->OnClickedItemBtn();
    RunFor(0.5);
    ASSERT_TRUE(first->Content->activeSelf());
    const engine::Node* last = nullptr;
    // Inactive answers are skipped, so the last one left is the lowest visible answer.
    for (const auto& answer : first->Content->children())
        if (answer->activeSelf()) last = answer.get();
    ASSERT_NE(last, nullptr);
    // Both edges are expressed relative to the first row, with y growing upwards and sizes halved
    // around the centre. With the content at -50 and a last answer 80 high at -200, the bottom is
    // -290; a next row 400 lower and 100 high has its top at -350, so the answers end above it.
    const float answersBottom = first->Content->localPosition().y + last->localPosition().y - last->size().y / 2;
    const float nextTop = second->node()->localPosition().y - first->node()->localPosition().y + second->node()->size().y / 2;
    EXPECT_GE(answersBottom, nextTop);
}

// A failure must not be remembered as an answered request. The second Open waits for a total of 2,
// which is reached if the panel really asks again.
TEST_F(FaqTest, AFailedRequestClosesThePanelAndTheNextOpeningAsksAgain) {
    server_.Answer("/tkv1/index/feqnew", R"({"error":"1"})");
    Open();
    EXPECT_FALSE(Active(game::QuestionPanel::kName));
    server_.Answer("/tkv1/index/feqnew", Faq(1).dump());
    Open();
    EXPECT_TRUE(Active(game::QuestionPanel::kName));
}

}  // namespace
}  // namespace account_test
