#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Advances and line metrics of one TTF font, read with FreeType. Advances are kept in font
// units (unhinted), so a width scales exactly with the font size and is the same headless
// and in the window. A font that cannot be read falls back to fixed proportions. A glyph the
// font lacks is measured (and drawn) from the fallback font when that one has it.
class FontMetrics {
public:
    // A stretch of text drawn with one font.
    struct Piece {
        std::string_view text;
        const FontMetrics* font = nullptr;
    };

    // One instance per path, loaded on first use.
    static std::shared_ptr<const FontMetrics> Get(const std::string& path);
    static std::shared_ptr<const FontMetrics> Default();
    static std::shared_ptr<const FontMetrics> Fallback();

    explicit FontMetrics(const std::string& path);
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    bool loaded() const;
    const std::string& path() const { return path_; }
    bool HasGlyph(char32_t cp) const;
    // This font, or the fallback where only the fallback has the glyph.
    const FontMetrics& FontFor(char32_t cp) const;
    // The text cut where the drawing font changes; one piece when this font has every glyph.
    std::vector<Piece> Split(std::string_view utf8) const;
    float Advance(char32_t cp, float size) const;
    float MeasureWidth(std::string_view utf8, float size) const;
    float LineHeight(float size) const;
    float Ascender(float size) const;
    float Descender(float size) const;  // negative: below the baseline

private:
    struct FreeTypeState;  // keeps FreeType out of this header
    static constexpr long kFromFallback = -1;
    float Scale(float size) const { return unitsPerEm_ > 0 ? size / static_cast<float>(unitsPerEm_) : 0; }

    std::string path_;
    std::unique_ptr<FreeTypeState> state_;
    int unitsPerEm_ = 1000;
    int ascender_ = 800, descender_ = -200, height_ = 1150;
    mutable std::unordered_map<char32_t, long> advances_;  // kFromFallback: measured by the fallback
};

}  // namespace engine
