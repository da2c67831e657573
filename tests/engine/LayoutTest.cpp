/*
 * Lays out small boxes with the row, column and grid groups and the content size fitter, and
 * compares the results with numbers worked out by hand. The fixture builds a container of sized
 * children, and its corner helper turns the engine's pivot-based, y-up positions into offsets from
 * the container's top-left corner. The row, column and grid tests call LayoutNow after changing a
 * setting, while the last test lets RunFrames bring the sizes up to date.
 */
#include <gtest/gtest.h>

#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LayoutTest : public testing_support::EngineTest {
protected:
    // A 400 x 300 container (pivot at its centre) with children of the given sizes.
    Node* Container(std::vector<Vec2> sizes) {
        Node* box = Node::Create("box");
        box->SetSize({400, 300});
        for (size_t i = 0; i < sizes.size(); ++i) box->AddChild("c" + std::to_string(i))->SetSize(sizes[i]);
        return box;
    }
    // Top-left corner of a child, from the container's top-left, y down.
    static Vec2 TopLeft(const Node& box, int i) {
        const Node& c = *box.GetChild(i);
        const Rect pr = box.rect();
        const Vec3 lp = c.localPosition();
        const Rect r = c.rect();
        // For a 50 x 20 child with a centred pivot at (-165, 135), x is -165 - 25 + 200 = 10 and y
        // is 150 - (135 + 10) = 5. Scale and rotation are not taken into account.
        return {lp.x + r.x - pr.x, pr.yMax() - (lp.y + r.yMax())};
    }
};

}  // namespace

TEST_F(LayoutTest, LinearGroupsPlaceChildrenInOrderWithPaddingSpacingAndAlignment) {
    Node* row = Container({{50, 20}, {100, 40}, {30, 30}});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // The first number is the left padding and the third the top.
    h->SetPadding({10, 0, 5, 0});
    h->SetSpacing(4);
    h->LayoutNow();
    EXPECT_EQ(TopLeft(*row, 0), (Vec2{10, 5}));
    // Left padding, first child and one gap: 10 + 50 + 4 = 64. The third child follows at 64 + 100
    // + 4 = 168.
    EXPECT_EQ(TopLeft(*row, 1), (Vec2{64, 5}));
    EXPECT_EQ(TopLeft(*row, 2), (Vec2{168, 5}));
    // Widths 50 + 100 + 30 and two gaps of 4 make 188. The height is the top padding plus the
    // tallest child, 5 + 40.
    EXPECT_EQ(h->PreferredSize(), (Vec2{10 + 188, 45}));

    h->SetChildAlignment(TextAnchor::MiddleCenter);
    row->GetChild(1)->SetActive(false);  // inactive children take no place
    h->LayoutNow();
    // 84 wide inside 390: starts at 10 + (390 - 84) / 2; 20 high inside 295: 5 + 137.5.
    EXPECT_EQ(TopLeft(*row, 0), (Vec2{163, 142.5f}));
    EXPECT_EQ(TopLeft(*row, 2), (Vec2{217, 137.5f}));

    Node* column = Container({{50, 20}, {100, 40}});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetChildAlignment(TextAnchor::LowerRight);
    v->LayoutNow();
    // The column is 20 + 10 + 40 = 70 high, so it starts at 300 - 70 = 230. Each child is aligned
    // to the right by its own width, 400 - 50 = 350 here.
    EXPECT_EQ(TopLeft(*column, 0), (Vec2{350, 230}));
    EXPECT_EQ(TopLeft(*column, 1), (Vec2{300, 260}));
}

TEST_F(LayoutTest, GridFillsRowsByConstraintAndSizesCells) {
    Node* box = Container({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* g = box->AddComponent<GridLayoutGroup>();
    g->SetCellSize({80, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    g->LayoutNow();
    // The cell size replaces the child's own 1 x 1.
    EXPECT_EQ(box->GetChild(4)->size(), (Vec2{80, 50}));
    EXPECT_EQ(TopLeft(*box, 1), (Vec2{90, 0}));
    // The fifth child opens the third row, two steps of 50 + 5 down.
    EXPECT_EQ(TopLeft(*box, 4), (Vec2{0, 110}));
    EXPECT_EQ(g->PreferredSize(), (Vec2{170, 160}));

    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);  // as many columns as fit in 400
    g->LayoutNow();
    // Four columns take 4 * 80 + 3 * 10 = 350 and a fifth would need 440, so the fifth child
    // starts the second row.
    EXPECT_EQ(TopLeft(*box, 4), (Vec2{0, 55}));

    // Along the vertical axis, two rows: each column fills before the next starts right of it.
    g->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    g->LayoutNow();
    EXPECT_EQ(TopLeft(*box, 1), (Vec2{0, 55}));
    EXPECT_EQ(TopLeft(*box, 2), (Vec2{90, 0}));
    EXPECT_EQ(TopLeft(*box, 4), (Vec2{180, 0}));
    // Three columns and two rows: 3 * 80 + 2 * 10 by 2 * 50 + 5.
    EXPECT_EQ(g->PreferredSize(), (Vec2{260, 105}));
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenAndFitterFollowsContent) {
    Node* row = Container({{50, 20}, {100, 40}});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    auto* fit = row->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    RunFrames(1);
    // 50 + 100 without spacing. Only the horizontal fit is set, so the height stays 300.
    EXPECT_EQ(row->size(), (Vec2{150, 300}));

    h->SetEnabled(false);
    row->GetChild(0)->SetAnchoredPosition({999, 0});
    row->AddChild("late")->SetSize({10, 10});
    RunFrames(1);
    EXPECT_EQ(row->GetChild(0)->anchoredPosition().x, 999) << "a disabled group moves nothing";

    auto* label = Node::Create("label")->AddComponent<Text>();
    label->SetText("Hello");
    auto* labelFit = label->node()->AddComponent<ContentSizeFitter>();
    labelFit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RunFrames(1);
    // Compared with the text's own measure, as the size in units depends on the font.
    EXPECT_NEAR(label->node()->size().x, label->preferredWidth(), 1e-3f);
    EXPECT_NEAR(label->node()->size().y, label->preferredHeight(), 1e-3f);
}
