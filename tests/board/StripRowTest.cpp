#include <gtest/gtest.h>

#include <vector>

#include "board/StripRow.h"
#include "game/Game.h"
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
    // A node's rect in the band's space (its centre line at y 0, its left end at x 0).
    struct Box {
        float left, right, bottom, top;
    };
    static Box BoxOf(const Node& n, const Node& band) {
        engine::Vec3 corners[4];
        n.GetWorldCorners(corners);
        const engine::Vec3 low = band.InverseTransformPoint(corners[0]), high = band.InverseTransformPoint(corners[2]);
        return {low.x, high.x, low.y, high.y};
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.left < b.right - 0.5f && b.left < a.right - 0.5f && a.bottom < b.top - 0.5f && b.bottom < a.top - 0.5f;
    }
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

    const Node& content = *band->Find("Content");
    EXPECT_FLOAT_EQ(Left(*racing), Right(content) + 140 + game::StripRow::kGap);
    const std::vector<Node*> row{racing, magic, draw};
    for (size_t i = 1; i < row.size(); ++i) {
        EXPECT_FLOAT_EQ(Left(*row[i]), Right(*row[i - 1]) + game::StripRow::kGap) << row[i]->name();
        EXPECT_EQ(row[i]->localPosition().y, 0) << row[i]->name();
    }
    EXPECT_FLOAT_EQ(band->sizeDelta().x, Right(*draw) + game::StripRow::kGap);
    // The mission button, alone in its column, stands at the band's left end before the orders;
    // a hidden widget is left where it was.
    const Node& mission = *band->Find("MissionBtn");
    EXPECT_FLOAT_EQ(Left(mission), game::StripRow::kGap);
    EXPECT_EQ(mission.localPosition().y, 0);
    EXPECT_FLOAT_EQ(Left(content), Right(mission) + game::StripRow::kGap);
    EXPECT_EQ(hidden->localPosition().x, 650);
}

// The shipped strip with every part of it shown and event widgets after the orders: with no
// order card, one, two or the most, and with the special order's card or without, no part stands
// over another (so none hides another's press area), the buttons left of the orders stay
// inside the band's height, and the band reaches past the last part, so it scrolls to each.
TEST_F(StripRowTest, NoPartStandsOverAnotherWhateverTheNumberOfOrderCards) {
    engine::RegisterUiComponents();
    // The dice board's button and the season pass's card join the band's parts with their events.
    game::InstallSubsystems();
    struct Case {
        int cards;
        bool special;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{8, true}}) {
        SCOPED_TRACE(testing::Message() << c.cards << " order cards" << (c.special ? " and the special card" : ""));
        Node* strip = engine::Resources::Instantiate("prefab/TaskStrip", nullptr);
        ASSERT_NE(strip, nullptr);
        Node* band = strip->Find("ContentSize");
        ASSERT_NE(band, nullptr);
        for (const char* widget : {"prefab/RacingTaskItem", "prefab/DrawTaskItem", "prefab/HalloweenTaskItem"})
            ASSERT_NE(engine::Resources::Instantiate(widget, band), nullptr) << widget;
        std::vector<const Node*> parts;
        for (const auto& child : band->children()) child->SetActive(true);
        Node* content = band->Find("Content");
        for (int i = 0; i < c.cards; ++i) parts.push_back(Widget(*content, "TaskItem", 246, {0, 0, 0}));
        content->SetSizeDelta({246.0f * static_cast<float>(c.cards), 420});
        Node* special = band->Find("SpecityContent");
        if (c.special) parts.push_back(Widget(*special, "SpecialTaskItem", 246, {82, -56, 0}));
        else special->SetActive(false);
        for (const auto& child : band->children())
            if (child.get() != content && child.get() != special) parts.push_back(child.get());
        // The cards stand in their row as the container's layout puts them.
        game::StripRow::LayOut(*band, 1080, 140);
        for (int i = 0; i < c.cards; ++i) content->GetChild(i)->SetLocalPosition({246.0f * (static_cast<float>(i) + 0.5f), 0, 0});

        std::vector<Box> boxes;
        for (const Node* part : parts) boxes.push_back(BoxOf(*part, *band));
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << parts[i]->name() << " over " << parts[j]->name();
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(boxes[i].left, 0) << parts[i]->name();
            EXPECT_LE(boxes[i].right, band->sizeDelta().x) << parts[i]->name();
        }
        for (const char* name : {"MissionBtn", "SpecialBtn", "Chest", "MonopolyBtn", "FeierPass"}) {
            const Box box = BoxOf(*band->Find(name), *band);
            EXPECT_GE(box.bottom, -band->size().y / 2) << name;
            EXPECT_LE(box.top, band->size().y / 2) << name;
        }
        // A second pass changes nothing: the layout is where it rests.
        const float width = band->sizeDelta().x;
        game::StripRow::LayOut(*band, 1080, 140);
        EXPECT_EQ(band->sizeDelta().x, width);
        for (size_t i = 0; i < parts.size(); ++i) EXPECT_FLOAT_EQ(BoxOf(*parts[i], *band).left, boxes[i].left) << parts[i]->name();
        Node::DestroyImmediate(strip);
    }
}

