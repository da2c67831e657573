#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// Children in one row or one column, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

    void LayoutNow() override;
    Vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    // Sum along the main axis and largest across it, of the children's sizes.
    Vec2 Extent(const std::vector<Node*>& children) const;

    bool horizontal_;
    float spacing_ = 0;
};

}  // namespace engine
