/*
 * Renders strings to textures and keeps them for reuse. Get clamps the style, looks the text up by
 * a key made of font file, style and string, and on a miss opens the font and lets Make render it
 * with the colour baked in. Asking for a text stamps it with the current frame, and EndFrame drops
 * those whose stamp has grown old, so an entry must not be held across EndFrame.
 */
#include "app/WindowTextCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace app {
namespace {

constexpr long kKeepFrames = 120;
// Animated scales ask for many sizes; past this many fonts the cache starts over.
constexpr size_t kMaxFonts = 48;
constexpr int kMaxPixelSize = 512;

// Bold 14 pixel white "Hi" without outline gives "a.ttf\n14/0/b-/16777215\nHi"; the free text
// comes last, so line breaks in it cannot blur the fields before it.
std::string TextKey(const std::string& file, const WindowTextCache::Style& s, const std::string& text) {
    return file + '\n' + std::to_string(s.pixelSize) + '/' + std::to_string(s.outline) + '/' + (s.bold ? 'b' : '-') +
           (s.italic ? 'i' : '-') + '/' + std::to_string(s.rgb) + '\n' + text;
}

}  // namespace

TTF_Font* WindowTextCache::Font(const std::string& file, int pixelSize, int outline) {
    const FontKey key{file, pixelSize, outline};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    SdlPtr<TTF_Font> font(TTF_OpenFont(file.c_str(), pixelSize));
    if (!font) engine::Log::Warning("window: cannot open font ", file, ": ", TTF_GetError(), "; its texts are not drawn");
    else TTF_SetFontOutline(font.get(), outline);
    // A font that failed to open is kept as null, so it is reported once per size and outline
    // until the fonts are cleared.
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

const WindowTextCache::Entry* WindowTextCache::Get(const std::string& fontFile, const Style& style, const std::string& text) {
    if (text.empty()) return nullptr;
    Style s = style;
    // Clamping comes before the key is built, so sizes 600 and 512 share one entry; the outline is
    // then bounded by the clamped size.
    s.pixelSize = std::clamp(s.pixelSize, 1, kMaxPixelSize);
    s.outline = std::clamp(s.outline, 0, s.pixelSize);
    const std::string key = TextKey(fontFile, s, text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(fontFile, s.pixelSize, s.outline);
        if (!font) return nullptr;
        Entry made = Make(font, s, text);
        if (!made.texture) return nullptr;
        it = texts_.emplace(key, std::move(made)).first;
    }
    it->second.usedFrame = frame_;
    return &it->second;
}

WindowTextCache::Entry WindowTextCache::Make(TTF_Font* font, const Style& s, const std::string& text) const {
    const int style = (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
    // Bold and italic are not part of FontKey: one font serves all four combinations, so the style
    // is set before rendering. SDL_ttf drops its cached glyphs on a style change, hence the check.
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
    Entry e;
    const SDL_Color color{static_cast<Uint8>(s.rgb >> 16), static_cast<Uint8>(s.rgb >> 8), static_cast<Uint8>(s.rgb), 255};
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (!surface) {
        engine::Log::Debug("window: cannot draw text: ", TTF_GetError());
        return e;
    }
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!e.texture) return e;
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.width = surface->w;
    e.height = surface->h;
    // An outlined font reports its ascent an outline's width above where its texture's baseline
    // lies: counted the other way, every outline stood two widths below its letters.
    e.ascent = TTF_FontAscent(font) - s.outline;
    return e;
}

bool WindowTextCache::EndFrame() {
    ++frame_;
    // Checked between frames only, so a single frame may open more than kMaxFonts without losing
    // entries it is still using.
    if (fonts_.size() >= kMaxFonts) {
        texts_.clear();
        fonts_.clear();
        return true;
    }
    return std::erase_if(texts_, [this](const auto& kv) { return frame_ - kv.second.usedFrame > kKeepFrames; }) > 0;
}

}  // namespace app
