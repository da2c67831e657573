/*
 * Measures text by adding up glyph advances that FreeType reads in font units and that are scaled
 * to the asked size at the end. Get keeps one shared instance per path for the life of the
 * program, and the text functions lean on that when they hand out the fallback font by reference.
 * FontFor decides per code point which font serves it; Split and Advance both follow it, so drawn
 * pieces and measured widths agree. The advance cache is filled from const methods without a lock.
 */
#include "engine/FontMetrics.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

struct FontMetrics::FreeTypeState {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face belongs to the library, so it has to go first.
    ~FreeTypeState() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::shared_ptr<const FontMetrics> FontMetrics::Get(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const FontMetrics>> cache;
    auto& slot = cache[path];
    if (!slot) slot = std::make_shared<const FontMetrics>(path);
    return slot;
}

std::shared_ptr<const FontMetrics> FontMetrics::Default() { return Get(MG_DEFAULT_FONT); }
std::shared_ptr<const FontMetrics> FontMetrics::Fallback() { return Get(MG_FALLBACK_FONT); }

FontMetrics::FontMetrics(const std::string& path) : path_(path), state_(std::make_unique<FreeTypeState>()) {
    if (FT_Init_FreeType(&state_->library) != 0) {
        Log::Error("FontMetrics: FreeType did not start; using fixed proportions");
        return;
    }
    if (FT_New_Face(state_->library, path.c_str(), 0, &state_->face) != 0 || state_->face->units_per_EM == 0) {
        Log::Error("FontMetrics: cannot read font '", path, "'; using fixed proportions");
        // Null is what marks a font as not loaded, also when the file opened but has no em size to
        // scale by. The metrics then keep their defaults: at size 20 a line is 1150 / 1000 * 20 =
        // 23 high.
        state_->face = nullptr;
        return;
    }
    const FT_Face f = state_->face;
    unitsPerEm_ = f->units_per_EM;
    ascender_ = f->ascender;
    descender_ = f->descender;
    height_ = f->height;
}

FontMetrics::~FontMetrics() = default;

bool FontMetrics::loaded() const { return state_->face != nullptr; }

bool FontMetrics::HasGlyph(char32_t cp) const { return state_->face && FT_Get_Char_Index(state_->face, cp) != 0; }

const FontMetrics& FontMetrics::FontFor(char32_t cp) const {
    // A font that did not load keeps its fixed proportions for every glyph.
    if (!loaded() || HasGlyph(cp) || path_ == MG_FALLBACK_FONT) return *this;
    // The reference outlives the temporary pointer because the cache in Get holds the instance
    // too.
    const FontMetrics& fallback = *Fallback();
    return fallback.HasGlyph(cp) ? fallback : *this;
}

std::vector<FontMetrics::Piece> FontMetrics::Split(std::string_view utf8) const {
    std::vector<Piece> pieces;
    size_t start = 0;
    for (size_t i = 0; i < utf8.size();) {
        const size_t at = i;
        const FontMetrics* font = &FontFor(Utf8::Next(utf8, i));
        // A piece gets its text only when the next one starts or the loop ends. With "abXc" and
        // only X from the fallback, the cuts fall at 2 and 3 and give "ab", "X", "c".
        if (pieces.empty() || pieces.back().font != font) {
            if (!pieces.empty()) pieces.back().text = utf8.substr(start, at - start);
            pieces.push_back({{}, font});
            start = at;
        }
    }
    if (!pieces.empty()) pieces.back().text = utf8.substr(start);
    return pieces;
}

float FontMetrics::Advance(char32_t cp, float size) const {
    auto it = advances_.find(cp);
    if (it == advances_.end()) {
        // Half an em stands in when there is no face or the glyph does not load: 500 of 1000
        // units, so 10 at size 20.
        long units = unitsPerEm_ / 2;
        const FT_Face f = state_->face;
        if (&FontFor(cp) != this) units = kFromFallback;
        else if (f && FT_Load_Char(f, cp, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) units = f->glyph->advance.x;
        // The key needs no size, since units are stored and scaled on return.
        it = advances_.emplace(cp, units).first;
    }
    // This goes one level deep: the fallback was chosen because it has the glyph, so its own
    // FontFor returns itself.
    if (it->second == kFromFallback) return Fallback()->Advance(cp, size);
    return static_cast<float>(it->second) * Scale(size);
}

float FontMetrics::MeasureWidth(std::string_view utf8, float size) const {
    float w = 0;
    for (char32_t cp : Utf8::Decode(utf8)) w += Advance(cp, size);
    return w;
}

float FontMetrics::LineHeight(float size) const { return static_cast<float>(height_) * Scale(size); }
float FontMetrics::Ascender(float size) const { return static_cast<float>(ascender_) * Scale(size); }
float FontMetrics::Descender(float size) const { return static_cast<float>(descender_) * Scale(size); }

}  // namespace engine
