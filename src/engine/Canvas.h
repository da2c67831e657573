#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Node;

// A screen-space overlay canvas. On a root canvas, children lay out in reference units
// while world space is screen pixels (origin bottom left): the node is sized to the screen
// divided by the scale factor and scaled by it. A nested canvas changes only the drawing
// and hit order, and only when it overrides the sorting.
class Canvas : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    // The host reports the screen (or window) size in pixels.
    static void SetScreenSize(Vec2 pixels);
    static Vec2 screenSize();
    // True when the screen point lies inside the node's rect (rotation and scale included).
    static bool RectContainsScreenPoint(const Node& node, Vec2 screenPos);
    // Active root canvases of the world, in root order.
    static std::vector<Canvas*> RootCanvases();

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m) { scaleMode_ = m; Refresh(); }
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; Refresh(); }
    // 0 matches the width, 1 the height, in between a blend on a log scale.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); Refresh(); }
    // Used by the constant pixel size mode.
    void SetConstantScaleFactor(float s) { constantScale_ = s; Refresh(); }
    float scaleFactor() const;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas draws and takes hits in: its own when it is a root or
    // overrides the sorting, else its parent canvas's.
    int effectiveSortingOrder() const;

    // Sizes and scales a root canvas for the current screen.
    void Refresh();

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    Canvas* parentCanvas() const;

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080, 1920};
    float match_ = 0;
    float constantScale_ = 1;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
