/*
 * Opens the item info panel for chosen table ids and checks the chain rows, the marker, the
 * tooltip, the box contents and the list of sources. A test first sets player progress with Found
 * or edits table rows through RowOf, then calls Open, because the panel is filled from that state
 * when it is shown. Look turns the chain rows into a short string, and TapRow fires a row's button
 * directly. RunFor advances time wherever a check depends on an opening or closing animation. Many
 * tests call Open repeatedly and go on using the first panel reference, so leftovers of the
 * previous item are checked too.
 */
#include "ui/InfoPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "ui/BoxInfo.h"
#include "ui/ToolInfo.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "ui/UIButtonAnimation.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using game::InfoPanel;
using game::PieceType;

std::string TextAt(const engine::Node* root, const char* path) {
    const engine::Node* n = root ? root->Find(path) : nullptr;
    const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}

// Reads only the node's own flag, not its parents', and a path that is not found counts as hidden.
// The root must not be null.
bool Shown(const engine::Node* root, const char* path) {
    const engine::Node* n = root->Find(path);
    return n && n->activeSelf();
}

// Adds each flag as 0 or 1. Hidden children are left out because lists keep spare rows for reuse,
// so childCount can be higher.
int ActiveChildren(const engine::Node* parent) {
    int count = 0;
    for (const auto& child : parent->children()) count += child->activeSelf();
    return count;
}

class InfoPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The base SetUp has to run first, since the layout is copied into its asset folder.
        // copy_file throws if the target already exists.
        fs::copy_file(fs::path(MG_ASSET_DIR) / "panel/InfoPanel.json", assets_ / "panel/InfoPanel.json");
        // Every icon is twice the chain row's box, so the fitting shows.
        engine::Image::SetSizeProvider([](const std::string&) -> std::optional<engine::Vec2> { return engine::Vec2{200, 200}; });
    }
    void TearDown() override {
        // The provider is static and would outlive this fixture, so it is cleared for the tests
        // that follow.
        engine::Image::SetSizeProvider({});
        PanelFixture::TearDown();
    }

    // Replaces the whole record list, so every chain other than this one counts as never found.
    static void Found(PieceType chain, int level) {
        game::PieceTypeData record;
        record.Type = chain;
        record.Level = level;
        game::PlayerDataManager::playerData().PieceTypeData = {record};
    }
    // Returns the live table row, so an edit shows at the next Open. An unknown id records a
    // failure and falls back to the first row, as a reference must refer to something.
    game::MergeItemInfoExcelItem& RowOf(int id) {
        for (auto& row : tables_.MergeItemInfoExcelData.items)
            if (row.Id == id) return row;
        ADD_FAILURE() << "no row " << id;
        return tables_.MergeItemInfoExcelData.items.front();
    }
    // Callers keep this reference across later calls, so Show must refresh the existing panel
    // rather than build another one.
    InfoPanel& Open(int itemId, int shopId = 1) {
        InfoPanel::Show(mgr(), itemId, shopId);
        auto* panel = dynamic_cast<InfoPanel*>(mgr().GetPanel("InfoPanel"));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Counts all children, hidden ones included, so the index matches the chain only while the
    // shown rows come first.
    static engine::Node* Row(const InfoPanel& panel, int i) { return panel.Content->GetChild(i); }
    static void TapRow(engine::Node* row) { row->Find("img")->GetComponent<engine::Button>()->onClick().Invoke(); }
    // Per chain row: 'I' icon, '?' placeholder, 'T' tappable (icon and tip).
    static std::string Look(const InfoPanel& panel) {
        // An 'x' marks a contradictory row, with icon and placeholder both shown or both hidden,
        // or a tip without a plain icon. No expected string contains it, so such a row fails the
        // comparison.
        std::string out;
        for (const auto& row : panel.Content->children()) {
            if (!row->activeSelf()) continue;
            const bool press = row->Find("img")->GetComponent<game::UIButtonAnimation>()->enabled();
            const bool tip = Shown(row.get(), "tip");
            EXPECT_EQ(press, tip);
            if (tip) out += Shown(row.get(), "img/icon") && !Shown(row.get(), "img/img") ? 'T' : 'x';
            else if (Shown(row.get(), "img/icon")) out += Shown(row.get(), "img/img") ? 'x' : 'I';
            else out += Shown(row.get(), "img/img") ? '?' : 'x';
        }
        return out;
    }
};

