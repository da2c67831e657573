/*
 * Lays out a scrolling list and recycles its row objects. DataInit stores the data and rebuilds:
 * the old rows go, Measure works out sizes from the template and the scroll view, and CreateRows
 * makes the copies. Update then compares the scroll offset with the window of shown rows and moves
 * one row a frame, or refills the whole window after a long jump. The front of mList shows row
 * mMinIndex and mMaxIndex is one past the back, so the deque and both indexes must change
 * together. SetCount has to come before DataInit, because Measure reads mCount.
 */
#include "ui/InfiniteSlidingView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ScrollRect.h"

namespace game {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

void InfiniteSlidingView::DataInit(std::vector<WorldRankUser> list) {
    InfoList = std::move(list);
    AwakeInit();
}

void InfiniteSlidingView::AwakeInit() {
    // Update stays idle from here until CreateRows runs to its end; a failed build leaves it idle.
    IsUpdate = false;
    RefreshData();
    Node* item = Item.get();
    if (!item) {
        engine::Log::Warning("InfiniteSlidingView '", node()->Path(), "': no row template");
        return;
    }
    item->SetActive(false);
    mRect = node()->handle();
    if (!Measure(*item)) return;
    CreateRows(*item);
}

void InfiniteSlidingView::RefreshData() {
    // Rows of the old data would otherwise stay on screen under the new ones.
    for (auto& row : mList)
        if (row) Node::Destroy(row->node());
    if (Node* spare = spare_.get()) Node::Destroy(spare);
    spare_ = {};
    mList.clear();
    mMaxIndex = 0;
    mMinIndex = 0;
}

bool InfiniteSlidingView::Measure(const Node& item) {
    engine::ScrollRect* scroll = node()->parent() ? node()->parent()->GetComponentInParent<engine::ScrollRect>() : nullptr;
    mScrollRect = scroll ? scroll->handle<engine::ScrollRect>() : engine::Handle<engine::ScrollRect>{};
    if (!scroll) {
        engine::Log::Warning("InfiniteSlidingView '", node()->Path(), "': no scroll view above it");
        return false;
    }
    // The lowered count stays in mCount, so a longer list given later needs a new SetCount first.
    if (mCount > InfoList.size()) {
        engine::Log::Warning("InfiniteSlidingView: ", mCount, " rows asked for, ", InfoList.size(), " given");
        mCount = static_cast<uint32_t>(InfoList.size());
    }
    if (vertical()) node()->SetAnchors({0, 1}, {1, 1});
    else node()->SetAnchors({0, 0}, {0, 1});
    mInterval = Along(item.size()) + mItemInterval;
    const float itemLength = Along(item.sizeDelta());
    if (mInterval <= 0 || itemLength <= 0) {
        engine::Log::Warning("InfiniteSlidingView: the row template has no length; no rows");
        mMaxShowCount = 0;
        return false;
    }
    // Each row takes its own length plus the gap: 20 rows of 100 with a gap of 10 make 2200.
    const float length = mInterval * static_cast<float>(mCount);
    const Node& view = *scroll->node();
    mCalcul = Along(view.sizeDelta()) < length;
    // A view of 450 with rows of 100 gives floor(6.5) = 6 rows. The gap is left out, so a positive
    // gap can only make this count generous.
    mMaxShowCount = static_cast<uint32_t>(std::floor(Along(view.size()) / itemLength + 2));
    Vec2 size = node()->sizeDelta();
    (vertical() ? size.y : size.x) = length;
    node()->SetSizeDelta(size);
    node()->SetAnchoredPosition({0, 0});
    return true;
}

void InfiniteSlidingView::CreateRows(Node& item) {
    for (uint32_t index = 0; index < mMaxShowCount && index <= mCount; ++index) {
        Node* copy = Node::Instantiate(item, item.parent());
        copy->SetLocalPosition(GetPos(static_cast<int>(index)));
        copy->SetLocalEulerAngles({0, 0, 0});
        copy->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        SlideItem* row = copy->GetComponent<SlideItem>();
        // With 5 entries, a count of 5 and room for 8 rows, copies 0 to 4 are shown and copy 5
        // becomes the spare. The return skips IsUpdate, which is fine here since the whole list
        // already has its rows.
        if (index >= InfoList.size() || !row) {
            if (!row) engine::Log::Warning("InfiniteSlidingView: the row template has no row component");
            copy->SetActive(false);
            spare_ = copy->handle();
            return;
        }
        Show(*row, static_cast<int>(index));
        ++mMaxIndex;
        mList.push_back(row->handle<SlideItem>());
    }
    mMinIndex = 0;
    IsUpdate = true;
}

// Gives the middle of a row's slot, and keeps the template's position across the scroll. With an
// interval of 110, vertical rows 0 and 2 sit at -55 and -275.
Vec3 InfiniteSlidingView::GetPos(int index) const {
    const Node* item = Item.get();
    const Vec3 origin = item ? item->localPosition() : Vec3{};
    const float along = mInterval * 0.5f + mInterval * static_cast<float>(index);
    return vertical() ? Vec3{origin.x, -along, 0} : Vec3{along, origin.y, 0};
}

void InfiniteSlidingView::Update() {
    if (!mCalcul || !IsUpdate || mList.empty() || mInterval <= 0) return;
    // Offset in rows: 250 at an interval of 110 is 2.27, so with mMinIndex 0 a row moves to the
    // end. The window then starts at 1 and rests until the value reaches 3 or falls to 1.
    const float a = std::fabs(ScrollOffset()) / mInterval;
    const float b = static_cast<float>(mMinIndex);
    if (a - b >= 2) StepForward(a);
    else if (a <= b) StepBack(a);
}

float InfiniteSlidingView::ScrollOffset() const {
    const Node* content = mRect.get();
    return content ? Along(content->anchoredPosition()) : 0;
}

void InfiniteSlidingView::StepForward(float a) {
    // A jump of a full window or more would take many frames row by row, so the window is refilled
    // at once. Its start is capped so that it ends on the last row: 50 rows with 8 objects start
    // at 42 at most.
    if (a - static_cast<float>(mMinIndex) >= static_cast<float>(mMaxShowCount)) {
        const int last = std::max(0, static_cast<int>(mCount) - static_cast<int>(mList.size()));
        return Refill(std::min(static_cast<int>(std::floor(a)), last));
    }
    if (mMaxIndex >= mCount) return;
    auto row = mList.front();
    mList.pop_front();
    // mMaxIndex is the next row to show, so it is read before it is raised. An expired handle is
    // still rotated, to keep the deque in step with the indexes.
    if (row) Place(*row, static_cast<int>(mMaxIndex));
    ++mMinIndex;
    ++mMaxIndex;
    mList.push_back(row);
}

void InfiniteSlidingView::StepBack(float a) {
    if (static_cast<float>(mMinIndex) - a >= static_cast<float>(mMaxShowCount))
        return Refill(static_cast<int>(std::floor(a)));
    if (mMinIndex == 0) return;
    auto row = mList.back();
    mList.pop_back();
    // Lowered before Place, since the new front row is the one just before the old window.
    --mMinIndex;
    --mMaxIndex;
    if (row) Place(*row, static_cast<int>(mMinIndex));
    mList.push_front(row);
}

void InfiniteSlidingView::Refill(int first) {
    const int count = static_cast<int>(mList.size());
    first = std::clamp(first, 0, std::max(0, static_cast<int>(mCount) - count));
    for (int k = 0; k < count; ++k)
        if (SlideItem* row = mList[static_cast<size_t>(k)].get()) Place(*row, first + k);
    mMinIndex = static_cast<uint32_t>(first);
    mMaxIndex = static_cast<uint32_t>(first + count);
}

void InfiniteSlidingView::Place(SlideItem& row, int index) const {
    row.node()->SetLocalPosition(GetPos(index));
    Show(row, index);
}

void InfiniteSlidingView::Show(SlideItem& row, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= InfoList.size()) {
        engine::Log::Warning("InfiniteSlidingView: no data for row ", index);
        return;
    }
    row.Init(index, InfoList[static_cast<size_t>(index)]);
}

}  // namespace game
