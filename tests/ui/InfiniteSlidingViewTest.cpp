/*
 * Scrolls a list of recycled rows and checks which data it shows, where the rows sit and whether
 * row objects are reused. The fixture builds viewport, content and template row; Load then sets
 * the count and hands over the data. ScrollTo moves the content and runs a frame, after which
 * CheckedIndexes compares the rows in mList with the window from mMinIndex to mMaxIndex. Expected
 * numbers rest on the pitch: 700 / 100 = 7 rows fill the viewport, and the list keeps 9.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ScrollRect.h"
#include "engine/UiFixture.h"
#include "ui/InfiniteSlidingView.h"

namespace {

using engine::Node;
using game::InfiniteSlidingView;
using game::WorldRankUser;

// A row that remembers which user it shows.
class RankRow : public game::SlideItem {
public:
    // Set only in Init, so a row that gets a new Index without its data fails in CheckedIndexes.
    std::string shown;
    void Init(int index, const std::any& data) override {
        SlideItem::Init(index, data);
        shown = std::any_cast<WorldRankUser>(data).nickname;
    }
};

std::vector<WorldRankUser> Users(int n) {
    std::vector<WorldRankUser> users(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) users[static_cast<size_t>(i)].nickname = "user" + std::to_string(i);
    return users;
}

// A 700-high viewport with rows 90 high and 10 apart: a pitch of 100.
class InfiniteSlidingViewTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Node* view = Rect(canvas_, "RankList", {0, 0}, {400, 700});
        content_ = view->AddChild("Content");
        content_->SetPivot({0.5f, 1});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content_);
        scroll->SetHorizontal(false);
        // Without inertia and limits the content stays where ScrollTo puts it, even past the last
        // row.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        Node* item = Rect(content_, "Item", {0, 0}, {400, 90});
        item->AddComponent<RankRow>();
        list_ = content_->AddComponent<InfiniteSlidingView>();
        list_->Item = item->handle();
        list_->mItemInterval = 10;
    }
    void Load(int count) {
        list_->SetCount(count);
        list_->DataInit(Users(count));
    }
    // Scrolled so the viewport starts at row `row`, then one frame for the list to follow.
    void ScrollTo(float row) {
        content_->SetAnchoredPosition({0, row * 100});
        RunFrames(1);
    }
    // The rows in display order must show mMinIndex .. mMaxIndex - 1, each at its place.
    std::vector<int> CheckedIndexes() const {
        std::vector<int> indexes;
        for (const auto& row : list_->mList) {
            // The rows checked so far give the offset from mMinIndex, so a gap, duplicate or wrong
            // order in mList fails here.
            const int expected = static_cast<int>(list_->mMinIndex + indexes.size());
            EXPECT_EQ(row->Index, expected);
            EXPECT_EQ(static_cast<RankRow*>(row.get())->shown, "user" + std::to_string(expected));
            EXPECT_EQ(row->node()->localPosition(), list_->GetPos(expected));
            indexes.push_back(row->Index);
        }
        EXPECT_EQ(list_->mMaxIndex, list_->mMinIndex + indexes.size());
        return indexes;
    }
    std::set<const void*> RowObjects() const {
        std::set<const void*> rows;
        for (const auto& row : list_->mList) rows.insert(row.get());
        return rows;
    }
    // Both ends are included; a last below first, as in Range(0, -1) for an empty list, gives no
    // indexes.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) out.push_back(i);
        return out;
    }

    Node* content_ = nullptr;
    InfiniteSlidingView* list_ = nullptr;
};

TEST_F(InfiniteSlidingViewTest, SizesTheContentAndMakesAScreenfulOfRows) {
    Load(150);
    EXPECT_TRUE(list_->mCalcul);
    EXPECT_EQ(list_->mMaxShowCount, 9u);
    EXPECT_FLOAT_EQ(content_->sizeDelta().y, 15000);
    EXPECT_EQ(CheckedIndexes(), Range(0, 8));
    // Row 2 starts 200 below the top and is placed at the middle of its 100 slot: -(200 + 50).
    EXPECT_FLOAT_EQ(list_->GetPos(2).y, -250);
}

TEST_F(InfiniteSlidingViewTest, ScrollingRowByRowReusesTheSameRowsUpToTheEnd) {
    Load(150);
    const auto rows = RowObjects();
    // Row 143 is the bottom: 143 * 100 + 700 = 15000, the content height.
    for (int row = 1; row <= 143; ++row) {
        ScrollTo(static_cast<float>(row));
        CheckedIndexes();
        ASSERT_EQ(RowObjects(), rows) << "at row " << row;
    }
    EXPECT_EQ(CheckedIndexes(), Range(141, 149));
    ScrollTo(143);
    EXPECT_EQ(list_->mMaxIndex, 150u);
    for (int row = 142; row >= 0; --row) {
        ScrollTo(static_cast<float>(row));
        CheckedIndexes();
    }
    EXPECT_EQ(CheckedIndexes(), Range(0, 8));
    ScrollTo(0);
    EXPECT_EQ(list_->mMinIndex, 0u);
}

TEST_F(InfiniteSlidingViewTest, FlingsJumpToTheWholeWindow) {
    Load(150);
    ScrollTo(143);
    EXPECT_EQ(CheckedIndexes(), Range(141, 149));
    ScrollTo(0);
    EXPECT_EQ(CheckedIndexes(), Range(0, 8));
    // Half of row 60 is still visible, so the window starts at 60, not 61.
    ScrollTo(60.5f);
    EXPECT_EQ(CheckedIndexes(), Range(60, 68));
}

TEST_F(InfiniteSlidingViewTest, ShortAndEmptyListsNeverRecycle) {
    const struct {
        int count;
        int shown;
    } cases[] = {{3, 3}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Load(c.count);
        EXPECT_FALSE(list_->mCalcul);
        EXPECT_EQ(CheckedIndexes(), Range(0, c.shown - 1));
        int active = 0;
        // Rows of the previous case may still be children until a frame has run, so those waiting
        // for destruction are not counted.
        for (const auto& child : content_->children())
            if (child->activeSelf() && !child->pendingDestroy()) ++active;
        EXPECT_EQ(active, c.shown);
        ScrollTo(3);
        EXPECT_EQ(CheckedIndexes(), Range(0, c.shown - 1));
        RunFrames(1);
    }
}

TEST_F(InfiniteSlidingViewTest, RebuildingShowsOnlyTheNewRows) {
    Load(150);
    ScrollTo(40);
    // The old scroll offset of 4000 exceeds the new height of 20 * 100, yet the window must start
    // at row 0 again.
    Load(20);
    RunFrames(1);
    EXPECT_EQ(CheckedIndexes(), Range(0, 8));
    int active = 0;
    for (const auto& child : content_->children())
        if (child->activeSelf()) ++active;
    EXPECT_EQ(active, 9);
}

TEST_F(InfiniteSlidingViewTest, MoreRowsThanDataAreCutToTheData) {
    list_->SetCount(50);
    list_->DataInit(Users(12));
    EXPECT_EQ(list_->mCount, 12u);
    ScrollTo(5);
    // With 12 rows the bottom is at 12 - 7 = 5, so 20 lies beyond the data and the window must
    // still end by 12.
    ScrollTo(20);
    CheckedIndexes();
    EXPECT_LE(list_->mMaxIndex, 12u);
}

}  // namespace
