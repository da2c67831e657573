#pragma once

#include <string>
#include <vector>

#include "engine/RichText.h"

namespace engine {

class FontMetrics;

// Breaks styled runs into lines: at '\n', and at spaces (or inside a word too long for the
// line) when a wrap width is given. The text component measures with it and the window
// renderer draws from the same lines, so both agree on where a line ends.
class TextLayout {
public:
    struct Span {
        size_t run = 0;      // index into the runs
        std::string text;    // empty for a sprite
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Span> spans;
        float width = 0;
        float height = 0;
    };

    // wrapWidth <= 0: no wrapping. baseSize gives the height of empty lines.
    static std::vector<Line> Build(const std::vector<RichText::Run>& runs, const FontMetrics& font, float baseSize,
                                   float wrapWidth, float lineSpacing = 1);
    static float Width(const std::vector<Line>& lines);
    static float Height(const std::vector<Line>& lines);
};

}  // namespace engine
