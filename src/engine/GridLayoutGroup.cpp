/*
 * Places children in equal cells. Columns settles the column count, the rows follow from it by
 * rounding up, and Required turns both into a size. PreferredSize and LayoutNow share these steps,
 * so the size asked for matches the size laid out.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns need 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

int GridLayoutGroup::Columns(int n) const {
    if (constraint_ == Constraint::FixedColumnCount) return constraintCount_;
    if (constraint_ == Constraint::FixedRowCount) return std::max(1, CeilDiv(n, constraintCount_));
    const float pitch = cell_.x + spacing_.x;
    if (!(pitch > 0)) return std::max(1, n);
    // One gap is added because n cells have only n - 1 gaps: width 350, cell 100 and gap 10 give
    // 360 / 110, so 3 columns. The small extra keeps rounding from losing a column that fits
    // exactly.
    const float fit = std::floor((InnerSize().x + spacing_.x + 0.001f) / pitch);
    return fit >= 1 ? static_cast<int>(std::min(fit, 1e6f)) : 1;  // the guard also catches NaN
}

Vec2 GridLayoutGroup::Required(int columns, int rows) const {
    auto span = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0; };
    return {span(columns, cell_.x, spacing_.x), span(rows, cell_.y, spacing_.y)};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = Columns(n);
    // Capped at n so that unused columns take no width.
    const Vec2 r = Required(std::min(cols, n), CeilDiv(n, cols));
    const Padding& p = padding();
    return {p.left + r.x + p.right, p.top + r.y + p.bottom};
}

void GridLayoutGroup::LayoutNow() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int cols = Columns(n);
    const Vec2 inner = InnerSize();
    const Vec2 need = Required(std::min(cols, n), CeilDiv(n, cols));
    const Padding& p = padding();
    // Space left over is shared out by the alignment's fraction; it turns negative when the cells
    // need more than there is.
    const float x0 = p.left + (inner.x - need.x) * AnchorFractionX(childAlignment());
    const float y0 = p.top + (inner.y - need.y) * AnchorFractionY(childAlignment());
    const int rows = CeilDiv(n, cols);
    const bool down = startAxis_ == Axis::Vertical;
    for (int i = 0; i < n; ++i) {
        Node& c = *children[static_cast<size_t>(i)];
        if (c.size() != cell_) c.SetSize(cell_);
        // With 5 children in 2 columns there are 3 rows, and child 3 lands at column 1, row 0
        // going down, or column 1, row 1 going across.
        const int column = down ? i / rows : i % cols, row = down ? i % rows : i / cols;
        Place(c, x0 + static_cast<float>(column) * (cell_.x + spacing_.x), y0 + static_cast<float>(row) * (cell_.y + spacing_.y));
    }
}

}  // namespace engine
