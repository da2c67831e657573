/*
 * Opens the mission panel for a chosen mission and amount of gold and inspects the nodes it fills
 * in. Most tests go through Open, which writes the player record and then has the canvas manager
 * show the panel. Those about the day bar and its tips go on to call ProContentInit with rows made
 * by hand, so the number of missions and their marks don't depend on the shipped table. Expected
 * prices, rewards and texts are otherwise read from the same tables the panel uses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "core/ConfigMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "story/MissionPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace story_test {
namespace {

class MissionPanelTest : public StoryFixture {
protected:
    // Mission id and gold go into the record before the panel is shown, since opening it fills the
    // card from them. Anything else a test needs at opening, such as the completed list or the
    // first-open flag, has to be set before this call.
    game::MissionPanel& Open(int missionId, int gold) {
        game::PlayerData& player = game::PlayerDataManager::playerData();
        game::RecordOf(player.MissionData).MissionId = missionId;
        player.Gold = gold;
        mgr().ShowMissionPanel();
        auto* panel = dynamic_cast<game::MissionPanel*>(mgr().GetPanel("MissionPanel"));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Reads the price from the table, so the tests keep working when it changes. The row must
    // exist, as the pointer is used directly.
    int CostOf(int id) const { return tables_.MissionInfoExcelData.GetExcelItem(id)->CostStar; }
};

TEST_F(MissionPanelTest, TheDayBarSplitsItsWidthAndMirrorsTheLastSegment) {
    game::MissionPanel& panel = Open(6002, 0);
    struct Segment {
        float x, width;
    };
    struct Case {
        int missions;
        std::vector<Segment> segments;
    };
    // Taking x as the centre, both cases span -236 to 300. Four missions divide 536 into steps of
    // 134: the first three are 126 wide and leave a gap of 8, and the last keeps the full 134,
    // since no gap follows it. Its centre is therefore 233, not 229.
    for (const Case& c : {Case{1, {{32, 536}}}, Case{4, {{-173, 126}, {-39, 126}, {95, 126}, {233, 134}}}}) {
        SCOPED_TRACE(c.missions);
        // Sized once up front, so the pointers collected in day stay valid while the rows are
        // filled.
        std::vector<game::MissionInfoExcelItem> rows(c.missions);
        std::vector<const game::MissionInfoExcelItem*> day;
        for (int i = 0; i < c.missions; ++i) {
            rows[i].Id = 9000 + i;
            day.push_back(&rows[i]);
        }
        panel.ProContentInit(day);
        for (int k = 0; k < c.missions; ++k) {
            SCOPED_TRACE(k);
            const engine::Node* segment = panel.ProContent->GetChild(k);
            // The last segment reuses the end picture, mirrored through a scale of -1, and hides
            // its img child. A single mission is both first and last, so it follows the rules for
            // the last.
            const bool last = k == c.missions - 1;
            EXPECT_TRUE(segment->activeSelf());
            EXPECT_FLOAT_EQ(segment->localPosition().x, c.segments[k].x);
            EXPECT_FLOAT_EQ(segment->size().x, c.segments[k].width);
            EXPECT_FLOAT_EQ(segment->localScale().x, last ? -1 : 1);
            EXPECT_EQ(segment->Find("img")->activeSelf(), !last);
            const bool end = k == 0 || last;
            EXPECT_EQ(segment->GetComponent<engine::Image>()->sprite(), panel.ProSprite[end ? 0 : 1]);
        }
        // The bar reuses a fixed set of children. Segments beyond the day's count must be switched
        // off, or those shown for an earlier day would remain.
        for (int k = c.missions; k < panel.ProContent->childCount(); ++k)
            EXPECT_FALSE(panel.ProContent->GetChild(k)->activeSelf());
    }
}

// Mission 6005 rewards two chest levels (1301, 1302): each reads its level on a badge at a size
// beside the counts, over the pip its picture draws a few pixels high; the experience has none.
TEST_F(MissionPanelTest, EachRewardItemShowsItsLevelOnABadge) {
    game::MissionPanel& panel = Open(6005, 0);
    const engine::Node* content = panel.Item->Find("content");
    ASSERT_NE(content, nullptr);
    const std::vector<std::string> levels = {"", "1", "2"};  // "": no badge
    ASSERT_GE(content->childCount(), static_cast<int>(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Node* badge = content->GetChild(static_cast<int>(i))->Find("level");
        ASSERT_NE(badge, nullptr);
        // The badge node exists in the experience slot too and is merely hidden there. Checking
        // the hierarchy also catches a badge that is on under a parent that is off.
        EXPECT_EQ(badge->activeInHierarchy(), !levels[i].empty());
        if (levels[i].empty()) continue;
        const engine::Node* label = badge->Find("text");
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), levels[i]);
        EXPECT_GE(text->fontSize(), 28);
    }
}

// The avatar is shown at its picture's own size (a 256 portrait), so its node's scale fits it
// into the round frame: larger, the frame's rect would cut the head off at the top.
TEST_F(MissionPanelTest, TheAvatarFitsInsideItsFrame) {
    // Supplies a size for portraits only, matched by name prefix; other sprites get no size from
    // it.
    engine::Image::SetSizeProvider([](const std::string& sprite) -> std::optional<engine::Vec2> {
        if (sprite.rfind("icon/head_icon_", 0) == 0) return engine::Vec2{256, 256};
        return std::nullopt;
    });
    game::MissionPanel& panel = Open(6005, 0);
    // The provider is static and would outlast this test. It is cleared as soon as the panel is
    // open, before an assertion can leave the test early.
    engine::Image::SetSizeProvider({});
    const engine::Node* frame = panel.Item->Find("mask");
    const engine::Node* avatar = panel.Item->Find("mask/icon");
    ASSERT_TRUE(frame && avatar);
    ASSERT_EQ(avatar->GetComponent<engine::Image>()->sprite().rfind("icon/head_icon_", 0), 0u);
    // The node's size doesn't include its scale, so the two are multiplied: a 256 picture at scale
    // 0.5 covers 128.
    EXPECT_LE(avatar->size().x * avatar->localScale().x, frame->size().x);
    EXPECT_LE(avatar->size().y * avatar->localScale().y, frame->size().y);
}

TEST_F(MissionPanelTest, TheCoverAndTheFirstOpenStepFollowTheGold) {
    const int price = CostOf(6005);
    struct Case {
        int gold;
        bool grey, guide;
    };
    // The two limits differ at the exact price. The grey cover needs less gold than the price,
    // while the guide needs more, so a player with just enough sees neither.
    for (const Case& c : {Case{price - 1, true, false}, Case{price, false, false}, Case{price + 1, false, true}}) {
        SCOPED_TRACE(c.gold);
        // Set again in each round and before Open, because showing the guide clears it.
        game::RecordOf(game::PlayerDataManager::playerData().OperateData).firstOpenMission = true;
        game::MissionPanel& panel = Open(6005, c.gold);
        RunFor(0.6);
        EXPECT_EQ(panel.Item->Find("gray")->activeSelf(), c.grey);
        EXPECT_EQ(panel.Item->Find("btn/text")->GetComponent<engine::Text>()->text(), "<sprite=0>x" + std::to_string(price));
        EXPECT_EQ(mgr().GuidePanelStatus(), c.guide);
        if (c.guide) {
            EXPECT_EQ(mgr().GetGuidePanel()->Index, game::MissionPanel::kGuideStep);
        }
        // The flag is used up only when the guide really appears; a player who is short of gold
        // keeps it for a later opening.
        EXPECT_EQ(game::RecordOf(game::PlayerDataManager::playerData().OperateData).firstOpenMission, !c.guide);
        // Guide and panel are both dismissed, so that the next round's Open starts from a closed
        // panel.
        mgr().CloseGuidePanel();
        panel.HideAni();
    }
}

TEST_F(MissionPanelTest, AnUnaffordableMissionIsNotBoughtEvenWhenItsButtonIsReached) {
    game::MissionPanel& panel = Open(6005, CostOf(6005) - 1);
    // Calls the handler directly, past the grey cover that lies over the card. The handler must
    // therefore compare gold and price itself: one gold short, the mission stays 6005 and the
    // panel stays open.
    panel.OnClickedItemBtn();
    EXPECT_EQ(game::RecordOf(game::PlayerDataManager::playerData().MissionData).MissionId, 6005);
    EXPECT_TRUE(panel.node()->activeSelf());
}

TEST_F(MissionPanelTest, WithEveryMissionDoneThePanelSaysSoAndShowsNoCard) {
    // MaxMissionId as the current mission stands for nothing left to do. The 5000 gold rules out a
    // lack of money as the reason for the missing card.
    game::MissionPanel& panel = Open(game::ConfigMgr::MaxMissionId, 5000);
    EXPECT_FALSE(panel.Item->activeSelf());
    EXPECT_FALSE(panel.Bottom->activeSelf());
    EXPECT_TRUE(panel.Empty->activeSelf());
    EXPECT_TRUE(panel.NoText->node()->activeSelf());
    EXPECT_EQ(panel.NoText->text(), mgr().LanguageText(game::MissionPanel::kNoneLeftRow));
    // The comparison above would also hold if the language row were missing and both texts were
    // empty.
    EXPECT_FALSE(panel.NoText->text().empty());
}

TEST_F(MissionPanelTest, TheCardShowsTheRewardsAndTheTipsOfTheOpenMissionsOfTheDay) {
    game::RecordOf(game::PlayerDataManager::playerData().MissionData).CompleteList = {6001};
    game::MissionPanel& panel = Open(6002, 5000);
    const auto* row = tables_.MissionInfoExcelData.GetExcelItem(6002);
    engine::Node* content = panel.Item->Find("content");
    EXPECT_EQ(content->GetChild(0)->Find("text")->GetComponent<engine::Text>()->text(), std::to_string(row->Exp));
    EXPECT_EQ(content->GetChild(0)->Find("icon")->GetComponent<engine::Image>()->sprite(), "icon/exp");
    for (size_t i = 0; i < row->RewardId.size(); ++i) {
        // Slot 0 holds the experience, so reward i sits in slot i + 1.
        const engine::Node* slot = content->GetChild(static_cast<int>(i) + 1);
        EXPECT_TRUE(slot->activeSelf());
        // The item's own sprite name, as the merge table gives it.
        EXPECT_EQ(slot->Find("icon")->GetComponent<engine::Image>()->sprite(),
                  tables_.MergeItemInfoExcelData.GetExcelItem(row->RewardId[i])->Icon);
    }
    EXPECT_EQ(panel.Item->Find("text")->GetComponent<engine::Text>()->text(), mgr().LanguageText(6002));
    // The slots get their final places only once frames have run, so positions are read after a
    // short wait.
    RunFor(0.1);
    for (size_t i = 1; i <= row->RewardId.size(); ++i)
        EXPECT_GE(content->GetChild(static_cast<int>(i))->localPosition().x - content->GetChild(static_cast<int>(i) - 1)->localPosition().x,
                  content->GetChild(0)->size().x)
            << "slot " << i << " stands beside the one before it, not over it";
}

TEST_F(MissionPanelTest, EachOpenMissionOfTheDayWithAMarkedRewardGetsATip) {
    game::MissionPanel& panel = Open(9001, 5000);
    std::vector<game::MissionInfoExcelItem> rows(4);
    for (int i = 0; i < 4; ++i) {
        rows[i].Id = 9000 + i;
        rows[i].RewardId = {1011, 1021};
        // Runs parallel to RewardId: the 1 marks the second reward, 1021, as the one to show.
        rows[i].RewardShow = {0, 1};
    }
    rows[2].RewardShow = {0, 0};  // nothing marked: no tip
    // Mission 9000 is done, 9001 is current, and 9002 and 9003 are still to come. The list is set
    // before ProContentInit, which builds segments and tips from it.
    game::RecordOf(game::PlayerDataManager::playerData().MissionData).CompleteList = {9000};
    panel.ProContentInit({&rows[0], &rows[1], &rows[2], &rows[3]});
    std::vector<float> shown;
    for (int i = 0; i < panel.TipContent->childCount(); ++i) {
        const engine::Node* tip = panel.TipContent->GetChild(i);
        if (!tip->activeSelf()) continue;
        shown.push_back(tip->localPosition().x);
        EXPECT_FLOAT_EQ(tip->localPosition().y, 90);
        // Tips are created at scale 0 and stay invisible until TipItemAnimation grows them to 1.
        EXPECT_FLOAT_EQ(tip->localScale().x, 0);
    }
    EXPECT_EQ(shown, (std::vector<float>{-39, 233}));  // the current mission and the one after the unmarked
    // The segment's alpha tells the state of its mission: 1 when done, 150/255 for the current one
    // and 0 for one still to come.
    EXPECT_FLOAT_EQ(panel.ProContent->GetChild(0)->GetComponent<engine::Image>()->color().a, 1);
    EXPECT_FLOAT_EQ(panel.ProContent->GetChild(1)->GetComponent<engine::Image>()->color().a, 150 / 255.0f);
    EXPECT_FLOAT_EQ(panel.ProContent->GetChild(2)->GetComponent<engine::Image>()->color().a, 0);
    panel.TipItemAnimation();
    RunFor(0.4);
    for (int i = 0; i < panel.TipContent->childCount(); ++i)
        if (panel.TipContent->GetChild(i)->activeSelf()) {
            EXPECT_FLOAT_EQ(panel.TipContent->GetChild(i)->localScale().x, 1);
        }
}

}  // namespace
}  // namespace story_test
