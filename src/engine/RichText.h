#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Reads the rich-text tags that texts carry: <color=#rrggbb[aa]> or a colour name, <size=N>,
// <size=N%>, <size=+N>, <b>, <i>, inline sprites <sprite=N> / <sprite name="x"> and
// <noparse>. The text is kept as written; this only splits it into styled runs for
// measuring and drawing. An unknown tag is plain text, as on the platform.
class RichText {
public:
    struct Run {
        std::string text;       // plain UTF-8; empty for a sprite
        float size = 0;         // font size in pixels
        Color color{};
        bool bold = false;
        bool italic = false;
        bool sprite = false;    // an inline sprite one em wide
        int spriteIndex = -1;
        std::string spriteName;
    };

    static std::vector<Run> Parse(std::string_view text, float baseSize, Color baseColor, bool richText = true);
    // The text as it reads without tags; an inline sprite becomes nothing.
    static std::string StripTags(std::string_view text);
    // Makes text from outside (player names, server messages) show literally.
    static std::string Escape(std::string_view text);
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name; false leaves `out` alone.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace engine
