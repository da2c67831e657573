#include <gtest/gtest.h>

#include <vector>

#include "board/StripRow.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;

class StripRowTest : public testing_support::EngineTest {
protected:
    // A band with its orders (two cards' width from x 320) and the buttons left of them.
    Node* Band() {
        Node* band = Node::Create("ContentSize");
        band->SetSizeDelta({1080, 300});
        Node* content = band->AddChild("Content");
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({492, 420});
        content->SetLocalPosition({320, 0, 0});
        Node* mission = band->AddChild("MissionBtn");
        mission->SetSizeDelta({130, 130});
        mission->SetLocalPosition({80, 40, 0});
        return band;
    }
    static Node* Widget(Node& band, const char* name, float width, engine::Vec3 at) {
        Node* widget = band.AddChild(name);
        widget->SetSizeDelta({width, 130});
        widget->SetLocalPosition(at);
        return widget;
    }
    static float Left(const Node& n) { return n.localPosition().x - n.pivot().x * n.size().x; }
    static float Right(const Node& n) { return Left(n) + n.size().x; }
};

// Events whose widgets had one place each, all running at once: one row after the orders, in
// sibling order, none on another, the band wide enough to scroll to the last.
TEST_F(StripRowTest, ShownWidgetsStandInOneRowPastTheOrdersAndTheBandTakesThemIn) {
    Node* band = Band();
    Node* racing = Widget(*band, "RacingTaskItem", 180, {650, 0, 0});
    Node* hidden = Widget(*band, "SportsTaskItem", 180, {650, 0, 0});
    hidden->SetActive(false);
    Node* magic = Widget(*band, "MagicTaskItem", 180, {650, 0, 0});
    Node* draw = Widget(*band, "DrawTaskItem", 130, {510, -140, 0});
    game::StripRow::LayOut(*band, 1080, 140);

    const float orders_end = 320 + 492;
    EXPECT_FLOAT_EQ(Left(*racing), orders_end + 140 + game::StripRow::kGap);
    const std::vector<Node*> row{racing, magic, draw};
    for (size_t i = 1; i < row.size(); ++i) {
        EXPECT_FLOAT_EQ(Left(*row[i]), Right(*row[i - 1]) + game::StripRow::kGap) << row[i]->name();
        EXPECT_EQ(row[i]->localPosition().y, 0) << row[i]->name();
    }
    EXPECT_FLOAT_EQ(band->sizeDelta().x, Right(*draw) + game::StripRow::kGap);
    // What stands left of the orders keeps its place; a hidden widget is left where it was.
    EXPECT_EQ(band->Find("MissionBtn")->localPosition().x, 80);
    EXPECT_EQ(hidden->localPosition().x, 650);
}

TEST_F(StripRowTest, AShortRowKeepsTheBandAScreenWide) {
    Node* band = Band();
    Widget(*band, "DrawTaskItem", 130, {510, -140, 0});
    game::StripRow::LayOut(*band, 1080, 0);
    EXPECT_FLOAT_EQ(band->sizeDelta().x, 1080);
}

}  // namespace
