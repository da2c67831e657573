#include <gtest/gtest.h>

#include <string>

#include "core/RecordOf.h"
#include "core/data/CastleData.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "events/castle/CastleRewardPanel.h"
#include "game/GameMgr.h"
#include "support/PanelCanvasTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The reward panel's purchases on a recording host, while the event runs.
class CastlePanelsTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
        director_->CastleData->End = kNow + 86400;
        Player().Level = 10;
    }
    static game::CastleData& Castle() { return game::RecordOf(Player().CastleData); }
    game::CastleRewardPanel* OpenBuyFace() {
        mgr_->ShowCastleRewardPanel(true, nullptr);
        return dynamic_cast<game::CastleRewardPanel*>(mgr_->GetPanel("CastleRewardPanel"));
    }
    std::string LastTag() const {
        const auto args = host_->Last("GooglePay");
        return args.size() > 1 ? args[1] : std::string();
    }
    static void Answer(bool ok) { EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", ok ? "true" : "false")); }
    game::GameMgr* director_ = nullptr;
};

TEST_F(CastlePanelsTest, TheLargerPurchaseGivesVipTheBoostAnd2000PointsOnceItSucceeds) {
    game::CastleRewardPanel* panel = OpenBuyFace();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Vip->activeSelf()) << "the buy face while the event runs";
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
}

TEST_F(CastlePanelsTest, TheSmallerPurchaseAndTheEndOfferTagTheirPrices) {
    game::CastleRewardPanel* panel = OpenBuyFace();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedBuy1Btn();
    EXPECT_EQ(LastTag(), "1002_3");
    Answer(true);
    EXPECT_TRUE(Castle().IsVip);
    EXPECT_FLOAT_EQ(Castle().Mul, 1.0f);
    Castle().IsVip = false;
    clock().SetUnix(kNow + 2);
    panel->OnClickedBuyBtn();
    EXPECT_EQ(LastTag(), "1002_2_3");
    Answer(true);
    EXPECT_TRUE(Castle().IsVip);
    EXPECT_TRUE(panel->IsReward) << "the end offer leads to the payout";
}

}  // namespace
