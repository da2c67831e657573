#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "board/CheckerboardInfoBar.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"

namespace board_test {
namespace {

using game::PieceState;

// A box in the space of the board's bg: left, bottom, right, top.
struct Box {
    float l, b, r, t;
};

class InfoBarLayoutTest : public BoardFixture {
protected:
    game::CheckerboardInfoBar& Bar() const { return *game::CheckerboardInfoBar::Of(*board_); }
    Box BoxOf(const engine::Node& n) const {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        const engine::Node& bg = *board_->node()->Find("bg");
        const engine::Vec3 bl = bg.InverseTransformPoint(corners[0]), tr = bg.InverseTransformPoint(corners[2]);
        return {bl.x, bl.y, tr.x, tr.y};
    }
    // The lines a centred text draws, which may stand out of its rect above and below.
    Box InkOf(const engine::Text& text) const {
        const Box rect = BoxOf(*text.node());
        const float h = engine::TextLayout::Height(text.Lines());
        const float middle = (rect.b + rect.t) / 2;
        return {rect.l, middle - h / 2, rect.r, middle + h / 2};
    }
};

// The name row and the description keep apart and stay on the plate, for the longest
// descriptions the content writes and with the most buttons beside them.
TEST_F(InfoBarLayoutTest, TheNameAndTheDescriptionNeitherOverlapNorLeaveThePlate) {
    struct Case {
        int cell, item;
        PieceState status;
        const char* what;
    };
    const Case cases[] = {
        {0, 184, PieceState::Normal, "a season card pack: three lines"},
        {1, 100, PieceState::Normal, "coins to collect"},
        {2, 1000, PieceState::Normal, "a plain item with its sell button"},
        {3, 116, PieceState::Normal, "a chest"},
        {4, 1000, PieceState::Bubble, "a bubble and its three buttons"},
        {5, 152, PieceState::Normal, "a tool to drag"},
    };
    game::RecordOf(game::PlayerDataManager::playerData().OperateData).firstClickUnlock = false;
    std::vector<Cell> cells;
    for (const Case& c : cases) cells.push_back({c.cell, c.item, c.status});
    Lay(cells);
    game::CheckerboardInfoBar& bar = Bar();
    ASSERT_TRUE(bar.DescText && bar.NameText && bar.Tag);
    const Box plate = BoxOf(*board_->node()->Find("bg/tip"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.BtnInit(c.cell);
        ASSERT_FALSE(bar.DescText->text().empty());
        ASSERT_TRUE(bar.Tag->activeSelf());
        const Box name = InkOf(*bar.NameText), desc = InkOf(*bar.DescText);
        EXPECT_LE(desc.t, name.b) << bar.NameText->text() << " over " << bar.DescText->text();
        EXPECT_GE(desc.l, plate.l);
        EXPECT_LE(desc.r, plate.r);
        EXPECT_GE(desc.b, plate.b);
        EXPECT_GE(name.l, plate.l);
    }
    // After a sale the undo icon stands before the description, both on the plate.
    board_->SetChooseIndex(2);
    bar.OnClickedSellBtn();
    ASSERT_TRUE(bar.RevokeIcon && bar.RevokeIcon->node()->activeSelf());
    const Box icon = BoxOf(*bar.RevokeIcon->node()), desc = InkOf(*bar.DescText);
    EXPECT_GE(icon.l, plate.l);
    EXPECT_LE(icon.r, desc.l);
    EXPECT_GE(desc.b, plate.b);
}

}  // namespace
}  // namespace board_test
