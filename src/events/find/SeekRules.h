#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace game {

// The hidden-object scene's arithmetic: the strip, the progress bar, the cards' names, the
// magnifier count and the fall-back to a lower scene id. Pure, so the tables of cases can hold it.
class SeekRules {
public:
    static constexpr int kStoryScene = 6001;
    static constexpr float kBarWidth = 658;
    static constexpr float kMinCardWidth = 150;
    static constexpr float kStripMargin = 20;
    static constexpr float kTapSlack = 5;
    static constexpr int kMagnifiersAfterFree = 3;

    // Card width for `count` cards on a canvas `canvasWidth` wide.
    static float CardWidth(float canvasWidth, int count);
    // Where the strip rests and scrolls to so that the card at local x stands centred, clamped;
    // a strip narrower than the screen always rests.
    static float RestX(float stripWidth, float canvasWidth);
    static float ScrollTarget(float cardX, float stripWidth, float canvasWidth);
    static bool Scrolls(float stripWidth, float canvasWidth) { return stripWidth > canvasWidth - kStripMargin; }

    static float SegmentWidth(int count) { return count > 0 ? kBarWidth / static_cast<float>(count) : kBarWidth; }
    static std::string SegmentSprite(int k, int count);

    // An object's name "row_flag...": its language row, and whether its card shows that text.
    struct CardName {
        int row = 0;
        bool isText = false;
    };
    static CardName ReadName(const std::string& name);

    // The magnifier count after one use (a count below zero is the free one).
    static int AfterUse(int count) { return count < 0 ? kMagnifiersAfterFree : count - 1; }

    // The first id from `asked` down to the first id of its thousand for which `exists` holds;
    // none when no scene stands there (so a fall-back never runs away).
    static std::optional<int> SceneId(int asked, const std::function<bool(int)>& exists);

    // A canvas point (centre origin) of a screen point, both axes scaled by the width ratio.
    static engine::Vec3 CanvasPoint(engine::Vec3 screen, engine::Vec2 canvas, float screenWidth, float screenHeight);
};

}  // namespace game
