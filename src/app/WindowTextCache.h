#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "app/WindowSdl.h"

namespace app {

// Fonts by file, pixel size and outline, and text textures made with them in their colour: the
// software renderer copies an untinted texture far faster than a tinted one. A texture no frame
// asked for in a while is freed, between frames only.
class WindowTextCache {
public:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        int ascent = 0;  // pixels from the texture's top to the baseline
        long usedFrame = 0;
    };
    struct Style {
        int pixelSize = 14;
        bool bold = false;
        bool italic = false;
        int outline = 0;  // pixels; 0 for the plain glyphs
        uint32_t rgb = 0xffffff;
    };

    explicit WindowTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null when the text is empty or the font cannot be opened.
    // Valid until EndFrame.
    const Entry* Get(const std::string& fontFile, const Style& style, const std::string& text);
    // Frees what no frame asked for in a while; true when it freed any texture.
    bool EndFrame();

private:
    using FontKey = std::tuple<std::string, int, int>;
    TTF_Font* Font(const std::string& file, int pixelSize, int outline);
    Entry Make(TTF_Font* font, const Style& style, const std::string& text) const;

    SDL_Renderer* renderer_;
    std::map<FontKey, SdlPtr<TTF_Font>> fonts_;  // null: the file could not be opened
    std::unordered_map<std::string, Entry> texts_;
    long frame_ = 0;
};

}  // namespace app
