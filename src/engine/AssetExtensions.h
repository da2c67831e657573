#pragma once

#include <string_view>

namespace engine {

// The file kinds an asset name without an extension may stand for, in the order tried; the
// asset folder and the bundles share them so a name means the same file in both.
struct AssetExtensions {
    static constexpr std::string_view kData[] = {".json", ".txt", ".csv", ".xml", ".bytes"};
    static constexpr std::string_view kSprite[] = {".png", ".svg"};  // a PNG beside an SVG wins
    static constexpr std::string_view kAudio[] = {".wav", ".ogg", ".mp3"};
};

}  // namespace engine
