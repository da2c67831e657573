#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// Children in cells of one size from the top left, row by row or, along the vertical axis,
// column by column (a column of a fixed count of rows that grows to the right).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };

    Vec2 cellSize() const { return cell_; }
    void SetCellSize(Vec2 s) { cell_ = s; }
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n > 0 ? n : 1; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }

    void LayoutNow() override;
    Vec2 PreferredSize() const override;

private:
    int Columns(int childCount) const;
    Vec2 Required(int columns, int rows) const;

    Vec2 cell_{100, 100};
    Vec2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
    Axis startAxis_ = Axis::Horizontal;
};

}  // namespace engine
