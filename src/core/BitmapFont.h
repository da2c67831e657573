#pragma once

#include <string>
#include <vector>

#include "core/CharacterInfo.h"

namespace game {

// A font whose glyphs are drawn in one texture, such as the digits of a score.
struct BitmapFont {
    std::string texture;  // sprite name of the glyph texture
    std::vector<CharacterInfo> characterInfo;
};

}  // namespace game
