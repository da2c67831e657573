/*
 * Checks the reward panel: its rows, texts, opening animation and closing callback. The fixture
 * copies the shipped prefab and figure into the test's assets and fixes the sprite sizes, so
 * layout and scale come out the same on each run. Tests open the panel through the manager, let
 * the scale-in finish, and close it by tapping its button. The manager caches the panel, so
 * several tests reopen it to show that nothing from the last opening remains.
 */
#include "ui/GetPiecePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "support/LogCapture.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using game::CommodityItem;
using game::GetPiecePanel;
using T = game::CommodityType;

constexpr const char* kClose = "GameCanvas/panelParent/GetPiecePanel/bg/CloseBtn";

class GetPiecePanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        for (const char* shipped : {"panel/GetPiecePanel.json", "skeleton/GetPieceFigure.json"}) {
            // copy_file does not create missing folders, so the target's parent has to be made
            // first.
            fs::create_directories((assets_ / shipped).parent_path());
            fs::copy_file(fs::path(MG_ASSET_DIR) / shipped, assets_ / shipped);
        }
        // Gold's icon is twice the row's box, so the fitting factor shows.
        engine::Image::SetSizeProvider([](const std::string& sprite) -> std::optional<engine::Vec2> {
            if (sprite == "icon/gold") return engine::Vec2{256, 256};
            return engine::Vec2{128, 128};
        });
    }
    void TearDown() override {
        // The size provider is static and would otherwise carry over into later tests.
        engine::Image::SetSizeProvider({});
        PanelFixture::TearDown();
    }

    // Goes through the manager as the game does and returns the cached panel, or null if it could
    // not be made. The title number picks the heading: 18 gives "Congratulations!" and 601 the
    // album camera line.
    GetPiecePanel* Open(std::vector<CommodityItem> list, std::function<void()> call = nullptr, int title = 18) {
        mgr().ShowGetPiecePanel(std::move(list), std::move(call), title);
        return dynamic_cast<GetPiecePanel*>(mgr().GetPanel("GetPiecePanel"));
    }
    // One flag per row that exists, hidden rows included, so the length of the result tells how
    // many rows were ever made.
    static std::vector<bool> RowsShown(const GetPiecePanel& panel) {
        std::vector<bool> shown;
        for (const auto& row : panel.Content->children()) shown.push_back(row->activeSelf());
        return shown;
    }
    // The index is not checked; the caller must know that the row exists.
    static engine::Node* Row(const GetPiecePanel& panel, int i) { return panel.Content->children()[static_cast<size_t>(i)].get(); }
};