TEST_F(InfoPanelTest, ChainRowsFollowTheHighestLevelFound) {
    struct Case {
        std::optional<int> found;  // highest level found in the item's chain; none: never found
        int item;
        std::string look;
        int chosen;
    };
    const std::vector<Case> cases = {
        {3, 1015, "III?I?????", 4},        // found up to 3: the shown item keeps its icon
        {std::nullopt, 1012, "?I????????", 1},  // never found: only the shown item
        {10, 1020, "IIIIIIIIII", 9},
        {4, 1003, "IIIT", 3},              // the producer is reached, so it can be tapped
        {3, 1003, "IIII", 3},              // above the level found: not tappable
        {2, 1101, "TT?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto* row = tables_.MergeItemInfoExcelData.GetExcelItem(c.item);
        ASSERT_NE(row, nullptr);
        // Progress from the previous case would otherwise remain, and the never found case relies
        // on an empty list.
        game::PlayerDataManager::playerData().PieceTypeData.clear();
        if (c.found) Found(static_cast<PieceType>(row->MergeType), *c.found);
        InfoPanel& panel = Open(c.item);
        EXPECT_EQ(Look(panel), c.look);
        EXPECT_EQ(panel.ChooseIndex, c.chosen);
        EXPECT_EQ(TextAt(panel.NameText->node(), ""), mgr().LanguageText(c.item));
        const int n = static_cast<int>(c.look.size());
        // The cases shrink from ten rows to four and three, so a row that had an arrow inside a
        // longer chain can become the last one.
        EXPECT_FALSE(Shown(Row(panel, n - 1), "arrow")) << "the last row has no arrow";
        EXPECT_TRUE(n == 1 || Shown(Row(panel, 0), "arrow"));
        // The 200 wide icon is scaled by 0.5 to fit the row's box of 100.
        EXPECT_FLOAT_EQ(Row(panel, 0)->Find("img/icon")->localScale().x, 0.5f);
        RunFor(0.5);
        ASSERT_TRUE(panel.Choose->activeSelf());
        const engine::Vec3 marker = panel.Choose->localPosition();
        // The marker sits 4 above the position of the chosen row, with the same x.
        const engine::Vec3 chosen = panel.RowPosition(c.chosen);
        EXPECT_FLOAT_EQ(marker.x, chosen.x);
        EXPECT_FLOAT_EQ(marker.y, chosen.y + 4);
        EXPECT_FALSE(panel.Box->node()->activeSelf());
    }
    EXPECT_EQ(TextAt(mgr().GetPanel("InfoPanel")->node(), "bg/DescText"), mgr().LanguageText(31));
}

TEST_F(InfoPanelTest, AProducerRowOpensItsTooltipAndTheBackdropClosesIt) {
    Found(PieceType::Cooking, 3);
    InfoPanel& panel = Open(1101);
    RunFor(0.5);
    game::ToolInfo& tool = *panel.Tool;
    TapRow(Row(panel, 2));
    ASSERT_TRUE(tool.node()->activeSelf());
    EXPECT_EQ(TextAt(tool.node(), "NameText"), mgr().LanguageText(1103));
    EXPECT_EQ(TextAt(tool.node(), "LevelText"), mgr().LanguageText(35) + "3");
    EXPECT_EQ(TextAt(tool.node(), "DescText"), mgr().LanguageText(30));
    EXPECT_EQ(ActiveChildren(tool.Content), 4);
    EXPECT_EQ(tool.Content->GetChild(1)->GetComponent<engine::Image>()->sprite(), "icon/item_1123");
    // Tooltip entries fit their icons to a larger size than chain rows do: 200 * 0.64 = 128.
    EXPECT_FLOAT_EQ(tool.Content->GetChild(1)->localScale().x, 0.64f);
    // The tooltip hangs 290 below the tapped row, and its arrow takes the row's x to point at it.
    const engine::Vec3 p = panel.RowPosition(2);
    EXPECT_FLOAT_EQ(tool.node()->localPosition().y, p.y - 290);
    EXPECT_FLOAT_EQ(tool.Arrow->localPosition().x, p.x);
    EXPECT_FLOAT_EQ(tool.Arrow->localPosition().y, 201);

    TapRow(Row(panel, 0));  // a shorter list hides the entries made for the longer one
    EXPECT_EQ(ActiveChildren(tool.Content), 2);
    EXPECT_EQ(tool.Content->childCount(), 4);

    panel.OnClickedBlackBtn();
    // A close is finished within 0.2 seconds, as checked below, so 0.05 lands in the middle of it.
    RunFor(0.05);
    TapRow(Row(panel, 1));  // opened again while it closes: it starts over from nothing
    EXPECT_FLOAT_EQ(tool.node()->localScale().x, 0);
    // Longer than a whole close takes, so a closing animation left running would have hidden the
    // tooltip by now.
    RunFor(0.4);
    EXPECT_TRUE(tool.node()->activeSelf());
    EXPECT_FLOAT_EQ(tool.node()->localScale().x, 1);
    panel.OnClickedBlackBtn();
    RunFor(0.2);
    EXPECT_FALSE(tool.node()->activeSelf());
    EXPECT_TRUE(panel.node()->activeSelf()) << "the backdrop only closes the tooltip";
}

TEST_F(InfoPanelTest, ABoxShowsItsContentsAfterTheScaleInAndEachBoxRowMovesThem) {
    InfoPanel& panel = Open(1004);  // never found, yet every box row can be tapped
    EXPECT_EQ(Look(panel), "TT");
    // The contents wait for the panel's own scale-in, so right after Open they must still be
    // hidden.
    EXPECT_FALSE(panel.Box->node()->activeSelf());
    RunFor(0.5);
    game::BoxInfo& box = *panel.Box;
    ASSERT_TRUE(box.node()->activeSelf());
    EXPECT_EQ(ActiveChildren(box.Content), 4);
    EXPECT_EQ(TextAt(box.Content->GetChild(3), "text"), mgr().LanguageText(35) + "1");
    EXPECT_EQ(box.Content->GetChild(3)->Find("icon")->GetComponent<engine::Image>()->sprite(), "icon/item_1031");
    EXPECT_FLOAT_EQ(box.node()->localPosition().y, panel.RowPosition(0).y - 290);

    EXPECT_EQ(panel.ChooseIndex, 0) << "the box comes before its first level in the table";
    TapRow(Row(panel, 1));  // the chain's first item holds nothing
    EXPECT_EQ(panel.ChooseIndex, 1);
    EXPECT_FLOAT_EQ(panel.Choose->localPosition().x, panel.RowPosition(1).x);
    // Proves that the two rows differ in x; otherwise the marker and arrow checks would pass
    // without anything having moved.
    EXPECT_NE(panel.RowPosition(1).x, panel.RowPosition(0).x);
    EXPECT_FLOAT_EQ(box.Arrow->localPosition().x, panel.RowPosition(1).x);
    EXPECT_EQ(ActiveChildren(box.Content), 0);
}

TEST_F(InfoPanelTest, PropsAndTreasureBoxesStandAloneAndAPickBoxHasItsOwnView) {
    // The type is changed before Open, so 132 takes the treasure box path: a single row, but with
    // its contents opened.
    RowOf(132).MergeType = static_cast<int>(PieceType::TreasureBox);
    InfoPanel& panel = Open(153);
    EXPECT_EQ(Look(panel), "I");
    RunFor(0.5);
    EXPECT_FALSE(panel.Box->node()->activeSelf());

    Open(132);
    EXPECT_EQ(ActiveChildren(panel.Content), 1);
    RunFor(0.5);
    ASSERT_TRUE(panel.Box->node()->activeSelf()) << "a treasure box opens its contents";
    EXPECT_EQ(ActiveChildren(panel.Box->Content), 2);

    // The previous item left the contents box and the chain row visible, so this also checks that
    // the pick box view hides them.
    Open(180);
    EXPECT_TRUE(panel.PickBox->activeSelf());
    EXPECT_FALSE(panel.Content->activeSelf());
    EXPECT_FALSE(panel.Tips->activeSelf());
    EXPECT_FALSE(panel.Box->node()->activeSelf());
    EXPECT_EQ(panel.PickBoxLevelText->text(), mgr().LanguageText(35) + "1");
    EXPECT_EQ(panel.PickBoxDescText->text(), mgr().LanguageText(240));
    EXPECT_EQ(panel.PickBoxIcon->sprite(), "icon/item_180");
    RunFor(0.5);
    EXPECT_FALSE(panel.Choose->activeSelf());
}

TEST_F(InfoPanelTest, SourcesAreTheProducersOfTheFirstItemOnePerChain) {
    struct Case {
        int item;
        std::vector<int> sources;
    };
    // Hats come from both cooking levels; only the first of that chain is listed.
    for (const Case& c : std::vector<Case>{{1125, {1101, 1301}}, {1011, {1003, 1004, 1301}}, {1000, {}}}) {
        SCOPED_TRACE(c.item);
        InfoPanel& panel = Open(c.item);
        ASSERT_EQ(panel.Tips->activeSelf(), !c.sources.empty());
        // Without sources the whole tips area is hidden, and its rows are not looked at.
        if (c.sources.empty()) continue;
        ASSERT_EQ(ActiveChildren(panel.TipContent), static_cast<int>(c.sources.size()));
        for (size_t i = 0; i < c.sources.size(); ++i)
            EXPECT_EQ(panel.TipContent->GetChild(static_cast<int>(i))->Find("img/icon")->GetComponent<engine::Image>()->sprite(),
                      "icon/item_" + std::to_string(c.sources[i]));
    }
}

TEST_F(InfoPanelTest, WithoutProducersTheItemsThatChangeIntoTheFirstItemAreTheSources) {
    // Pointing both rows at another item leaves this chain's first item, 1411, with no producer,
    // so the ChangeId of 1302 becomes the source.
    RowOf(1201).GenerateIds = {1021};
    RowOf(1202).GenerateIds = {1021};
    RowOf(1302).ChangeId = {1411};
    InfoPanel& panel = Open(1413);
    ASSERT_EQ(ActiveChildren(panel.TipContent), 1);
    EXPECT_EQ(panel.TipContent->GetChild(0)->Find("img/icon")->GetComponent<engine::Image>()->sprite(), "icon/item_1302");
    RowOf(1302).ChangeId.clear();
    Open(1413);
    EXPECT_FALSE(panel.Tips->activeSelf());
}

TEST_F(InfoPanelTest, ASourceTapWalksUpTheTreeOnTheSameBoard) {
    // Only these three ids are put on board 2: two make up the item's chain and 1003 is left as
    // its one source.
    for (int id : {1011, 1012, 1003}) RowOf(id).Shop = {1, 2};
    InfoPanel& panel = Open(1012, 2);
    EXPECT_EQ(ActiveChildren(panel.Content), 2) << "only the rows of board 2";
    ASSERT_EQ(ActiveChildren(panel.TipContent), 1);
    Found(PieceType::Toolbox, 4);
    panel.Tool->Init(1003, {});
    // Filling the same source row a second time must replace its listener; with two, one tap would
    // be handled twice.
    Open(1012, 2);
    engine::Node* source = panel.TipContent->GetChild(0);
    EXPECT_EQ(source->Find("img")->GetComponent<engine::Button>()->onClick().count(), 1) << "a reused row keeps no old listener";
    panel.Tool->Init(1003, {});
    TapRow(source);
    EXPECT_EQ(panel.ShowItemId, 1003);
    // The tap passes the board on. On board 2 item 1003 is the only row of its chain, so its index
    // is 0 instead of 3.
    EXPECT_EQ(panel.ShopId, 2);
    EXPECT_EQ(ActiveChildren(panel.Content), 1) << "1000 to 1002 are not on board 2";
    EXPECT_EQ(panel.ChooseIndex, 0);
    EXPECT_FALSE(panel.Tool->node()->activeSelf());
}

TEST_F(InfoPanelTest, AnItemWithoutARowShowsItsNameOnlyAndKeepsTheOldChoice) {
    InfoPanel& panel = Open(1013);
    RunFor(0.5);
    // Created after the first Open and before the second, so the message found must come from
    // opening the unknown id.
    testing_support::LogCapture log;
    Open(99999);
    EXPECT_TRUE(log.Contains("99999"));
    EXPECT_FALSE(panel.Content->activeSelf());
    EXPECT_FALSE(panel.Tips->activeSelf());
    EXPECT_FALSE(panel.PickBox->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(panel.Choose->activeSelf());

    RowOf(1013).Shop = {1};
    Open(1013, 3);  // not on board 3: no row stands for it, and no marker is placed
    EXPECT_EQ(ActiveChildren(panel.Content), 0);
    // Still the index of 1013 from the first Open, as neither later call found a row to choose.
    // The old value must not bring the marker back.
    EXPECT_EQ(panel.ChooseIndex, 2);
    RunFor(0.5);
    EXPECT_FALSE(panel.Choose->activeSelf());
}

}  // namespace
}  // namespace ui_test
