#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextAnchor.h"

namespace engine {

class Node;

// Base of the layout groups: places the active children of its node inside the padding,
// aligned as asked. It lays out when enabled and again each LateUpdate, so disabling the
// component leaves the children where they are (callers that animate children do that).
// Children keep their own sizes except in a grid, which gives each the cell size.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    virtual void LayoutNow() = 0;
    // The size that holds every child with padding and spacing.
    virtual Vec2 PreferredSize() const = 0;
    // What a node would like to be: its layout group's or text's preferred size, else its size.
    static Vec2 PreferredSizeOf(const Node& node);

    void OnEnable() override { LayoutNow(); }
    void LateUpdate() override { LayoutNow(); }

protected:
    std::vector<Node*> LayoutChildren() const;
    // Puts the child's top-left corner at (x, y) from the node's top-left, x right, y down.
    static void Place(Node& child, float x, float y);
    Vec2 InnerSize() const;

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