TEST_F(GetPiecePanelTest, ShowsOneRowPerRewardWithTitleFigureAndLightBehindTheTopMask) {
    GetPiecePanel* panel = Open({{T::Gold, 0, 5}, {T::Diamond, 0, 1}, {T::Card, 3, 5}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleText->text(), "Congratulations!");
    EXPECT_EQ(panel->DescText->text(), "Your rewards have been added.");
    EXPECT_EQ(panel->EffectAnchor->childCount(), 1) << "the light";
    ASSERT_NE(panel->Figure->GetCurrent(0), nullptr);
    EXPECT_EQ(panel->Figure->GetCurrent(0)->animationName, "stand");
    EXPECT_EQ(RowsShown(*panel), (std::vector<bool>{true, true, true}));

    // What one row should look like; a null sprite means the icon's name is not checked.
    struct Expect {
        const char* sprite;
        float scale;
        bool countShown;
        const char* count;
    };
    // The icon is fitted to its box and then enlarged by 1.2: the 256 gold icon in a 128 box gives
    // 1.2 x 128 / 256 = 0.6, a 128 icon gives 1.2. The count is hidden for a single diamond and
    // for the card even though its number is 5, but the text is filled in either way.
    const Expect rows[] = {{"icon/gold", 0.6f, true, "5"}, {"icon/diamond", 1.2f, false, "1"}, {nullptr, 1.2f, false, "5"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node* icon = Row(*panel, i)->Find("icon");
        if (rows[i].sprite) {
            EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite(), rows[i].sprite);
        }
        EXPECT_FLOAT_EQ(icon->localScale().x, rows[i].scale);
        engine::Node* count = Row(*panel, i)->Find("text");
        EXPECT_EQ(count->activeSelf(), rows[i].countShown);
        EXPECT_EQ(count->GetComponent<engine::Text>()->text(), rows[i].count);
    }

    engine::Node* bg = panel->node()->Find("bg");
    // At the first moment the mask blocks input, the panel is scaled to nothing and the title is
    // transparent.
    EXPECT_TRUE(mgr().TopMask->activeSelf());
    EXPECT_FLOAT_EQ(bg->localScale().x, 0);
    EXPECT_FLOAT_EQ(panel->TitleText->color().a, 0);
    RunFor(0.55);
    EXPECT_FALSE(mgr().TopMask->activeSelf()) << "the mask lifts when the scale-in ends";
    EXPECT_EQ(bg->localScale(), panel->InitScale);
    // The title's fade ends later than the scale-in, so it gets its own wait.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->TitleText->color().a, 1);
}

// Openings with 5, 3, 6 and 0 rewards share one panel. Rows are only added when the list outgrows
// them, and surplus rows are hidden: 5 stay 5 with two hidden, then one is added, then all six are
// hidden.
TEST_F(GetPiecePanelTest, ReopeningReusesRowsHidesTheRestAndNeverGrowsTheIcons) {
    const CommodityItem gold{T::Gold, 0, 2};
    GetPiecePanel* panel = Open(std::vector<CommodityItem>(5, gold));
    // The top mask is up until the scale-in ends, so an earlier tap would not reach the button.
    RunFor(0.6);
    Tap(kClose);
    Open(std::vector<CommodityItem>(3, gold), nullptr, 601);
    EXPECT_EQ(panel->TitleText->text(), "You got an album camera!") << "the title follows the last opener";
    EXPECT_EQ(panel->DescText->text(), "Your rewards have been added.");
    EXPECT_EQ(RowsShown(*panel), (std::vector<bool>{true, true, true, false, false}));
    // The same scale as on a first opening, so it is set afresh and not multiplied into the old
    // value.
    EXPECT_FLOAT_EQ(Row(*panel, 0)->Find("icon")->localScale().x, 0.6f);
    RunFor(0.6);
    Tap(kClose);
    Open(std::vector<CommodityItem>(6, gold));
    EXPECT_EQ(RowsShown(*panel), std::vector<bool>(6, true)) << "exactly one row made";
    RunFor(0.6);
    Tap(kClose);
    Open({});
    EXPECT_EQ(RowsShown(*panel), std::vector<bool>(6, false));
    EXPECT_EQ(panel->TitleText->text(), "Congratulations!");
    EXPECT_TRUE(panel->Figure->node()->activeSelf());
}

// Coins fly to the purse and items go to the gift box: the line says where this list went.
TEST_F(GetPiecePanelTest, TheDescriptionSaysWhereTheRewardsWent) {
    const CommodityItem gold{T::Gold, 0, 5}, item{T::Piece, 1012, 2};
    const struct {
        std::vector<CommodityItem> list;
        const char* desc;
    } cases[] = {
        {{gold, {T::Diamond, 0, 1}}, "Your rewards have been added."},
        {{item}, "Your rewards have been put in the gift box."},
        {{gold, item}, "Your items are in the gift box, the rest has been added."},
    };
    // The cases share the cached panel, so a description left from the previous list would fail
    // here.
    for (const auto& c : cases) {
        GetPiecePanel* panel = Open(c.list);
        EXPECT_EQ(panel->DescText->text(), c.desc);
        RunFor(0.6);
        Tap(kClose);
    }
}

// The icon is drawn at 1.2 times its box, so the count needs a place of its own in the cell:
// under the icon, not across it or past the cell's edge.
TEST_F(GetPiecePanelTest, TheCountStandsUnderTheIconInsideItsCell) {
    // Ten, because a count of one is hidden and would leave nothing to measure.
    GetPiecePanel* panel = Open({{T::Diamond, 0, 10}});
    engine::Node* row = Row(*panel, 0);
    const engine::Node* icon = row->Find("icon");
    const engine::Node* count = row->Find("text");
    ASSERT_TRUE(count->activeSelf());
    const float half = row->size().y / 2;
    // size() leaves out the node's scale, so the drawn height has to be multiplied by it. All
    // edges here are measured from the cell's centre.
    const float iconHalf = icon->size().y * icon->localScale().y / 2;
    const float iconBottom = icon->anchoredPosition().y - iconHalf;
    EXPECT_LE(icon->anchoredPosition().y + iconHalf, half) << "the icon's top inside the cell";
    EXPECT_LE(count->anchoredPosition().y + count->size().y / 2, iconBottom) << "the count under the icon";
    EXPECT_GE(count->anchoredPosition().y - count->size().y / 2, -half) << "the count inside the cell";
    EXPECT_LE(count->size().x, row->size().x);
}

// The panel must be hidden before the callback runs, since the callback may open the same cached
// panel again. In the other order, the hiding would put away what the callback had just opened.
TEST_F(GetPiecePanelTest, ClosingRunsTheOpenersCallbackOnceAfterThePanelIsHidden) {
    int calls = 0;
    bool activeInCall = true;
    GetPiecePanel* panel = Open({{T::Gold, 0, 5}}, [&] {
        ++calls;
        activeInCall = Active("GetPiecePanel");
    });
    RunFor(0.6);
    // Any tint other than white will do: the check after closing shows that the figure's colour is
    // reset for the next opening.
    panel->Figure->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    Tap(kClose);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(activeInCall);
    EXPECT_FALSE(Active("GetPiecePanel"));
    EXPECT_EQ(panel->Figure->color(), engine::Color::White());
    EXPECT_EQ(Played("ButtonClick"), 1);
    EXPECT_TRUE(mgr().GetShowPanelList().empty());

    // A callback that opens the next reward panel gets the same cached panel; no callback is fine.
    Open({{T::Gold, 0, 5}}, [&] { Open({{T::Diamond, 0, 3}}); });
    RunFor(0.6);
    Tap(kClose);
    EXPECT_TRUE(Active("GetPiecePanel"));
    EXPECT_EQ(mgr().GetPanel("GetPiecePanel"), panel);
    EXPECT_EQ(RowsShown(*panel), (std::vector<bool>{true}));
    RunFor(0.6);
    Tap(kClose);
    EXPECT_FALSE(Active("GetPiecePanel"));
    // The first opener's callback was dropped after its run, so later closings do not count again.
    EXPECT_EQ(calls, 1);
}

// For a building the third number is the skin, not an amount: id 6001 with 2 gives the sprite
// "icon/6001_2", and the count stays hidden.
TEST_F(GetPiecePanelTest, ABuildingSkinRewardOpensThePanelWithThatSkin) {
    game::UtilTools::getInstance().GetReward({0, 0, 0}, {T::Build, 6001, 2}, 0);
    auto* panel = dynamic_cast<GetPiecePanel*>(mgr().GetPanel("GetPiecePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active("GetPiecePanel"));
    EXPECT_EQ(Row(*panel, 0)->Find("icon")->GetComponent<engine::Image>()->sprite(), "icon/6001_2");
    EXPECT_FALSE(Row(*panel, 0)->Find("text")->activeSelf()) << "a skin number is not a count";
}

// The prefab is removed before the first opening, so no cached panel can stand in for it. The
// opener still gets its callback, or whatever waits for the closing would never go on.
TEST_F(GetPiecePanelTest, APanelThatCannotBeMadeRunsTheCallbackAtOnce) {
    fs::remove(assets_ / "panel/GetPiecePanel.json");
    testing_support::LogCapture log;
    int calls = 0;
    mgr().ShowGetPiecePanel({{T::Gold, 0, 5}}, [&] { ++calls; }, 18);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Saw("GetPiecePanel"));
}

TEST_F(GetPiecePanelTest, InitWithoutAListShowsNoRows) {
    GetPiecePanel* panel = Open({{T::Gold, 0, 5}});
    RunFor(0.6);
    Tap(kClose);
    testing_support::LogCapture log;
    // Init is called directly here, without the manager, so the test has to show the node itself.
    panel->node()->SetActive(true);
    // An int is not a reward list: the row left from the first opening is hidden and the problem
    // logged.
    panel->Init(42);
    EXPECT_EQ(RowsShown(*panel), (std::vector<bool>{false}));
    EXPECT_TRUE(log.Saw("without a reward list"));
}

}  // namespace
}  // namespace ui_test
