/*
 * Presses the buy buttons of the event reward panel and plays the store's part. A press sends
 * GooglePay with a price tag to the recording host, and the test answers with GooglePayOver. The
 * grant must follow a successful answer and not the press, and it must reach the event's record
 * and the save even when the panel has gone in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RecordOf.h"
#include "core/data/CastleData.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/castle/CastleRewardPanel.h"
#include "events/castle/CastleRow.h"
#include "game/GameMgr.h"
#include "support/PanelCanvasTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"

namespace {

// The reward panel's purchases on a recording host, while the event runs.
class CastlePanelsTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
        // The panel opens on its buy face only while the event runs, so the end is set one day,
        // 86400 s, after kNow.
        director_->CastleData->End = kNow + 86400;
        Player().Level = 10;
    }
    static game::CastleData& Castle() { return game::RecordOf(Player().CastleData); }
    // Gives null when no panel of that name and type is there, so callers assert before they use
    // it.
    game::CastleRewardPanel* OpenBuyFace() {
        mgr_->ShowCastleRewardPanel(true, nullptr);
        return dynamic_cast<game::CastleRewardPanel*>(mgr_->GetPanel("CastleRewardPanel"));
    }
    // The tag is the second argument of the last GooglePay call. With fewer arguments the result
    // is an empty string, which fails the comparison instead of reading past the end.
    std::string LastTag() const {
        const auto args = host_->Last("GooglePay");
        return args.size() > 1 ? args[1] : std::string();
    }
    // The result travels as the text "true" or "false". A message that is not accepted fails the
    // test here, before any check of the grant.
    static void Answer(bool ok) { EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", ok ? "true" : "false")); }
    game::GameMgr* director_ = nullptr;
};

TEST_F(CastlePanelsTest, TheLargerPurchaseGivesVipTheBoostAnd2000PointsOnceItSucceeds) {
    game::CastleRewardPanel* panel = OpenBuyFace();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Vip->activeSelf()) << "the buy face while the event runs";
    // Starting from 150 shows that points are added and not set. The right total is 2150, while
    // applying the 1.5 to the 2000 would give 3150.
    Castle().Count = 150;
    panel->OnClickedBuy2Btn();
    EXPECT_EQ(LastTag(), "1002_10");
    Answer(false);
    EXPECT_FALSE(Castle().IsVip) << "a failed purchase changes nothing";
    EXPECT_EQ(Castle().Count, 150);

    clock().SetUnix(kNow + 2);  // a purchase a second after the last
    panel->OnClickedBuy2Btn();
    Answer(true);
    EXPECT_TRUE(host_->Sent("1002_10"));
    EXPECT_TRUE(Castle().IsVip);
    EXPECT_FLOAT_EQ(Castle().Mul, 1.5f);
    EXPECT_EQ(Castle().Count, 150 + 2000) << "the points come without the multiplier";
    EXPECT_TRUE(Active("CastleSuccessPanel"));
    // Each step allows for null, so a missing panel or line stops the test at the assertion below
    // and not in a crash.
    const engine::Node* success = mgr_->GetPanel("CastleSuccessPanel") ? mgr_->GetPanel("CastleSuccessPanel")->node() : nullptr;
    const engine::Node* line = success ? success->Find("bg/Desc3Text") : nullptr;
    ASSERT_NE(line, nullptr);
    // If both rows held the same text, the comparison that follows could not tell which of them
    // the panel had chosen.
    ASSERT_NE(mgr_->LanguageText(88), mgr_->LanguageText(game::GetPiecePanel::kAddedRow)) << "the two lines differ";
    EXPECT_EQ(line->GetComponent<engine::Text>()->text(), mgr_->LanguageText(game::GetPiecePanel::kAddedRow))
        << "the points went to the board, not the gift box";
}

TEST_F(CastlePanelsTest, TheSmallerPurchaseAndTheEndOfferTagTheirPrices) {
    game::CastleRewardPanel* panel = OpenBuyFace();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedBuy1Btn();
    EXPECT_EQ(LastTag(), "1002_3");
    Answer(true);
    EXPECT_TRUE(Castle().IsVip);
    EXPECT_FLOAT_EQ(Castle().Mul, 1.0f);
    // The first purchase has already set this flag, so it is put back to let the end offer's own
    // grant be seen.
    Castle().IsVip = false;
    clock().SetUnix(kNow + 2);
    panel->OnClickedBuyBtn();
    EXPECT_EQ(LastTag(), "1002_2_3");
    Answer(true);
    EXPECT_TRUE(Castle().IsVip);
    EXPECT_TRUE(panel->IsReward) << "the end offer leads to the payout";
}

// The answer may come after the panel is gone (a rebuilt canvas): the purchase still goes into
// the record and the save, for either event and each offer.
TEST_F(CastlePanelsTest, APurchaseAnsweredAfterItsPanelIsGoneStillGrantsAndSaves) {
    // The fixture gives an end in the future only to the Castle event, and the last case needs
    // Fruit running as well.
    director_->FruitData->End = kNow + 86400;
    using Button = void (game::CastleRewardPanel::*)();
    struct Case {
        const char* what;
        const game::CastleRow* row;
        Button button;
        float mul;
        int points;
    };
    // The last two columns are the multiplier and the points expected after the answer. Only the
    // larger offers change them, to 1.5 and 2000.
    const Case cases[] = {
        {"Castle's smaller offer", &game::CastleRow::Castle(), &game::CastleRewardPanel::OnClickedBuy1Btn, 1.0f, 0},
        {"Castle's larger offer", &game::CastleRow::Castle(), &game::CastleRewardPanel::OnClickedBuy2Btn, 1.5f, 2000},
        {"Castle's end offer", &game::CastleRow::Castle(), &game::CastleRewardPanel::OnClickedBuyBtn, 1.0f, 0},
        {"Fruit's larger offer", &game::CastleRow::Fruit(), &game::CastleRewardPanel::OnClickedBuy2Btn, 1.5f, 2000},
    };
    int second = 0;
    for (const Case& c : cases) {
        // Three of the four cases share Castle's record, so a grant left over from one would pass
        // for the next one's.
        c.row->Data() = game::CastleData{};
        // The counter is raised before use, so the cases run at kNow + 2, + 4, + 6 and + 8 and no
        // two purchases fall on the same moment.
        clock().SetUnix(kNow + 2 * ++second);
        // Rows are told apart by address, which relies on Castle() and Fruit() each returning the
        // same object at every call.
        if (c.row == &game::CastleRow::Castle()) mgr_->ShowCastleRewardPanel(true, nullptr);
        else mgr_->ShowFruitRewardPanel(true, nullptr);
        auto* panel = dynamic_cast<game::CastleRewardPanel*>(mgr_->GetPanel(c.row->RewardPanel()));
        ASSERT_NE(panel, nullptr) << c.what;
        (panel->*c.button)();
        // The panel goes between the press and the answer, and its pointer must not be used from
        // here on. The answer has to find the event's record without the panel's help.
        engine::Node::Destroy(panel->node());
        RunFrames(1);
        Answer(true);
        const game::CastleData& data = c.row->Data();
        EXPECT_TRUE(data.IsVip) << c.what;
        EXPECT_FLOAT_EQ(data.Mul, c.mul) << c.what;
        EXPECT_EQ(data.Count, c.points) << c.what;
        // Reads back what was stored without asking for a save, so the answer itself must have
        // written the grant.
        const auto stored = StoredPlayer();
        ASSERT_TRUE(stored);
        const game::CastleData& saved = c.row == &game::CastleRow::Castle() ? *stored->CastleData : *stored->FruitData;
        EXPECT_TRUE(saved.IsVip) << c.what << ": saved with the answer";
        EXPECT_EQ(saved.Count, c.points) << c.what;
    }
}

}  // namespace