// An event's button joins the strip's own left of the orders, paired in turn under the last one
// alone in its column; an event's card stands between the buttons and the orders; any other
// part is a widget past the orders. Adding them again changes nothing.
TEST_F(StripRowTest, TheEventsButtonsAndCardsStandLeftOfTheOrders) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "added once" : "added twice");
        game::StripRow::AddButton("TestDiceBtn");
        game::StripRow::AddCard("TestPassCard");
        Node* band = Band();
        Node* chest = Widget(*band, "Chest", 110, {0, 0, 0});
        Node* dice = Widget(*band, "TestDiceBtn", 90, {0, 0, 0});
        Node* card = Widget(*band, "TestPassCard", 160, {0, 0, 0});
        Node* other = Widget(*band, "TestOtherItem", 120, {0, 0, 0});
        game::StripRow::LayOut(*band, 1080, 0);
        const Node& mission = *band->Find("MissionBtn");
        const Node& content = *band->Find("Content");
        const float row = band->size().y / 4;
        EXPECT_FLOAT_EQ(mission.localPosition().y, row);
        EXPECT_FLOAT_EQ(chest->localPosition().y, -row) << "the chest pairs under the mission button";
        EXPECT_EQ(dice->localPosition().y, 0) << "the dice button alone in the next column";
        EXPECT_FLOAT_EQ(Left(*dice), Right(mission) + game::StripRow::kGap);
        EXPECT_FLOAT_EQ(Left(*card), Right(*dice) + game::StripRow::kGap);
        EXPECT_FLOAT_EQ(Left(content), Right(*card) + game::StripRow::kGap);
        EXPECT_FLOAT_EQ(Left(*other), Right(content) + game::StripRow::kGap);
        Node::DestroyImmediate(band);
    }
}

TEST_F(StripRowTest, AShortRowKeepsTheBandAScreenWide) {
    Node* band = Band();
    Widget(*band, "DrawTaskItem", 130, {510, -140, 0});
    game::StripRow::LayOut(*band, 1080, 0);
    EXPECT_FLOAT_EQ(band->sizeDelta().x, 1080);
}

// Each event card's countdown reads on its own: clear of the card's count dot, and either above
// the card or inside it, never across its top edge; a picture that marks a bar's end stands in
// front of the bar, not half under it.
TEST_F(StripRowTest, EachCardsCountdownClearsItsCountDotAndTopEdgeAndItsBarIconIsInFront) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    const struct {
        const char* prefab;
        const char* time;
        const char* dot;  // empty: the card has none
    } cards[] = {{"prefab/DrawTaskItem", "TimeText", "CountRed"},      {"prefab/BalloonTaskItem", "TimeText", "Tip"},
                 {"prefab/DressTaskItem", "TimeText", "Red"},          {"prefab/BabyTaskItem", "TimeText", "CountRed"},
                 {"prefab/PinballTaskItem", "TimeText", "CountRed"},   {"prefab/FortuneTaskItem", "TimeText", "CountRed"},
                 {"prefab/BinggoTaskItem", "TimeText", "Tips"},        {"prefab/CastleBtn", "CastleBtnText", "btn/img4"},
                 {"prefab/FruitBtn", "CastleBtnText", "btn/img4"},     {"prefab/GardenTaskItem", "TimeText", "Tip"},
                 {"prefab/SearchTaskItem", "TimeText", "Tip"},         {"prefab/TreasureTaskItem", "TimeText", ""},
                 {"prefab/ArchaeologyTaskItem", "TimeText", ""},       {"prefab/HalloweenTaskItem", "TimeText", "Tip"},
                 {"prefab/ThanksGivingTaskItem", "TimeText", "Tip"},   {"prefab/HalloweenProgressTaskItem", "TimeText", ""},
                 {"prefab/MagicTaskItem", "TimeText", "Tip"},          {"prefab/RacingTaskItem", "TimeText", ""},
                 {"prefab/SportsTaskItem", "StartNodes/StartTimeText", ""}, {"prefab/SportsTaskItem", "IngNodes/IngTimeText", ""}};
    for (const auto& c : cards) {
        SCOPED_TRACE(std::string(c.prefab) + " " + c.time);
        Node* card = engine::Resources::Instantiate(c.prefab, nullptr);
        ASSERT_NE(card, nullptr);
        const Node* time = card->Find(c.time);
        ASSERT_NE(time, nullptr);
        const Box t = BoxOf(*time, *card), face = BoxOf(*card, *card);
        if (*c.dot) {
            const Node* dot = card->Find(c.dot);
            ASSERT_NE(dot, nullptr);
            EXPECT_FALSE(Overlap(t, BoxOf(*dot, *card))) << "the count dot lies over the countdown";
        }
        EXPECT_FALSE(t.bottom < face.top - 0.5f && face.top < t.top - 0.5f) << "the countdown runs across the card's top edge";
    }
    for (const auto& [prefab, icon] : {std::pair{"prefab/RaceTaskItem", "ProgressIcon"}, std::pair{"prefab/ChristmasTreeTaskItem", "Icon"}}) {
        SCOPED_TRACE(prefab);
        Node* card = engine::Resources::Instantiate(prefab, nullptr);
        ASSERT_NE(card, nullptr);
        const Node* bar = card->Find("Bar");
        const Node* mark = card->Find(icon);
        ASSERT_TRUE(bar && mark);
        ASSERT_TRUE(Overlap(BoxOf(*bar, *card), BoxOf(*mark, *card)));
        EXPECT_GT(mark->GetSiblingIndex(), bar->GetSiblingIndex()) << icon << " is drawn under the bar";
    }
}

}  // namespace
