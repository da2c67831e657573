/*
 * Runs the event ranking against a fake game server: when it starts, what its panel shows, and how
 * its finish pays. CheckRank opens a ranking by setting RankTime, ShowRankPanel picks the local
 * view or the team list, and CheckRankFinish closes the ranking and sets RankTime back to -1. The
 * tests share the signed-in user, Alice's record and the server's prepared answers, which must be
 * in place before the call that asks for them. Requests finish over several frames, so results
 * from the server are read after Settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "events/board_events/EventRankPanel.h"
#include "events/board_events/EventRanking.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "support/FakeGameServer.h"
#include "ui/InfiniteSlidingView.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventRanking;

constexpr const char* kJoin = "/tkv1/ActivityTeam/joinTeamToRefreshIntegral";
constexpr const char* kList = "/tkv1/ActivityTeam/getRankingListDataWithFalse";

// Builds the inside of the JSON user list, best player first, without the brackets. Row k has 5000
// - k points and the id 800000 + k, except that row ownAt gets "123", the id SetUp signs in with.
// Rows(5, 2) therefore puts the player third with 4998 points. The default of -1 matches no row.
// Names go in unescaped, so firstName must not contain a quote or a backslash.
std::string Rows(int count, int ownAt = -1, const std::string& firstName = "Ash") {
    std::string rows;
    for (int k = 0; k < count; ++k) {
        const std::string id = k == ownAt ? "123" : std::to_string(800000 + k);
        const std::string name = k == 0 ? firstName : "P" + std::to_string(k);
        rows += (k ? "," : "") + std::string(R"({"userid":")") + id + R"(","nickname":")" + name +
                R"(","integral":)" + std::to_string(5000 - k) + "}";
    }
    return rows;
}

class RankingTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        game::NetworkMgr::SetSettings(server_.Url(), "KEY");
        game::NetworkMgr::SetBridge({[] { return std::string("android"); }, [] { return std::string("1.0.0"); }, {}});
        SignIn("123");
        game::RecordOf(game::Player().SettingData).Name = "Me";
        // Lifts the mark that a finish was already tried in this run. The mark is not part of a
        // fixture object, so it is cleared before and after a test to keep one test from silencing
        // the next.
        EventRanking::Resume();
        server_.Answer(kJoin, R"({"error":"0","data":{"team_id":1004601}})");
    }
    void TearDown() override {
        EventRanking::Resume();
        OfferFixture::TearDown();
    }
    // An empty id signs the player out and clears the token with it.
    void SignIn(const std::string& id) {
        auto& login = game::RecordOf(game::Player().UserLoginSave);
        login.userid = id;
        login.accesstoken = id.empty() ? "" : "tok";
    }
    // The place is sent apart from the rows and counts from 1, while ownAt in Rows counts from 0:
    // the own row at index 1 goes with place 2.
    void Team(const std::string& rows, int place) {
        server_.Answer(kList, R"({"error":"0","data":{"activity_team_user_list":[)" + rows +
                                  R"(],"current_user_act_ranking":)" + std::to_string(place) + "}}");
    }
    // Waits until the server has counted that many requests on the path since the test began and
    // none is still in flight. The two extra frames let the game act on the answer before the test
    // looks.
    void Settle(const std::string& path, int count) {
        EXPECT_TRUE(RunUntil([&] { return server_.Count(path) >= count && engine::Http::InFlight() == 0; }));
        RunFrames(2);
    }
    game::AliceData& Alice() const { return *game::Player().AliceData; }
    int Start() const { return game::GameMgr::getInstance()->AliceData->Start; }
    game::EventRankPanel* Panel() const { return Shown<game::EventRankPanel>("AliceRankPanel"); }

    testing_support::FakeGameServer server_;
};

TEST_F(RankingTest, TheRankingStartsOnEventDaysFourToSevenAndEndsAWeekAfterTheStart) {
    const BoardEventRow& alice = BoardEventRow::Alice();
    Schedule(alice, "1,1040_2,1,13,9,3");
    struct Case {
        int day;
        int extra;
        bool starts;
    };
    // Days are whole days since the start, counted from 0. The last second of day 3 is still too
    // early, the first second of day 4 starts the ranking, and day 8 is too late. A start also
    // clears the points, uses up IsPopRank and opens the panel.
    for (const Case c : {Case{3, 86399, false}, Case{4, 0, true}, Case{4, 5000, true}, Case{8, 0, false}}) {
        SCOPED_TRACE(c.day);
        Alice().IsPopRank = true;
        Alice().RankTime = -1;
        Alice().Integral = 7;
        // Takes away the panel of the case before, so that finding one below means this call
        // opened it.
        mgr_->RemoveBulletBox("AliceRankPanel");
        EventRanking::CheckRank(alice, mgr_, Start() + c.day * 86400 + c.extra);
        EXPECT_EQ(Alice().RankTime, c.starts ? Start() + EventRanking::kLength : -1);
        EXPECT_EQ(Alice().IsPopRank, !c.starts);
        EXPECT_EQ(Alice().Integral, c.starts ? 0 : 7);
        EXPECT_EQ(mgr_->bulletBoxes().Contains("AliceRankPanel"), c.starts);
    }
    // Kept as the game has it: a ranking first started on day 7 is already over.
    Alice().IsPopRank = true;
    // Signed out, the finish needs no answer from the server, so its result can be read right
    // after the call.
    SignIn("");
    const int day7 = Start() + 7 * 86400 + 60;
    EventRanking::CheckRank(alice, mgr_, day7);
    EventRanking::CheckRankFinish(alice, day7 + 1, false);
    EXPECT_EQ(Alice().RankTime, -1);
}

TEST_F(RankingTest, BelowFiftyPointsThePanelShowsTheLocalViewWithoutAsking) {
    Schedule(BoardEventRow::Alice(), "1,1040_2,1,13,9,3");
    Alice().RankTime = game::NetworkMgr::GetTime() + 1000;
    // One point short of the 50 from which the panel asks the server.
    Alice().Integral = 49;
    EventRanking::ShowRankPanel(BoardEventRow::Alice(), *mgr_);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(ShownAt(*Panel(), "bg/Nodes"));
    EXPECT_FALSE(ShownAt(*Panel(), "bg/View"));
    EXPECT_EQ(TextAt(*Panel(), "bg/Nodes/NodesCountText"), "49");
    // Without this the first panel could still be found below and pass for the second one.
    Panel()->OnClickedCloseBtn();
    SignIn("");
    Alice().Integral = 80;
    EventRanking::ShowRankPanel(BoardEventRow::Alice(), *mgr_);
    ASSERT_NE(Panel(), nullptr) << "no user id: the local view, no overlay left up";
    EXPECT_TRUE(ShownAt(*Panel(), "bg/Nodes"));
    EXPECT_FALSE(mgr_->Wait && mgr_->Wait->activeSelf());
    RunFrames(5);
    EXPECT_EQ(server_.Count(kJoin), 0);
}

TEST_F(RankingTest, FromFiftyPointsTheTeamListShowsFiftyRowsWithTheOwnRowFromTheRecord) {
    Schedule(BoardEventRow::Alice(), "1,1040_2,1,13,9,3");
    Alice().RankTime = game::NetworkMgr::GetTime() + 1000;
    Alice().Integral = 50;
    // The server's own row says "P1" with 4999 points, while the record says "Me" with 50. The
    // values therefore show which source the panel used. Eighty rows are sent to see the list stop
    // at 50.
    Team(Rows(80, 1, "<b>Ash"), 2);
    EventRanking::ShowRankPanel(BoardEventRow::Alice(), *mgr_);
    Settle(kList, 1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(server_.Count(kJoin), 1);
    EXPECT_EQ(Panel()->Content->mCount, 50u);
    EXPECT_FALSE(ShownAt(*Panel(), "bg/Nodes"));
    EXPECT_EQ(TextAt(*Panel(), "bg/Desc1Text"), engine::RichText::Escape("<b>Ash")) << "server names are shown as text";
    EXPECT_EQ(TextAt(*Panel(), "bg/Desc2Text"), engine::RichText::Escape("Me"));
    EXPECT_EQ(TextAt(*Panel(), "bg/self/NameText"), engine::RichText::Escape("Me"));
    EXPECT_EQ(TextAt(*Panel(), "bg/self/CountText"), "50");
    EXPECT_EQ(Alice().Ranking, 2);
    int ownRows = 0;
    for (const auto& row : Panel()->Content->mList) {
        auto* item = dynamic_cast<game::EventRankItem*>(row.get());
        // Index counts from 0, so the player in second place is row 1. Other entries of the list
        // are passed over.
        if (!item || item->Index != 1) continue;
        ++ownRows;
        EXPECT_EQ(item->Row().CountText->text(), "50") << "the local points, not the server's";
        EXPECT_EQ(item->Row().NameText->text(), engine::RichText::Escape("Me"));
    }
    // Without this count the loop could find no own row, check nothing and still pass.
    EXPECT_EQ(ownRows, 1);
}

TEST_F(RankingTest, APlaceInTwoBandsTakesTheFirst) {
    game::PeakConfigs bands;
    // The first band covers places 1 to 10 and pays 5, the second covers 1 to 3 and pays 9. Place
    // 3 fits both and gets 5, because the search stops at the first match. Places 11 and 0 fit
    // neither, and Band returns null.
    bands.List = {{10, 1, {{game::CommodityType::Diamond, 0, 5}}}, {3, 1, {{game::CommodityType::Diamond, 0, 9}}}};
    struct Case {
        int place;
        int reward;
    };
    for (const Case c : {Case{1, 5}, Case{3, 5}, Case{10, 5}, Case{11, 0}, Case{0, 0}}) {
        const game::PeakItemConfigs* band = EventRanking::Band(bands, c.place);
        EXPECT_EQ(band ? band->Reward.front().Count : 0, c.reward) << c.place;
    }
}

TEST_F(RankingTest, AFailedFinishStaysDueAndPaysOnceAtTheNextStart) {
    const BoardEventRow& alice = BoardEventRow::Alice();
    Schedule(alice, "1,1040_2,1,13,9,3");
    Alice().RankTime = now_ - 1;
    Alice().Integral = 30;
    game::Player().Diamond = 0;
    server_.Answer(kJoin, "", 500);
    EventRanking::CheckRankFinish(alice, now_, false);
    // The second call comes while the first request may still be open, and must not send another.
    EventRanking::CheckRankFinish(alice, now_, false);
    Settle(kJoin, 1);
    EXPECT_GT(Alice().RankTime, 0) << "the finish is still due";
    EventRanking::CheckRankFinish(alice, now_ + 1, false);
    RunFrames(5);
    EXPECT_EQ(server_.Count(kJoin), 1) << "not again in the same run";
    server_.Answer(kJoin, R"({"error":"0","data":{"team_id":1004601}})");
    Team(Rows(5, 2), 3);
    // Stands for the next start of the game: after it the finish may be tried again, this time
    // with a server that answers.
    EventRanking::Resume();
    EventRanking::CheckRankFinish(alice, now_ + 2, false);
    Settle(kList, 1);
    const game::PeakItemConfigs* band = EventRanking::Band(EventRanking::Bands(alice), 3);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(Alice().RankTime, -1);
    EXPECT_EQ(game::Player().Diamond, band->Reward.front().Count);
    // The last argument asks for a finish whatever the time. With RankTime already at -1 nothing
    // is left to pay, so the join count stays at 2: the failed try and the paid one.
    EventRanking::CheckRankFinish(alice, now_ + 3, true);
    RunFrames(5);
    EXPECT_EQ(server_.Count(kJoin), 2) << "paid once";
    EXPECT_EQ(game::Player().Diamond, band->Reward.front().Count);
}

TEST_F(RankingTest, WithoutAUserIdTheFinishEndsWithoutAReward) {
    Schedule(BoardEventRow::Alice(), "1,1040_2,1,13,9,3");
    SignIn("");
    Alice().RankTime = now_ + 100;
    game::Player().Diamond = 0;
    // The ranking has 100 s left, but the true ends it now. With nobody signed in there is no
    // place to ask for, so it closes without a request or a reward.
    EventRanking::CheckRankFinish(BoardEventRow::Alice(), now_, true);
    EXPECT_EQ(Alice().RankTime, -1);
    RunFrames(5);
    EXPECT_EQ(server_.Count(kJoin), 0);
    EXPECT_EQ(game::Player().Diamond, 0);
}

}  // namespace
}  // namespace board_events_test
