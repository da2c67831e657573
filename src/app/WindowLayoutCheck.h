#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

// The drawn frame as read back from the window: 0xAARRGGBB, rows from the top.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    bool ok() const { return width > 0 && height > 0 && argb.size() == static_cast<size_t>(width) * height; }
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    // The part inside a rect (from the top left), clipped to the frame; empty when none is inside.
    FramePixels Cropped(int x, int y, int w, int h) const;
};

struct LayoutFault {
    std::string node;  // path from the panel's root
    std::string rule;
    std::string detail;
};

// What a player meets on an open panel, read from the node tree and the drawn frame (engine
// screen pixels: origin bottom left, the frame's size): texts readable and inside their rects,
// nothing of the HUD or the town taking taps over it, nodes on the screen, buttons apart, a way
// out of a dialog, no mask left over it, no blank picture; and what a player sees at a glance:
// text that stands out from what is drawn behind it, buttons that show what they do, titles on
// their bands, lists that show their rows, a frame behind a dialog, pieces on their cells and
// press areas left uncovered. docs/window.md lists the rules.
class WindowLayoutCheck {
public:
    static constexpr float kMinLineHeight = 11;  // pixels, at 540 x 960

    static std::vector<LayoutFault> Check(const engine::Node& panel, const FramePixels& frame);
    // Panels that close by themselves or need no way out (the HUD): no close button is asked of them.
    static bool ClosesItself(const std::string& panel);
    // Nodes of the lower layers kept over every panel on purpose.
    static bool KeptOver(const engine::Node& node);
    // The rules of what a player sees at a glance (contrast, faces, bands, lists, frames, pieces,
    // covered presses), which a run may report without failing (MG_LAYOUT_STRICT=0).
    static bool SeenAtAGlance(const std::string& rule);
};

}  // namespace app
